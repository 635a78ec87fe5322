#!/usr/bin/env python3
"""Writes the login screen's two pictures (served by the development server) and the seven head
pictures of the registration screen (under the resource root). Pure drawing, no randomness.

loginpictures.py [--check] [ROOT]: writes them, or with --check exits 1 when a committed file
differs from what would be written."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngfile import png_bytes  # noqa: E402
from controlskins import target  # noqa: E402


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def background(x, y):
    """Sky over the sea, an island with two hills and a sun, 800 x 480."""
    w, h = 800.0, 480.0
    horizon = h * 0.58
    if y < horizon:
        c = mix((88, 160, 226), (196, 232, 250), y / horizon)
        d = math.hypot(x - w * 0.78, y - h * 0.2)
        if d < 46:
            c = mix((255, 236, 150), c, max(0.0, (d - 38) / 8))
        else:
            c = mix(c, (255, 250, 220), max(0.0, 1 - (d - 46) / 90) * 0.35)
        for cx, cy, r in ((160, 90, 34), (205, 80, 44), (250, 94, 30), (520, 130, 26), (560, 120, 34)):
            if math.hypot((x - cx) / 1.6, y - cy) < r:
                c = mix(c, (255, 255, 255), 0.85)
    else:
        c = mix((70, 170, 200), (24, 90, 150), (y - horizon) / (h - horizon))
        if int(y) % 14 == 0 and (int(x) // 40 + int(y) // 14) % 3 == 0:
            c = mix(c, (230, 250, 255), 0.5)
    # The island: a sand rim and two green hills left of the middle.
    ix, iy = w * 0.38, horizon + 18
    sand = ((x - ix) / 300) ** 2 + ((y - iy) / 46) ** 2
    if sand < 1 and y > horizon - 60:
        c = (236, 214, 150) if sand > 0.72 else (112, 182, 84)
    for hx, hy, hr in ((ix - 90, horizon + 6, 120), (ix + 80, horizon + 10, 90)):
        if y < iy and math.hypot(x - hx, (y - hy) * 1.4) < hr:
            c = mix((70, 150, 70), (120, 200, 96), (hy - y) / hr)
    return (*c, 255)


def title(x, y):
    """A golden ribbon banner for the title text, 360 x 120."""
    w, h = 360.0, 120.0
    cx = x + 0.5 - w / 2
    bend = (cx / (w / 2)) ** 2 * 12
    top, bottom = 26 + bend, 94 + bend
    inside = top <= y + 0.5 <= bottom and abs(cx) < w / 2 - 18
    tail = abs(cx) >= w / 2 - 40 and top + 12 <= y + 0.5 <= bottom + 12 and abs(cx) < w / 2 - 2
    if not (inside or tail):
        return (0, 0, 0, 0)
    if inside:
        t = (y + 0.5 - top) / (bottom - top)
        c = mix((255, 214, 96), (206, 124, 30), t)
        if min(y + 0.5 - top, bottom - y - 0.5) < 4:
            c = (140, 70, 16)
        return (*c, 255)
    return (*mix((180, 92, 24), (120, 56, 14), (y - top) / 80), 255)


HEAD_COLOURS = [
    ((250, 214, 110), (90, 60, 30)),
    ((140, 200, 250), (40, 40, 60)),
    ((250, 160, 170), (120, 50, 30)),
    ((160, 226, 150), (30, 30, 30)),
    ((210, 170, 250), (200, 120, 40)),
    ((250, 190, 120), (60, 40, 80)),
    ((170, 230, 230), (150, 40, 40)),
]


def head(n):
    """Head picture n (1 to 7): a face on a coloured disc, hair in its own colour, 60 x 60."""
    back, hair = HEAD_COLOURS[n - 1]
    long_hair = n % 2 == 0

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = math.hypot(px - 30, py - 30)
        if d > 29:
            return (0, 0, 0, 0)
        if d > 27:
            return (110, 70, 30, 255)
        face = math.hypot((px - 30) / 15, (py - 33) / 17)
        if (long_hair and abs(px - 30) < 19 and 24 < py < 50 and face >= 1) or \
                (face < 1.25 and py < 26 - (3 if n % 3 == 0 else 0)):
            return (*hair, 255)
        if face < 1:
            for ex in (24, 36):
                if math.hypot(px - ex, py - 32) < 2.4:
                    return (40, 30, 30, 255)
            if abs(math.hypot(px - 30, py - 36) - 6) < 1 and py > 38:
                return (190, 70, 60, 255)
            return (255, 224, 196, 255)
        return (*back, 255)
    return pixel


FILES = {
    "devserver/www/Vessimo/download/login/img_denglu1.png": (800, 480, background),
    "devserver/www/Vessimo/download/login/img_baihu.png": (360, 120, title),
}
for i in range(1, 8):
    FILES["res/Vessimo/ResRemote/pic/head/img_head%d.png" % i] = (60, 60, head(i))


def main(args):
    check = "--check" in args
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    stale = []
    for rel, (w, h, pixel) in FILES.items():
        data = png_bytes(w, h, pixel)
        path = root / rel
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(rel)
        else:
            out = target(root, path)
            out.parent.mkdir(parents=True, exist_ok=True)
            out.write_bytes(data)
    for rel in stale:
        print("differs from the generator:", rel)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
