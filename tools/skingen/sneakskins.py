#!/usr/bin/env python3
"""Writes the pictures of the sneak raids into res/skins/sneak/ and lists them in
res/skins/manifest.json: the hub's sneak card (a masked thief under a moon), the target rows and
their highlight, the row tip's plate, the guard and raid team ribbons (a shield, a dagger), the
unlock rows with their lock and open marks, the win and lose boxes of a raid fight; and the crop
bag of the stolen-food alert (res/items/gameitem/80013_bag_3.png). Pure drawing, no randomness.

With --fixtures it also writes the development server's configuration of the account "raider"
(devserver/fixtures/6002@raider.json: the fighter's configuration with the sneak parameters and
the unlock table). It follows the sample, so it is written again, not checked.

sneakskins.py [--check] [--fixtures] [ROOT]"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import png, rounded, write_files, write_fixture, write_pictures  # noqa: E402

CLEAR = (0, 0, 0, 0)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def card(width, height):
    """A night-blue card: a pale moon, and a thief's head with a dark mask and white eyes."""
    base = rounded(width, height, 14, (0, 0, 0, 255), (40, 30, 80, 255), 4)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] == (40, 30, 80):
            return c
        col = mix((40, 50, 110), (15, 15, 40), y / height)
        u, v = x / width, y / height
        if math.hypot(u - 0.72, (v - 0.18) * height / width) < 0.12:
            col = (250, 240, 190)
        head = math.hypot((u - 0.5) / 0.3, (v - 0.52) / (0.3 * width / height))
        if head < 1:
            col = (230, 180, 130)
            if abs(v - 0.5) < 0.045:
                col = (30, 25, 30)
                if math.hypot(u - 0.4, (v - 0.5) * height / width) < 0.05 or \
                        math.hypot(u - 0.6, (v - 0.5) * height / width) < 0.05:
                    col = (255, 255, 255)
            if v < 0.44:
                col = (70, 60, 60)
        if 0.82 < v < 0.95:
            col = mix(col, (0, 0, 0), 0.35)
        return col + (255,)
    return pixel


def highlight(width, height):
    """A row's highlight: a gold frame, clear inside (frame 2 of 2; frame 1 is empty)."""
    frame = rounded(width, height // 2, 10, (255, 220, 90, 50), (255, 210, 60, 255), 3)

    def pixel(x, y):
        if y < height // 2:
            return CLEAR
        return frame(x, y - height // 2)
    return pixel


def ribbon(width, height, fill, mark):
    """A team title ribbon with an emblem at its left end."""
    base = rounded(width, height, height // 2, fill + (255,), (90, 50, 20, 255), 2)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0:
            return c
        u, v = (x - 6) / height, y / height
        if 0 <= u <= 1 and mark(u, v):
            return (255, 245, 210, 255)
        return c
    return pixel


def shield(u, v):
    return 0.2 < v < 0.85 and abs(u - 0.5) < 0.32 * (1 - max(0.0, v - 0.5) * 1.6)


def dagger(u, v):
    blade = abs(u - v) < 0.08 and 0.15 < u < 0.7
    guard = abs(u + v - 1.35) < 0.06 and abs(u - v) < 0.25
    return blade or guard


def padlock(size, open_):
    """A lock mark: closed grey, or open and green."""
    body = (120, 190, 90) if open_ else (150, 150, 160)

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if 0.2 < u < 0.8 and 0.45 < v < 0.9:
            return body + (255,) if not (abs(u - 0.5) < 0.05 and 0.6 < v < 0.75) else (40, 40, 40, 255)
        d = math.hypot(u - (0.62 if open_ else 0.5), v - 0.42)
        if 0.14 < d < 0.22 and v < 0.46:
            return (90, 90, 100, 255)
        return CLEAR
    return pixel


def banner(width, height, top, bottom, rim, star):
    """A result box: a gradient plate with a star (win) or a cracked shield (lose) at its top."""
    base = rounded(width, height, 18, (0, 0, 0, 255), rim + (255,), 3)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] == rim:
            return c
        col = mix(top, bottom, y / height)
        u, v = (x - width / 2) / (height * 0.3), (y - height * 0.35) / (height * 0.3)
        if star:
            a = math.atan2(v, u)
            r = math.hypot(u, v)
            if r < 0.55 + 0.35 * math.cos(5 * a) ** 2 * 0.8 and r < 0.9:
                col = (255, 215, 60)
        elif abs(u) < 0.6 * (1 - max(0.0, v) * 0.9) and -0.7 < v < 0.9:
            col = (150, 150, 160) if abs(u - v * 0.3) > 0.06 else (40, 40, 50)
        return col + (255,)
    return pixel


def crop_bag(size):
    """A brown sack tied with a cord, wheat ears sticking out of it."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        for k in (-1, 0, 1):
            cx = 0.5 + 0.1 * k
            if abs(u - cx - (0.3 - v) * 0.3 * k) < 0.025 and 0.1 < v < 0.36:
                return (240, 200, 70, 255)
            if math.hypot((u - cx - (0.3 - 0.12) * 0.3 * k) / 0.04, (v - 0.13) / 0.07) < 1:
                return (250, 215, 90, 255)
        if 0.34 < v < 0.4 and abs(u - 0.5) < 0.16:
            return (120, 60, 20, 255)
        d = math.hypot((u - 0.5) / 0.36, (v - 0.66) / 0.3)
        if d < 1 and v > 0.36:
            shade = mix((200, 150, 90), (140, 95, 50), d)
            return shade + (255,)
        return CLEAR
    return pixel


PICTURES = {
    "png.sneak.card": ("card.png", 200, 300, card(200, 300)),
    "png.sneak.row": ("row.png", 300, 70, rounded(300, 70, 12, (250, 235, 200, 240), (160, 110, 60, 255), 2)),
    "png.sneak.row_select": ("row_select.png", 300, 140, highlight(300, 140)),
    "png.sneak.tip": ("tip.png", 60, 60, rounded(60, 60, 14, (30, 24, 18, 235), (220, 170, 80, 255), 2)),
    "png.sneak.title_guard": ("title_guard.png", 200, 40, ribbon(200, 40, (60, 120, 190), shield)),
    "png.sneak.title_attack": ("title_attack.png", 200, 40, ribbon(200, 40, (190, 60, 50), dagger)),
    "png.sneak.unlock_row": ("unlock_row.png", 480, 56, rounded(480, 56, 10, (245, 230, 195, 245), (150, 100, 50, 255), 2)),
    "png.sneak.lock": ("lock.png", 40, 40, padlock(40, False)),
    "png.sneak.open": ("open.png", 40, 40, padlock(40, True)),
    "png.sneak.win": ("win.png", 360, 220, banner(360, 220, (250, 200, 80), (190, 110, 20), (120, 60, 10), True)),
    "png.sneak.lose": ("lose.png", 360, 220, banner(360, 220, (120, 130, 150), (50, 55, 70), (30, 30, 40), False)),
}


def raider_config(root):
    """The fighter's configuration with the sneak parameters: 5 free sneaks, 3 to buy, a paid
    change for 20 diamonds, four slots to unlock."""
    from fightskins import fighter_config  # noqa: E402
    from breedskins import unpacked_tables  # noqa: E402
    tables = unpacked_tables(fighter_config(root, True))
    params = dict(tables["globalparam"])
    unlock = {"1": {"lv": 1, "c": 0}, "2": {"lv": 10, "c": 50}, "3": {"lv": 15, "c": 100},
              "10": {"lv": 40, "c": 500}, "4": {"lv": 20, "c": 200}}
    params.update({"SneakInto_Open_PlayerLevel": "10", "SneakInto_MaxCount_Free": "5",
                   "SneakInto_CashAppendMaxCount": "3", "SneakInto_RefreshPlayers_CashNum": "20",
                   "SneakInto_IncreaseTeamCount_CashNum": json.dumps(unlock, separators=(",", ":")),
                   "SneakIntoOnce_StealFood_MaxCount": "5", "SneakInto_Farm_MaxCount": "15"})
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-raider")


def bag_files(root):
    return {root / "res" / "items" / "gameitem" / "80013_bag_3.png": png(96, 96, crop_bag(96))}


def main(args):
    rest = write_fixture(args, "6002@raider.json", raider_config)
    stale = write_files(bag_files, rest)
    return write_pictures(PICTURES, "sneak", rest) or stale


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
