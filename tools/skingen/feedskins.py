#!/usr/bin/env python3
"""Writes the pictures of the pet growth panels into res/skins/feed/ and lists them in
res/skins/manifest.json: the pet stage behind the animation (the category head frames are awakeskins.py's), the blood drop of
the grade tab's material box, the grey cover and the lock of a locked skill and the evolution arrow. Pure drawing, no randomness."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import rounded, write_pictures  # noqa: E402

STAGE_W, STAGE_H = 260, 200

# The pet categories' frame tints, category 1 first.


def stage(width, height):
    """A soft oval floor under a pale sky."""
    def pixel(x, y):
        t = y / height
        sky = tuple(int(235 - 40 * t + c) for c in (0, 5, 15))
        dx, dy = (x + 0.5 - width / 2) / (width * 0.45), (y + 0.5 - height * 0.82) / (height * 0.12)
        if dx * dx + dy * dy <= 1:
            return (150, 200, 120, 255)
        return sky + (255,)
    return pixel


def drop(size):
    """A red drop: a circle with a point above it."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size * 0.62
        r = size * 0.34
        inside = math.hypot(px, py) <= r or (py < 0 and abs(px) <= (py + size * 0.58) * 0.62 and py > -size * 0.58)
        if not inside:
            return (0, 0, 0, 0)
        shine = math.hypot(px + r * 0.35, py + r * 0.2) < r * 0.25
        return (255, 200, 200, 255) if shine else (200, 30, 40, 255)
    return pixel


def lock(size):
    """A padlock: a grey shackle over a gold body."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5
        if py > size * 0.45 and abs(px) < size * 0.4 and py < size * 0.95:
            return (150, 110, 30, 255) if abs(px) > size * 0.34 or py > size * 0.89 else (230, 180, 50, 255)
        d = math.hypot(px, py - size * 0.45)
        if py <= size * 0.45 and size * 0.18 <= d <= size * 0.3:
            return (120, 120, 130, 255)
        return (0, 0, 0, 0)
    return pixel


def arrow(width, height):
    """A gold arrow pointing right."""
    def pixel(x, y):
        cy = height / 2
        head = width * 0.6
        if x < head:
            ok = abs(y + 0.5 - cy) <= height * 0.18
        else:
            ok = abs(y + 0.5 - cy) <= (width - x) / (width - head) * height * 0.5
        return (230, 170, 40, 255) if ok else (0, 0, 0, 0)
    return pixel


PICTURES = {
    "png.feed.stage": ("stage.png", STAGE_W, STAGE_H, stage(STAGE_W, STAGE_H)),
    "png.feed.blood": ("blood.png", 48, 48, drop(48)),
    "png.feed.arrow": ("arrow.png", 64, 40, arrow(64, 40)),
    "png.feed.lock": ("lock.png", 24, 24, lock(24)),
    "png.feed.gray": ("gray.png", 16, 16, lambda x, y: (90, 90, 90, 150)),
    "png.feed.panel": ("panel.png", 64, 64,
                       rounded(64, 64, 12, (255, 246, 226, 255), (150, 100, 50, 255), 3)),
}


def main(args):
    """feedskins.py [--check] [ROOT]: writes the pictures, or with --check exits 1 when a committed
    picture or manifest entry differs from what would be written."""
    return write_pictures(PICTURES, "feed", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
