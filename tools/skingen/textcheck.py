#!/usr/bin/env python3
"""textcheck.py: exits 1 when the generators' text drawing (textdraw.py) does not draw what the
client's font engine (SDL_ttf, which the client renders its labels with) draws for the same text
and size: nearly all the ink of each mask must lie within a pixel of the other's, with the
counters of closed glyphs left open. A misread outline, character map or scale is the fault."""

import ctypes
import ctypes.util
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import textdraw  # noqa: E402

LEAST_OVERLAP = 0.95
CASES = [("炼气期", 26), ("赛果查询", 26), ("真仙期", 20), ("口回田", 24), ("神兽岛屿", 16)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


class Colour(ctypes.Structure):
    _fields_ = [("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8), ("a", ctypes.c_uint8)]


def engine():
    ttf = ctypes.CDLL(ctypes.util.find_library("SDL2_ttf") or "libSDL2_ttf-2.0.so.0")
    ttf.TTF_OpenFont.restype = ctypes.c_void_p
    ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
    ttf.TTF_RenderUTF8_Shaded.restype = ctypes.POINTER(Surface)
    ttf.TTF_RenderUTF8_Shaded.argtypes = [ctypes.c_void_p, ctypes.c_char_p, Colour, Colour]
    ttf.TTF_FontAscent.argtypes = [ctypes.c_void_p]
    if ttf.TTF_Init() != 0:
        raise RuntimeError("the font engine does not start")
    return ttf


def engine_mask(ttf, text, size):
    font = ttf.TTF_OpenFont(textdraw.FONT_PATH.encode(), size)
    if not font:
        raise RuntimeError("the font engine cannot open " + textdraw.FONT_PATH)
    s = ttf.TTF_RenderUTF8_Shaded(font, text.encode(), Colour(255, 255, 255, 255), Colour(0, 0, 0, 255)).contents
    raw = ctypes.string_at(s.pixels, s.pitch * s.h)  # 8-bit palette indices, 0 the background
    return {(x, y) for y in range(s.h) for x in range(s.w) if raw[y * s.pitch + x] >= 128}


def our_mask(text, size):
    w, h, rows = textdraw.coverage(text, size)
    return {(x, y) for y in range(h) for x in range(w) if rows[y][x] >= 0.5}


def near(mask):
    return {(x + dx, y + dy) for x, y in mask for dx in (-1, 0, 1) for dy in (-1, 0, 1)}


def best_overlap(a, b):
    """Over shifts of up to two pixels, the largest share of either mask's ink that lies within a
    pixel of the other's (the engine's hinting moves thin strokes by a pixel)."""
    best = 0.0
    near_a = near(a)
    for dx in range(-2, 3):
        for dy in range(-2, 3):
            moved = {(x + dx, y + dy) for x, y in b}
            if a and moved:
                best = max(best, min(len(a & near(moved)) / len(a), len(moved & near_a) / len(moved)))
    return best


def main():
    ttf = engine()
    bad = 0
    for text, size in CASES:
        ours, theirs = our_mask(text, size), engine_mask(ttf, text, size)
        share = best_overlap(ours, theirs)
        if not ours or share < LEAST_OVERLAP:
            print("%s at %d: %.0f%% of the inked pixels agree with the font engine" % (text, size, share * 100))
            bad += 1
    # The counter of 口 is no ink, its frame is.
    w, h, rows = textdraw.coverage("口", 40)
    if rows[h // 2][w // 2] > 0.1 or max(rows[h // 2][: w // 2]) < 0.9:
        print("口 at 40: its counter is filled or its frame missing")
        bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
