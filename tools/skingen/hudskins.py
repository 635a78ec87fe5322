#!/usr/bin/env python3
"""Writes the pictures of the island's operation bar, left, left-down and right faces and the
level-up popups into res/skins/hud/ and lists them in res/skins/manifest.json: the round card and
button plates, the fight and home buttons, the red attention dot and the popup plate. Pure
drawing, no randomness; the features' names are written over the plates as text."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import disc, rounded, write_pictures  # noqa: E402

CLEAR = (0, 0, 0, 0)


def sword(size):
    """The fight button: an orange disc with a white blade across it."""
    base = disc(size, (210, 90, 40, 255), (255, 230, 170, 255))

    def pixel(x, y):
        c = base(x, y)
        u, v = (x + 0.5) / size, (y + 0.5) / size
        blade = abs((u - v)) < 0.07 and 0.22 < u < 0.72
        guard = abs(u + v - 1.26) < 0.05 and abs(u - v) < 0.22
        if c[3] and (blade or guard):
            return (255, 255, 255, 255)
        return c
    return pixel


def house(size):
    """The home button: a green disc with a white house."""
    base = disc(size, (60, 150, 70, 255), (230, 255, 210, 255))

    def pixel(x, y):
        c = base(x, y)
        u, v = (x + 0.5) / size, (y + 0.5) / size
        roof = 0.24 < v < 0.5 and abs(u - 0.5) < (v - 0.22) * 1.1
        walls = 0.48 <= v < 0.76 and abs(u - 0.5) < 0.2 and not (abs(u - 0.5) < 0.06 and v > 0.6)
        if c[3] and (roof or walls):
            return (255, 255, 255, 255)
        return c
    return pixel


def dot(size):
    """The attention marker: a red dot with a white rim."""
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2 - 0.5:
            return CLEAR
        return (225, 40, 40, 255) if d < size / 2 - 2 else (255, 255, 255, 255)
    return pixel


PICTURES = {
    "png.hud.card": ("card.png", 60, 60, disc(60, (60, 110, 170, 235), (250, 220, 140, 255))),
    "png.hud.button": ("button.png", 56, 56, disc(56, (150, 80, 170, 235), (250, 220, 140, 255))),
    "png.hud.fight": ("fight.png", 80, 80, sword(80)),
    "png.hud.home": ("home.png", 80, 80, house(80)),
    "png.hud.dot": ("dot.png", 16, 16, dot(16)),
    "png.hud.tip": ("tip.png", 40, 28, rounded(40, 28, 10, (255, 250, 225, 235), (150, 110, 60, 255), 1.5)),
    "png.hud.popup": ("popup.png", 64, 64, rounded(64, 64, 18, (40, 50, 90, 240), (250, 210, 110, 255), 3)),
}


def main(args):
    """hudskins.py [--check] [ROOT]: writes the pictures, or with --check exits 1 when a committed
    picture or manifest entry differs from what would be written."""
    return write_pictures(PICTURES, "hud", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
