#!/usr/bin/env python3
"""Writes the pictures of the island's head info and resource faces into res/skins/face/ and lists
them in res/skins/manifest.json: the plates, the head ring and the default head, the level digits,
the experience bar, the quick buttons, the speaker, the fight-power mark, the counters' plus mark,
the help button and a clear picture for tap areas. Pure drawing, no randomness."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import disc, rounded, write_pictures  # noqa: E402

CLEAR = (0, 0, 0, 0)

# A 5 x 7 font of the digits, "+" and "-": the frames of the level's number strip. The outline
# fills the small counters, so the 0 is a plain oval and the 8 crosses at its waist: a slashed 0
# and a barred 8 look alike at the strip's size.
GLYPHS = [
    ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    ["01110", "10001", "01010", "00100", "01010", "10001", "01110"],
    ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
]


def digits(cell_w, cell_h, scale):
    """The strip of twelve frames side by side: yellow glyphs with a dark outline."""
    ox = (cell_w - 5 * scale) // 2
    oy = (cell_h - 7 * scale) // 2

    def lit(frame, gx, gy):
        if not (0 <= gx < 5 and 0 <= gy < 7):
            return False
        return GLYPHS[frame][gy][gx] == "1"

    def pixel(x, y):
        frame, cx = divmod(x, cell_w)
        gx, gy = (cx - ox) // scale, (y - oy) // scale
        inside = cx >= ox and y >= oy
        if inside and lit(frame, gx, gy):
            return (255, 236, 120, 255)
        # One pixel of outline around the lit cells.
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
            nx, ny = cx + dx - ox, y + dy - oy
            if nx >= 0 and ny >= 0 and lit(frame, nx // scale, ny // scale):
                return (70, 36, 10, 255)
        return CLEAR
    return pixel


def ring(size, colour, inner):
    """A round frame: the colour between the inner radius and the edge, clear elsewhere."""
    dark = tuple(int(c * 0.6) for c in colour) + (255,)

    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2 - 0.5 or d < inner:
            return CLEAR
        return dark if d > size / 2 - 2.5 or d < inner + 1.5 else colour + (255,)
    return pixel


def default_head(size):
    """The head shown when a player's picture cannot be used: a grey bust on a pale disc."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if math.hypot(px - size / 2, py - size / 2) > size / 2:
            return CLEAR
        head = math.hypot(px - size / 2, py - size * 0.4) < size * 0.2
        body = ((px - size / 2) / (size * 0.34)) ** 2 + ((py - size * 0.95) / (size * 0.36)) ** 2 < 1
        return (130, 140, 155, 255) if head or body else (215, 225, 235, 255)
    return pixel


def button(size, fill, glyph):
    """A round button with a light rim and a glyph drawn by glyph(px, py) in 0..1 units."""
    base = disc(size, fill + (255,), (255, 244, 210, 255))

    def pixel(x, y):
        c = base(x, y)
        if c[3] and glyph((x + 0.5) / size, (y + 0.5) / size):
            return (255, 255, 255, 255)
        return c
    return pixel


def coin_glyph(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    return 0.2 < d < 0.3 or (abs(u - 0.5) < 0.04 and abs(v - 0.5) < 0.14)


def fruit_glyph(u, v):
    return math.hypot(u - 0.5, v - 0.56) < 0.22 or (abs(u - 0.54) < 0.04 and 0.2 < v < 0.36)


def sprout_glyph(u, v):
    stem = abs(u - 0.5) < 0.04 and 0.4 < v < 0.78
    left = math.hypot((u - 0.36) / 1.6, v - 0.4) < 0.09
    right = math.hypot((u - 0.64) / 1.6, v - 0.34) < 0.09
    return stem or left or right


def speaker_glyph(u, v):
    box = 0.24 < u < 0.38 and 0.4 < v < 0.6
    cone = 0.38 <= u < 0.56 and abs(v - 0.5) < 0.1 + (u - 0.38) * 0.9
    wave = 0.6 < u and abs(math.hypot(u - 0.5, v - 0.5) - 0.22) < 0.03 and abs(v - 0.5) < 0.16
    return box or cone or wave


def question_glyph(u, v):
    arc = abs(math.hypot(u - 0.5, v - 0.38) - 0.14) < 0.05 and (v < 0.42 or u > 0.5)
    stem = abs(u - 0.5) < 0.05 and 0.48 < v < 0.62
    dot = math.hypot(u - 0.5, v - 0.74) < 0.05
    return arc or stem or dot


def plus(size):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2 - 0.5:
            return CLEAR
        u, v = abs(x + 0.5 - size / 2), abs(y + 0.5 - size / 2)
        if (u < size * 0.1 and v < size * 0.3) or (v < size * 0.1 and u < size * 0.3):
            return (255, 255, 255, 255)
        return (60, 170, 60, 255) if d < size / 2 - 2 else (30, 100, 30, 255)
    return pixel


def flame(size):
    """The fight-power mark: a red flame."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        body = math.hypot((u - 0.5) / 0.8, v - 0.62) < 0.3
        tip = v < 0.62 and abs(u - 0.5) < (v - 0.1) * 0.55
        if body or tip:
            core = math.hypot((u - 0.5) / 0.8, v - 0.68) < 0.15
            return (255, 220, 80, 255) if core else (225, 70, 40, 255)
        return CLEAR
    return pixel


PICTURES = {
    "png.face.plate": ("plate.png", 48, 48, rounded(48, 48, 14, (28, 44, 70, 200), (240, 206, 120, 255), 2)),
    "png.face.counter": ("counter.png", 40, 32, rounded(40, 32, 15, (20, 30, 46, 190), (150, 120, 70, 255), 1.5)),
    "png.face.ring": ("ring.png", 80, 80, ring(80, (236, 190, 80), 33)),
    "png.face.head_default": ("head_default.png", 64, 64, default_head(64)),
    "png.face.badge": ("badge.png", 40, 24, rounded(40, 24, 11, (170, 60, 30, 255), (255, 220, 130, 255), 2)),
    "png.face.digits": ("digits.png", 12 * 12, 18, digits(12, 18, 2)),
    "png.face.exp": ("exp.png", 40, 14, rounded(40, 14, 6, (20, 24, 36, 230), (110, 90, 50, 255), 1.5)),
    "png.face.exp$bar": ("exp_bar.png", 40, 14, rounded(40, 14, 6, (110, 200, 255, 255), (40, 110, 180, 255), 1.5)),
    "png.face.power": ("power.png", 22, 22, flame(22)),
    "png.face.laba": ("laba.png", 36, 36, button(36, (200, 120, 40), speaker_glyph)),
    "png.face.quickGold": ("quick_gold.png", 40, 40, button(40, (220, 160, 30), coin_glyph)),
    "png.face.quickFood": ("quick_food.png", 40, 40, button(40, (200, 70, 60), fruit_glyph)),
    "png.face.quickPlant": ("quick_plant.png", 40, 40, button(40, (70, 160, 70), sprout_glyph)),
    "png.face.help": ("help.png", 36, 36, button(36, (60, 120, 200), question_glyph)),
    "png.face.plus": ("plus.png", 20, 20, plus(20)),
    "png.face.clear": ("clear.png", 4, 4, lambda x, y: CLEAR),
}


def main(args):
    """faceskins.py [--check] [ROOT]: writes the pictures, or with --check exits 1 when a committed
    picture or manifest entry differs from what would be written."""
    return write_pictures(PICTURES, "face", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
