#!/usr/bin/env python3
"""Writes the pictures of the fight hub and the team panels into res/skins/fight/ and lists them in
res/skins/manifest.json: the four mode cards (swords, laurel, ladder, throne), the weekly and the
super-king artworks, the lock cover, the team slot frames, the pet picker's tabs and buttons and the slot pet tip's plate
(the picker's card frames by quality are the mall's). Pure drawing, no randomness.

With --fixtures it also writes the development server's configurations of the accounts "fighter"
(devserver/fixtures/6002@fighter.json: the expansion account's configuration with a
`Fight_MaxTeamNum` table and the fight switches on) and "fighter2" (6002@fighter2.json: the same
with the switches off). They follow the sample, so they are written again, not checked.

fightskins.py [--check] [--fixtures] [ROOT]"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import rounded, write_fixture, write_pictures  # noqa: E402


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def segment_distance(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


def card(width, height, top, bottom, rim, emblem):
    """A rounded card, a vertical gradient with a light band at the title, and an emblem drawn in
    its upper half by emblem(u, v) (coordinates 0..1 of a square) giving a colour or None."""
    base = rounded(width, height, 14, (0, 0, 0, 255), rim + (255,), 4)
    side = width * 0.76
    ox, oy = (width - side) / 2, height * 0.16

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] == rim:
            return c
        col = mix(top, bottom, y / height)
        if height * 0.8 < y < height * 0.94:
            col = mix(col, (0, 0, 0), 0.35)
        u, v = (x + 0.5 - ox) / side, (y + 0.5 - oy) / side
        if 0 <= u <= 1 and 0 <= v <= 1:
            e = emblem(u, v)
            if e:
                col = e
        return col + (255,)
    return pixel


def swords(u, v):
    """Two crossed swords with gold hilts."""
    for (x1, y1, x2, y2) in ((0.18, 0.12, 0.78, 0.78), (0.82, 0.12, 0.22, 0.78)):
        d = segment_distance(u, v, x1, y1, x2, y2)
        if d < 0.045:
            return (235, 240, 250) if d < 0.03 else (120, 130, 150)
    for (cx, cy, dx) in ((0.74, 0.74, 1), (0.26, 0.74, -1)):
        if segment_distance(u, v, cx - 0.1, cy + 0.1 * dx * 0 - 0.1, cx + 0.1, cy + 0.1) < 0.04:
            return (230, 180, 40)
    return None


def laurel(u, v):
    """A trophy cup between two laurel branches."""
    if 0.32 < u < 0.68 and 0.18 < v < 0.5 and math.hypot((u - 0.5) / 0.18, (v - 0.18) / 0.34) < 1:
        return (245, 200, 60)
    if 0.45 < u < 0.55 and 0.5 <= v < 0.68:
        return (220, 170, 40)
    if 0.34 < u < 0.66 and 0.68 <= v < 0.76:
        return (200, 150, 30)
    for side in (-1, 1):
        for k in range(5):
            cx = 0.5 + side * (0.3 - k * 0.015)
            cy = 0.2 + k * 0.13
            if math.hypot((u - cx) / 0.06, (v - cy) / 0.035) < 1:
                return (90, 180, 90)
    return None


def ladder(u, v):
    """Three podium steps with a flag on the highest."""
    steps = ((0.1, 0.37, 0.62), (0.37, 0.63, 0.42), (0.63, 0.9, 0.72))
    for x1, x2, t in steps:
        if x1 <= u < x2 and t <= v < 0.9:
            return (250, 250, 255) if v < t + 0.04 else (170, 120, 210)
    if 0.49 < u < 0.52 and 0.12 < v < 0.42:
        return (240, 240, 240)
    if 0.52 <= u < 0.7 and 0.12 < v < 0.24 + (0.7 - u) * 0:
        return (230, 60, 60)
    return None


def throne(u, v):
    """A high-backed throne."""
    if 0.25 < u < 0.75 and 0.12 < v < 0.6:
        return (180, 40, 50) if 0.32 < u < 0.68 and v > 0.18 else (240, 190, 50)
    if 0.15 < u < 0.85 and 0.6 <= v < 0.72:
        return (240, 190, 50)
    if (0.18 < u < 0.28 or 0.72 < u < 0.82) and 0.72 <= v < 0.9:
        return (200, 150, 40)
    return None


def crown_art(size, gold, jewel, halo, wings):
    """A crown on a round halo; the super king's has wings and a star above it."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        d = math.hypot(u - 0.5, v - 0.52)
        if 0.62 < v < 0.8 and 0.2 < u < 0.8:
            return gold + (255,)
        for cx in (0.24, 0.5, 0.76):
            if 0.3 < v <= 0.62 and abs(u - cx) < (v - 0.3) * 0.55:
                return gold + (255,)
        if math.hypot(u - 0.5, v - 0.7) < 0.05:
            return jewel + (255,)
        if wings:
            for side in (-1, 1):
                for k in range(3):
                    cx, cy = 0.5 + side * (0.34 + k * 0.04), 0.5 + k * 0.08
                    if math.hypot((u - cx) / 0.12, (v - cy) / 0.04) < 1:
                        return (250, 250, 255, 255)
            ang = math.atan2(v - 0.16, u - 0.5)
            r = math.hypot(u - 0.5, v - 0.16)
            if r < 0.06 + 0.05 * abs(math.cos(2.5 * ang)):
                return (255, 240, 120, 255)
        if d < 0.48:
            return halo + (int(200 * (1 - d / 0.48)),)
        return (0, 0, 0, 0)
    return pixel


def padlock(width, height, shade, lock_y, lock_size):
    """A translucent dark cover with a padlock."""
    base = rounded(width, height, 12, shade, shade, 1)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0:
            return c
        cx = width / 2
        u, v = (x + 0.5 - cx) / lock_size, (y + 0.5 - lock_y) / lock_size
        if -0.5 < u < 0.5 and 0 < v < 0.7:
            return (210, 170, 60, 255) if math.hypot(u, v - 0.3) > 0.09 else (60, 40, 10, 255)
        ring = math.hypot(u, v)
        if v <= 0 and 0.26 < ring < 0.4:
            return (200, 200, 210, 255)
        return c
    return pixel


def slot(size, fill, rim, plus=False):
    base = rounded(size, size, 10, fill, rim, 3)

    def pixel(x, y):
        c = base(x, y)
        if plus and c[3] and (abs(x + 0.5 - size / 2) < size * 0.07 or abs(y + 0.5 - size / 2) < size * 0.07) \
                and size * 0.2 < x < size * 0.8 and size * 0.2 < y < size * 0.8:
            return (255, 240, 200, 255)
        return c
    return pixel


def frames(width, height, count, colors):
    """count frames stacked vertically, each a rounded plate of its own colours."""
    plates = [rounded(width, height, 8, f, r, 2) for f, r in colors[:count]]

    def pixel(x, y):
        k, yy = divmod(y, height)
        return plates[min(k, count - 1)](x, yy)
    return pixel


PICTURES = {
    "png.fight.card_arena": ("card_arena.png", 166, 320, card(166, 320, (220, 90, 60), (120, 30, 20), (90, 20, 10), swords)),
    "png.fight.card_match": ("card_match.png", 166, 320, card(166, 320, (70, 150, 210), (20, 60, 120), (15, 40, 90), laurel)),
    "png.fight.card_rank": ("card_rank.png", 166, 320, card(166, 320, (130, 90, 190), (50, 30, 90), (35, 20, 70), ladder)),
    "png.fight.card_king": ("card_king.png", 166, 320, card(166, 320, (90, 70, 40), (40, 30, 20), (140, 100, 20), lambda u, v: None)),
    "png.fight.king": ("king.png", 120, 120, crown_art(120, (240, 190, 50), (200, 40, 40), (255, 230, 150), False)),
    "png.fight.superking": ("superking.png", 120, 120, crown_art(120, (250, 235, 200), (60, 120, 230), (170, 210, 255), True)),
    "png.fight.lock_cover": ("lock_cover.png", 166, 320, padlock(166, 320, (10, 10, 20, 170), 100, 46)),
    "png.fight.slot_frame": ("slot_frame.png", 120, 120, slot(120, (90, 60, 30, 255), (60, 36, 14, 255))),
    "png.fight.slot_filled": ("slot_filled.png", 120, 120, slot(120, (190, 150, 90, 255), (240, 200, 90, 255))),
    "png.fight.slot_empty": ("slot_empty.png", 60, 60, slot(60, (130, 95, 55, 255), (170, 130, 80, 255), True)),
    "png.fight.slot_lock": ("slot_lock.png", 120, 120, padlock(120, 120, (20, 20, 30, 200), 30, 40)),
    "png.fight.tab": ("tab.png", 74, 80, frames(74, 40, 2, [((120, 85, 50, 255), (70, 45, 20, 255)),
                                                        ((235, 160, 50, 255), (150, 90, 10, 255))])),
    "png.fight.tab_mark": ("tab_mark.png", 10, 20, frames(10, 10, 2, [((90, 90, 90, 255), (60, 60, 60, 255)),
                                                                 ((255, 230, 120, 255), (200, 150, 30, 255))])),
    "png.fight.tab_select": ("tab_select.png", 74, 6, rounded(74, 6, 3, (255, 240, 150, 255), (255, 220, 90, 255))),
    "png.fight.btn_rules": ("btn_rules.png", 100, 34, rounded(100, 34, 10, (70, 140, 200, 255), (30, 70, 120, 255), 2)),
    "png.fight.btn_pick": ("btn_pick.png", 110, 34, rounded(110, 34, 10, (240, 175, 50, 255), (150, 90, 10, 255), 2)),
    "png.fight.btn_remove": ("btn_remove.png", 110, 34, rounded(110, 34, 10, (210, 70, 60, 255), (120, 25, 20, 255), 2)),
    "png.fight.in_team": ("in_team.png", 40, 24, rounded(40, 24, 8, (60, 160, 80, 255), (20, 90, 40, 255), 2)),
    "png.fight.cur_tip": ("cur_tip.png", 165, 26, rounded(165, 26, 10, (255, 240, 190, 230), (200, 150, 60, 255), 2)),
    "png.fight.tip_plate": ("tip_plate.png", 60, 60, rounded(60, 60, 14, (30, 24, 18, 235), (200, 160, 80, 255), 2)),
}


def team_sizes():
    """Level bound to team size: three pets up to level 10, then one more every ten levels."""
    return json.dumps({"10": 3, "20": 4, "30": 5, "40": 6, "50": 7, "200": 9}, separators=(",", ":"))


def fighter_config(root, switches):
    from expandskins import expander_tables  # noqa: E402
    tables = expander_tables(root)
    params = dict(tables["globalparam"])
    params["Fight_MaxTeamNum"] = team_sizes()
    on = "1" if switches else "0"
    params.update({"MatchFight_Open": on, "MatchFight_Open_PlayerLevel": "10", "Rank_Open": on,
                   "Rank_Open_PlayerLevel": "12", "KingFight_Open": on, "KingFight_Open_PlayerLevel": "30",
                   "SuperKingFight_Open": on, "SaintTree_IsOpen": on, "SaintTree_Open_PlayerLevel": "8",
                   "gameBetaTest": "0"})
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-fighter" + ("" if switches else "2"))


def main(args):
    rest = write_fixture(args, "6002@fighter.json", lambda root: fighter_config(root, True))
    write_fixture(args, "6002@fighter2.json", lambda root: fighter_config(root, False))
    return write_pictures(PICTURES, "fight", rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
