#!/usr/bin/env python3
"""Writes the pictures of the king tournament into res/skins/king/ and lists them in
res/skins/manifest.json: the ten statues (png.common.building_king_ + element letter, and _all for
the supreme tournament), each a crowned figure on a pedestal in its element's colours with the
element's emblem (a coin, a leaf, a drop, a flame, a rock, a sun, a moon, a snowflake, a bolt; the
supreme one gold with a rainbow of gems), the hub's purple hall and the super king's starry night,
the title banners (a crown for the hub, a winged crown for the super king, a trophy for results,
a red live dot, a tree and its name in the client's font for the bracket), the boxes, the pet card
with its unknown face, the list row, the head frame, the fight icon and the bracket's backdrop with
its lines. Pure drawing, no randomness.

kingskins.py [--check] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import rounded, write_pictures  # noqa: E402
from fightskins import crown_art, mix, segment_distance, swords  # noqa: E402
from textdraw import text_pixel  # noqa: E402

# Body colour, dark shade and emblem colour of each element's statue.
ELEMENTS = {
    "m": ((215, 200, 150), (120, 100, 50), (255, 215, 60)),
    "p": ((110, 190, 90), (40, 100, 40), (200, 255, 140)),
    "w": ((90, 150, 230), (30, 60, 140), (200, 235, 255)),
    "f": ((230, 100, 60), (130, 40, 20), (255, 220, 80)),
    "e": ((180, 130, 80), (100, 65, 35), (230, 200, 150)),
    "l": ((250, 240, 190), (190, 160, 80), (255, 255, 255)),
    "d": ((120, 80, 160), (50, 25, 80), (230, 200, 255)),
    "i": ((170, 230, 245), (70, 140, 170), (255, 255, 255)),
    "r": ((240, 220, 80), (140, 110, 20), (120, 80, 220)),
    "all": ((250, 205, 70), (150, 100, 20), (255, 255, 255)),
}


def emblem(kind, u, v):
    """The element's sign on the pedestal, in a unit square; True where it is drawn."""
    x, y = u - 0.5, v - 0.5
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    if kind == "m":
        return r < 0.4 and not (0.22 < r < 0.3)
    if kind == "p":
        return abs(x) < 0.38 * math.cos(y * 3.1) and abs(y) < 0.45 and not (abs(x) < 0.03)
    if kind == "w":
        return (r < 0.28 and y > -0.05) or (abs(x) < (y + 0.45) * 0.6 and -0.45 < y <= 0.0)
    if kind == "f":
        return -0.45 < y < 0.45 and abs(x) < 0.35 * (0.45 - y) ** 0.5 * (1 + 0.3 * math.sin(y * 12))
    if kind == "e":
        return abs(y) + abs(x) * 0.8 < 0.4 and y > -0.3
    if kind == "l":
        return r < 0.2 or (r < 0.45 and math.cos(8 * a) > 0.7)
    if kind == "d":
        return r < 0.4 and math.hypot(x - 0.15, y - 0.08) > 0.32
    if kind == "i":
        return r < 0.45 and min(abs(math.sin(a - k * math.pi / 3)) for k in range(3)) * r < 0.04
    if kind == "r":
        return (segment_distance(u, v, 0.6, 0.05, 0.35, 0.5) < 0.08 or segment_distance(u, v, 0.35, 0.5, 0.65, 0.5) < 0.08
                or segment_distance(u, v, 0.65, 0.5, 0.4, 0.95) < 0.08)
    return False


def statue(width, height, kind):
    """A crowned figure on a two-step pedestal with the element's emblem."""
    body, shade, sign = ELEMENTS[kind]
    gems = [(230, 60, 60), (250, 150, 40), (250, 230, 60), (80, 200, 90), (70, 140, 240), (170, 90, 220)]

    def pixel(x, y):
        u, v = (x + 0.5) / width, (y + 0.5) / height
        # Pedestal: a wide base, a narrower step with the emblem.
        if 0.86 <= v < 0.98 and 0.08 < u < 0.92:
            return mix(shade, (40, 30, 20), 0.3) + (255,)
        if 0.66 <= v < 0.86 and 0.18 < u < 0.82:
            eu, ev = (u - 0.38) / 0.24, (v - 0.68) / 0.16
            if kind == "all" and 0.7 < v < 0.82:
                k = int((u - 0.18) / 0.64 * len(gems))
                if math.hypot(((u - 0.18) / 0.64 * len(gems)) % 1 - 0.5, (v - 0.76) / 0.06 * 0.5) < 0.35:
                    return gems[min(k, len(gems) - 1)] + (255,)
            if 0 <= eu < 1 and 0 <= ev < 1 and emblem(kind, eu, ev):
                return sign + (255,)
            return mix(shade, body, 0.35 + 0.2 * (u < 0.5)) + (255,)
        # Figure: robe, arms raised a little, head.
        robe = abs(u - 0.5) < 0.08 + (v - 0.34) * 0.55 and 0.34 <= v < 0.66
        head = math.hypot(u - 0.5, (v - 0.27) * 1.1) < 0.085
        arms = segment_distance(u, v, 0.5, 0.4, 0.26, 0.3) < 0.035 or segment_distance(u, v, 0.5, 0.4, 0.74, 0.3) < 0.035
        if robe or head or arms:
            light = 0.25 * (u - 0.5) + 0.2 * (v - 0.3)
            return mix(body, shade, 0.3 + light) + (255,)
        # Crown above the head.
        if 0.13 <= v < 0.19 and abs(u - 0.5) < 0.09:
            return (255, 210, 50, 255)
        for cx in (0.43, 0.5, 0.57):
            if 0.08 <= v < 0.13 and abs(u - cx) < (v - 0.08) * 0.6:
                return (255, 210, 50, 255)
        # A soft glow behind.
        d = math.hypot(u - 0.5, v - 0.38)
        if d < 0.42:
            return body + (int(110 * (1 - d / 0.42)),)
        return (0, 0, 0, 0)
    return pixel


def hall(width, height, top, bottom, stars):
    """A rounded backdrop: a vertical gradient, arches along the top, stars when asked."""
    base = rounded(width, height, 18, (0, 0, 0, 255), (70, 45, 15, 255), 4)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] == (70, 45, 15):
            return c
        col = mix(top, bottom, y / height)
        if y < 60 and (math.cos(x / width * math.pi * 8) + 1) * 24 > y:
            col = mix(col, (255, 220, 120), 0.18)
        if stars and ((x * 7919 + y * 104729) % 997) < 2:
            col = (255, 255, 230)
        if y > height * 0.85:
            col = mix(col, (240, 210, 140), 0.2)
        return col + (255,)
    return pixel


def banner(width, height, fill, rim, sign, at=0.5):
    """A ribbon with cut ends and a sign centred at the fraction at of its length."""
    def pixel(x, y):
        u, v = (x + 0.5) / width, (y + 0.5) / height
        notch = 0.08 * (1 - abs(v - 0.5) * 2)
        if u < notch or u > 1 - notch or v < 0.08 or v > 0.92:
            return (0, 0, 0, 0)
        su = (u - at) * width / height + 0.5
        s = sign(su, v) if 0 <= su < 1 else None
        if s:
            return s + (255,)
        if v < 0.16 or v > 0.84:
            return rim + (255,)
        return mix(fill, rim, abs(v - 0.5) * 0.8) + (255,)
    return pixel


def crown_sign(u, v):
    return (255, 225, 90) if 0.35 < v < 0.75 and 0.3 < u < 0.7 and (v > 0.58 or abs((u - 0.3) % 0.2 - 0.1) < (v - 0.35) * 0.4) else None


def winged_sign(u, v):
    c = crown_sign(u, v)
    if c:
        return c
    for side in (-1, 1):
        if math.hypot((u - 0.5 - side * 0.32) / 0.16, (v - 0.5) / 0.1) < 1:
            return (250, 250, 255)
    return None


def trophy_sign(u, v):
    if 0.22 < v < 0.55 and abs(u - 0.5) < 0.2 * (1 - (v - 0.22) / 0.5):
        return (255, 215, 60)
    if 0.55 <= v < 0.72 and abs(u - 0.5) < 0.05 or 0.72 <= v < 0.8 and abs(u - 0.5) < 0.16:
        return (230, 180, 40)
    return None


def live_sign(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    if d < 0.16:
        return (255, 255, 255)
    if 0.24 < d < 0.3:
        return (255, 200, 200)
    return None


def tree_sign(u, v):
    for (x1, y1, x2, y2) in ((0.2, 0.3, 0.5, 0.5), (0.2, 0.7, 0.5, 0.5), (0.5, 0.5, 0.8, 0.5)):
        if segment_distance(u, v, x1, y1, x2, y2) < 0.05:
            return (255, 240, 200)
    return None


def unknown(width, height):
    """A grey silhouette with a question mark."""
    def pixel(x, y):
        u, v = (x + 0.5) / width, (y + 0.5) / height
        q = (abs(math.hypot(u - 0.5, v - 0.3) - 0.14) < 0.045 and (v < 0.3 or u > 0.5)) or \
            (abs(u - 0.5) < 0.045 and 0.42 < v < 0.58) or math.hypot(u - 0.5, v - 0.7) < 0.05
        if q:
            return (240, 230, 200, 255)
        if math.hypot(u - 0.5, (v - 0.5) * 0.8) < 0.45:
            return (110, 100, 90, 200)
        return (0, 0, 0, 0)
    return pixel


def fight_icon(width, height):
    def pixel(x, y):
        u, v = (x + 0.5) / width, (y + 0.5) / height
        s = swords(u, v)
        if s:
            return s + (255,)
        if math.hypot(u - 0.5, v - 0.5) < 0.48:
            return (150, 40, 30, 230)
        return (0, 0, 0, 0)
    return pixel


def head_frame(size):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2:
            return (0, 0, 0, 0)
        if d > size / 2 - 4:
            return (230, 180, 60, 255)
        return (60, 45, 35, 255)
    return pixel


# Slot centres of the bracket (saiguochaxun.xml): 76 by 90 boxes, head 64 high.
def bracket_bg(width, height):
    base = hall(width, height, (70, 40, 100), (25, 15, 45), False)
    q = [60, 160, 270, 370]
    lines = []
    for side, (qx, sx, fx) in ((0, (6, 114, 222)), (1, (708, 600, 492))):
        qc = [y + 32 for y in q]
        sc = [110 + 32, 320 + 32]
        fc = 215 + 32
        inner = [qx + 76, sx + 76, fx + 76] if side == 0 else [qx, sx, fx]
        outer = [sx, fx, 305] if side == 0 else [sx + 76, fx + 76, 485]
        for pair, target in ((qc[0:2], sc[0]), (qc[2:4], sc[1])):
            mid = (inner[0] + outer[0]) / 2
            for yy in pair:
                lines.append((inner[0], yy, mid, yy))
            lines.append((mid, pair[0], mid, pair[1]))
            lines.append((mid, target, outer[0], target))
        mid = (inner[1] + outer[1]) / 2
        for yy in sc:
            lines.append((inner[1], yy, mid, yy))
        lines.append((mid, sc[0], mid, sc[1]))
        lines.append((mid, fc, outer[1], fc))
        lines.append((inner[2], fc, outer[2], fc))

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0:
            return c
        for (x1, y1, x2, y2) in lines:
            if min(x1, x2) - 2 <= x <= max(x1, x2) + 2 and min(y1, y2) - 2 <= y <= max(y1, y2) + 2:
                return (230, 190, 90, 255)
        return c
    return pixel


PICTURES = {
    **{"png.common.building_king_" + k: ("statue_" + k + ".png", 150, 160, statue(150, 160, k)) for k in ELEMENTS},
    "png.king.bg": ("bg.png", 780, 460, hall(780, 460, (90, 50, 120), (40, 20, 60), False)),
    "png.king.bg_super": ("bg_super.png", 780, 460, hall(780, 460, (20, 40, 100), (10, 10, 40), True)),
    "png.king.bracket_bg": ("bracket_bg.png", 790, 470, bracket_bg(790, 470)),
    "png.king.title": ("title.png", 280, 50, banner(280, 50, (170, 40, 40), (110, 20, 20), crown_sign)),
    "png.king.title_super": ("title_super.png", 280, 50, banner(280, 50, (40, 70, 170), (20, 35, 110), winged_sign)),
    "png.king.title_result": ("title_result.png", 240, 48, banner(240, 48, (200, 140, 40), (120, 80, 20), trophy_sign)),
    "png.king.title_live": ("title_live.png", 240, 48, banner(240, 48, (210, 40, 50), (130, 20, 30), live_sign)),
    # The bracket's title names it: the tree at the left, "赛果查询" beside it.
    "png.king.title_bracket": ("title_bracket.png", 240, 48,
                               text_pixel(banner(240, 48, (120, 60, 160), (70, 30, 100), tree_sign, 0.2), 240, 48,
                                          "赛果查询", 26, (255, 240, 200), (60, 25, 90), (148, 24))),
    "png.king.box": ("box.png", 60, 60, rounded(60, 60, 14, (60, 35, 80, 220), (200, 160, 80, 255), 3)),
    "png.king.box_current": ("box_current.png", 60, 60, rounded(60, 60, 14, (110, 40, 50, 230), (255, 210, 90, 255), 4)),
    "png.king.box_super": ("box_super.png", 60, 60, rounded(60, 60, 14, (30, 50, 110, 225), (170, 210, 255, 255), 3)),
    "png.king.card": ("card.png", 40, 40, rounded(40, 40, 10, (70, 50, 40, 230), (210, 170, 90, 255), 2)),
    "png.king.unknown": ("unknown.png", 60, 80, unknown(60, 80)),
    "png.king.row": ("row.png", 40, 34, rounded(40, 34, 8, (250, 238, 210, 255), (190, 150, 100, 255), 2)),
    "png.king.head_frame": ("head_frame.png", 64, 64, head_frame(64)),
    "png.king.fight_icon": ("fight_icon.png", 28, 36, fight_icon(28, 36)),
}


def main(args):
    return write_pictures(PICTURES, "king", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
