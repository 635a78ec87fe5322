#!/usr/bin/env python3
"""Writes the pet pictures of the panels: for every species of the sample and of the development
accounts' configurations, its figure pictures
(res/items/pet/"<img_name>_<figure>.png", figures 1 to 4, PetVo::nowPicUrl and getPicUrlByCls) and
its full-length portrait ("<img_name>_0_0.png", PetVo::fullLengthPortraitPicUrl), and a fragment of
it (res/items/segment/"<img_name>.png", the icon of its fragments' SegmentVo). A species looks
like itself: its first element colours the body, its second the marks and the tail, its id picks
the ears, the marks and the tail's shape, the figure makes it bigger and gives it horns and wings,
and a row of pips under it counts its category. Pure drawing, no randomness; with --check it exits
1 when a committed picture differs."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import png, write_files  # noqa: E402
from itempictures import ELEMENTS, darker, species  # noqa: E402

FIGURE_SIZE = 64
PORTRAIT_SIZE = 96
FIGURES = (1, 2, 3, 4)
# Element codes of more than one letter and codes the egg palette lacks.
EXTRA = {"le": (120, 230, 200), "q": (250, 140, 60)}
# The category pips, category 1 first (the head frames use the same tints).
PIPS = [(150, 150, 150), (90, 170, 90), (70, 130, 210), (160, 90, 200), (230, 150, 40), (220, 70, 60),
        (60, 190, 190), (240, 210, 60)]


def element_colour(code):
    return EXTRA.get(code) or ELEMENTS.get(code) or ELEMENTS["c"]


def lighter(c, k=0.45):
    return tuple(int(v + (255 - v) * k) for v in c)


class Look:
    """What tells one species from another."""

    def __init__(self, row):
        codes = [c for c in (row.get("attributes") or "c").split(",") if c]
        self.body = element_colour(codes[0])
        self.mark = element_colour(codes[1]) if len(codes) > 1 else darker(self.body, 0.7)
        n = int(row["id"]) if str(row.get("id", "")).isdigit() else sum(row.get("img_name", "").encode())
        self.ears = n % 3          # 0 pointed, 1 round, 2 long
        self.marks = (n // 3) % 3  # 0 spots, 1 stripes, 2 a blaze
        self.tail = (n // 9) % 2   # 0 a brush, 1 a curl
        cat = str(row.get("category") or "1")
        self.category = max(1, min(8, int(cat))) if cat.isdigit() else 1


def creature(look, figure, size):
    """The pet facing left, standing on its pips; figure 1 small and round, 4 big, horned, winged."""
    s = size / 64.0
    grow = {1: 0.78, 2: 0.9, 3: 1.0, 4: 1.08}[figure]
    k = s * grow
    bx, by, brx, bry = 36 * s, 38 * s, 17 * k, 12 * k   # body
    hx, hy, hr = bx - 15 * k, by - 12 * k, 10 * k       # head
    eye = (hx - 4 * k, hy - 2 * k, 2.0 * k)
    outline = darker(look.body, 0.5)
    belly = lighter(look.body)

    def in_ellipse(px, py, cx, cy, rx, ry):
        return ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1

    def ear(px, py):
        for side in (-1, 1):
            ex = hx + side * 5 * k
            if look.ears == 0:
                top = hy - hr - 8 * k
                if top < py < hy - hr * 0.4 and abs(px - ex) < (py - top) * 0.45:
                    return True
            elif look.ears == 1:
                if math.hypot(px - ex, py - (hy - hr * 0.85)) < 4.5 * k:
                    return True
            else:
                if in_ellipse(px, py, ex + side * 3 * k, hy - hr - 2 * k, 2.6 * k, 8 * k):
                    return True
        return False

    def horn(px, py):
        if figure < 3:
            return False
        top = hy - hr - (6 if figure == 3 else 10) * k
        return top < py < hy - hr * 0.5 and abs(px - (hx - 1 * k)) < (py - top) * 0.25

    def wing(px, py):
        if figure < 4:
            return False
        wx, wy = bx + 2 * k, by - bry - 4 * k
        return in_ellipse(px, py, wx, wy, 11 * k, 6 * k) and py < wy + 2 * k

    def tail(px, py):
        tx, ty = bx + brx - 2 * k, by - 2 * k
        if look.tail == 0:
            u = px - tx
            return 0 <= u < 14 * k and abs(py - (ty - u * 0.6)) < 2.2 * k + u * 0.18
        return abs(math.hypot(px - (tx + 6 * k), py - (ty - 6 * k)) - 6 * k) < 2.2 * k and px > tx

    def leg(px, py):
        for lx in (bx - 9 * k, bx + 9 * k):
            if abs(px - lx) < 3.2 * k and by < py < by + bry + 5 * k:
                return True
        return False

    def marked(px, py):
        if look.marks == 0:
            return any(math.hypot(px - (bx + dx * k), py - (by + dy * k)) < 2.6 * k
                       for dx, dy in ((-2, -6), (6, -3), (10, 4), (-6, 2)))
        if look.marks == 1:
            return int((px - bx) / (4 * k)) % 2 == 0 and py < by
        return in_ellipse(px, py, bx + 2 * k, by - 5 * k, 9 * k, 4 * k)

    pips = look.category
    pip_y = size - 5 * s

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        # The category: one pip per step under the feet.
        if abs(py - pip_y) < 2.6 * s:
            step = 6 * s
            left = size / 2 - (pips - 1) * step / 2
            for i in range(pips):
                if math.hypot(px - (left + i * step), py - pip_y) < 2.4 * s:
                    return PIPS[pips - 1] + (255,)
        if math.hypot(px - eye[0], py - eye[1]) < eye[2]:
            return (25, 25, 30, 255)
        if math.hypot(px - eye[0] + 0.6 * k, py - eye[1] + 0.6 * k) < eye[2] + 0.9 * k:
            return (255, 255, 255, 255)
        if horn(px, py):
            return lighter(look.mark, 0.6) + (255,)
        head = math.hypot(px - hx, py - hy)
        if head < hr:
            return outline + (255,) if head > hr - 1.2 * k else look.body + (255,)
        if ear(px, py):
            return look.mark + (255,)
        if wing(px, py):
            return lighter(look.mark, 0.3) + (235,)
        if in_ellipse(px, py, bx, by, brx, bry):
            if not in_ellipse(px, py, bx, by, brx - 1.2 * k, bry - 1.2 * k):
                return outline + (255,)
            if in_ellipse(px, py, bx - 2 * k, by + 5 * k, 10 * k, 5 * k):
                return belly + (255,)
            if marked(px, py):
                return look.mark + (255,)
            return look.body + (255,)
        if tail(px, py):
            return look.mark + (255,)
        if leg(px, py):
            return darker(look.body, 0.8) + (255,)
        if in_ellipse(px, py, bx, by + bry + 5 * k, brx, 2.5 * k):
            return (0, 0, 0, 60)
        return (0, 0, 0, 0)
    return pixel


def portrait(look):
    """The full-length portrait: the grown figure on a disc of its first element."""
    inner = creature(look, 3, PORTRAIT_SIZE)
    c = PORTRAIT_SIZE / 2

    def pixel(x, y):
        fig = inner(x, y)
        if fig[3] >= 200:
            return fig
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        if d > c - 1:
            return fig
        back = lighter(look.body, 0.75) + (255,)
        if fig[3] == 0:
            return back
        a = fig[3] / 255
        return tuple(int(fig[i] * a + back[i] * (1 - a)) for i in range(3)) + (255,)
    return pixel


def fragment(look):
    """A fragment of the species (SegmentVo::picUrl): its grown figure on a puzzle piece."""
    inner = creature(look, 3, FIGURE_SIZE)
    back = lighter(look.body, 0.7)
    rim = darker(look.body, 0.6)

    def piece(px, py):
        body = 10 < px < 54 and 10 < py < 54
        knobs = math.hypot(px - 32, py - 8) < 7 or math.hypot(px - 56, py - 32) < 7
        notch = math.hypot(px - 8, py - 32) < 6 or math.hypot(px - 32, py - 56) < 6
        return (body or knobs) and not (notch and body)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if not piece(px, py):
            return (0, 0, 0, 0)
        if not all(piece(px + dx, py + dy) for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2))):
            return rim + (255,)
        fig = inner(x, y)
        a = fig[3] / 255
        return tuple(int(fig[i] * a + back[i] * (1 - a)) for i in range(3)) + (255,)
    return pixel


def files(root):
    root = Path(root)
    out = {}
    folder = root / "res" / "items" / "pet"
    for row in species(root):
        look = Look(row)
        for figure in FIGURES:
            out[folder / ("%s_%d.png" % (row["img_name"], figure))] = png(
                FIGURE_SIZE, FIGURE_SIZE, creature(look, figure, FIGURE_SIZE))
        out[folder / (row["img_name"] + "_0_0.png")] = png(PORTRAIT_SIZE, PORTRAIT_SIZE, portrait(look))
        out[root / "res" / "items" / "segment" / (row["img_name"] + ".png")] = png(
            FIGURE_SIZE, FIGURE_SIZE, fragment(look))
    return out


def main(args):
    """petpictures.py [--check] [ROOT]"""
    return write_files(files, args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
