#!/usr/bin/env python3
"""Writes the six pictures of the scene-change cover (LoginLoadView's pic_0 to pic_5) into
res/skins/loading/: the island on the sea at six times of day, with a palm, a beast resting on the
hill, a bird over it and a fish leaping from the sea (drawn as the pets are, bodyplans.py), and a
row of loading beads along the bottom. Drawn at half size (the layout stretches them
over the screen); pure drawing, no randomness.

loadingskins.py [--check] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bodyplans import Look, draw_creature  # noqa: E402
from canvas import Canvas  # noqa: E402
from controlskins import write_pictures  # noqa: E402

# The pets of the cover, a different trio on each picture.
CAST = [({"id": "1", "name": "兽", "attributes": "f,m"}, {"id": "2", "name": "鹰", "attributes": "l,e"},
         {"id": "3", "name": "鱼", "attributes": "w,l"}),
        ({"id": "4", "name": "龟", "attributes": "p,e"}, {"id": "5", "name": "雀", "attributes": "f,l"},
         {"id": "6", "name": "鱼", "attributes": "w,p"}),
        ({"id": "7", "name": "幽灵", "attributes": "d,l"}, {"id": "8", "name": "蝶", "attributes": "l,d"},
         {"id": "9", "name": "鱼", "attributes": "w,d"}),
        ({"id": "10", "name": "熊", "attributes": "p,m"}, {"id": "11", "name": "鹰", "attributes": "e,f"},
         {"id": "12", "name": "鱼", "attributes": "w,m"}),
        ({"id": "13", "name": "龙", "attributes": "m,d"}, {"id": "14", "name": "凤", "attributes": "q,f"},
         {"id": "15", "name": "鱼", "attributes": "w,f"}),
        ({"id": "16", "name": "鹿", "attributes": "e,p"}, {"id": "17", "name": "蝶", "attributes": "h,l"},
         {"id": "18", "name": "鱼", "attributes": "w,e"})]

W, H = 400, 240

# Per picture: sky top, sky at the horizon, sea near, sea far, sun or moon colour, its place.
TIMES = [
    ((88, 160, 226), (196, 232, 250), (70, 170, 200), (24, 90, 150), (255, 236, 150), (0.78, 0.22)),
    ((250, 170, 120), (255, 220, 170), (200, 140, 120), (90, 70, 110), (255, 200, 120), (0.2, 0.42)),
    ((40, 50, 110), (120, 110, 170), (50, 70, 120), (20, 30, 70), (240, 240, 210), (0.7, 0.18)),
    ((120, 200, 180), (220, 245, 220), (60, 170, 160), (20, 100, 120), (255, 250, 200), (0.3, 0.2)),
    ((170, 120, 200), (250, 190, 200), (150, 110, 170), (60, 50, 110), (255, 220, 180), (0.85, 0.35)),
    ((60, 120, 200), (170, 210, 240), (40, 130, 190), (10, 60, 130), (255, 245, 190), (0.5, 0.16)),
]


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def cast(index, horizon):
    """The palm and the pets over the scene, on a canvas of their own."""
    c = Canvas(W, H)
    ix = W * 0.48
    # A palm on the hill: a bent trunk and five fronds.
    tx, ty = ix + 56, horizon - 6
    for i in range(8):
        c.ellipse(tx + i * 1.6, ty - i * 7, 4.2, 4.5, (130, 90, 50, 255))
    for a in (-2.6, -2.0, -1.2, -0.6, 0.0):
        ex, ey = tx + 13 + 30 * math.cos(a), ty - 56 + 16 * math.sin(a) + 10
        c.polygon([(tx + 13, ty - 58), (ex, ey - 4), (ex + 2, ey + 3)], (50, 140, 60, 255))
    c.ellipse(tx + 12, ty - 55, 4, 4, (120, 80, 40, 255))
    beast, bird, fish = (Look(row) for row in CAST[index])
    # The beast rests on the hill to the left or the right by turns.
    bx = ix - 70 if index % 2 == 0 else ix - 10
    draw_creature(c, beast, 4, 84, bx - 42, horizon - 70, pips=False)
    draw_creature(c, bird, 3, 56, W * (0.18 if index % 2 else 0.72), H * 0.12, pips=False)
    draw_creature(c, fish, 2, 44, W * (0.8 if index % 2 == 0 else 0.12), horizon + 30, pips=False)
    return c


def scene(index):
    top, low, near, far, light, (lx, ly) = TIMES[index]
    horizon = H * 0.6
    over = cast(index, horizon)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if py < horizon:
            c = mix(top, low, py / horizon)
            d = math.hypot(px - W * lx, py - H * ly)
            if d < 20:
                c = light
            elif d < 60:
                c = mix(c, light, (1 - (d - 20) / 40) * 0.35)
        else:
            c = mix(near, far, (py - horizon) / (H - horizon))
            if int(py) % 7 == 0 and (int(px) // 20 + int(py) // 7) % 3 == 0:
                c = mix(c, (230, 250, 255), 0.4)
        # The island: a sand rim round a green hill.
        ix, iy = W * 0.48, horizon + 8
        sand = ((px - ix) / 150) ** 2 + ((py - iy) / 22) ** 2
        if sand < 1 and py > horizon - 30:
            c = (236, 214, 150) if sand > 0.7 else (112, 182, 84)
        if py < iy and math.hypot(px - ix + 30, (py - horizon) * 1.5) < 70:
            c = mix((70, 150, 70), (120, 200, 96), (horizon - py) / 70)
        i = (y * W + x) * 4
        a = over.px[i + 3] / 255
        if a:
            c = mix(c, tuple(over.px[i:i + 3]), a)
        # Loading beads along the bottom, brighter to the right.
        for n in range(5):
            if math.hypot(px - (W / 2 - 40 + 20 * n), py - (H - 18)) < 5:
                c = mix((255, 255, 255), (255, 220, 120), n / 4)
        return (*c, 255)
    return pixel


PICTURES = {"png.loading.pic_%d" % i: ("pic_%d.png" % i, W, H, scene(i)) for i in range(6)}


def main(args):
    return write_pictures(PICTURES, "loading", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
