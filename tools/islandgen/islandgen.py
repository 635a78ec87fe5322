#!/usr/bin/env python3
"""Draws the island scene's pictures: the sea behind everything ("mapbg.png", 800 x 480, the
design screen) and the island picture under the grid ("<bgid>.png" of the sample's map rows: a
diamond of grass with paths, tufts, flowers and tree clumps, a beach of wet and dry sand with
pebbles, foam and shallows, on transparent ground, large enough to lie
under every land cell of the first map row, since the row draws it unscaled).

Written to res/island/ (the dev build copies them to the island resource folder).
islandgen.py [--check] [ROOT]: writes them, or with --check exits 1 when a committed picture
differs from what would be written. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "buildgen"))
from buildgen import mix, stale_outputs, write_outputs  # noqa: E402
from canvas import Canvas, shade  # noqa: E402

SEA_TOP = (40, 120, 196)
SEA_BOTTOM = (18, 72, 150)
SHALLOW = (86, 190, 214)
SAND = (236, 214, 150)
GRASS = (110, 176, 72)
GRASS_DARK = (88, 150, 58)
FOAM = (226, 246, 250)
WET_SAND = (212, 188, 128)
PATH = (214, 190, 130)
PATH_EDGE = (170, 146, 92)
TUFT = (64, 126, 44)
FLOWERS = [(250, 250, 240), (250, 206, 70), (240, 120, 170), (170, 130, 230)]
PEBBLE = (160, 150, 140)


def spot(i, j, salt):
    """A fixed scatter: a number in 0..999 for lattice point (i, j)."""
    return (i * 7919 + j * 104729 + salt * 31337 + (i * j) % 97 * 613) % 1000


def sea():
    c = Canvas(800, 480)
    for y in range(480):
        c.rect(0, y, 800, 1, mix(SEA_TOP, SEA_BOTTOM, y / 479))
    # Rows of swell crests, offset row by row.
    for row in range(12):
        y = 24 + row * 38
        for k in range(9):
            x = (k * 97 + row * 41) % 840 - 20
            c.ellipse(x, y, 14 + (k * 7 + row * 3) % 16, 2.5, shade(mix(SEA_TOP, SEA_BOTTOM, y / 479), 1.35))
    return c


def wobbly_diamond(cx, cy, rx, ry, wobble, phase):
    """A diamond whose edges swell and dip, as a coastline."""
    pts = []
    n = 96
    for i in range(n):
        t = 2 * math.pi * i / n
        # A diamond in polar form, then a gentle wave along the coast.
        c, s = math.cos(t), math.sin(t)
        r = 1 / (abs(c) + abs(s))
        r *= 1 + wobble * math.sin(5 * t + phase) + wobble * 0.5 * math.sin(11 * t + 2 * phase)
        pts.append((cx + rx * r * c, cy + ry * r * s))
    return pts


def land_frame(root):
    """Where the sample's land cells lie in the island picture: the picture stands at the map
    row's (bgx, bgy) unscaled, so it must reach over every cell that is not sea. Returns the
    picture size and the land's centre and half extents in picture pixels."""
    sample = json.loads((root / "res" / "config" / "GameConfigObj.json").read_text())
    table = sample.get("result", sample).get("map", {})
    rows = list(table.values() if isinstance(table, dict) else table)
    row = rows[0]
    tw, th = int(row.get("tileWidth", 64)), int(row.get("tileHeight", 32))
    yrow = int(row.get("yRow", 100))
    bgx, bgy = float(row.get("bgx", 0)), float(row.get("bgy", 0))
    grid = json.loads(row["gridArr"])
    xs, ys = [], []
    for x, column in enumerate(grid):
        for y, v in enumerate(column):
            if v == 2:
                continue
            bx, by = (x - y + yrow) * tw / 2, (x + y + 2) * th / 2
            xs += [bx - tw / 2, bx + tw / 2]
            ys += [by - th, by]
    left, right = min(xs) - bgx, max(xs) - bgx
    top, bottom = min(ys) - bgy, max(ys) - bgy
    cx, cy = (left + right) / 2, (top + bottom) / 2
    rx, ry = (right - left) / 2, (bottom - top) / 2
    # The design's shallows reach 790 / 690 of the grass's half width: grass covers the land.
    f = max(rx / 690, ry / 340) * 1.02
    # The picture cannot reach left of or above (bgx, bgy): the shallows stop at its edges, and
    # the outermost cells then lie on the beach.
    f = min(f, cx / 790, cy / 392)
    w = int(math.ceil(max(cx + 800 * f, 2 * cx)))
    h = int(math.ceil(cy + 400 * f))
    return w, h, cx, cy, f


def on_grass(u, v):
    return abs(u) + abs(v) < 0.88


def island(frame):
    w, h, cx, cy, f = frame
    c = Canvas(w, h)
    c.polygon(wobbly_diamond(cx, cy, 790 * f, 392 * f, 0.02, 0.3), SHALLOW + (255,))
    # Foam where the shallows meet the beach, wet sand below the dry.
    c.polygon(wobbly_diamond(cx, cy, 752 * f, 374 * f, 0.025, 0.9), FOAM)
    c.polygon(wobbly_diamond(cx, cy, 740 * f, 368 * f, 0.025, 0.9), WET_SAND)
    c.polygon(wobbly_diamond(cx, cy - 3 * f, 722 * f, 358 * f, 0.026, 1.1), SAND)
    c.polygon(wobbly_diamond(cx, cy - 6 * f, 690 * f, 340 * f, 0.03, 1.7), GRASS)

    def at(u, v):
        return cx + (u - v) * 440 * f, cy + ((u + v) * 220 - 6) * f

    # Pebbles and shells along the beach.
    for k in range(90):
        t = 2 * math.pi * k / 90
        r = 1 / (abs(math.cos(t)) + abs(math.sin(t)))
        if spot(k, 3, 1) < 450:
            x, y = cx + 712 * f * r * math.cos(t), cy + 352 * f * r * math.sin(t)
            c.ellipse(x, y, (3 + spot(k, 1, 2) % 4) * f, (2 + spot(k, 2, 2) % 2) * f, PEBBLE if k % 3 else FOAM)
    # Meadow patches and a few tree clumps, laid out on a fixed lattice.
    def lattice():
        for i in range(7):
            for j in range(7):
                u, v = (i - 3) / 3.6, (j - 3) / 3.6
                if abs(u) + abs(v) <= 0.9:
                    yield (i, j) + at(u, v)

    for i, j, x, y in lattice():
        if (i * 3 + j * 5) % 4 == 0:
            c.ellipse(x, y, 70 * f, 30 * f, GRASS_DARK)
    # Grass tufts and flowers scattered over the meadow, then the paths over them and the trees.
    for i in range(36):
        for j in range(36):
            u, v = (i - 17.5) / 19.5, (j - 17.5) / 19.5
            if not on_grass(u, v):
                continue
            n = spot(i, j, 0)
            x, y = at(u + (n % 7 - 3) / 90, v + (n % 11 - 5) / 110)
            if n < 140:
                for dx in (-4, 0, 4):
                    c.polygon([(x + (dx - 2) * f, y), (x + (dx + 2) * f, y), (x + dx * 1.6 * f, y - 9 * f)], TUFT)
            elif n < 200:
                colour = FLOWERS[n % len(FLOWERS)]
                for k in range(5):
                    a = k * 2 * math.pi / 5
                    c.ellipse(x + 3.2 * f * math.cos(a), y + 1.6 * f * math.sin(a), 2.4 * f, 1.6 * f, colour)
                c.ellipse(x, y, 1.4 * f, 1.0 * f, (250, 200, 60))
    # Three sandy paths winding from the middle to the beach.
    def path_points(a0, bend):
        for k in range(60):
            t = k / 59
            a = a0 + bend * math.sin(t * 5)
            rr = 0.12 + 0.72 * t
            u, v = rr * math.cos(a) * 0.7, rr * math.sin(a) * 0.7
            if not on_grass(u, v) and t > 0.2:
                return
            yield at(u, v)

    for a0, bend in ((0.35, 0.12), (2.4, -0.1), (4.1, 0.08)):
        # The edge first, then the path over it.
        for x, y in path_points(a0, bend):
            c.ellipse(x, y + 2 * f, 18 * f, 8 * f, PATH_EDGE)
        for x, y in path_points(a0, bend):
            c.ellipse(x, y, 16 * f, 7 * f, PATH)
    for i, j, x, y in lattice():
        if (i * 7 + j * 2) % 5 == 0:
            for k, (dx, dy) in enumerate(((0, 0), (18, 6), (-16, 8))):
                c.ellipse(x + dx * f, y + (dy + 10) * f, 12 * f, 5 * f, shade(GRASS_DARK, 0.7))
                c.ellipse(x + dx * f, y + dy * f, 12 * f, 12 * f, shade(GRASS_DARK, 0.85 + 0.1 * k))
    return c


def island_ids(root):
    sample = json.loads((root / "res" / "config" / "GameConfigObj.json").read_text())
    table = sample.get("result", sample).get("map", {})
    rows = table.values() if isinstance(table, dict) else table
    return sorted({r["bgid"] for r in rows if r.get("bgid")})


def outputs(root):
    out = [(root / "res" / "island" / "mapbg.png", sea().png())]
    # Under 256 colours: a palette picture, held at a byte a pixel by the client.
    picture = island(land_frame(root)).png(indexed=True)
    for bgid in island_ids(root):
        out.append((root / "res" / "island" / (bgid + ".png"), picture))
    return out


def main(args):
    """islandgen.py [--check] [--out DIR] [ROOT]: --out writes into DIR, in the checkout's layout,
    instead of the checkout ROOT."""
    check = "--check" in args
    out = None
    if "--out" in args[:-1]:
        i = args.index("--out")
        out, args = Path(args[i + 1]), args[:i] + args[i + 2:]
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    files = outputs(root)
    if check:
        stale = stale_outputs(root, files)
        for name in stale:
            print("differs from the generator:", name)
        return 1 if stale else 0
    write_outputs([(out / p.relative_to(root), data) for p, data in files] if out else files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
