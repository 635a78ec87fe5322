#!/usr/bin/env python3
"""Writes the guild battle's pictures into res/skins/guildbattle/ and lists them in
res/skins/manifest.json: the eight towns ("png.common2.img_dao1" to "8": five villas with roofs in
their beast's colour and the phoenix villa, the walled main city, the golden holy city, each on
its island), the sea of the battle map with its route, the town card, the reward box, the
no-guild flag, the stage ribbon, the duel's crossed swords and the map's back arrow and the
duel list's winner and loser marks. Pure drawing, no randomness.

With --fixtures it also writes the configuration of the main-city holder ("citylord":
devserver/fixtures/6002@citylord.json): the guild account's, with the holy city's battle open.

guildbattleskins.py [--check] [--fixtures] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import rounded, write_fixture, write_pictures  # noqa: E402
from guildskins import BATTLE, arrow, guild_config, inside_poly  # noqa: E402

CLEAR = (0, 0, 0, 0)


def island(u, v):
    """The island under a town: sand rim, grass top, or None outside it."""
    d = math.hypot((u - 0.5) / 0.48, (v - 0.72) / 0.26)
    if d < 0.82:
        return (110, 175, 80, 255)
    if d < 1.0:
        return (225, 200, 140, 255)
    return None


def villa(w, h, roof, flag):
    """A villa on its island: a house with a roof of the town's colour and a flag on the ridge."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if abs(u - 0.5) < 0.012 and 0.06 < v < 0.24:
            return (90, 60, 30, 255)
        if inside_poly(u, v, [(0.512, 0.06), (0.62, 0.1), (0.512, 0.14)]):
            return flag + (255,)
        if 0.3 < u < 0.7 and 0.42 < v < 0.74:
            if 0.45 < u < 0.55 and v > 0.6:
                return (100, 60, 35, 255)
            if (0.35 < u < 0.42 or 0.58 < u < 0.65) and 0.5 < v < 0.58:
                return (250, 230, 150, 255)
            return (235, 220, 190, 255)
        if inside_poly(u, v, [(0.24, 0.44), (0.5, 0.22), (0.76, 0.44)]):
            return roof + (255,)
        return island(u, v) or CLEAR
    return pixel


def city(w, h):
    """The main city: a purple-roofed keep behind a wall with two towers."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        for cx in (0.26, 0.74):
            if abs(u - cx) < 0.07 and 0.36 < v < 0.76:
                return (170, 160, 150, 255) if (int(v * 40) % 4) else (130, 120, 110, 255)
            if inside_poly(u, v, [(cx - 0.09, 0.37), (cx, 0.24), (cx + 0.09, 0.37)]):
                return (120, 60, 160, 255)
        if 0.2 < u < 0.8 and 0.56 < v < 0.76:
            if 0.45 < u < 0.55 and v > 0.64:
                return (70, 45, 30, 255)
            if v < 0.6 and int(u * 30) % 2 == 0:
                return CLEAR if island(u, v) is None else island(u, v)
            return (190, 180, 165, 255)
        if 0.38 < u < 0.62 and 0.3 < v < 0.56:
            return (220, 205, 180, 255)
        if inside_poly(u, v, [(0.34, 0.31), (0.5, 0.12), (0.66, 0.31)]):
            return (140, 70, 185, 255)
        return island(u, v) or CLEAR
    return pixel


def holy(w, h):
    """The holy city: a golden temple with a dome and a halo over it."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        r = math.hypot(u - 0.5, (v - 0.2) * 1.2)
        if 0.12 < r < 0.15:
            return (255, 240, 150, 255)
        if 0.28 < u < 0.72 and 0.44 < v < 0.74:
            if abs(((u - 0.28) * 10) % 1 - 0.5) < 0.12:
                return (250, 245, 230, 255)
            return (240, 200, 80, 255)
        if math.hypot((u - 0.5) / 0.16, (v - 0.44) / 0.16) < 1 and v < 0.44:
            return (250, 215, 70, 255)
        if 0.24 < u < 0.76 and 0.42 < v < 0.46:
            return (200, 150, 40, 255)
        return island(u, v) or CLEAR
    return pixel


def sea(w, h):
    """The battle map: a sea with soft waves and a dotted route winding across it."""
    def pixel(x, y):
        u, v = x / w, y / h
        route = 0.5 + 0.25 * math.sin(u * math.pi * 2.2)
        if abs(v - route) < 0.006 and int(u * 90) % 2 == 0:
            return (250, 240, 210, 255)
        wave = math.sin(u * 50 + math.sin(v * 9) * 2) * math.sin(v * 34)
        if wave > 0.93:
            return (170, 215, 235, 255)
        return (int(50 + 30 * v), int(120 + 40 * v), int(175 + 30 * (1 - v)), 255)
    return pixel


def box(w, h):
    """A closed reward box: red with a gold band and lock."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if 0.44 < u < 0.56 and 0.4 < v < 0.56:
            return (250, 225, 90, 255)
        if 0.1 < u < 0.9 and 0.22 < v < 0.9:
            if abs(v - 0.45) < 0.04 or abs(u - 0.5) < 0.035:
                return (235, 190, 60, 255)
            if v < 0.45:
                return (200, 50, 40, 255)
            return (170, 35, 30, 255)
        return CLEAR
    return pixel


def flag(w, h):
    """The no-guild mark: a white flag on a pole with a grey band."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if 0.18 < u < 0.24 and 0.08 < v < 0.95:
            return (110, 80, 50, 255)
        if inside_poly(u, v, [(0.24, 0.1), (0.85, 0.18), (0.8, 0.32), (0.86, 0.46), (0.24, 0.52)]):
            return (170, 170, 175, 255) if abs(v - 0.31) < 0.04 else (245, 245, 245, 255)
        return CLEAR
    return pixel


def swords(size):
    """Two crossed swords, the mark between a town's holder and its attacker."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        for s in (1, -1):
            a = (u - 0.5) * s
            d = (v - 0.5) - a
            along = (v - 0.5) + a
            if abs(d) < 0.05 and -0.42 < along < 0.3:
                return (225, 230, 240, 255)
            if abs(along - 0.3) < 0.04 and abs(d) < 0.16:
                return (210, 160, 50, 255)
            if abs(d) < 0.04 and 0.3 < along < 0.44:
                return (120, 70, 30, 255)
        return CLEAR
    return pixel


def back_arrow(w, h):
    """The guild list's page arrow, turned to point back."""
    ahead = arrow(w, h)
    return lambda x, y: ahead(w - 1 - x, y)


def results(size):
    """The result marks in one strip: frame 0 the winner's gold star, frame 1 the loser's grey cross."""
    def pixel(x, y):
        frame, lx = divmod(x, size)
        u, v = (lx + 0.5) / size, (y + 0.5) / size
        r = math.hypot(u - 0.5, v - 0.5)
        if frame == 0:
            a = math.atan2(v - 0.5, u - 0.5)
            edge = 0.22 + 0.2 * (0.5 + 0.5 * math.cos(5 * a))
            if r < edge:
                return (250, 205, 50, 255) if r < edge - 0.05 else (190, 120, 20, 255)
            return CLEAR
        if r < 0.44:
            if abs(u - v) < 0.07 or abs(u + v - 1) < 0.07:
                return (240, 240, 240, 255)
            return (130, 130, 140, 255) if r < 0.4 else (80, 80, 90, 255)
        return CLEAR
    return pixel


def ribbon(w, h):
    """The stage ribbon: a dark red band with notched ends."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        notch = 0.06 * (1 - abs(v - 0.5) * 2)
        if notch < u < 1 - notch and 0.1 < v < 0.9:
            return (150, 40, 35, 255) if 0.2 < v < 0.8 else (230, 190, 80, 255)
        return CLEAR
    return pixel


ROOFS = {1: ((40, 150, 120), (40, 150, 120)), 2: ((235, 235, 235), (200, 200, 210)),
         3: ((210, 50, 40), (210, 50, 40)), 4: ((45, 45, 60), (45, 45, 60)),
         5: ((225, 180, 40), (225, 180, 40)), 7: ((240, 120, 30), (240, 120, 30))}

PICTURES = {"png.common2.img_dao%d" % town: ("town%d.png" % town, 120, 96, villa(120, 96, roof, flag_colour))
            for town, (roof, flag_colour) in ROOFS.items()}
PICTURES.update({
    "png.common2.img_dao6": ("town6.png", 120, 96, city(120, 96)),
    "png.common2.img_dao8": ("town8.png", 120, 96, holy(120, 96)),
    "png.guildbattle.sea": ("sea.png", 760, 400, sea(760, 400)),
    "png.guildbattle.card": ("card.png", 60, 60, rounded(60, 60, 12, (250, 238, 210, 255), (150, 100, 50, 255), 3)),
    "png.guildbattle.box": ("box.png", 56, 48, box(56, 48)),
    "png.guildbattle.noGuild": ("noGuild.png", 48, 40, flag(48, 40)),
    "png.guildbattle.ribbon": ("ribbon.png", 180, 30, ribbon(180, 30)),
    "png.guildbattle.vs": ("vs.png", 28, 28, swords(28)),
    "png.guildbattle.back": ("back.png", 48, 44, back_arrow(48, 44)),
    "png.guildbattle.result": ("result.png", 96, 48, results(48)),
})


def main(args):
    args = write_fixture(args, "6002@citylord.json",
                         guild_config("1.0.0.1-citylord", dict(BATTLE, GuildBattle_GodCityISOPen="1"), True))
    return write_pictures(PICTURES, "guildbattle", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
