"""Tells whether pictures can be told apart without their colours.

Two measures over a 32 x 32 grid of cells laid on the picture:
- the line print: the cells that hold a line (greyscale over white under LINE) and, apart, those
  that hold a mark (under MARK);
- the silhouette: the cells the picture covers (alpha over half).
The distance of two prints is 1 - the share of their cells they have in common (Jaccard).

The pictures compared are drawn without their colours (black lines, white shapes, grey marks), so
that a species drawn again in other colours measures 0 and fails. HASH_APART and
SILHOUETTE_APART are the thresholds: one feature changed (an ear's shape, a tail, a row of marks)
moves more than 4 in 100 of the cells of a grown figure (measured over the sample's species: the
closest two of one plan are 0.044 apart), so 0.03 leaves a margin for drawing noise while a
recolour or a copy fails; two body plans cover clearly different cells (the closest, a bird and an
insect, share under two thirds of theirs: 0.33 and more), so under 0.25 they are one shape.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngfile import read_png  # noqa: E402

GRID = 32
LINE = 110
MARK = 220
HASH_APART = 0.03
SILHOUETTE_APART = 0.25


class Print:
    """The measures of one picture: its edge cells and its covered cells on a GRID x GRID grid."""

    def __init__(self, data):
        w, h, rows = read_png(data)
        grey = []
        for row in rows:
            grey.append([(0.299 * r + 0.587 * g + 0.114 * b) * a / 255 + 255 * (1 - a / 255) for r, g, b, a in row])
        self.edges, self.cells = set(), set()
        cover = {}
        for y in range(h):
            for x in range(w):
                cell = (x * GRID // w, y * GRID // h)
                if grey[y][x] < LINE:
                    self.edges.add(cell + (0,))
                elif grey[y][x] < MARK:
                    self.edges.add(cell + (1,))
                cover[cell] = cover.get(cell, 0) + rows[y][x][3] / 255
        per = (w / GRID) * (h / GRID)
        self.cells = {c for c, t in cover.items() if t > per / 2}

    @staticmethod
    def _apart(a, b):
        union = a | b
        return 1 - len(a & b) / len(union) if union else 0.0

    def hash_distance(self, other):
        return self._apart(self.edges, other.edges)

    def silhouette_distance(self, other):
        return self._apart(self.cells, other.cells)


def alike(pictures, prints=True, silhouettes=True):
    """The pairs of pictures too alike: pictures is {(name, plan): png bytes}; every two must differ
    by HASH_APART in their prints, and two of different plans (plan not None) by SILHOUETTE_APART
    in shape. Gives [(name, name, why)]."""
    measured = [(key, Print(data)) for key, data in sorted(pictures.items())]
    out = []
    for i, ((na, pa), a) in enumerate(measured):
        for (nb, pb), b in measured[i + 1:]:
            d = a.hash_distance(b)
            if prints and d < HASH_APART:
                out.append((na, nb, "line prints %.3f apart < %.2f" % (d, HASH_APART)))
            elif silhouettes and pa and pb and pa != pb:
                s = a.silhouette_distance(b)
                if s < SILHOUETTE_APART:
                    out.append((na, nb, "silhouettes of a %s and a %s %.3f < %.2f" % (pa, pb, s, SILHOUETTE_APART)))
    return out


def report(title, pictures, prints=True, silhouettes=True):
    """Prints the pairs too alike; gives their number."""
    pairs = alike(pictures, prints, silhouettes)
    for a, b, why in pairs:
        print("%s: %s and %s look alike (%s)" % (title, a, b, why))
    return len(pairs)


# Ticks under one shape move under 3 in 100 of the covered cells (0.014 to 0.027 for one to three
# ticks under a gem), a flask or gem a size bigger at least 9 in 100 (the closest: the eighth and
# ninth common elixirs, 0.09): 0.06 lies between.
GRADE_APART = 0.06


def series_alike(title, pictures, series):
    """Prints and counts the catalog pictures too alike: pictures is {name: png bytes}; no two may
    have the same pixels, and within each list of series (one kind of item, grade by grade) every
    two grades must cover cells GRADE_APART apart: a grade is told by its shape or size, not only
    by a tick mark."""
    bad = 0
    seen = {}
    for name, data in sorted(pictures.items()):
        pixels = read_png(data)
        if repr(pixels) in seen:
            print("%s: %s and %s are one picture" % (title, seen[repr(pixels)], name))
            bad += 1
        seen.setdefault(repr(pixels), name)
    for grades in series:
        measured = [(n, Print(pictures[n])) for n in grades if n in pictures]
        for i, (na, a) in enumerate(measured):
            for nb, b in measured[i + 1:]:
                d = a.silhouette_distance(b)
                if d < GRADE_APART:
                    print("%s: the grades %s and %s have one shape (%.3f < %.2f)" % (title, na, nb, d, GRADE_APART))
                    bad += 1
    return bad
