#!/usr/bin/env python3
"""digitstrips.py [ROOT]: exits 1 when two digits of a number-clip font (a skin some layout's
NumberClip draws) are too alike to be told apart: every two of the frames "0" to "9" must differ
in at least a fifth of the pixels either of them inks. A "120" that reads "128" is the fault."""

import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngfile import read_png  # noqa: E402

LEAST_SHARE = 0.2
CLIP = re.compile(r"<NumberClip\b[^>]*>")
ATTRIBUTE = re.compile(r'(\w+)="([^"]*)"')


def fonts(root):
    """{skin: frames across} of every NumberClip in the layouts (frames across default to 10)."""
    found = {}
    for layout in sorted((root / "res" / "layouts").rglob("*.xml")):
        for tag in CLIP.findall(layout.read_text(encoding="utf-8")):
            attributes = dict(ATTRIBUTE.findall(tag))
            if "skin" in attributes:
                found.setdefault(attributes["skin"], set()).add(int(attributes.get("clipX", "10")))
    return found


def share_differing(a, b):
    """The part of the pixels inked in a or b whose colours differ between them."""
    inked = differing = 0
    for row_a, row_b in zip(a, b):
        for pa, pb in zip(row_a, row_b):
            if pa[3] or pb[3]:
                inked += 1
                differing += pa != pb
    return differing / inked if inked else 0.0


def alike_digits(rows, width, across):
    """The pairs of digits of a strip of `across` frames that differ in less than the least share."""
    cell = width // across
    frames = [[row[d * cell:(d + 1) * cell] for row in rows] for d in range(10)]
    return [(i, j, share) for i in range(10) for j in range(i + 1, 10)
            if (share := share_differing(frames[i], frames[j])) < LEAST_SHARE]


def main(args):
    root = Path(args[0] if args else Path(__file__).resolve().parents[2])
    bitmaps = json.loads((root / "res" / "skins" / "manifest.json").read_text())["bitmaps"]
    found = fonts(root)
    bad = 0 if found else 1
    if not found:
        print("no NumberClip font in the layouts")
    for skin, acrosses in sorted(found.items()):
        if skin not in bitmaps:
            print("%s: not in the manifest" % skin)
            bad += 1
            continue
        width, _, rows = read_png((root / "res" / "skins" / bitmaps[skin]).read_bytes())
        for across in sorted(acrosses):
            if across < 10 or width % across:
                print("%s: %d frames across a strip %d wide hold no ten digits" % (skin, across, width))
                bad += 1
                continue
            for i, j, share in alike_digits(rows, width, across):
                print("%s: %d and %d differ in %.0f%% of their inked pixels" % (skin, i, j, share * 100))
                bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
