"""Writes the egg lottery's pictures into res/skins/egglottery/: the silver egg (a cool grey shell
with blue zigzag bands) and the gold egg (a warm gold shell with red stars), the jackpot pond (a
bowl heaped with yuanbao), the grey cover of the pond's rules, the two egg tickets as icons and as
the two frames of the one-ticket purchase popup, and the cracked shells of the smash effect. Pure
drawing, no randomness."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import write_pictures  # noqa: E402
from lotteryskins import TICKETS, ticket  # noqa: E402

SILVER = ((226, 232, 240), (150, 160, 176), (60, 110, 200))
GOLD = ((255, 222, 110), (214, 150, 30), (210, 40, 40))


def egg(w, h, colours, mark, cracked=False):
    """An upright egg with a soft shine; mark "zigzag" bands it, "star" dots it with stars."""
    light, dark, accent = colours
    cx, cy = w / 2, h * 0.55
    rx, ry_top, ry_bottom = w * 0.42, h * 0.5, h * 0.4

    def inside(px, py):
        dy = py - cy
        ry = ry_top if dy < 0 else ry_bottom
        return (px - cx) ** 2 / rx ** 2 + dy ** 2 / ry ** 2

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = inside(px, py)
        if d > 1:
            return (0, 0, 0, 0)
        if cracked:
            # The top lifted off along a zigzag, the gap clear.
            crack = cy - h * 0.12 + 8 * (1 if int(px / 12) % 2 else -1) * ((px % 12) / 12 - 0.5)
            if crack - 6 < py < crack + 6:
                return (0, 0, 0, 0)
        if d > 0.9:
            return dark + (255,)
        if mark == "zigzag":
            for band in (0.35, 0.65):
                zig = h * band + 6 * abs(((px / 10) % 2) - 1) - 3
                if abs(py - zig) < 3:
                    return accent + (255,)
        else:
            for sx, sy in ((0.35, 0.4), (0.65, 0.5), (0.45, 0.72), (0.6, 0.25)):
                dx, dy = px - w * sx, py - h * sy
                a = math.atan2(dy, dx)
                if math.hypot(dx, dy) < 5 + 4 * (0.5 + 0.5 * math.cos(5 * a)):
                    return accent + (255,)
        shine = math.hypot(px - (cx - rx * 0.35), py - (cy - ry_top * 0.45))
        if shine < w * 0.1:
            return (255, 255, 255, 230)
        t = min(1.0, d)
        return tuple(int(l * (1 - t * 0.5) + k * t * 0.5) for l, k in zip(light, dark)) + (255,)
    return pixel


def pond(w, h):
    """A dark red bowl heaped with gold ingots."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if py > h * 0.45:
            half = w * 0.48 * (1 - ((py - h * 0.45) / (h * 0.55)) ** 2 * 0.4)
            if abs(px - w / 2) < half:
                edge = abs(px - w / 2) > half - 3 or py > h - 3
                return (110, 20, 20, 255) if edge else (170, 40, 40, 255)
            return (0, 0, 0, 0)
        for ix, iy in ((0.3, 0.3), (0.5, 0.2), (0.7, 0.3), (0.4, 0.05), (0.6, 0.05)):
            dx, dy = (px - w * ix) / (w * 0.14), (py - h * (iy + 0.18)) / (h * 0.16)
            if dx * dx + dy * dy < 1:
                return (255, 240, 150, 255) if dy < -0.3 else (230, 170, 30, 255)
        return (0, 0, 0, 0)
    return pixel


def grey(w, h):
    """The cover behind the pond's rules: a translucent dark grey."""
    return lambda x, y: (40, 40, 48, 200)


def ticket_frames(size=60):
    """The silver and the gold egg ticket side by side, frames 0 and 1."""
    silver = ticket(TICKETS["45404"][1], TICKETS["45404"][2], size)
    gold = ticket(TICKETS["45405"][1], TICKETS["45405"][2], size)
    return lambda x, y: silver(x, y) if x < size else gold(x - size, y)


PICTURES = {
    "png.egglottery.silver": ("egg_silver.png", 150, 180, egg(150, 180, SILVER, "zigzag")),
    "png.egglottery.gold": ("egg_gold.png", 150, 180, egg(150, 180, GOLD, "star")),
    "png.egglottery.silverCracked": ("egg_silver_cracked.png", 150, 180, egg(150, 180, SILVER, "zigzag", True)),
    "png.egglottery.goldCracked": ("egg_gold_cracked.png", 150, 180, egg(150, 180, GOLD, "star", True)),
    "png.egglottery.pond": ("pond.png", 120, 70, pond(120, 70)),
    "png.egglottery.grey": ("grey.png", 12, 12, grey(12, 12)),
    "png.egglottery.ticket45404": ("ticket45404.png", 60, 60, ticket(TICKETS["45404"][1], TICKETS["45404"][2])),
    "png.egglottery.ticket45405": ("ticket45405.png", 60, 60, ticket(TICKETS["45405"][1], TICKETS["45405"][2])),
    "png.egglottery.tickets": ("tickets.png", 120, 60, ticket_frames()),
}


def main(args):
    """egglotteryskins.py [--check] [ROOT]"""
    return write_pictures(PICTURES, "egglottery", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
