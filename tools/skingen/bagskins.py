#!/usr/bin/env python3
"""Writes the pictures of the bag panel into res/skins/bag/ and lists them in
res/skins/manifest.json: the plain cell frame, the pet cell frames of the eight pet categories
(one tint each), the tab button (normal, pressed and selected frames stacked) and the combine
mark of a fragment that makes a pet. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import rounded, write_fixture, write_pictures  # noqa: E402

CELL = 84
TAB_W, TAB_H = 64, 52

# The pet categories' frame tints, category 1 first.
TINTS = [(150, 150, 150), (90, 170, 90), (70, 130, 210), (160, 90, 200), (230, 150, 40), (220, 70, 60),
         (60, 190, 190), (240, 210, 60)]


def tab(width, height):
    """Three frames stacked: normal, pressed, selected (a lighter face with a gold rim)."""
    faces = [(170, 110, 50, 255), (190, 130, 60, 255), (250, 215, 140, 255)]
    rims = [(110, 60, 20, 255), (110, 60, 20, 255), (200, 140, 30, 255)]

    def pixel(x, y):
        frame, y = divmod(y, height)
        return rounded(width, height, 10, faces[frame], rims[frame], 2)(x, y)
    return pixel


def compound(size):
    """A green disc with a white plus: enough pieces for one pet."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        d = math.hypot(px, py)
        if d > size / 2 - 0.5:
            return (0, 0, 0, 0)
        if (abs(px) < size * 0.1 and abs(py) < size * 0.3) or (abs(py) < size * 0.1 and abs(px) < size * 0.3):
            return (255, 255, 255, 255)
        return (30, 120, 40, 255) if d > size / 2 - 2 else (70, 180, 70, 255)
    return pixel


PICTURES = {
    "png.common.img_dikuang105": ("cell.png", CELL, CELL,
                                  rounded(CELL, CELL, 10, (255, 244, 220, 255), (150, 100, 50, 255), 2)),
    "png.bag.tab": ("tab.png", TAB_W, TAB_H * 3, tab(TAB_W, TAB_H)),
    "png.bag.compound": ("compound.png", 24, 24, compound(24)),
}
for i, tint in enumerate(TINTS, start=1):
    PICTURES["png.common2.pet_cangku_60" + str(i)] = (
        "pet_%d.png" % i, CELL, CELL,
        rounded(CELL, CELL, 10, (255, 250, 235, 255), tint + (255,), 4))


# The fragments of the account "bagger": id, the species they make, how many make one, price.
SEGMENTS = [("200001", "3001", 10, "150"), ("200002", "3019", 20, "300")]


def bagger_config(root):
    """The sample with the fragment table ("segment") the bagger's warehouse needs, each fragment's
    icon its species' picture name, drawn by petpictures.py; its time-limited stone marked."""
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    pets = tables["dragonitems"]
    segments = {"name": "segment"}
    for sid, pid, rebirth, price in SEGMENTS:
        pet = pets[pid]
        segments[sid] = {"id": sid, "name": pet["name"] + "碎片", "dragonid": pid, "rebirthcount": str(rebirth),
                         "icon": pet["img_name"], "tag": "", "sell_price": price,
                         "description": "集齐%d个可合成一只%s。" % (rebirth, pet["name"])}
    tables["segment"] = segments
    # The bag's time-limited stone (6405@bagger.json): marked so, a refresh replaces it instead of
    # adding it again.
    stones = dict(tables["stone"])
    stones["4003"] = dict(stones["4003"], timeType="2", timeLiness="604800")
    tables["stone"] = stones
    return packed_reply(tables, "1.0.0.1-bagger")


def main(args):
    """bagskins.py [--check] [--fixtures] [ROOT]: writes the pictures, or with --check exits 1 when a
    committed picture or manifest entry differs from what would be written; --fixtures also writes
    the configuration of the account "bagger" (devserver/fixtures/6002@bagger.json), which follows
    the sample, so it is rewritten, not checked."""
    return write_pictures(PICTURES, "bag", write_fixture(args, "6002@bagger.json", bagger_config))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
