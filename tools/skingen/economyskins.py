#!/usr/bin/env python3
"""Writes the pictures of the level-up, planting and collecting panels into res/skins/economy/ and
lists them in res/skins/manifest.json: the strip of resource icons (diamond, food, gold,
experience, yuanbao, one 32-pixel frame each, in the order of the currency clip), the green tick
of a met requirement and the panel's title ribbon. It also writes the crop pictures of the
sample's nine crops into res/crops/ (growing "<imgName>.png" and ripe "<imgName>_2.png"), which
the build copies to the crop picture folder. Pure drawing, no randomness."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import disc, png, rounded, star, write_files, write_pictures  # noqa: E402

FRAME = 32


def diamond(size):
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size * 0.45
        top = py < 0
        w = size * 0.44 * (1 + py / (size * 0.2) if top else 1 - py / (size * 0.5))
        if abs(px) > w or py < -size * 0.2 or py > size * 0.5:
            return (0, 0, 0, 0)
        edge = abs(px) > w - 1.5
        if edge:
            return (30, 90, 170, 255)
        return (150, 220, 255, 255) if top else (70, 160, 235, 255)
    return pixel


def apple(size):
    body = disc(size, (220, 60, 50, 255), (140, 30, 25, 255), None)

    def pixel(x, y):
        if size * 0.47 < x < size * 0.55 and y < size * 0.2:
            return (110, 70, 30, 255)
        if math.hypot(x + 0.5 - size * 0.65, y + 0.5 - size * 0.14) < size * 0.11:
            return (70, 160, 60, 255)
        yy = y - size * 0.08
        if yy < 0:
            return (0, 0, 0, 0)
        return body(x, min(size - 1, yy * 1.05))
    return pixel


def ingot(size):
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size * 0.55
        if abs(px) < size * 0.18 and -size * 0.32 < py < 0:
            return (250, 210, 80, 255)
        w = size * 0.46 - abs(py) * 0.6
        if py < -size * 0.05 or py > size * 0.3 or abs(px) > w:
            return (0, 0, 0, 0)
        return (200, 140, 20, 255) if abs(px) > w - 1.5 or py > size * 0.3 - 1.5 else (245, 190, 50, 255)
    return pixel


def strip(icons):
    """One frame per icon, side by side."""
    def pixel(x, y):
        return icons[x // FRAME](x % FRAME, y)
    return pixel


def tick(size):
    """A green tick on a light disc."""
    ring = disc(size, (235, 250, 230, 255), (60, 150, 60, 255))

    def near(px, py, ax, ay, bx, by):
        t = max(0, min(1, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
        return math.hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay))

    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if min(near(px, py, 0.25, 0.52, 0.43, 0.7), near(px, py, 0.43, 0.7, 0.76, 0.32)) < 0.07:
            return (40, 150, 50, 255)
        return ring(x, y)
    return pixel


ICONS = [diamond(FRAME), apple(FRAME), disc(FRAME, (250, 204, 60, 255), (180, 120, 20, 255)),
         star(FRAME, (120, 200, 255, 255), (40, 100, 170, 255)), ingot(FRAME)]

PICTURES = {
    "png.economy.res": ("res.png", FRAME * len(ICONS), FRAME, strip(ICONS)),
    "png.economy.tick": ("tick.png", 28, 28, tick(28)),
    "png.economy.ribbon": ("ribbon.png", 240, 40, rounded(240, 40, 18, (200, 110, 40, 255), (120, 60, 20, 255), 2)),
}


# The sample's crops by picture name, each with its fruit colour; each grows its own plant (its
# number of leaves, their spread and the stem's height), a sprout with a bud while growing and the
# full plant with its fruits when ripe.
CROPS = [("5001_food_1", (200, 170, 120)), ("5002_food_2", (90, 190, 90)), ("5003_food_3", (235, 240, 255)),
         ("5004_food_4", (240, 120, 60)), ("5005_food_5", (150, 80, 190)), ("5006_food_6", (250, 150, 200)),
         ("5007_food_7", (230, 60, 50)), ("5008_food_8", (200, 210, 220)), ("5009_food_9", (110, 220, 240))]
CROP = 64
# Two crops' pictures cover cells this far apart (distinct.py's silhouettes): the closest two, the
# first and third sprouts, are 0.106 apart; nine copies of one sprout are 0.
CROP_APART = 0.08


def crop(colour, ripe, size, habit=0):
    """A plant on a mound: habit picks its leaves (two to four, fanned narrow or wide) and its
    height; a sprout with a bud of its colour while growing, taller with fruits when ripe."""
    stem = (60, 140, 50, 255)
    leaf = (80, 170, 60, 255)
    fruit = colour + (255,)
    rim = tuple(int(c * 0.6) for c in colour) + (255,)
    leaves = 2 + habit % 3
    spread = (0.4, 0.9, 1.4)[habit // 3]
    height = size * ((0.24, 0.36, 0.48)[habit // 3] if not ripe else (0.46, 0.56, 0.66)[habit // 3])
    ground = size * 0.82
    top = ground - height
    length = size * (0.13 if ripe else 0.1) * (1.25 if leaves == 2 else 1)
    fan = []
    for k in range(leaves):
        ang = -math.pi / 2 + (k - (leaves - 1) / 2) * spread
        fan.append((size / 2 + math.cos(ang) * length, top + height * 0.35 + math.sin(ang) * length, ang))
    fruits = [(0.5, 0.22), (0.32, 0.36), (0.68, 0.36)][:1 + habit % 3]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if py > ground and abs(px - size / 2) < size * 0.42 - (py - ground) * 1.2:
            return (130, 90, 50, 255)
        if abs(px - size / 2) < 1.6 and top < py <= ground + size * 0.02:
            return stem
        for lx, ly, ang in fan:
            u = (px - lx) * math.cos(ang) + (py - ly) * math.sin(ang)
            v = -(px - lx) * math.sin(ang) + (py - ly) * math.cos(ang)
            if (u / length) ** 2 + (v / (size * 0.045)) ** 2 < 1:
                return leaf
        if ripe:
            for fx, fy in fruits:
                d = math.hypot(px - size * fx, py - (top - size * 0.04 + (fy - 0.22) * size))
                if d < size * 0.11:
                    return rim if d > size * 0.11 - 1.5 else fruit
        elif math.hypot(px - size / 2, py - top) < size * 0.06:
            return fruit
        return (0, 0, 0, 0)
    return pixel


def crop_files(root):
    folder = Path(root) / "res" / "crops"
    files = {}
    for habit, (name, colour) in enumerate(CROPS):
        files[folder / (name + ".png")] = png(CROP, CROP, crop(colour, False, CROP, habit))
        files[folder / (name + "_2.png")] = png(CROP, CROP, crop(colour, True, CROP, habit))
    return files


def crops_alike(files):
    """Prints the crops whose growing or ripe pictures cover too alike cells; gives their number."""
    from distinct import Print  # noqa: E402

    bad = 0
    for ripe in (False, True):
        measured = [(p.name, Print(data)) for p, data in sorted(files.items()) if p.stem.endswith("_2") == ripe]
        for i, (na, a) in enumerate(measured):
            for nb, b in measured[i + 1:]:
                d = a.silhouette_distance(b)
                if d < CROP_APART:
                    print("crops: %s and %s have one shape (%.3f < %.2f)" % (na, nb, d, CROP_APART))
                    bad += 1
    return bad


def main(args):
    """economyskins.py [--check] [ROOT]: writes the pictures, or with --check exits 1 when a
    committed picture or manifest entry differs from what would be written."""
    stale = write_files(crop_files, args)
    if "--check" in args:
        rest = [a for a in args if a != "--check"]
        stale += crops_alike(crop_files(rest[0] if rest else Path(__file__).resolve().parents[2]))
    return write_pictures(PICTURES, "economy", args) or stale


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
