#!/usr/bin/env python3
"""Writes the pictures of the arena island chooser into res/skins/arenas/ and lists them in
res/skins/manifest.json: the sea, nine islands (each its own ground colour and landmark: tree,
volcano, ice peak, tower, dunes, crystal, shrine, cloud and a veiled one) and the home button.
Pure drawing, no randomness.

arenaskins.py [--check] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import rounded, write_pictures  # noqa: E402


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def sea(w, h):
    def pixel(x, y):
        c = mix((70, 150, 210), (20, 70, 140), y / h)
        if int((x + 3 * math.sin(y / 7)) / 23 + y / 17) % 9 == 0 and (y // 3) % 4 == 0:
            c = mix(c, (255, 255, 255), 0.25)
        return c + (255,)
    return pixel


def landmark(kind, u, v):
    """The island's own sign, in coordinates 0..1 of the island picture; a colour or None."""
    if kind == "tree":
        if 0.47 < u < 0.53 and 0.3 < v < 0.5:
            return (110, 70, 30)
        if math.hypot(u - 0.5, v - 0.28) < 0.14:
            return (40, 140, 50)
    elif kind == "volcano":
        if 0.15 < v < 0.5 and abs(u - 0.5) < (v - 0.15) * 0.9:
            return (230, 90, 30) if v < 0.22 else (110, 70, 60)
    elif kind == "ice":
        if 0.1 < v < 0.5 and abs(u - 0.5) < (v - 0.1) * 0.6:
            return (240, 250, 255) if v < 0.3 else (150, 200, 230)
    elif kind == "tower":
        if 0.43 < u < 0.57 and 0.12 < v < 0.5:
            return (190, 180, 170) if (int(v * 40) % 4) else (120, 110, 100)
        if 0.4 < u < 0.6 and 0.08 < v <= 0.12:
            return (200, 50, 50)
    elif kind == "dunes":
        for cx in (0.35, 0.62):
            if math.hypot((u - cx) / 0.2, (v - 0.48) / 0.14) < 1 and v < 0.48:
                return (235, 200, 120)
    elif kind == "crystal":
        if abs(u - 0.5) + abs(v - 0.3) * 0.6 < 0.12:
            return (170, 110, 240)
    elif kind == "shrine":
        if 0.32 < u < 0.68 and 0.2 < v < 0.26:
            return (200, 40, 40)
        if (0.36 < u < 0.4 or 0.6 < u < 0.64) and 0.2 < v < 0.5:
            return (200, 40, 40)
    elif kind == "cloud":
        for cx, cy, r in ((0.4, 0.3, 0.1), (0.55, 0.27, 0.12), (0.65, 0.33, 0.08)):
            if math.hypot(u - cx, v - cy) < r:
                return (250, 250, 255)
    elif kind == "veil":
        if math.hypot(u - 0.5, v - 0.32) < 0.13:
            return (60, 50, 80)
        if 0.46 < u < 0.54 and 0.26 < v < 0.38 and not (0.48 < u < 0.52 and 0.34 < v < 0.36):
            return (230, 220, 150)
    return None


def island(w, h, ground, kind):
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        e = landmark(kind, u, v)
        if e:
            return e + (255,)
        d = math.hypot((u - 0.5) / 0.46, (v - 0.62) / 0.3)
        if d < 1:
            if d > 0.86:
                return (240, 225, 170, 255)
            return mix(ground, (0, 0, 0), (v - 0.4) * 0.4) + (255,)
        if d < 1.12:
            return (200, 235, 250, int(160 * (1.12 - d) / 0.12))
        return (0, 0, 0, 0)
    return pixel


def home(size):
    base = rounded(size, size, size / 2, (245, 175, 50, 255), (150, 90, 10, 255), 3)

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if 0.3 < u < 0.7 and 0.48 < v < 0.74:
            return (255, 255, 255, 255) if not (0.45 < u < 0.55 and v > 0.58) else (150, 90, 10, 255)
        if 0.25 < v <= 0.48 and abs(u - 0.5) < (v - 0.25) * 1.0:
            return (255, 255, 255, 255)
        return base(x, y)
    return pixel


ISLANDS = [((90, 170, 80), "tree"), ((140, 90, 70), "volcano"), ((180, 210, 230), "ice"),
           ((150, 160, 110), "tower"), ((220, 190, 110), "dunes"), ((110, 100, 160), "crystal"),
           ((120, 160, 90), "shrine"), ((170, 200, 220), "cloud"), ((80, 80, 100), "veil")]

PICTURES = {
    "png.arenas.sea": ("sea.png", 200, 120, sea(200, 120)),
    "png.arenas.home": ("home.png", 64, 64, home(64)),
}
for _n, (_ground, _kind) in enumerate(ISLANDS, start=1):
    PICTURES["png.arenas.island%d" % _n] = ("island%d.png" % _n, 160, 120, island(160, 120, _ground, _kind))


def main(args):
    return write_pictures(PICTURES, "arenas", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
