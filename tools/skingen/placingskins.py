#!/usr/bin/env python3
"""Writes the pictures of placing on the island into res/skins/placing/ and lists them in
res/skins/manifest.json: the OK and cancel buttons of the placement dialogs and the cloud over a
parcel on offer. Pure drawing, no randomness."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import rounded, write_pictures  # noqa: E402


def near_segment(px, py, ax, ay, bx, by):
    """Distance of a point from the segment a-b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def button(width, height, colour, strokes):
    """A rounded button in its colour with a white sign drawn of strokes (segments, in 0..1 units)."""
    rim = tuple(int(c * 0.55) for c in colour) + (255,)
    base = rounded(width, height, 14, colour + (255,), rim, 3)
    half = height * 0.07

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0:
            return c
        px, py = x + 0.5, y + 0.5
        for ax, ay, bx, by in strokes:
            a = (width / 2 + (ax - 0.5) * height, ay * height)
            b = (width / 2 + (bx - 0.5) * height, by * height)
            if near_segment(px, py, a[0], a[1], b[0], b[1]) < half:
                return (255, 255, 255, 255)
        # A soft top light.
        t = y / height
        return tuple(int(min(255, v + 40 * (1 - t))) for v in c[:3]) + (255,)
    return pixel


# Puffs of the cloud: centre x, centre y, radius, in a 256 x 128 picture.
PUFFS = [(60, 80, 40), (104, 58, 46), (156, 56, 44), (198, 80, 38), (128, 88, 42), (84, 96, 30),
         (174, 98, 30)]


def cloud(width, height):
    """White puffs with a blue-grey underside, a little transparent at the rim."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        best = None
        for cx, cy, r in PUFFS:
            d = math.hypot(px - cx, py - cy) / r
            if best is None or d < best[0]:
                best = (d, cy, r)
        d, cy, r = best
        if d >= 1:
            return (0, 0, 0, 0)
        shade = max(0.0, min(1.0, (py - cy) / r))
        colour = (int(250 - 60 * shade), int(252 - 50 * shade), 255)
        alpha = int(235 if d < 0.85 else 235 * (1 - d) / 0.15)
        return colour + (alpha,)
    return pixel


PICTURES = {
    "png.placing.ok": ("ok.png", 110, 60,
                       button(110, 60, (70, 170, 60), [(0.22, 0.52, 0.42, 0.72), (0.42, 0.72, 0.8, 0.28)])),
    "png.placing.cancel": ("cancel.png", 110, 60,
                           button(110, 60, (200, 70, 50), [(0.26, 0.26, 0.74, 0.74), (0.74, 0.26, 0.26, 0.74)])),
    "png.placing.cloud": ("cloud.png", 256, 128, cloud(256, 128)),
}


def main(args):
    """placingskins.py [--check] [ROOT]: writes the pictures, or with --check exits 1 when a committed
    picture or manifest entry differs from what would be written."""
    return write_pictures(PICTURES, "placing", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
