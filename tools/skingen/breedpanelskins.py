#!/usr/bin/env python3
"""Writes the pictures of the breeding panel's side boxes into res/skins/breedpanel/ and lists them
in res/skins/manifest.json: the lucky box (a chest), the category ribbons of the breeding
guide's kind chooser and the category badges of the breeding lists. With --fixtures it also writes the configuration of the account
"luckybreeder" (devserver/fixtures/6002@luckybreeder.json): the breeder's configuration with the
breeding rank rewards and a breeding contest window, and its
server clock (clock@luckybreeder.json); it follows
the sample, so it is rewritten, not checked. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from awakeskins import TINTS  # noqa: E402
from controlskins import disc, write_fixture, write_pictures  # noqa: E402


def chest(size):
    """A wooden chest with a gold band and lock."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if not (0.08 < u < 0.92 and 0.2 < v < 0.9):
            return (0, 0, 0, 0)
        if abs(u - 0.5) < 0.08 and 0.42 < v < 0.62:
            return (250, 215, 60, 255)
        if abs(v - 0.45) < 0.04 or abs(u - 0.5) < 0.03:
            return (220, 170, 40, 255)
        if u < 0.12 or u > 0.88 or v < 0.24 or v > 0.86:
            return (90, 50, 20, 255)
        lid = v < 0.45
        return (170, 95, 40, 255) if lid else (140, 75, 30, 255)
    return pixel


# One colour a category, light to rare.
CATEGORY_COLOURS = {
    1: (150, 150, 150), 2: (80, 170, 80), 3: (60, 130, 210), 4: (150, 80, 200),
    5: (230, 150, 40), 6: (220, 70, 60), 7: (240, 200, 40),
}


def ribbon(colour, w, h):
    """A ribbon with notched ends in the category's colour and a row of dots, one per category."""
    r, g, b = colour
    count = [k for k, c in CATEGORY_COLOURS.items() if c == colour][0]

    def pixel(x, y):
        notch = abs(y + 0.5 - h / 2) * 0.5
        if x + 0.5 < notch or w - x - 0.5 < notch:
            return (0, 0, 0, 0)
        for i in range(count):
            cx = w / 2 + (i - (count - 1) / 2) * 12
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - h / 2) ** 2 < 16:
                return (255, 255, 255, 255)
        edge = y < 2 or y >= h - 2
        return (r // 2, g // 2, b // 2, 255) if edge else (r, g, b, 255)
    return pixel


def badge(size, tint, category):
    """The category badge behind a kind in the breeding lists: a disc of the tint, a ring of one
    white dot per category step."""
    face = disc(size, tuple(int(k + (255 - k) * 0.3) for k in tint) + (255,), tuple(k // 2 for k in tint) + (255,))
    dots = [(size / 2 + size * 0.34 * math.cos(-math.pi / 2 + 2 * math.pi * i / category),
             size / 2 + size * 0.34 * math.sin(-math.pi / 2 + 2 * math.pi * i / category)) for i in range(category)]

    def pixel(x, y):
        if any(math.hypot(x + 0.5 - dx, y + 0.5 - dy) < size * 0.06 for dx, dy in dots):
            return (255, 255, 255, 255)
        return face(x, y)
    return pixel


PICTURES = {"png.breed.chest": ("chest.png", 36, 36, chest(36))}
for _c, _tint in enumerate(TINTS, start=1):
    PICTURES["png.common2.pet_peiyu" + str(_c)] = ("pet_peiyu%d.png" % _c, 40, 40, badge(40, _tint, _c))
for _c, _colour in CATEGORY_COLOURS.items():
    PICTURES["png.common3.img_cate" + str(_c)] = ("img_cate%d.png" % _c, 120, 28, ribbon(_colour, 120, 28))


def lucky_config(root):
    """The breeder's configuration with the tables of the rank rewards and the contest."""
    from breedskins import breeder_config, packed_reply, unpacked_tables
    tables = unpacked_tables(breeder_config(root))
    days = {"weekend%d" % d: "培育礼包|45101|%d" % d for d in range(1, 8)}
    tables["breedRankReward"] = {
        "1": dict({"id": "1", "rank": "0"}, weekend="", **{k: "" for k in days}),
        "2": dict({"id": "2", "rank": "1"}, weekend="周冠军礼包|45101|20", **days),
        "3": dict({"id": "3", "rank": "2|3"}, weekend="周亚军礼包|45101|10", **days),
        "10": dict({"id": "10", "rank": "4|10"}, weekend="周参与礼包|45101|5", **days),
    }
    stones = dict(tables["stone"])
    stones["45101"] = {"id": "45101", "name": "培育石", "type": "9", "subtype": "1", "level": "1", "percent": "100",
                       "img_name": "stone/45101", "version": "0.0.0.1", "data1": "0", "data2": "0", "data3": "0",
                       "tag": "0"}
    tables["stone"] = stones
    tables["activeCommon"] = {
        "901": {"id": "901", "name": "培育大赛", "type": "7", "startTs": 1766000000, "endTs": 1999999999,
                "balaneceTs": "", "rewardName": ""},
    }
    params = dict(tables["globalparam"])
    # The breeder's levels and the lucky box come with every configuration (configgen/devparams.py).
    params["BreedMatch_Type"] = "7"
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-luckybreeder")


# The daily rank rewards differ by weekday: the account's server clock stays on a Tuesday noon
# (UTC+8) inside the contest, so its screens read the same on any day.
LUCKY_CLOCK = 1798516800


def lucky_clock(root):
    return (json.dumps({"ts": LUCKY_CLOCK}) + "\n").encode()


def main(args):
    """breedpanelskins.py [--check] [--fixtures] [ROOT]"""
    write_fixture(args, "clock@luckybreeder.json", lucky_clock)
    return write_pictures(PICTURES, "breedpanel", write_fixture(args, "6002@luckybreeder.json", lucky_config))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
