#!/usr/bin/env python3
"""Writes the pet pictures of the panels: for every species of the sample and of the development
accounts' configurations, its figure pictures
(res/items/pet/"<img_name>_<figure>.png", figures 1 to 4, PetVo::nowPicUrl and getPicUrlByCls) and
its full-length portrait ("<img_name>_0_0.png", PetVo::fullLengthPortraitPicUrl), and a fragment of
it (res/items/segment/"<img_name>.png", the icon of its fragments' SegmentVo). Each species is drawn
from its body plan with its own features (bodyplans.py); the four figures are the same creature
growing. With --check it exits 1 when a committed picture differs, when two species' pictures
are too alike to tell apart without colour (distinct.py), or when a species' island figure
(tools/skelgen) has another body plan.
"""

import math
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bodyplans import darker, draw_creature, lighter, looks  # noqa: E402
from canvas import Canvas  # noqa: E402
from controlskins import write_files  # noqa: E402
from distinct import report  # noqa: E402
from itempictures import species  # noqa: E402

FIGURE_SIZE = 64
PORTRAIT_SIZE = 96
FIGURES = (1, 2, 3, 4)


def figure_png(look, figure, mono=False):
    c = Canvas(FIGURE_SIZE, FIGURE_SIZE)
    draw_creature(c, look, figure, FIGURE_SIZE, mono=mono)
    return c.png()


def portrait_png(look):
    """The full-length portrait: the grown figure on a disc of its first element."""
    c = Canvas(PORTRAIT_SIZE, PORTRAIT_SIZE)
    h = PORTRAIT_SIZE / 2
    c.ellipse(h, h, h - 1, h - 1, darker(look.body, 0.55) + (255,))
    c.ellipse(h, h, h - 3, h - 3, lighter(look.body, 0.75) + (255,))
    draw_creature(c, look, 4, PORTRAIT_SIZE)
    return c.png()


def _piece(px, py):
    body = 10 < px < 54 and 10 < py < 54
    knobs = math.hypot(px - 32, py - 8) < 7 or math.hypot(px - 56, py - 32) < 7
    notch = math.hypot(px - 8, py - 32) < 6 or math.hypot(px - 32, py - 56) < 6
    return (body or knobs) and not (notch and body)


def fragment_png(look):
    """A fragment of the species (SegmentVo::picUrl): its grown figure on a puzzle piece."""
    c = Canvas(FIGURE_SIZE, FIGURE_SIZE)
    c.rect(0, 0, FIGURE_SIZE, FIGURE_SIZE, lighter(look.body, 0.7) + (255,))
    draw_creature(c, look, 3, FIGURE_SIZE, pips=False)
    rim = darker(look.body, 0.6) + (255,)
    for y in range(FIGURE_SIZE):
        for x in range(FIGURE_SIZE):
            px, py, i = x + 0.5, y + 0.5, (y * FIGURE_SIZE + x) * 4
            if not _piece(px, py):
                c.px[i:i + 4] = b"\0\0\0\0"
            elif not all(_piece(px + dx, py + dy) for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2))):
                c.px[i:i + 4] = bytes(rim)
    return c.png()


def pictures(root):
    """{path: bytes} and, for the check, each species' grown figure (the portrait's) and each
    figure drawn without colours."""
    root = Path(root)
    out, portraits, figures = {}, {}, {f: {} for f in FIGURES}
    folder = root / "res" / "items" / "pet"
    for name, look in sorted(looks(species(root)).items()):
        for figure in FIGURES:
            out[folder / ("%s_%d.png" % (name, figure))] = figure_png(look, figure)
            figures[figure][(name, look.plan)] = figure_png(look, figure, mono=True)
        out[folder / (name + "_0_0.png")] = portrait_png(look)
        portraits[(name, look.plan)] = figure_png(look, 4, mono=True)
        out[root / "res" / "items" / "segment" / (name + ".png")] = fragment_png(look)
    return out, portraits, figures


def files(root):
    return pictures(root)[0]


def island_plans_differ(root, pets):
    """The species whose island and battle figure (tools/skelgen's list) has another plan than its
    pictures here; gives their number."""
    source = (Path(root) / "tools/skelgen/SampleSkeletons.cpp").read_text(encoding="utf-8")
    listed = dict(re.findall(r'\{"(\d+_zumbra_\w+)", Plan::(\w+)\}', source))
    bad = 0
    for name, look in sorted(pets.items()):
        if listed.get(name, "").lower() != look.plan:
            print("%s: a %s here, %s on the island" % (name, look.plan, listed.get(name, "missing")))
            bad += 1
    return bad


def main(args):
    """petpictures.py [--check] [ROOT]"""
    if "--check" not in args:
        return write_files(files, args)
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    out, portraits, figures = pictures(root)
    stale = write_files(lambda _: out, args)
    alike = report("portraits", portraits)
    # Every figure's plan shows in its shape; the grown ones (3 and 4) carry every feature.
    for figure, pics in figures.items():
        alike += report("figure %d" % figure, pics, prints=figure >= 3)
    return 1 if stale or alike or island_plans_differ(root, looks(species(root))) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
