#!/usr/bin/env python3
"""Writes the pictures of territory expansion and the planting contest into res/skins/expand/ and
lists them in res/skins/manifest.json: the guardian's stage, the victory and defeat banners of
the results panel and the crown of the planting kings. Pure drawing, no randomness.

With --fixtures it also writes the development server's configuration for the account "expander"
(devserver/fixtures/6002@expander.json): the battle account's configuration (the sample with
battle tables) with the islands' parcels ("mapshandow"), a guardian for every parcel ("mapExpansion"), the guardians' reward packs,
the planting contest's reward rows ("plantingRank") and windows ("activeCommon") and the contest's
global parameters. It follows the sample, so it is written again, not checked.

expandskins.py [--check] [--fixtures] [ROOT]"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "fightgen"))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import rounded, write_fixture, write_pictures  # noqa: E402


def stage(size):
    """A pale sky-to-grass plate for the guardian to stand on."""
    base = rounded(size, size, 12, (200, 230, 240, 255), (90, 130, 150, 255), 2)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] == (90, 130, 150):
            return c
        t = y / size
        if t > 0.7:
            return (120, 190, 90, 255)
        return (int(200 + 40 * t), int(230 + 10 * t), 245, 255)
    return pixel


def banner(width, height, fill, rim, rays):
    """A rounded banner with soft rays from its middle."""
    base = rounded(width, height, 24, fill + (255,), rim + (255,), 4)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] == rim:
            return c
        angle = math.atan2(y + 0.5 - height / 2, x + 0.5 - width / 2)
        if rays and int((angle + math.pi) / (math.pi / 12)) % 2 == 0:
            return tuple(min(255, v + 28) for v in c[:3]) + (255,)
        return c
    return pixel


def crown(size):
    """A gold crown with three points and a red jewel."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if 0.62 < py < 0.86 and 0.12 < px < 0.88:
            return (200, 140, 20, 255) if py > 0.8 or px < 0.16 or px > 0.84 else (245, 195, 50, 255)
        for cx in (0.2, 0.5, 0.8):
            if 0.2 < py <= 0.62 and abs(px - cx) < (py - 0.2) * 0.45:
                return (245, 195, 50, 255)
        if math.hypot(px - 0.5, py - 0.72) < 0.07:
            return (210, 40, 40, 255)
        return (0, 0, 0, 0)
    return pixel


PICTURES = {
    "png.expand.stage": ("stage.png", 48, 48, stage(48)),
    "png.expand.win": ("win.png", 300, 130, banner(300, 130, (235, 170, 40), (140, 80, 10), True)),
    "png.expand.lose": ("lose.png", 300, 130, banner(300, 130, (110, 115, 135), (50, 52, 64), False)),
    "png.expand.crown": ("crown.png", 40, 40, crown(40)),
}

# Guardians: (pet kind, restraint letters) by parcel number; parcel 7's guardian has no counter.
GUARDIANS = {2: ("3001", "w"), 3: ("3002", "p"), 4: ("3003", "f,m"), 5: ("3004", "f"), 6: ("3005", "f,w"),
             7: ("3006", ""), 8: ("3007", "f"), 9: ("3008", "e,p"), 10: ("3011", "w,m"), 1: ("3000", "p")}


# The parcels of the four islands, which the sample does not carry: one land mass each (see
# configgen's make_grid), ten parcels on a 4 x 3 layout of 7 x 10 cells around the first, which
# stands in the middle; "around" names the parcels that share a side. Island 1 lies on the mass of
# the buildings of the sample accounts.
ISLAND_ORIGINS = [(15, 60), (9, 20), (43, 9), (58, 48)]
PARCEL_SLOTS = [(1, 1), (2, 1), (1, 0), (2, 0), (0, 1), (3, 1), (1, 2), (2, 2), (0, 0), (3, 2)]


def parcels():
    out = {}
    for island, (x0, y0) in enumerate(ISLAND_ORIGINS, start=1):
        for n, (col, row) in enumerate(PARCEL_SLOTS, start=1):
            around = [m for m, (c, r) in enumerate(PARCEL_SLOTS, start=1)
                      if abs(c - col) + abs(r - row) == 1]
            key = (island - 1) * 10 + n
            out[str(key)] = {"id": str(n), "xbegin": str(x0 + 7 * col), "ybegin": str(y0 + 10 * row),
                             "width": "7", "height": "10", "open": "0", "mapid": "1",
                             "islandId": str(island), "around": ",".join(str(m) for m in around)}
    return out


def expander_tables(root):
    import fightgen  # noqa: E402
    tables = unpacked_tables(fightgen.battle_config(root))
    items = dict(tables["gameitem"])
    guardians = {"name": "mapExpansion"}
    for island in range(1, 5):
        pack = str(9600 + island)
        row = dict(items["8001"])
        row.update({"id": pack, "name": "第%d岛扩张奖励" % island, "itemImg": "",
                    "content": json.dumps({"3001": 1, "1200": 1}, separators=(",", ":"))})
        items[pack] = row
        for n in range(1, 11):
            pet, restraint = GUARDIANS[n]
            guardians["%d_%d" % (island, n)] = {
                "islandId": str(island), "serialNum": str(n), "petId": pet,
                "petLevel": str(5 * island + n), "unlockLevel": str(5 * (island - 1) + n),
                "bossDes": "守护第%d岛第%d块领地的神兽，击败它就能扩张领地。" % (island, n),
                "restraint": restraint, "unlockReward": pack}
    tables["gameitem"] = items
    tables["mapshandow"] = parcels()
    tables["mapExpansion"] = guardians
    tables["plantingRank"] = {
        str(i): {"id": str(i), "rank": rank, "scene": scene, "name": "种植赛奖励%d" % i}
        for i, rank, scene in [(1, "0|0", "0|0"), (2, "1|1", "3011|500"), (3, "2|2", "3008|300"),
                               (4, "3|3", "3005|200"), (5, "4|10", "0|100"), (6, "11|50", "0|50"),
                               (7, "51|100", "0|20")]}
    tables["activeCommon"] = {
        "501": {"id": "501", "name": "种植大赛", "type": "5", "startTs": "1735689600", "endTs": "1893456000",
                "balaneceTs": "1893459600", "rewardName": "种植王"},
        "502": {"id": "502", "name": "种植大赛", "type": "5", "startTs": "1893456000", "endTs": "1896134400",
                "balaneceTs": "1896138000", "rewardName": "种植王"},
        "601": {"id": "601", "name": "培育大赛", "type": "6", "startTs": "1735689600", "endTs": "1893456000",
                "balaneceTs": "1893459600", "rewardName": "培育王"},
    }
    params = dict(tables["globalparam"])
    params["PlantMatch_Type"] = "5"
    params["Planting_Help"] = ("<p>1. 比赛期间种植作物收获仙灵果，仙灵果越多积分越高。</p>"
                               "<p>2. 种植今日幸运作物，收获的仙灵果翻倍。</p>"
                               "<p>3. 比赛结束后按名次发放奖励，前三名获得稀有神兽。</p>")
    tables["globalparam"] = params
    return tables


def expander_config(root):
    tables = expander_tables(root)
    return packed_reply(tables, "1.0.0.1-expander")


def main(args):
    return write_pictures(PICTURES, "expand", write_fixture(args, "6002@expander.json", expander_config))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
