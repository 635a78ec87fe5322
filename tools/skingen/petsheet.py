#!/usr/bin/env python3
"""Writes a contact sheet of the species (OUT, default build/pet-sheet.png) from the committed
pictures: one cell a species, grouped by body plan, each its four figures, its portrait and its
egg, three cells a row.

    petsheet.py [OUT]
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bodyplans import PLANS, looks  # noqa: E402
from canvas import Canvas  # noqa: E402
from itempictures import species  # noqa: E402
from pngfile import read_png  # noqa: E402

COLUMNS = 3
CELL_W, CELL_H = 4 * 64 + 96 + 64 + 16, 100


def paste(sheet, path, x, y):
    w, h, rows = read_png(path.read_bytes())
    picture = Canvas(w, h)
    for j, line in enumerate(rows):
        for i, (r, g, b, a) in enumerate(line):
            picture.px[(j * w + i) * 4:(j * w + i) * 4 + 4] = bytes((r, g, b, a))
    sheet.blit(picture, x, y)


def main(args):
    root = Path(__file__).resolve().parents[2]
    out = Path(args[0]) if args else root / "build" / "pet-sheet.png"
    pets = root / "res" / "items" / "pet"
    order = sorted(looks(species(root)).items(), key=lambda kv: (PLANS.index(kv[1].plan), kv[0]))
    rows = (len(order) + COLUMNS - 1) // COLUMNS
    sheet = Canvas(COLUMNS * CELL_W, rows * CELL_H)
    sheet.rect(0, 0, sheet.w, sheet.h, (236, 234, 224, 255))
    for n, (name, look) in enumerate(order):
        x, y = (n % COLUMNS) * CELL_W + 4, (n // COLUMNS) * CELL_H + 2
        # A band of the plan's own shade under each cell.
        sheet.rect(x - 4, y - 2, CELL_W - 4, CELL_H - 2, (236 - 12 * (PLANS.index(look.plan) % 2),) * 3 + (255,))
        for f in range(1, 5):
            paste(sheet, pets / ("%s_%d.png" % (name, f)), x + (f - 1) * 64, y + 32)
        paste(sheet, pets / (name + "_0_0.png"), x + 256, y)
        paste(sheet, pets / (name + "_0.png"), x + 356, y + 32)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(sheet.png())
    print("wrote", out)


if __name__ == "__main__":
    main(sys.argv[1:])
