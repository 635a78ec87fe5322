#!/usr/bin/env python3
"""Draws the start-up skins and writes one resource-package manifest per library.

    skingen.py OUT_DIR

Deterministic: the same pictures, byte for byte, on every run (no clock, no randomness).
Writes OUT_DIR/<library>/manifest.json and its PNG files for the libraries preload, common,
common2, common3, clip and btn.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngfile import clamp, png_bytes  # noqa: E402


def png(path, w, h, pixel):
    with open(path, "wb") as f:
        f.write(png_bytes(w, h, pixel))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def rounded_alpha(x, y, w, h, r):
    """Coverage of a rounded rectangle at pixel (x, y), anti-aliased over one pixel."""
    cx = min(max(x + 0.5, r), w - r)
    cy = min(max(y + 0.5, r), h - r)
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    return max(0.0, min(1.0, r - d + 0.5))


def logo_bg(x, y):
    t = y / 480
    base = mix((22, 44, 62), (8, 16, 28), t)
    glow = max(0.0, 1 - math.hypot(x - 400, y - 190) / 380)
    c = mix(base, (70, 110, 120), glow * 0.6)
    return (*c, 255)


def logo_vastor(x, y):
    w, h = 220, 140
    cx, cy = 110, 70
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    a = 0.0
    col = (243, 214, 140)
    ring = max(0.0, min(1.0, 1 - abs(d - 58) / 4))
    a = max(a, ring)
    # A mountain of two peaks inside the ring, the island the beasts live on.
    for px, ph, half in ((92, 38, 34), (128, 28, 30)):
        top = cy - ph
        if y + 0.5 >= top and y < cy + 30:
            span = half * (y + 0.5 - top) / (ph + 30)
            edge = span - abs(x + 0.5 - px)
            if d < 54:
                a = max(a, max(0.0, min(1.0, edge + 0.5)))
    # A wave under the peaks.
    wave = cy + 34 + 5 * math.sin((x - cx) / 9)
    if d < 54 and abs(y + 0.5 - wave) < 3:
        a = max(a, 1 - abs(y + 0.5 - wave) / 3)
        col = (150, 210, 230) if a == 1 - abs(y + 0.5 - wave) / 3 else col
    return (*col, a * 255)


def logo_ambrik(x, y):
    w, h = 180, 44
    a = rounded_alpha(x, y, w, h, 22)
    c = mix((60, 150, 170), (30, 90, 120), y / h)
    stripe = (x // 12) % 2 == 0 and 10 < x < 170
    if stripe:
        c = mix(c, (255, 255, 255), 0.12)
    return (*c, a * 230)


def update_bg(x, y):
    sky = mix((96, 170, 222), (196, 232, 246), y / 300)
    if y < 300:
        c = sky
    else:
        c = mix((48, 128, 170), (22, 76, 120), (y - 300) / 180)
    # Two islands on the horizon.
    for ix, iw, ih in ((210, 150, 46), (600, 110, 34)):
        e = ((x - ix) / iw) ** 2 + ((y - 300) / ih) ** 2
        if e < 1 and y <= 306:
            c = mix((70, 140, 70), (40, 100, 50), (y - 300 + ih) / ih)
    # Soft clouds.
    for cx, cy, r in ((140, 90, 60), (520, 70, 80), (690, 130, 50)):
        k = max(0.0, 1 - math.hypot((x - cx) / 1.8, y - cy) / r)
        c = mix(c, (255, 255, 255), k * 0.7)
    return (*c, 255)


def update_mark(x, y):
    d = math.hypot(x + 0.5 - 48, y + 0.5 - 48)
    ang = math.atan2(y - 48, x - 48)
    a = max(0.0, min(1.0, 1 - abs(d - 36) / 5)) * (0.35 + 0.65 * (ang + math.pi) / (2 * math.pi))
    return (255, 240, 190, a * 255)


def progress_bg(x, y):
    a = rounded_alpha(x, y, 40, 30, 12)
    return (*mix((24, 40, 56), (44, 64, 84), y / 30), a * 220)


def progress_fill(x, y):
    a = rounded_alpha(x, y, 30, 24, 10)
    return (*mix((250, 214, 96), (222, 150, 40), y / 24), a * 255)


def dot(x, y):
    a = max(0.0, min(1.0, 8 - math.hypot(x + 0.5 - 8, y + 0.5 - 8)))
    return (255, 255, 255, a * 255)


LIBRARIES = {
    "preload": {
        "logo_bg": (800, 480, logo_bg),
        "logo_vastor": (220, 140, logo_vastor),
        "logo_ambrik": (180, 44, logo_ambrik),
    },
    "common": {
        "update_bg": (800, 480, update_bg),
        "update_mark": (96, 96, update_mark),
        "progress_bg": (40, 30, progress_bg),
        "progress_fill": (30, 24, progress_fill),
    },
    # Libraries whose pictures come with later screens; each ships its marker picture now.
    "common2": {"dot": (16, 16, dot)},
    "common3": {"dot": (16, 16, dot)},
    "clip": {"dot": (16, 16, dot)},
    "btn": {"dot": (16, 16, dot)},
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: skingen.py OUT_DIR")
    out = sys.argv[1]
    for lib, pictures in LIBRARIES.items():
        folder = os.path.join(out, lib)
        os.makedirs(folder, exist_ok=True)
        bitmaps = {}
        for name, (w, h, fn) in pictures.items():
            png(os.path.join(folder, name + ".png"), w, h, fn)
            bitmaps["png.%s.%s" % (lib, name)] = name + ".png"
        with open(os.path.join(folder, "manifest.json"), "w") as f:
            json.dump({"bitmaps": bitmaps, "clips": {}}, f, indent=2, sort_keys=True)
            f.write("\n")


if __name__ == "__main__":
    main()
