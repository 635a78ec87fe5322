#!/usr/bin/env python3
"""Writes the six pictures of the scene-change cover (LoginLoadView's pic_0 to pic_5) into
res/skins/loading/: the island on the sea at six times of day, a beast's silhouette resting on the
shore and a row of loading beads along the bottom. Drawn at half size (the layout stretches them
over the screen); pure drawing, no randomness.

loadingskins.py [--check] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import write_pictures  # noqa: E402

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


def scene(index):
    top, low, near, far, light, (lx, ly) = TIMES[index]
    horizon = H * 0.6
    # The beast rests on the shore to the left or the right by turns.
    bx = W * (0.33 if index % 2 == 0 else 0.62)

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
        # The beast: a body, a head and two horns, dark against the light.
        body = ((px - bx) / 26) ** 2 + ((py - (horizon - 14)) / 13) ** 2 < 1
        head = math.hypot(px - (bx + 24), py - (horizon - 28)) < 9
        horn = any(abs(px - (bx + 22 + k)) < 1.6 and horizon - 44 < py < horizon - 34 for k in (-3, 4))
        if body or head or horn:
            c = mix(c, (30, 30, 40), 0.8)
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
