#!/usr/bin/env python3
"""Draws the island's building pictures and the overlays of the building views.

Building pictures: one per picture name of the sample catalog's "builditems" rows, written to
res/buildings/<img_name>.png (the dev build copies them to the building resource folder). Each kind
has its own silhouette (habitat enclosure with its element's crystal, ploughed farm, hatchery
dome, breeding pavilion, market stall, tavern, altar, carousel, fortune pot, furnace, herb garden,
decorations, islands, obstacles); the footprint side sets the size, and each level grows or adds
parts (towers, a fence and barn, steps and obelisks, handles, a second storey).

Overlays: the collect icons, countdown box, steal icon, pet-placing marks, selection box, footprint
grid, fly-in icons and the construction animation of footprints 3 to 7, written to res/skins/map/
and listed in res/skins/manifest.json as "png.map.*" (packed with the other skins).

buildgen.py [--check] [ROOT]: writes everything, or with --check exits 1 when a committed file or
manifest entry differs from what would be written, or when two levels of a building or two kinds
do not tell apart drawn without their colours (looks_alike). Pure drawing, no randomness."""

import json
import math
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from canvas import Canvas, Iso, MonoCanvas, shade  # noqa: E402

ELEMENT = {
    "201": (192, 138, 62), "202": (224, 69, 42), "203": (47, 143, 224), "204": (61, 184, 74),
    "205": (200, 204, 214), "206": (106, 58, 154), "207": (255, 233, 122), "208": (224, 122, 216),
    "209": (95, 224, 208),
}
GRASS = (118, 178, 78)
SOIL = (140, 92, 52)
STONE = (150, 150, 158)
WOOD = (150, 98, 50)


def mix(a, b, t):
    return tuple(int(round(a[i] * (1 - t) + b[i] * t)) for i in range(3))


def level_of(img_name):
    tail = img_name.rsplit("_", 1)[-1]
    return int(tail) if tail.isdigit() else 1


# The class the building pictures are drawn on: MonoCanvas while the check measures their shapes.
_building_canvas = [Canvas]


def canvas_for(n, up):
    w = n * 64
    return _building_canvas[0](w, n * 32 + up), w / 2


# ---- building kinds; each draws on a canvas whose bottom centre is the footprint's front vertex

def habitat(n, sub, level):
    c, cx = canvas_for(n, n * 26 + 40)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    col = ELEMENT.get(sub, (180, 180, 180))
    iso.ground(cx, gy, a, mix(GRASS, col, 0.35), shade(mix(GRASS, col, 0.35), 0.6))
    iso.ground(cx, gy - a * 0.25, a * 0.75, mix(GRASS, col, 0.15))
    # Fence posts along the four edges; the bigger habitat's fence is a palisade with a rail, and
    # a gate of two tall posts at its back corner.
    corners = Iso.diamond(cx, gy, a - 4)
    post = 12 if level == 1 else 26
    for i in range(4):
        (x1, y1), (x2, y2) = corners[i], corners[(i + 1) % 4]
        steps = max(3, n * 2) * (1 if level == 1 else 2)
        for s in range(steps):
            t = s / steps
            iso.box(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 3, post, WOOD)
        if level > 1:
            c.line(x1, y1 - post + 4, x2, y2 - post + 4, 3, shade(WOOD, 1.25))
    if level > 1:
        bx, by = corners[2]
        for dx in (-14, 14):
            iso.box(bx + dx, by + abs(dx) / 2, 4, 50, shade(WOOD, 0.8))
        c.rect(bx - 20, by - 50, 40, 8, (150, 60, 50))
    # The element's emblem on a pedestal in the middle; a bigger habitat has two more beside it.
    spots = [(0, 0, 1.0)] if level == 1 else [(-a * 0.4, -a * 0.1, 0.6), (a * 0.4, -a * 0.1, 0.6), (0, 0, 1.0)]
    for dx, dy, k in spots:
        x, y = cx + dx, gy - a * 0.42 + dy
        iso.box(x, y + 8 * k, 14 * k, 10 * k, STONE)
        emblem(c, sub, x, y - 10 * k, (n * 4 + 14) * k, col)
    return c


def emblem(c, sub, x, y, r, col):
    """The element's sign, standing on (x, y) with size r: a rock, a flame, a drop, a leaf, an
    ingot, a crescent, a sun, a star or three orbs."""
    dark, light = shade(col, 0.6), shade(col, 1.35)
    if sub == "201":
        c.polygon([(x - r, y), (x - r * 0.7, y - r * 0.9), (x, y - r * 1.3), (x + r * 0.8, y - r * 0.8), (x + r, y)], col)
        c.polygon([(x, y - r * 1.3), (x + r * 0.8, y - r * 0.8), (x + r, y), (x + r * 0.2, y)], dark)
    elif sub == "202":
        c.polygon([(x, y - r * 2), (x - r * 0.8, y - r * 0.6), (x - r * 0.4, y), (x + r * 0.4, y), (x + r * 0.8, y - r * 0.6),
                   (x + r * 0.3, y - r * 1.1)], col)
        c.polygon([(x, y - r * 1.1), (x - r * 0.4, y - r * 0.4), (x, y), (x + r * 0.4, y - r * 0.4)], (255, 220, 90))
    elif sub == "203":
        c.ellipse(x, y - r * 0.6, r * 0.6, r * 0.6, col)
        c.polygon([(x, y - r * 1.9), (x - r * 0.55, y - r * 0.8), (x + r * 0.55, y - r * 0.8)], col)
        c.ellipse(x - r * 0.2, y - r * 0.8, r * 0.15, r * 0.22, light)
    elif sub == "204":
        c.polygon([(x, y), (x - r * 0.8, y - r * 0.9), (x, y - r * 2), (x + r * 0.8, y - r * 0.9)], col)
        c.line(x, y, x, y - r * 1.7, 2, dark)
    elif sub == "205":
        Iso(c).box(x, y, r * 0.6, r * 0.6, col)
        Iso(c).box(x, y - r * 0.6, r * 0.35, r * 0.4, light)
    elif sub == "206":
        # A crescent: the disc less a disc moved up and right.
        cy, mx, my = y - r, x + r * 0.35, y - r * 1.15
        for yy in range(int(cy - r), int(cy + r) + 1):
            for xx in range(int(x - r), int(x + r) + 1):
                px, py = xx + 0.5, yy + 0.5
                if math.hypot(px - x, py - cy) < r * 0.8 and math.hypot(px - mx, py - my) >= r * 0.65:
                    c.rect(xx, yy, 1, 1, col)
    elif sub == "207":
        for i in range(8):
            ang = i * math.pi / 4
            c.line(x, y - r, x + math.cos(ang) * r * 1.1, y - r + math.sin(ang) * r * 1.1, 3, (255, 200, 60))
        c.ellipse(x, y - r, r * 0.6, r * 0.6, col)
    elif sub == "208":
        star(c, x, y - r, r, col)
        star(c, x, y - r, r * 0.5, light)
    else:
        for i, (ox, oy) in enumerate([(-0.5, -0.6), (0.5, -0.6), (0, -1.4)]):
            c.ellipse(x + ox * r, y + oy * r, r * 0.38, r * 0.38, col if i < 2 else light)


# Where a farm lays its six crop pictures, by farm level, in its picture's own pixels: the first
# crop's foot, then two rows of three a step (+34, +14) apart, each row three steps (-34, +14)
# (FarmBuilding's start points and tile sizes). The farm picture is drawn around them.
CROP_START = {1: (198, 138), 2: (200, 144), 3: (198, 154)}
CROP_STEP = (34, 14)


def crop_feet(level):
    sx, sy = CROP_START[max(1, min(3, level))]
    dx, dy = CROP_STEP
    return [(sx + dx * i - dx * j, sy + dy * i + dy * j) for i in range(2) for j in range(3)]


def farm_frame(n, level):
    """Canvas size and the footprint's front vertex (bottom centre): the width is the footprint's,
    as for every building, and the height puts the plot under the crop grid of the level, each
    crop's foot as far inside the plot's edge as it can be."""
    a = n * 32
    w, cx = n * 64, n * 32
    feet = crop_feet(level)

    def worst(gy):
        return max(abs(x - cx) / a + abs(y - (gy - a / 2)) / (a / 2) for x, y in feet)

    gy = min(range(a, a + 400), key=lambda g: (worst(g), g))
    return w, gy + 1, cx, gy


def on_plot(n, width, height, x, y):
    """Whether a point of a farm picture lies on its plot: the footprint's diamond, whose front
    vertex is the picture's bottom centre (where the map stands a building)."""
    a = n * 32
    cx, gy = width / 2, height - 1
    return abs(x - cx) / a + abs(y - (gy - a / 2)) / (a / 2) < 1


def farm(n, level):
    w, h, cx, gy = farm_frame(n, level)
    c = _building_canvas[0](w, h)
    iso, a = Iso(c), n * 32
    iso.ground(cx, gy, a, SOIL, shade(SOIL, 0.55))
    # Furrows along the crop rows, a mound under each crop's foot.
    dx, dy = CROP_STEP
    feet = crop_feet(level)
    for row in (feet[:3], feet[3:]):
        (x1, y1), (x2, y2) = row[0], row[-1]
        c.line(x1 + dx * 0.6, y1 - dy * 0.6, x2 - dx * 0.6, y2 + dy * 0.6, 6, shade(SOIL, 0.6))
    for x, y in feet:
        c.ellipse(x, y - 2, 12, 5, shade(SOIL, 0.75))
        c.ellipse(x, y - 6, 4, 3, (86, 170, 60))
    # A border of sprouts that grows with the level.
    for k in range(2 + level):
        t = (k + 0.5) / (2 + level)
        c.ellipse(cx - a * 0.85 + a * 0.85 * t, gy - a / 2 + a * 0.42 * t - 2, 3, 2, (86, 170, 60))
    if level >= 2:
        # A fence along the two back edges.
        left, back, right = (cx - a, gy - a / 2), (cx, gy - a), (cx + a, gy - a / 2)
        for (x1, y1), (x2, y2) in ((left, back), (back, right)):
            for s in range(9):
                t = s / 8
                c.rect(x1 + (x2 - x1) * t - 2, y1 + (y2 - y1) * t - 20, 4, 20, WOOD)
            c.line(x1, y1 - 16, x2, y2 - 16, 3, shade(WOOD, 1.2))
            c.line(x1, y1 - 8, x2, y2 - 8, 3, shade(WOOD, 1.2))
    if level >= 3:
        # A barn in the back corner and a haystack on the left.
        iso.box(cx, gy - a * 0.78, a * 0.22, 30, (200, 70, 50))
        iso.pyramid(cx, gy - a * 0.78, a * 0.26, 30, 30, (120, 70, 40))
        c.rect(cx - 7, gy - a * 0.78 - 22, 14, 22, (110, 50, 30))
        c.ellipse(cx - a * 0.72, gy - a * 0.62, 16, 14, (230, 200, 100))
        c.ellipse(cx - a * 0.72, gy - a * 0.62 - 8, 11, 10, (245, 220, 120))
    iso.box(cx + a * 0.55, gy - a * 0.55, 4, 26, WOOD)
    c.rect(cx + a * 0.55 - 12, gy - a * 0.55 - 28, 24, 4, WOOD)
    c.ellipse(cx + a * 0.55, gy - a * 0.55 - 34, 7, 7, (236, 200, 120))
    return c


def tower(c, x, gy, r, h, col, roof):
    """A round tower standing on (x, gy): its wall, a band under the eaves and a cone roof."""
    iso = Iso(c)
    iso.cylinder(x, gy, r, h, col)
    top = gy - r / 2 - h
    c.polygon([(x - r * 1.2, top), (x + r * 1.2, top), (x, top - r * 2.2)], roof)
    c.polygon([(x, top - r * 2.2), (x + r * 1.2, top), (x + r * 0.2, top)], shade(roof, 0.75))
    return top - r * 2.2


def flag(c, x, y, col):
    c.line(x, y, x, y - 18, 2, (90, 70, 50))
    c.polygon([(x, y - 18), (x + 14, y - 14), (x, y - 10)], col)


def hatchery(n, level):
    """The egg dome: it grows a level, the second level adds a tower at the back, the third a
    second one and a band of windows, the fourth a crowning spire with flags."""
    c, cx = canvas_for(n, n * 34 + 70)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, STONE, shade(STONE, 0.55))
    roof = [(214, 96, 60), (70, 130, 210), (150, 90, 200), (230, 180, 40)][level - 1]
    for i, side in enumerate((-1, 1)):
        if level >= 2 + i:
            big = level >= 4
            tip = tower(c, cx + side * a * 0.62, gy - a * 0.62, a * (0.15 if big else 0.11),
                        a * (1.1 if big else 0.55 + 0.1 * level), (236, 228, 210), roof)
            if level >= 4:
                flag(c, cx + side * a * 0.62, tip, roof)
    iso.box(cx, gy - a * 0.2, a * 0.72, 14, shade(STONE, 1.15))
    r = a * (0.42 + 0.06 * level)
    base = gy - a * 0.32 - 14
    iso.dome(cx, base, r, (246, 236, 210))
    spot = [(255, 140, 60), (90, 180, 240), (120, 210, 90), (230, 90, 150)]
    for i in range(3 + level):
        ang = -2.4 + i * 0.9
        c.ellipse(cx + math.cos(ang) * r * 0.55, base - r * 0.55 + math.sin(ang) * r * 0.25,
                  r * 0.1, r * 0.13, spot[i % 4])
    if level >= 3:
        for k in range(-2, 3):
            c.rect(cx + k * r * 0.3 - 5, base - r * 0.28, 10, 14, (90, 70, 60))
    top = base - r * 1.0
    if level >= 4:
        c.polygon([(cx - 16, top + 6), (cx + 16, top + 6), (cx, top - 90)], roof)
        c.ellipse(cx, top - 36, 22, 7, (255, 220, 90))
        c.ellipse(cx, top - 92, 9, 9, (255, 220, 90))
    else:
        c.ellipse(cx, top - r * 0.02, r * 0.09, r * 0.12, (255, 220, 90))
    return c


def breeding(n, level):
    """The breeding pavilion: a heart over a pink roof on four posts; the second level stacks a
    second, smaller roof between them."""
    c, cx = canvas_for(n, n * 36 + 40 + (level - 1) * 50)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (238, 178, 196), shade((238, 178, 196), 0.6))
    for dx in (-a * 0.45, a * 0.45):
        iso.box(cx + dx, gy - a * 0.45, 6, n * 14, (250, 244, 236))
    iso.box(cx, gy - a * 0.1, 6, n * 14, (250, 244, 236))
    iso.box(cx, gy - a * 0.8, 6, n * 14, (250, 244, 236))
    iso.pyramid(cx, gy - a * 0.1, a * 0.55, n * 14, n * 12, (230, 84, 120))
    hy = gy - a * 0.1 - a * 0.55 / 2 - n * 14 - n * 12 - 10
    if level >= 2:
        # The upper storey: a short wall and a second roof.
        iso.box(cx, gy - a * 0.1 - n * 14 - n * 6, a * 0.3, 24, (250, 244, 236))
        iso.pyramid(cx, gy - a * 0.1 - n * 14 - n * 6, a * 0.36, 24, n * 10, (200, 60, 110))
        hy -= 24 + n * 4
    s = 8 + 2 * level
    c.ellipse(cx - s * 0.55, hy, s * 0.6, s * 0.6, (255, 60, 100))
    c.ellipse(cx + s * 0.55, hy, s * 0.6, s * 0.6, (255, 60, 100))
    c.polygon([(cx - s * 1.12, hy + 1), (cx + s * 1.12, hy + 1), (cx, hy + s * 1.3)], (255, 60, 100))
    return c


def market(n):
    c, cx = canvas_for(n, n * 30 + 30)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (214, 190, 140), shade((214, 190, 140), 0.6))
    iso.box(cx, gy - a * 0.2, a * 0.6, n * 9, WOOD)
    for i, fruit in enumerate([(230, 60, 50), (250, 200, 40), (110, 190, 70), (240, 130, 40)]):
        c.ellipse(cx - a * 0.35 + i * a * 0.22, gy - a * 0.2 - a * 0.3 - n * 9 + 4, 7, 5, fruit)
    top = gy - a * 0.2 - n * 22
    stripes = 8
    for i in range(stripes):
        t0, t1 = i / stripes, (i + 1) / stripes
        x0, x1 = cx - a * 0.7 + a * 1.4 * t0, cx - a * 0.7 + a * 1.4 * t1
        col = (220, 40, 40) if i % 2 == 0 else (250, 246, 240)
        c.polygon([(x0, top - a * 0.35 - 20), (x1, top - a * 0.35 - 20), (x1 + 6, top - a * 0.35 + 10),
                   (x0 + 6, top - a * 0.35 + 10)], col)
    for dx in (-a * 0.62, a * 0.68):
        c.rect(cx + dx, top - a * 0.35 + 8, 4, n * 14, shade(WOOD, 0.7))
    return c


def tavern(n):
    c, cx = canvas_for(n, n * 40 + 30)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (170, 160, 120), shade((170, 160, 120), 0.6))
    iso.box(cx, gy - a * 0.15, a * 0.62, n * 14, (196, 150, 96))
    iso.pyramid(cx, gy - a * 0.15, a * 0.66, n * 14, n * 12, (150, 50, 40))
    c.rect(cx + a * 0.25, gy - a * 0.15 - n * 14 - n * 16, 10, n * 10, (110, 90, 80))
    iso.cylinder(cx - a * 0.55, gy - a * 0.05, 10, 18, (130, 80, 40))
    c.rect(cx - 8, gy - a * 0.15 - n * 10, 16, n * 9, (80, 50, 30))
    return c


def altar(n, level):
    """The altar: a stepped base under a fire; each level adds a step and a bigger flame, the
    second two obelisks at the back, the third a pair of braziers in front and a gate behind."""
    c, cx = canvas_for(n, n * 30 + 60 + level * 20)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (120, 110, 120), shade((120, 110, 120), 0.6))
    stone = (170, 160, 176)
    if level >= 3:
        # A gate at the back: two posts and a lintel.
        for side in (-1, 1):
            iso.box(cx + side * a * 0.42, gy - a * 0.78, 6, a * 0.9 + 30, shade(stone, 0.9))
        c.rect(cx - a * 0.55, gy - a * 0.78 - a * 0.9 - 44, a * 1.1, 12, (150, 60, 50))
    if level >= 2:
        for side in (-1, 1):
            x, y = cx + side * a * 0.62, gy - a * 0.5
            iso.box(x, y, 7, 34 + level * 6, shade(stone, 1.1))
            c.polygon([(x - 7, y - 34 - level * 6 - 3), (x + 7, y - 34 - level * 6 - 3),
                       (x, y - 34 - level * 6 - 18)], shade(stone, 1.2))
    tiers = 1 + level
    base = gy - a * 0.1
    for t in range(tiers):
        w = a * (0.8 - t * 0.55 / tiers)
        iso.box(cx, base - w * 0.2 - t * 2, w, 10, shade(stone, 1 + t * 0.06))
        base -= 10 + w * 0.2 - (a * (0.8 - (t + 1) * 0.55 / tiers)) * 0.2
    fy = base - a * 0.2
    f = 1 + 0.35 * (level - 1)
    c.polygon([(cx, fy - 36 * f), (cx - 12 * f, fy - 6), (cx, fy), (cx + 12 * f, fy - 6)], (255, 140, 30))
    c.polygon([(cx, fy - 22 * f), (cx - 6 * f, fy - 6), (cx, fy - 2), (cx + 6 * f, fy - 6)], (255, 230, 90))
    if level >= 3:
        for side in (-1, 1):
            x, y = cx + side * a * 0.5, gy - a * 0.22
            c.rect(x - 2, y - 22, 4, 22, (90, 80, 70))
            c.ellipse(x, y - 24, 8, 4, (110, 100, 90))
            c.polygon([(x - 6, y - 25), (x, y - 42), (x + 6, y - 25)], (255, 150, 40))
    return c


def furnace(n, level):
    """The elixir furnace: a bronze cauldron on three legs over a fire, its lid and knob and a curl
    of smoke; the second level is a taller cauldron with two handles, a tiered lid and a band of
    studs."""
    c, cx = canvas_for(n, n * 34 + 50 + (level - 1) * 40)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (120, 104, 96), shade((120, 104, 96), 0.6))
    bronze = (176, 112, 48)
    base = gy - a * 0.45
    for dx in (-a * 0.36, 0, a * 0.36):
        c.rect(cx + dx - 3, base - 4 + (6 if dx == 0 else 0), 6, 22, shade(bronze, 0.6))
    c.polygon([(cx - 14, base + 10), (cx, base - 14), (cx + 14, base + 10)], (250, 110, 30))
    c.polygon([(cx - 7, base + 10), (cx, base - 4), (cx + 7, base + 10)], (255, 220, 90))
    tall = 1 + 0.5 * (level - 1)
    body = base - n * 10 * tall
    if level >= 2:
        for side in (-1, 1):
            hx = cx + side * a * 0.56
            c.ellipse(hx, body - n * 3, 11, 15, shade(bronze, 0.7))
    c.ellipse(cx, body, a * 0.5, n * 11 * tall, shade(bronze, 1.1))
    c.ellipse(cx, body - n * 4 * tall, a * 0.46, n * 5, shade(bronze, 1.3))
    if level >= 2:
        for k in range(-3, 4):
            c.ellipse(cx + k * a * 0.11, body + n * 2, 2.5, 2.5, (250, 214, 110))
    top = body - n * 10 * tall
    c.ellipse(cx, top, a * 0.38, n * 4, shade(bronze, 0.75))
    iso.dome(cx, top + 2, a * 0.3, shade(bronze, 1.2))
    knob = top - a * 0.3 - 2
    if level >= 2:
        iso.dome(cx, knob + 6, a * 0.16, shade(bronze, 1.35))
        knob -= a * 0.16
    c.ellipse(cx, knob, 5, 5, (250, 214, 110))
    for i in range(4):
        c.ellipse(cx + a * 0.18 + math.sin(i * 1.3) * 6, knob - a * 0.12 - i * 9, 5 + i, 4 + i, (220, 220, 228))
    return c


def lotus(n, level):
    """The flower platform: a round pond on a stone terrace with three lotus flowers in silver, gold
    and jade."""
    c, cx = canvas_for(n, n * 24 + 40)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (176, 168, 150), shade((176, 168, 150), 0.6))
    iso.box(cx, gy - a * 0.15, a * 0.75, 10, (200, 192, 176))
    py = gy - a * 0.15 - a * 0.75 / 2 - 10
    c.ellipse(cx, py, a * 0.6, a * 0.3, (60, 130, 200))
    c.ellipse(cx, py - 2, a * 0.5, a * 0.22, (90, 170, 230))
    for i, (dx, col) in enumerate(((-0.3, (214, 220, 232)), (0.0, (250, 200, 60)), (0.3, (90, 210, 150)))):
        fx, fy = cx + dx * a, py - 4 - (6 if i == 1 else 0)
        c.ellipse(fx, fy + 6, 13, 5, (70, 150, 70))
        for k in range(5):
            ang = -math.pi / 2 + (k - 2) * 0.55
            c.ellipse(fx + math.cos(ang) * 7, fy + math.sin(ang) * 8, 5, 9, col)
        c.ellipse(fx, fy - 1, 4, 4, (255, 240, 160))
    return c


# The elixir buildings, which the sample catalog lacks: the furnace's two levels and the flower
# platform (the account "alchemist" places them).
ELIXIR_ROWS = [
    {"id": "3140", "name": "一级炼丹炉", "groupType": "BUILDING", "subcategoryId": "314", "width": "4",
     "img_name": "3140_building_furnace_1"},
    {"id": "3141", "name": "二级炼丹炉", "groupType": "BUILDING", "subcategoryId": "314", "width": "4",
     "img_name": "3141_building_furnace_2"},
    {"id": "3150", "name": "百花台", "groupType": "BUILDING", "subcategoryId": "315", "width": "4",
     "img_name": "3150_building_lotus_1"},
]
# The herb garden's two levels, which the sample lacks too (the accounts "marketer" and
# "alchemist" place them).
HERB_ROWS = [
    {"id": "1050", "name": "一级种植园", "groupType": "BUILDING", "subcategoryId": "317", "width": "4",
     "img_name": "1050_building_herb_1"},
    {"id": "1051", "name": "二级种植园", "groupType": "BUILDING", "subcategoryId": "317", "width": "4",
     "img_name": "1051_building_herb_2"},
]


def carousel(n):
    c, cx = canvas_for(n, n * 40 + 40)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (120, 200, 120), shade((120, 200, 120), 0.6))
    r = a * 0.62
    iso.cylinder(cx, gy - a * 0.2, r, 10, (240, 220, 160))
    for i in range(6):
        ang = math.pi * (i / 6) + 0.2
        c.rect(cx - r * math.cos(ang) * 0.9, gy - a * 0.2 - r / 2 - n * 18, 3, n * 16, (230, 200, 60))
    top = gy - a * 0.2 - r / 2 - n * 18
    colors = [(230, 60, 60), (250, 240, 230), (60, 120, 230), (250, 240, 230), (250, 200, 40), (250, 240, 230)]
    for i in range(6):
        x0 = cx - r + 2 * r * i / 6
        x1 = cx - r + 2 * r * (i + 1) / 6
        c.polygon([(x0, top), (x1, top), (cx, top - n * 18)], colors[i])
    c.ellipse(cx, top, r, r * 0.18, (200, 40, 60))
    c.polygon([(cx, top - n * 18 - 18), (cx + 16, top - n * 18 - 12), (cx, top - n * 18 - 6)], (250, 200, 40))
    c.rect(cx - 1, top - n * 18 - 18, 2, 18, (90, 60, 40))
    return c


def fortune(n, level):
    """The fortune pot: a gold bowl brimming with coins; it widens a level, the second stands on a
    pedestal, the third grows two ring handles, the fourth a heap of ingots above the brim."""
    c, cx = canvas_for(n, n * 30 + 30 + level * 14)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (190, 150, 90), shade((190, 150, 90), 0.6))
    r = a * (0.42 + 0.1 * level)
    cy = gy - a * 0.5
    if level >= 2:
        iso.box(cx, gy - a * 0.25, a * 0.45, 16, (150, 60, 40))
        cy -= 16
    if level >= 3:
        for side in (-1, 1):
            c.ellipse(cx + side * r * 0.98, cy - r * 0.35, r * 0.22, r * 0.3, (170, 120, 20))
            c.ellipse(cx + side * r * 0.98, cy - r * 0.35, r * 0.1, r * 0.16, (190, 150, 90))
    c.ellipse(cx, cy - r * 0.2, r, r * 0.75, (200, 150, 30))
    c.ellipse(cx, cy - r * 0.55, r * 0.95, r * 0.28, (120, 80, 20))
    for i in range(4 + level * 2):
        ang = i * 2.1
        c.ellipse(cx + math.cos(ang) * r * 0.5, cy - r * 0.6 - (i % 3) * 4, 7, 4, (255, 216, 60))
    if level >= 4:
        for dx, dy in ((-0.3, 0), (0.3, 0), (0, -0.28)):
            x, y = cx + dx * r, cy - r * 0.75 + dy * r
            c.polygon([(x - 14, y), (x - 9, y - 12), (x + 9, y - 12), (x + 14, y), (x, y + 6)], (255, 200, 40))
            c.ellipse(x, y - 12, 6, 4, (255, 236, 120))
    c.ellipse(cx, cy - r * 0.2, r * 0.25, r * 0.2, (230, 60, 40))
    return c


def herb_garden(n, level):
    """The herb garden: raised beds of herbs of three colours, a trellis at the back and a water
    butt at the side; the second level adds a glasshouse and a row of beds in front."""
    c, cx = canvas_for(n, n * 30 + 40)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    iso.ground(cx, gy, a, (110, 150, 80), shade((110, 150, 80), 0.6))
    for x in (cx - a * 0.45, cx + a * 0.45):
        c.rect(x - 3, gy - a * 0.95 - 40, 6, 40 + a * 0.2, WOOD)
    for k in range(4):
        c.line(cx - a * 0.45, gy - a * 0.95 - 36 + k * 10, cx + a * 0.45, gy - a * 0.95 - 36 + k * 10, 2, shade(WOOD, 1.2))
        c.ellipse(cx - a * 0.3 + k * a * 0.2, gy - a * 0.95 - 32 + k * 9, 7, 5, (80, 160, 70))
    herbs = [(200, 90, 210), (250, 210, 60), (230, 80, 70)]
    for j, col in enumerate(herbs):
        bx, by = cx + (j - 1) * a * 0.42, gy - a * 0.42 + abs(j - 1) * a * 0.08
        iso.box(bx, by, a * 0.24, 10, (140, 92, 52))
        for k in range(5):
            hx, hy = bx + (k - 2) * a * 0.08, by - a * 0.12 - 10 - (k % 2) * 4
            c.polygon([(hx - 4, hy), (hx, hy - 16), (hx + 4, hy)], (70, 150, 60))
            c.ellipse(hx, hy - 16, 3.5, 3.5, col)
    iso.cylinder(cx + a * 0.8, gy - a * 0.45, 10, 22, (110, 80, 50))
    if level >= 2:
        # A glasshouse on the left and a second row of beds in front.
        iso.box(cx - a * 0.62, gy - a * 0.62, a * 0.3, 34, (170, 220, 230))
        iso.pyramid(cx - a * 0.62, gy - a * 0.62, a * 0.32, 34, 22, (120, 180, 200))
        for j in range(2):
            bx, by = cx + (j - 0.5) * a * 0.5, gy - a * 0.14
            iso.box(bx, by, a * 0.2, 8, (140, 92, 52))
            for k in range(4):
                c.ellipse(bx + (k - 1.5) * a * 0.08, by - a * 0.1 - 10, 5, 6, (70, 160, 60))
    return c


def deco(n, i):
    c, cx = canvas_for(n, n * 30 + 34)
    iso, gy, a = Iso(c), c.h - 1, n * 32
    kind = i % 9
    if kind == 0:  # flower bush
        c.ellipse(cx, gy - a * 0.6, a * 0.8, a * 0.5, (70, 150, 60))
        for j in range(7):
            c.ellipse(cx + math.cos(j * 0.9) * a * 0.5, gy - a * 0.7 + math.sin(j * 0.9) * a * 0.25, 4, 4,
                      [(250, 90, 140), (255, 220, 70), (250, 250, 250)][j % 3])
    elif kind == 1:  # rhombus flower bed
        iso.ground(cx, gy, a * 0.9, (90, 160, 70))
        for j in range(5):
            c.polygon([(cx + (j - 2) * 12, gy - a * 0.5 - 14), (cx + (j - 2) * 12 - 5, gy - a * 0.5 - 6),
                       (cx + (j - 2) * 12, gy - a * 0.5 + 2), (cx + (j - 2) * 12 + 5, gy - a * 0.5 - 6)],
                      (200, 90, 220))
    elif kind == 2:  # bamboo
        for j, dx in enumerate((-10, 0, 10)):
            h = 40 + j * 8
            c.rect(cx + dx - 2, gy - a * 0.4 - h, 4, h, (90, 170, 70))
            c.ellipse(cx + dx + 5, gy - a * 0.4 - h + 8, 6, 2, (60, 140, 50))
    elif kind == 3:  # stone lantern
        iso.box(cx, gy - a * 0.2, a * 0.35, 16, STONE)
        iso.box(cx, gy - a * 0.2 - 4, a * 0.2, 30, shade(STONE, 1.1))
        c.ellipse(cx, gy - a * 0.2 - 26, 4, 5, (255, 210, 80))
        iso.pyramid(cx, gy - a * 0.2 - 4, a * 0.4, 30, 14, (110, 110, 118))
    elif kind == 4:  # round tree
        c.rect(cx - 4, gy - a * 0.5 - 26, 8, 26, (110, 70, 40))
        c.ellipse(cx, gy - a * 0.5 - 40, a * 0.7, 26, (50, 140, 60))
        c.ellipse(cx - 8, gy - a * 0.5 - 48, a * 0.35, 12, (90, 180, 90))
    elif kind == 5:  # fountain
        iso.cylinder(cx, gy - a * 0.1, a * 0.7, 10, STONE)
        c.ellipse(cx, gy - a * 0.1 - a * 0.35 - 10, a * 0.6, a * 0.28, (70, 150, 230))
        c.rect(cx - 3, gy - a * 0.5 - 40, 6, 30, (160, 210, 250))
        c.ellipse(cx, gy - a * 0.5 - 42, 10, 6, (200, 235, 255))
    elif kind == 6:  # statue
        iso.box(cx, gy - a * 0.15, a * 0.4, 14, STONE)
        c.ellipse(cx, gy - a * 0.35 - 40, 8, 8, (220, 200, 120))
        c.polygon([(cx - 10, gy - a * 0.35 - 14), (cx + 10, gy - a * 0.35 - 14), (cx + 5, gy - a * 0.35 - 34),
                   (cx - 5, gy - a * 0.35 - 34)], (220, 200, 120))
    elif kind == 7:  # hedge
        iso.box(cx, gy - 2, a * 0.85, 16, (60, 130, 60))
    else:  # lamp post
        c.rect(cx - 2, gy - a * 0.5 - 50, 4, 50, (60, 60, 70))
        c.ellipse(cx, gy - a * 0.5 - 54, 8, 8, (255, 230, 120))
    return c


def land(n, i):
    c, cx = canvas_for(n, 40)
    iso, gy, a = Iso(c), c.h - 30, n * 32
    tops = [(110, 190, 80), (90, 170, 210), (220, 110, 60), (200, 200, 220)]
    c.polygon([(cx - a, gy - a / 2), (cx + a, gy - a / 2), (cx, c.h - 1)], (120, 90, 60))
    iso.ground(cx, gy, a, tops[i % 4], shade(tops[i % 4], 0.6))
    return c


def obstacle(n, i):
    c, cx = canvas_for(n, n * 26 + 20)
    gy, a = c.h - 1, n * 32
    kind = i % 8
    if kind in (0, 4):  # rubble and boulder
        col = (128, 128, 136) if kind == 0 else (110, 100, 96)
        for j, (dx, dy, s) in enumerate([(-0.4, -0.4, 0.35), (0.3, -0.5, 0.4), (0, -0.25, 0.45)]):
            x, y, r = cx + dx * a, gy + dy * a, s * a
            c.polygon([(x - r, y), (x - r * 0.6, y - r * 0.8), (x + r * 0.3, y - r), (x + r, y - r * 0.3),
                       (x + r * 0.7, y + r * 0.2)], shade(col, 1 + 0.1 * j))
    elif kind in (1, 5):  # bushes
        col = (50, 110, 50) if kind == 1 else (90, 120, 40)
        for dx, dy, r in [(-0.35, -0.4, 0.35), (0.35, -0.45, 0.35), (0, -0.3, 0.45)]:
            c.ellipse(cx + dx * a, gy + dy * a - 8, r * a, r * a * 0.8, col)
            c.ellipse(cx + dx * a - 4, gy + dy * a - 14, r * a * 0.5, r * a * 0.4, shade(col, 1.3))
    elif kind in (2, 6):  # mushrooms
        for dx, dy, r in [(-0.3, -0.35, 0.3), (0.3, -0.45, 0.25), (0.05, -0.2, 0.35)]:
            x, y = cx + dx * a, gy + dy * a
            c.rect(x - r * a * 0.25, y - r * a, r * a * 0.5, r * a, (240, 230, 210))
            c.ellipse(x, y - r * a, r * a, r * a * 0.55, (210, 50, 40) if kind == 2 else (150, 90, 200))
            c.ellipse(x - r * a * 0.4, y - r * a * 1.1, 3, 3, (255, 255, 255))
            c.ellipse(x + r * a * 0.3, y - r * a * 1.2, 3, 3, (255, 255, 255))
    elif kind == 3:  # stump
        Iso(c).cylinder(cx, gy - a * 0.2, a * 0.45, 18, (130, 84, 44))
        c.ellipse(cx, gy - a * 0.2 - a * 0.22 - 18, a * 0.3, a * 0.14, (200, 160, 100))
    else:  # dead tree
        c.line(cx, gy - a * 0.4, cx, gy - a * 0.4 - 60, 8, (100, 70, 50))
        c.line(cx, gy - a * 0.4 - 40, cx - 20, gy - a * 0.4 - 62, 4, (100, 70, 50))
        c.line(cx, gy - a * 0.4 - 30, cx + 22, gy - a * 0.4 - 50, 4, (100, 70, 50))
    return c


# By group, then by subcategory for the plain buildings: (n, subcategory, level, index, picture name).
BY_GROUP = {
    "HABITAT": lambda n, sub, level, i, img: habitat(n, sub, level),
    "FARM": lambda n, sub, level, i, img: farm(n, level),
    "DECO": lambda n, sub, level, i, img: deco(n, i),
    "LAND": lambda n, sub, level, i, img: land(n, i),
    "OBSTACLE": lambda n, sub, level, i, img: obstacle(n, i),
}
BY_SUBCATEGORY = {
    "301": lambda n, level, img: hatchery(n, level),
    "304": lambda n, level, img: breeding(n, level),
    "305": lambda n, level, img: tavern(n) if "pub" in img else market(n),
    "306": lambda n, level, img: altar(n, level),
    "307": lambda n, level, img: carousel(n),
    "308": lambda n, level, img: fortune(n, level),
    "317": lambda n, level, img: herb_garden(n, level),
    "314": lambda n, level, img: furnace(n, level),
    "315": lambda n, level, img: lotus(n, level),
}


def draw_building(row, index_in_kind, mono=False):
    _building_canvas[0] = MonoCanvas if mono else Canvas
    try:
        return _draw_building(row, index_in_kind)
    finally:
        _building_canvas[0] = Canvas


def _draw_building(row, index_in_kind):
    n = max(1, int(row.get("width", "1") or 1))
    group, sub, img = row.get("groupType"), row.get("subcategoryId"), row.get("img_name", "")
    level = level_of(img)
    if group in BY_GROUP:
        return BY_GROUP[group](n, sub, level, index_in_kind, img)
    if sub in BY_SUBCATEGORY:
        return BY_SUBCATEGORY[sub](n, level, img)
    return habitat(n, "205", level)


# ---- overlays

def bubble(c, cx, cy, r):
    c.ellipse(cx, cy + 2, r, r, (0, 0, 0, 90))
    c.ellipse(cx, cy, r, r, (255, 250, 236))
    c.ellipse(cx, cy, r - 3, r - 3, (255, 255, 255))


def apple(c, cx, cy, r):
    c.ellipse(cx, cy + r * 0.1, r, r * 0.9, (220, 40, 40))
    c.ellipse(cx - r * 0.35, cy - r * 0.2, r * 0.3, r * 0.25, (255, 140, 130))
    c.polygon([(cx, cy - r * 0.7), (cx + r * 0.6, cy - r * 1.1), (cx + r * 0.2, cy - r * 0.6)], (70, 170, 60))


def coin(c, cx, cy, r):
    c.ellipse(cx, cy, r, r, (200, 140, 20))
    c.ellipse(cx, cy, r * 0.8, r * 0.8, (255, 210, 50))
    c.rect(cx - r * 0.15, cy - r * 0.45, r * 0.3, r * 0.9, (200, 140, 20))


def star(c, cx, cy, r, col):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        ang = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    c.polygon(pts, col)


def gem(c, cx, cy, r):
    c.polygon([(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.8), (cx + r * 0.5, cy - r * 0.8), (cx + r, cy - r * 0.3),
               (cx, cy + r)], (60, 200, 240))
    c.polygon([(cx - r * 0.5, cy - r * 0.3), (cx + r * 0.5, cy - r * 0.3), (cx, cy + r)], (150, 235, 255))


def egg(c, cx, cy, r):
    c.ellipse(cx, cy + r * 0.1, r * 0.75, r, (250, 244, 228))
    c.ellipse(cx - r * 0.25, cy - r * 0.2, r * 0.15, r * 0.18, (120, 200, 90))
    c.ellipse(cx + r * 0.3, cy + r * 0.3, r * 0.18, r * 0.2, (240, 140, 60))


def power(c, cx, cy, r):
    c.ellipse(cx, cy, r, r, (120, 120, 130))
    c.ellipse(cx, cy, r * 0.7, r * 0.7, (255, 255, 255))
    c.rect(cx - r * 0.45, cy - r * 1.05, r * 0.9, r * 0.6, (255, 255, 255))
    c.rect(cx - r * 0.14, cy - r * 1.0, r * 0.28, r * 0.95, (120, 120, 130))


def charge_icons():
    c = Canvas(56 * 6, 56)
    draws = [apple, lambda c, x, y, r: star(c, x, y, r * 1.1, (150, 90, 230)), power, coin, None, egg]
    for i, d in enumerate(draws):
        if d is None:
            continue
        bubble(c, i * 56 + 28, 26, 24)
        d(c, i * 56 + 28, 26, 14)
        c.polygon([(i * 56 + 22, 48), (i * 56 + 34, 48), (i * 56 + 28, 55)], (255, 250, 236))
    return c


def res_icons():
    c = Canvas(40 * 5, 40)
    gem(c, 20, 20, 15)
    apple(c, 60, 21, 14)
    coin(c, 100, 20, 16)
    star(c, 140, 20, 17, (150, 90, 230))
    c.polygon([(164, 22), (176, 30), (184, 30), (196, 22), (188, 14), (172, 14)], (240, 190, 40))
    c.ellipse(180, 16, 8, 6, (255, 220, 90))
    return c


def mano():
    c = Canvas(28, 28)
    skin = (255, 214, 170)
    c.rect(10, 2, 6, 16, skin)
    c.rect(6, 12, 18, 14, skin)
    c.outline([(10, 2), (16, 2), (16, 12), (24, 12), (24, 26), (6, 26), (6, 12), (10, 12)], 1.5, (150, 90, 50))
    return c


def load_box():
    c = Canvas(132, 30)
    c.rect(0, 4, 132, 22, (60, 36, 20))
    c.ellipse(4, 15, 4, 11, (60, 36, 20))
    c.ellipse(128, 15, 4, 11, (60, 36, 20))
    c.rect(3, 7, 126, 16, (110, 70, 36))
    return c


def sneak():
    c = Canvas(48, 48)
    c.ellipse(24, 30, 16, 14, (120, 80, 160))
    c.polygon([(14, 18), (34, 18), (28, 10), (20, 10)], (120, 80, 160))
    c.rect(16, 16, 16, 3, (250, 210, 70))
    c.rect(22, 24, 4, 14, (250, 210, 70))
    return c


def can_put():
    c = Canvas(48, 48)
    c.polygon([(16, 4), (32, 4), (32, 24), (42, 24), (24, 44), (6, 24), (16, 24)], (60, 200, 80))
    c.outline([(16, 4), (32, 4), (32, 24), (42, 24), (24, 44), (6, 24), (16, 24)], 2, (20, 110, 40))
    return c


def forbid():
    inner = Canvas(48, 48)
    inner.ellipse(24, 24, 21, 21, (220, 40, 40))
    # Cut the ring: clear the inside, then draw the bar across it.
    for y in range(48):
        for x in range(48):
            if math.hypot(x + 0.5 - 24, y + 0.5 - 24) < 15:
                i = (y * 48 + x) * 4
                inner.px[i:i + 4] = b"\xff\xff\xff\xc0"
    inner.line(13, 13, 35, 35, 6, (220, 40, 40))
    return inner


def footprint_strip(grid):
    c = Canvas(512 * 8, 256)
    for k in range(8):
        n = k + 1
        cx, gy, a = k * 512 + 256, 255, n * 32
        if grid:
            Iso(c).ground(cx, gy, a, (255, 255, 255, 70))
            for i in range(n + 1):
                t = i / n
                c.line(cx - a * t, gy - a * t / 2, cx + a - a * t, gy - a / 2 - a * t / 2, 1.5, (255, 255, 255, 200))
                c.line(cx + a * t, gy - a * t / 2, cx - a + a * t, gy - a / 2 - a * t / 2, 1.5, (255, 255, 255, 200))
        else:
            c.outline(Iso.diamond(cx, gy - 1, a - 1), 4, (255, 220, 40))
            c.outline(Iso.diamond(cx, gy - 1, a - 1), 1.5, (255, 255, 200))
    return c


def construction(n):
    w, h = n * 64, n * 48
    c = Canvas(w * 4, h)
    for f in range(4):
        ox = f * w
        cx, gy, a = ox + w / 2, h - 1, n * 32
        iso = Iso(c)
        iso.ground(cx, gy, a * 0.9, (196, 170, 120, 230))
        # Scaffold: poles at the corners, planks between them.
        corners = Iso.diamond(cx, gy, a * 0.7)
        ph = n * 20
        for x, y in corners:
            c.rect(x - 2, y - ph, 4, ph, WOOD)
        for lvl in (0.35, 0.7, 1.0):
            pts = [(x, y - ph * lvl) for x, y in corners]
            c.outline(pts, 3, shade(WOOD, 1.2))
        c.line(corners[1][0], corners[1][1], corners[2][0], corners[2][1] - ph, 2, shade(WOOD, 0.8))
        c.line(corners[0][0], corners[0][1], corners[3][0], corners[3][1] - ph, 2, shade(WOOD, 0.8))
        # Crane: mast, arm, a hook that goes up and down with the frames.
        mx = cx + a * 0.45
        top = gy - ph - n * 14
        c.rect(mx - 3, top, 6, gy - a * 0.2 - top, (240, 180, 30))
        c.rect(mx - a * 0.9, top, a * 1.0, 5, (240, 180, 30))
        hook = top + 12 + [0, 10, 20, 10][f] * n / 3
        hx = mx - a * 0.75
        c.line(hx, top + 5, hx, hook, 1.5, (60, 60, 60))
        iso.box(hx, hook + 14, 7, 10, (200, 90, 50))
        # Dust puffs.
        for j in range(3):
            c.ellipse(cx - a * 0.5 + j * a * 0.5, gy - 6 - ((f + j) % 4) * 3, 8 + (f + j) % 3 * 2, 5, (230, 220, 200, 160))
    return c


OVERLAYS = {
    "png.map.chargeIcons": ("chargeIcons.png", charge_icons),
    "png.map.resIcons": ("resIcons.png", res_icons),
    "png.map.mano": ("mano.png", mano),
    "png.map.loadBox": ("loadBox.png", load_box),
    "png.map.sneak": ("sneak.png", sneak),
    "png.map.canPut": ("canPut.png", can_put),
    "png.map.forbid": ("forbid.png", forbid),
    "png.map.selectBox": ("selectBox.png", lambda: footprint_strip(False)),
    "png.map.buildGrid": ("buildGrid.png", lambda: footprint_strip(True)),
}
# The footprint strips have a few colours: palette pictures, whose frames the client keeps at a
# byte a pixel.
PALETTE_OVERLAYS = {"png.map.selectBox", "png.map.buildGrid"}
for _n in range(3, 8):
    OVERLAYS["png.map.jianzao_%d" % _n] = ("jianzao_%d.png" % _n, (lambda n: lambda: construction(n))(_n))


def building_rows(root):
    sample = json.loads((root / "res" / "config" / "GameConfigObj.json").read_text())
    table = sample.get("result", sample)["builditems"]
    rows = (list(table.values()) if isinstance(table, dict) else list(table)) + ELIXIR_ROWS + HERB_ROWS
    rows.sort(key=lambda r: int(r.get("id", "0")))
    seen, counters = {}, {}
    for row in rows:
        img = row.get("img_name", "")
        if not img or img in seen:
            continue
        kind = row.get("groupType")
        seen[img] = (row, counters.get(kind, 0))
        counters[kind] = counters.get(kind, 0) + 1
    return seen


def outputs(root):
    """(path, bytes) of every file, and the manifest entries."""
    files = []
    for img, (row, i) in building_rows(root).items():
        files.append((root / "res" / "buildings" / (img + ".png"), draw_building(row, i).png()))
    entries = {}
    for name, (file, draw) in OVERLAYS.items():
        files.append((root / "res" / "skins" / "map" / file, draw().png(indexed=name in PALETTE_OVERLAYS)))
        entries[name] = "map/" + file
    return files, entries


def stale_outputs(root, files):
    """The generated files whose committed copy is missing or differs, relative to root."""
    return [str(p.relative_to(root)) for p, data in files if not p.exists() or p.read_bytes() != data]


def write_outputs(files):
    for p, data in files:
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_bytes(data)


def crops_off_plot(root):
    """The crop feet that fall outside the plot of their committed farm picture."""
    off = []
    for img, (row, _) in building_rows(root).items():
        if row.get("groupType") != "FARM":
            continue
        n, level = max(1, int(row.get("width", "1") or 1)), level_of(img)
        path = root / "res" / "buildings" / (img + ".png")
        if not path.exists():
            continue
        width, height = struct.unpack(">II", path.read_bytes()[16:24])
        off += ["%s: crop foot %s off the plot" % (img, p) for p in crop_feet(level)
                if not on_plot(n, width, height, *p)]
    return off


# How far apart the shapes drawn without colours must be (distinct.py's measures on its grid): a
# level is told by what it grows or adds, so its silhouette moves LEVEL_APART of the covered
# cells (the closest two levels, the first two altars, move 0.11; pots that only widen a little,
# or a dome with two more spots, move under 0.065); two kinds are whole other shapes, so
# their line prints lie KIND_APART apart (the closest kinds, a hatchery and an altar, 0.33; one
# picture drawn for two kinds is 0).
LEVEL_APART = 0.08
KIND_APART = 0.25


def kind_of(img_name):
    """The building a picture shows, without its id and level: "1003_building_hatcher_3" is a
    "building_hatcher"."""
    body = img_name.split("_", 1)[-1]
    return body.rsplit("_", 1)[0] if body.rsplit("_", 1)[-1].isdigit() else body


def looks_alike(pictures):
    """The pairs that do not tell apart: pictures is {(kind, levels_only, name): png bytes drawn
    with MonoCanvas}; two levels of one kind must differ by LEVEL_APART in silhouette, two kinds
    (but those only compared by level) by KIND_APART in line print. Gives [text]."""
    sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "skingen"))
    from distinct import Print  # noqa: E402

    measured = [(key, Print(data)) for key, data in sorted(pictures.items())]
    out = []
    for i, ((ka, oa, na), a) in enumerate(measured):
        for (kb, ob, nb), b in measured[i + 1:]:
            if ka == kb:
                d = a.silhouette_distance(b)
                if d < LEVEL_APART:
                    out.append("%s and %s: two levels of one shape (%.3f < %.2f)" % (na, nb, d, LEVEL_APART))
            elif not (oa or ob):
                d = a.hash_distance(b)
                if d < KIND_APART:
                    out.append("%s and %s: two kinds drawn alike (%.3f < %.2f)" % (na, nb, d, KIND_APART))
    return out


def building_shapes(root):
    """The buildings, farms and habitats drawn without colours, keyed for looks_alike: habitats of
    the elements are one kind told by their emblems' colours, so only their levels are compared."""
    out = {}
    for img, (row, i) in building_rows(root).items():
        group = row.get("groupType")
        if group not in ("BUILDING", "FARM", "HABITAT"):
            continue
        out[(kind_of(img), group == "HABITAT", img)] = draw_building(row, i, mono=True).png()
    return out


def main(args):
    """buildgen.py [--check] [--out DIR] [ROOT]: --out writes into DIR, in the checkout's layout,
    instead of the checkout ROOT."""
    check = "--check" in args
    out = None
    if "--out" in args[:-1]:
        i = args.index("--out")
        out, args = Path(args[i + 1]), args[:i] + args[i + 2:]
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    files, entries = outputs(root)
    manifest_path = root / "res" / "skins" / "manifest.json"
    manifest = json.loads(manifest_path.read_text())
    if out and not check:
        files = [(out / p.relative_to(root), data) for p, data in files]
        manifest_path = out / "res" / "skins" / "manifest.json"
        manifest_path.parent.mkdir(parents=True, exist_ok=True)
    if check:
        stale = stale_outputs(root, files)
        stale += [name for name, file in entries.items() if manifest["bitmaps"].get(name) != file]
        stale += crops_off_plot(root)
        stale += looks_alike(building_shapes(root))
        for name in stale:
            print("differs from the generator:", name)
        return 1 if stale else 0
    write_outputs(files)
    manifest["bitmaps"].update(entries)
    manifest_path.write_text(json.dumps(manifest, indent=2, ensure_ascii=False) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
