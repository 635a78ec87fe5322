#!/usr/bin/env python3
"""Writes the guild screens' pictures into res/skins/guild/ and lists them in res/skins/manifest.json:
the hub's grounds and its buildings (hall, battle camp, donation chest, guild tree, message board),
the recommended and applied marks, the chairman's and vice chairman's crowns, the applications
badge, the recommend token, the page arrow, the edit pencil, the vice buttons' plus and minus, the
diamond and the food. The battle camp's picture that the content server serves
(devserver/www/Vessimo/download/swf/img/img_wz_v_gonghuizhan.png, flags up) differs from the
layout's stand-in (flags down), so a screenshot tells which one shows. Pure drawing, no randomness.

With --fixtures it also writes the configurations of the guild accounts ("guildless",
"guildchair": devserver/fixtures/6002@NAME.json), the sample with the guild switched on (and for the
chairman the guild battle with its box quotas and the battle account's skills).

guildskins.py [--check] [--fixtures] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import png, rounded, target, write_fixture, write_pictures  # noqa: E402
from guildactskins import ACTIVITY_PARAMS, STONE_PRIZE  # noqa: E402

CLEAR = (0, 0, 0, 0)


def inside_poly(px, py, pts):
    c = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            c = not c
        j = i
    return c


def ground(w, h):
    """Grass with a sandy path crossing it and a few darker tufts."""
    def pixel(x, y):
        u, v = x / w, y / h
        if abs(v - 0.62 - 0.12 * math.sin(u * 6.0)) < 0.05 or abs(u - 0.5 - 0.05 * math.sin(v * 5.0)) < 0.03:
            return (214, 190, 140, 255)
        if (x * 7 + y * 13) % 97 < 3:
            return (70, 140, 60, 255)
        return (int(110 + 30 * v), int(170 + 20 * u), 90, 255)
    return pixel


def building(w, h, wall, roof, door=(110, 70, 40)):
    """A house: a wall block, a roof triangle above it and a door."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if 0.18 < u < 0.82 and 0.45 < v < 0.92:
            if 0.43 < u < 0.57 and v > 0.66:
                return door + (255,)
            if (0.25 < u < 0.35 or 0.65 < u < 0.75) and 0.55 < v < 0.68:
                return (250, 230, 150, 255)
            return wall + (255,)
        if inside_poly(u, v, [(0.08, 0.47), (0.5, 0.08), (0.92, 0.47)]):
            return roof + (255,)
        return CLEAR
    return pixel


def camp(w, h, raised):
    """A battle tent with crossed swords; `raised` puts red flags up on both poles."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        for cx in (0.14, 0.86):
            if abs(u - cx) < 0.012 and 0.1 < v < 0.9:
                return (90, 60, 30, 255)
            if raised and inside_poly(u, v, [(cx, 0.1), (cx + (0.12 if cx < 0.5 else -0.12), 0.17), (cx, 0.24)]):
                return (220, 40, 40, 255)
            if not raised and inside_poly(u, v, [(cx, 0.6), (cx + (0.05 if cx < 0.5 else -0.05), 0.75), (cx, 0.9)]):
                return (120, 110, 110, 255)
        for s in (1, -1):
            d = (v - 0.35) - s * (u - 0.5) * 0.9
            if abs(d) < 0.018 and 0.25 < u < 0.75 and v < 0.62:
                return (230, 230, 240, 255) if raised else (170, 170, 180, 255)
        if inside_poly(u, v, [(0.2, 0.9), (0.5, 0.3), (0.8, 0.9)]):
            if abs(u - 0.5) < (0.9 - v) * 0.12 and v > 0.65:
                return (70, 40, 20, 255)
            return (200, 150, 70, 255) if raised else (150, 130, 100, 255)
        return CLEAR
    return pixel


def chest(w, h):
    """An open chest with gold coins heaped in it."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if 0.15 < u < 0.85 and 0.5 < v < 0.9:
            return (180, 110, 40, 255) if abs(v - 0.62) > 0.03 else (230, 190, 60, 255)
        for cx, cy in ((0.35, 0.45), (0.5, 0.38), (0.65, 0.45), (0.42, 0.5), (0.58, 0.5)):
            if math.hypot(u - cx, (v - cy) * 1.3) < 0.09:
                return (250, 210, 60, 255) if math.hypot(u - cx, (v - cy) * 1.3) < 0.07 else (200, 150, 30, 255)
        if 0.15 < u < 0.85 and 0.18 < v < 0.32:
            return (150, 90, 30, 255)
        return CLEAR
    return pixel


def tree(w, h):
    """The guild tree: a trunk and a round crown with fruit."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if abs(u - 0.5) < 0.06 and v > 0.55:
            return (120, 80, 40, 255)
        d = math.hypot(u - 0.5, (v - 0.38) * 1.2)
        if d < 0.34:
            for cx, cy in ((0.38, 0.3), (0.6, 0.25), (0.55, 0.48), (0.35, 0.5)):
                if math.hypot(u - cx, v - cy) < 0.045:
                    return (240, 80, 60, 255)
            return (60, 150, 70, 255) if d < 0.31 else (40, 110, 50, 255)
        return CLEAR
    return pixel


def board(w, h):
    """A message board on two posts with pinned notes."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if (abs(u - 0.22) < 0.03 or abs(u - 0.78) < 0.03) and v > 0.2:
            return (110, 70, 35, 255)
        if 0.1 < u < 0.9 and 0.12 < v < 0.7:
            for x0, y0 in ((0.18, 0.2), (0.52, 0.22), (0.3, 0.45)):
                if x0 < u < x0 + 0.28 and y0 < v < y0 + 0.18:
                    return (250, 245, 220, 255)
            return (170, 120, 60, 255) if min(u - 0.1, 0.9 - u, v - 0.12, 0.7 - v) > 0.03 else (120, 80, 40, 255)
        return CLEAR
    return pixel


def star(size, fill, rim):
    """A five-pointed star on a round plate (the recommended mark)."""
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        r = math.hypot(u, v)
        if r > 0.5:
            return CLEAR
        a = math.atan2(v, u) + math.pi / 2
        k = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
        edge = 0.2 + 0.22 * abs(1 - 2 * k)
        if r < edge:
            return (255, 240, 120, 255)
        return fill + (255,) if r < 0.44 else rim + (255,)
    return pixel


def stamp(w, h):
    """The applied mark: a green stamp with a tick."""
    base = rounded(w, h, 8, (80, 170, 80, 255), (30, 100, 40, 255), 3)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0:
            return c
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if abs(v - (0.55 + (u - 0.3) * 1.2)) < 0.09 and 0.22 < u < 0.42:
            return (255, 255, 255, 255)
        if abs(v - (0.79 - (u - 0.42) * 1.3)) < 0.09 and 0.4 < u < 0.78:
            return (255, 255, 255, 255)
        return c
    return pixel


def crown(size, gold, dark):
    """A crown with three points (gold for the chairman, silver for a vice chairman)."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if 0.62 < py < 0.86 and 0.12 < px < 0.88:
            return dark + (255,) if py > 0.8 else gold + (255,)
        for cx in (0.2, 0.5, 0.8):
            if 0.2 < py <= 0.62 and abs(px - cx) < (py - 0.2) * 0.45:
                return gold + (255,)
        return CLEAR
    return pixel


def disc(size, fill, rim):
    def pixel(x, y):
        r = math.hypot((x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5)
        if r > 0.5:
            return CLEAR
        return fill + (255,) if r < 0.42 else rim + (255,)
    return pixel


def token(size):
    """The recommend token: a bronze medal with a red ribbon."""
    medal = disc(size, (210, 150, 60), (140, 90, 30))

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if v < 0.3 and abs(u - 0.5) < 0.18:
            return (200, 40, 40, 255)
        c = medal(x, int(size / 2 + (y - size / 2) * 1.25 - size * 0.1))
        return c
    return pixel


def arrow(w, h):
    """The next-page button: a yellow plate with a white arrow."""
    base = rounded(w, h, 10, (240, 180, 50, 255), (160, 100, 20, 255), 2)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0:
            return c
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if inside_poly(u, v, [(0.35, 0.25), (0.7, 0.5), (0.35, 0.75)]):
            return (255, 255, 255, 255)
        return c
    return pixel


def pencil(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        d = abs((u - v)) / math.sqrt(2)
        if d < 0.1 and 0.18 < u < 0.82:
            return (240, 200, 60, 255) if u < 0.72 else (80, 60, 40, 255)
        if math.hypot(u - 0.5, v - 0.5) < 0.5 and math.hypot(u - 0.5, v - 0.5) > 0.44:
            return (140, 90, 40, 255)
        return CLEAR
    return pixel


def sign(size, plus, fill):
    plate = disc(size, fill, (40, 60, 40))

    def pixel(x, y):
        c = plate(x, y)
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        if c[3] and abs(v) < 0.08 and abs(u) < 0.3:
            return (255, 255, 255, 255)
        if c[3] and plus and abs(u) < 0.08 and abs(v) < 0.3:
            return (255, 255, 255, 255)
        return c
    return pixel


def diamond(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if inside_poly(u, v, [(0.5, 0.1), (0.9, 0.4), (0.5, 0.92), (0.1, 0.4)]):
            return (120, 200, 250, 255) if v > 0.4 else (190, 235, 255, 255)
        return CLEAR
    return pixel


def drumstick(size):
    """Food: a roast leg with its bone."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if math.hypot(u - 0.42, v - 0.42) < 0.3:
            return (200, 110, 50, 255) if math.hypot(u - 0.36, v - 0.36) > 0.12 else (230, 150, 80, 255)
        if abs((u - v)) < 0.08 and 0.55 < u < 0.82:
            return (245, 240, 225, 255)
        if math.hypot(u - 0.84, v - 0.8) < 0.08 or math.hypot(u - 0.8, v - 0.86) < 0.08:
            return (245, 240, 225, 255)
        return CLEAR
    return pixel


PICTURES = {
    "png.guild.ground": ("ground.png", 800, 480, ground(800, 480)),
    "png.guild.hall": ("hall.png", 200, 150, building(200, 150, (230, 210, 170), (180, 50, 40))),
    "png.common2.img_wz_v_gonghuizhan": ("camp.png", 170, 130, camp(170, 130, False)),
    "png.guild.donate": ("donate.png", 150, 120, chest(150, 120)),
    "png.guild.activity": ("activity.png", 150, 120, tree(150, 120)),
    "png.guild.note": ("note.png", 140, 110, board(140, 110)),
    "png.guild.rmd": ("rmd.png", 30, 30, star(30, (220, 60, 40), (140, 30, 20))),
    "png.guild.applied": ("applied.png", 76, 36, stamp(76, 36)),
    "png.guild.chairman": ("chairman.png", 24, 24, crown(24, (245, 195, 50), (200, 140, 20))),
    "png.guild.vice": ("vice.png", 24, 24, crown(24, (210, 215, 225), (150, 155, 170))),
    "png.guild.badge": ("badge.png", 26, 26, disc(26, (230, 50, 40), (255, 255, 255))),
    "png.guild.stone": ("stone.png", 44, 44, token(44)),
    "png.guild.next": ("next.png", 48, 44, arrow(48, 44)),
    "png.guild.edit": ("edit.png", 30, 30, pencil(30)),
    "png.guild.addVice": ("addVice.png", 28, 28, sign(28, True, (60, 160, 70))),
    "png.guild.removeVice": ("removeVice.png", 28, 28, sign(28, False, (200, 70, 50))),
    "png.guild.diamond": ("diamond.png", 24, 24, diamond(24)),
    "png.guild.food": ("food.png", 24, 24, drumstick(24)),
}

REMOTE = ("devserver/www/Vessimo/download/swf/img/img_wz_v_gonghuizhan.png", 170, 130, camp(170, 130, True))


def remote(args):
    """Writes (or with --check compares) the content server's battle picture; 1 when it differs."""
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    path, w, h, pixel = REMOTE
    data = png(w, h, pixel)
    committed = root / path
    if "--check" in args:
        if not committed.exists() or committed.read_bytes() != data:
            print("differs from the generator:", path)
            return 1
        return 0
    out = target(root, committed)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(data)
    return 0


# The guild battle's switch and the daily box quotas of a held villa, main city and holy city.
BATTLE = {"Guild_FightPanle_Open": "1", "Guild_GetBoxMaxCount_EveryDay_Villa": "2",
          "Guild_GetBoxMaxCount_EveryDay_City": "5", "Guild_GetBoxMaxCount_EveryDay_HolyCity": "3"}


def guild_config(version, extra=None, fighting=False):
    def config(root):
        tables = unpacked_tables((root / "devserver" / "fixtures" / "6002.json").read_bytes())
        if fighting:
            # The battle account's skills and fighting pets, so that a replayed duel plays out.
            fights = unpacked_tables((root / "devserver" / "fixtures" / "6002@battle.json").read_bytes())
            for name in ("skillNew", "skillBuff", "dragonitems"):
                tables[name] = fights[name]
        params = dict(tables["globalparam"])
        params.update({"Guild_IsOpen": "1", "Guild_IsVisible": "1", "Guild_Join_LeastLevel": "15",
                       "Guild_Found_CostGold": "100000"})
        # The guild activities' and the holy tree's settings (guildactskins.py).
        params.update(ACTIVITY_PARAMS)
        params.update(extra or {})
        tables["globalparam"] = params
        item = dict(tables["gameitem"]["8045"])
        item.update(STONE_PRIZE)
        tables["gameitem"][STONE_PRIZE["id"]] = item
        return packed_reply(tables, version)
    return config


def main(args):
    args = write_fixture(args, "6002@guildless.json", guild_config("1.0.0.1-guildless"))
    if "--fixtures" in sys.argv[1:]:
        write_fixture(["--fixtures"] + [a for a in args if a != "--check"], "6002@guildchair.json",
                      guild_config("1.0.0.1-guildchair", BATTLE, True))
    return write_pictures(PICTURES, "guild", args) | remote(args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
