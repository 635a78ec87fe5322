#!/usr/bin/env python3
"""Writes the pictures of the hatching complete dialog and the new-egg popup into res/skins/egg/
and lists them in res/skins/manifest.json: the strip of element icons (one frame per element,
in the order of the shared element clip), the glow behind a new egg and the dialog's pet stage.
Pure drawing, no randomness."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import rounded, write_pictures  # noqa: E402

ICON = 32
# Star sign, earth, water, plant, metal, fire, dark, light, ice, ray, flowers.
ELEMENTS = [(150, 90, 210), (170, 120, 60), (50, 120, 220), (60, 170, 70), (170, 175, 185), (230, 80, 40),
            (70, 50, 90), (245, 215, 90), (140, 215, 240), (250, 190, 30), (240, 120, 180)]


def elements():
    """One disc per element with a lighter core and a ring in the element's colour."""
    def pixel(x, y):
        colour = ELEMENTS[x // ICON]
        cx = cy = ICON / 2
        d = math.hypot(x % ICON + 0.5 - cx, y + 0.5 - cy)
        if d > ICON / 2 - 1:
            return (0, 0, 0, 0)
        if d > ICON / 2 - 4:
            return tuple(int(c * 0.55) for c in colour) + (255,)
        t = d / (ICON / 2)
        return tuple(int(c + (255 - c) * (0.6 - 0.6 * t)) for c in colour) + (255,)
    return pixel


def glow(size):
    """Soft golden rays around the middle, fading out."""
    def pixel(x, y):
        dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
        r = math.hypot(dx, dy) / (size / 2)
        if r >= 1:
            return (0, 0, 0, 0)
        ray = 0.5 + 0.5 * math.cos(12 * math.atan2(dy, dx))
        a = (1 - r) * (0.45 + 0.55 * ray)
        return (255, 220, 110, int(220 * a))
    return pixel


def stage(width, height):
    """The pet's stand: a pale oval floor on a light panel."""
    panel = rounded(width, height, 14, (250, 240, 215, 255), (190, 150, 90, 255), 2)

    def pixel(x, y):
        c = panel(x, y)
        if c[3] == 0:
            return c
        ex, ey = (x + 0.5 - width / 2) / (width * 0.42), (y + 0.5 - height * 0.8) / (height * 0.12)
        if ex * ex + ey * ey < 1:
            return (215, 195, 150, 255)
        return c
    return pixel


PICTURES = {
    "png.egg.elements": ("elements.png", ICON * len(ELEMENTS), ICON, elements()),
    "png.egg.glow": ("glow.png", 220, 220, glow(220)),
    "png.egg.stage": ("stage.png", 180, 150, stage(180, 150)),
}


def main(args):
    """eggskins.py [--check] [ROOT]: writes the pictures, or with --check exits 1 when a committed
    picture or manifest entry differs from what would be written."""
    return write_pictures(PICTURES, "egg", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
