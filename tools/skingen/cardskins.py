#!/usr/bin/env python3
"""Writes the pictures of the building operation menu and the breeding popups into res/skins/opeCard/
and lists them in res/skins/manifest.json: the card plate, the title frame, the gold coin, the pet
marks, the category frames and the breeder-level titles. Pure drawing, no randomness."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import disc, rounded, star, write_pictures  # noqa: E402

# One colour per pet category, from plain to rare.
CATEGORY = [(150, 150, 150), (90, 170, 90), (70, 140, 210), (150, 90, 200),
            (230, 170, 40), (230, 110, 40), (210, 50, 60), (240, 220, 120)]


def plate(width, height):
    """The card: a light plate with a darker rim and a soft top light."""
    base = rounded(width, height, 10, (255, 244, 214, 255), (150, 98, 40, 255), 2.5)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] == (150, 98, 40):
            return c
        t = y / height
        return (int(255 - 20 * t), int(244 - 40 * t), int(214 - 70 * t), 255)
    return pixel


def frame(width, height, colour):
    """A category frame: a rounded square in the category's colour with a lighter inside."""
    rim = tuple(int(c * 0.6) for c in colour) + (255,)
    inner = tuple(int(c + (255 - c) * 0.55) for c in colour) + (255,)
    return rounded(width, height, 8, inner, rim, 3)


def title(width, height, level):
    """A breeder title: a ribbon in the level's colour with one pip per level."""
    colour = CATEGORY[level - 1]
    body = rounded(width, height, height / 2, colour + (255,), tuple(int(c * 0.55) for c in colour) + (255,), 2)
    pip = height * 0.18
    step = (width - 40) / 8

    def pixel(x, y):
        c = body(x, y)
        if c[3] == 0:
            return c
        for i in range(level):
            cx = 20 + step * (i + 0.5)
            if math.hypot(x + 0.5 - cx, y + 0.5 - height / 2) < pip:
                return (255, 255, 255, 255)
        return c
    return pixel


def heart(size):
    def pixel(x, y):
        px, py = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2.2 + 0.1
        v = (px * px + py * py - 0.6) ** 3 - px * px * py ** 3
        return (230, 60, 90, 255) if v < 0 else (0, 0, 0, 0)
    return pixel


def flag(size):
    def pixel(x, y):
        if 3 <= x <= 5 and 2 <= y < size - 2:
            return (90, 60, 30, 255)
        if 5 < x < size - 3 and 3 <= y < size * 0.6 and x - 5 < (size - 8) * (1 - abs(y - size * 0.33) / size):
            return (250, 200, 40, 255)
        return (0, 0, 0, 0)
    return pixel


PICTURES = {
    "png.opeCard.plate": ("plate.png", 62, 68, plate(62, 68)),
    "png.opeCard.title": ("title.png", 40, 26, rounded(40, 26, 9, (70, 46, 24, 220), (240, 200, 120, 255), 2)),
    "png.opeCard.coin": ("coin.png", 30, 30, disc(30, (250, 204, 60, 255), (180, 120, 20, 255))),
    "png.opeCard.breed": ("breed.png", 18, 18, heart(18)),
    "png.opeCard.awake": ("awake.png", 18, 18, flag(18)),
    "png.opeCard.star": ("star.png", 18, 18, star(18, (255, 230, 90, 255), (170, 110, 20, 255))),
}
for i, colour in enumerate(CATEGORY, 1):
    PICTURES["png.common2.pet_lingdi_%d" % i] = ("lingdi_%d.png" % i, 52, 52, frame(52, 52, colour))
    PICTURES["png.common2.bree_chenghu_%d" % i] = ("chenghu_%d.png" % i, 200, 40, title(200, 40, i))


def main(args):
    """cardskins.py [--check] [ROOT]: writes the pictures, or with --check exits 1 when a committed
    picture or manifest entry differs from what would be written."""
    return write_pictures(PICTURES, "opeCard", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
