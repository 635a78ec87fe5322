#!/usr/bin/env python3
"""Writes the arena gate map's own files: the seven island backgrounds (pic/fight/arenas1.jpg ...
arenas7.jpg under res/Vessimo/ResRemote, PNG data under the game's names), the island layouts
res/layouts/arenas/arenas1.xml ... arenas7.xml with the thirty gate holders placed on the path of
their picture, and the pictures of the markers, stars, stamina bar, sweep ticket and panel boxes
into res/skins/arenas/ (listed in res/skins/manifest.json), and the item pictures of the sweep
ticket and the stamina shop's draughts (res/Vessimo/ResRemote/pic/arenas/). Pure drawing, no randomness.

arenamapskins.py [--check] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import rounded, target, write_pictures  # noqa: E402
from pngfile import png_bytes  # noqa: E402

# The natural size of an island picture; the map scales it to the screen height.
MAP_W, MAP_H = 960, 240
CELL_W, CELL_H = 30, 36

# Ground, path and landmark colour of each island.
LANDS = [((100, 170, 80), (220, 200, 140), (40, 120, 50)), ((150, 95, 70), (200, 170, 120), (230, 90, 30)),
         ((190, 215, 235), (240, 245, 250), (120, 170, 220)), ((150, 160, 110), (210, 200, 160), (120, 110, 100)),
         ((225, 195, 115), (245, 230, 180), (200, 150, 80)), ((115, 105, 165), (190, 180, 220), (170, 110, 240)),
         ((125, 165, 95), (215, 205, 150), (200, 40, 40))]


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def gate_points(island):
    """The thirty holder origins of an island, left to right along a winding path."""
    pts = []
    for k in range(30):
        cx = 30 + k * 30.4
        cy = 120 + 70 * math.sin(k * 0.55 + island * 0.9)
        pts.append((int(cx - CELL_W / 2), int(cy - CELL_H / 2)))
    return pts


def background(island):
    ground, path, mark = LANDS[island - 1]
    centres = [(x + CELL_W / 2, y + CELL_H / 2) for x, y in gate_points(island)]

    def pixel(x, y):
        # Sea at the top and bottom edges, the island between.
        edge = 22 + 8 * math.sin(x / 37.0 + island)
        if y < edge or y > MAP_H - edge:
            return mix((70, 150, 210), (30, 90, 160), y / MAP_H) + (255,)
        c = mix(ground, (0, 0, 0), 0.15 * ((x // 48 + y // 48) % 2))
        # The path: near the polyline through the gate centres.
        k = min(int((x - 30) / 30.4), 28) if x > 30 else 0
        (ax, ay), (bx, by) = centres[max(0, k)], centres[min(29, max(0, k) + 1)]
        t = 0 if bx == ax else max(0.0, min(1.0, (x - ax) / (bx - ax)))
        if abs(y - (ay + (by - ay) * t)) < 5:
            return path + (255,)
        # A landmark every 160 pixels, away from the path.
        lx = (x % 160) - 80
        ly = y - (60 if (x // 160) % 2 else 190)
        if math.hypot(lx, ly * 1.4) < 16:
            return mark + (255,)
        return c + (255,)
    return png_bytes(MAP_W, MAP_H, pixel)


def island_layout(island):
    first = 30 * (island - 1) + 1
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Island %d of the arena campaign: the holders of gates %d to %d, in the pixels of "
             "fight/arenas%d.jpg (written by tools/skingen/arenamapskins.py). -->" % (island, first, first + 29, island),
             '<MyDialog width="%d" height="%d">' % (MAP_W, MAP_H)]
    for k, (x, y) in enumerate(gate_points(island)):
        gate = first + k
        lines.append('  <Box var="gate_%d" name="gate_%d" x="%d" y="%d" width="%d" height="%d"/>'
                     % (gate, gate, x, y, CELL_W, CELL_H))
    lines.append("</MyDialog>")
    return ("\n".join(lines) + "\n").encode()


def marker(w, h, frames, boss):
    """Frame 0 a grey locked stone, frames 1 to 3 bronze, silver and gold for the stars earned."""
    tones = [(150, 150, 150), (200, 130, 70), (200, 205, 215), (250, 200, 50)]

    def pixel(x, y):
        f, u = divmod(x, w)
        c = tones[f]
        cx, cy = w / 2, h / 2 + 2
        r = w / 2 - 1
        d = math.hypot(u + 0.5 - cx, y + 0.5 - cy)
        if boss and y < h / 2 and abs(u + 0.5 - cx) < (h / 2 - y) * 0.5 and y > 1:
            return (200, 40, 40, 255)  # the boss's crest
        if d < r - 2:
            return mix(c, (255, 255, 255), 0.3 * (1 - (y / h))) + (255,)
        if d < r:
            return mix(c, (0, 0, 0), 0.5) + (255,)
        return (0, 0, 0, 0)
    return pixel


def ring(size, colour, frames):
    def pixel(x, y):
        f, u = divmod(x, size)
        d = math.hypot(u + 0.5 - size / 2, y + 0.5 - size / 2)
        r = size / 2 - 2 - f * 2
        a = max(0.0, 1 - abs(d - r) / 2.5)
        return colour + (int(230 * a),)
    return pixel


def sparkle(size, frames):
    def pixel(x, y):
        f, u = divmod(x, size)
        cx, cy = size / 2, size / 2
        du, dv = abs(u + 0.5 - cx), abs(y + 0.5 - cy)
        if (f == 0 and (du < 1.5 or dv < 1.5) and du + dv < size / 2) or \
           (f == 1 and abs(du - dv) < 1.5 and du + dv < size / 2 - 2):
            return (255, 250, 190, 220)
        return (0, 0, 0, 0)
    return pixel


def boss_face(size, grey):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        c = (120, 120, 120) if grey else (170, 40, 160)
        if math.hypot(u - 0.5, v - 0.55) < 0.36:
            if (abs(u - 0.38) < 0.06 or abs(u - 0.62) < 0.06) and abs(v - 0.5) < 0.05:
                return (255, 255, 255, 255) if not grey else (200, 200, 200, 255)
            return c + (255,)
        if v < 0.3 and (abs(u - 0.3) < 0.05 or abs(u - 0.7) < 0.05) and v > 0.08:
            return mix(c, (255, 255, 255), 0.4) + (255,)
        return (0, 0, 0, 0)
    return pixel


def ticket(w, h):
    base = rounded(w, h, 5, (90, 180, 240, 255), (20, 80, 150, 255), 2)

    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        # A lightning bolt: the ticket that makes fights go fast.
        if 0.3 < v < 0.85 and abs(u - (0.62 - 0.3 * v)) < 0.07:
            return (255, 240, 90, 255)
        return base(x, y)
    return pixel


def stamina_bar(w, h, fill):
    return rounded(w, h, h / 2, fill + (255,), (70, 40, 10, 255), 2)


def lightning(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if abs(u - (0.7 - 0.45 * v)) < 0.12 and 0.05 < v < 0.95:
            return (255, 220, 40, 255)
        return (0, 0, 0, 0)
    return pixel


PICTURES = {
    "png.arenas.gate": ("gate.png", CELL_W * 4, CELL_W, marker(CELL_W, CELL_W, 4, False)),
    "png.arenas.bossgate": ("bossgate.png", CELL_W * 4, CELL_W, marker(CELL_W, CELL_W, 4, True)),
    "png.arenas.glow": ("glow.png", 40 * 2, 40, ring(40, (255, 230, 90), 2)),
    "png.arenas.cleared": ("cleared.png", 30 * 2, 30, sparkle(30, 2)),
    "png.arenas.boss": ("boss.png", 24, 24, boss_face(24, False)),
    "png.arenas.bosshui": ("bosshui.png", 24, 24, boss_face(24, True)),
    "png.arenas.ticket": ("ticket.png", 40, 28, ticket(40, 28)),
    "png.arenas.stamina": ("stamina.png", 40, 16, stamina_bar(40, 16, (90, 60, 30))),
    "png.arenas.stamina$bar": ("stamina_bar.png", 40, 16, stamina_bar(40, 16, (110, 220, 80))),
    "png.arenas.power": ("power.png", 28, 28, lightning(28)),
    "png.arenas.frame": ("frame.png", 48, 48, rounded(48, 48, 12, (40, 50, 80, 215), (230, 200, 120, 255), 2)),
}


def draught(size, colour):
    """A round flask of a stamina draught, with the lightning mark; the colour tells the currency."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if 0.4 < u < 0.6 and 0.1 < v < 0.32:
            return (230, 230, 240, 255) if v > 0.14 else (150, 100, 60, 255)
        d = math.hypot(u - 0.5, v - 0.6)
        if d < 0.32:
            if abs(u - (0.62 - 0.4 * (v - 0.35))) < 0.05 and 0.42 < v < 0.82:
                return (255, 240, 90, 255)
            return mix(colour, (255, 255, 255), max(0.0, 0.5 - d)) + (255,)
        if d < 0.35:
            return (60, 60, 80, 255)
        return (0, 0, 0, 0)
    return png_bytes(size, size, pixel)


def outputs(root):
    files = {"res/Vessimo/ResRemote/pic/arenas/45105.png": png_bytes(64, 44, ticket(64, 44))}
    for iid, colour in (("45201", (240, 170, 40)), ("45202", (60, 150, 240)), ("45203", (200, 60, 160))):
        files["res/Vessimo/ResRemote/pic/arenas/%s.png" % iid] = draught(64, colour)
    for island in range(1, 8):
        files["res/Vessimo/ResRemote/pic/fight/arenas%d.jpg" % island] = background(island)
        files["res/layouts/arenas/arenas%d.xml" % island] = island_layout(island)
    return files


def main(args):
    check = "--check" in args
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    bad = 0
    for rel, data in outputs(root).items():
        path = root / rel
        if check:
            if not path.exists() or path.read_bytes() != data:
                print("differs from the generator:", rel)
                bad += 1
        else:
            out = target(root, path)
            out.parent.mkdir(parents=True, exist_ok=True)
            out.write_bytes(data)
    return write_pictures(PICTURES, "arenas", args) or (1 if bad else 0)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
