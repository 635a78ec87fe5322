#!/usr/bin/env python3
"""Draws the alchemist titles (res/skins/elixir/, "png.common2.fanyaochenghu0" to "8") and the
flower platforms' materials (res/items/stone/680NN_material.png), each its own shape
and colour; with --check gives 1 when a committed picture differs. With --fixtures it also writes the configuration of the account "alchemist"
(devserver/fixtures/6002@alchemist.json): the cultivator's configuration with the alchemist levels
1-9, the formulas of the four families and one of type 5, the repair prices in gold, diamonds and
yuanbao, the flower-platform materials' stone rows and the furnace and platform globals.
Pure data, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import png, write_files, write_fixture, write_pictures  # noqa: E402
from cultivateskins import cultivator_config  # noqa: E402

TITLES = ["见习炼丹师", "初级炼丹师", "中级炼丹师", "高级炼丹师", "特级炼丹师", "炼丹大师", "炼丹宗师", "丹道圣手",
          "丹神"]
# The flower platforms' materials: (id, name, shape, colour).
MATERIALS = [("68001", "百花露", "drop", (240, 120, 170)), ("68002", "灵芝草", "mushroom", (170, 70, 40)),
             ("68003", "紫灵花", "flower", (150, 80, 210)), ("68004", "火莲子", "seed", (230, 60, 30)),
             ("68005", "冰晶草", "crystal", (90, 200, 240)), ("68006", "星辰砂", "sand", (240, 200, 60))]


def material(shape, colour):
    """64 by 64: a dew drop, a mushroom, a five-petal flower, a seed, a crystal or a heap of sand
    with sparkles, outlined dark."""
    def inside(u, v):
        r = math.hypot(u, v)
        if shape == "drop":
            return math.hypot(u, v - 8) < 16 or (v < 8 and abs(u) < (v + 22) * 0.55 and v > -22)
        if shape == "mushroom":
            return (v < 0 and math.hypot(u / 1.4, v) < 18) or (0 <= v < 20 and abs(u) < 6)
        if shape == "flower":
            a = math.atan2(v, u)
            return r < 9 or r < 14 + 9 * abs(math.cos(2.5 * a))
        if shape == "seed":
            return math.hypot(u / 0.8, v) < 18
        if shape == "crystal":
            return abs(u) / 14 + abs(v) / 24 < 1
        return (v > 4 and math.hypot(u / 1.8, v - 20) < 16) or (v <= 4 and (round(u) % 11 == 0 and round(v) % 9 == 0))

    def pixel(x, y):
        u, v = x + 0.5 - 32, y + 0.5 - 32
        if inside(u, v):
            shade = 0.75 + 0.25 * (1 - (v + 32) / 64)
            edge = not all(inside(u + du, v + dv) for du, dv in ((2, 0), (-2, 0), (0, 2), (0, -2)))
            if edge:
                return (60, 40, 30, 255)
            return tuple(min(255, int(c * shade)) for c in colour) + (255,)
        return (0, 0, 0, 0)
    return pixel


def alchemist_title(w, h, level):
    """A furnace-red ribbon with one gold flame per alchemist level (level + 1 for index level)."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if not (4 < py < h - 4) or px < 6 - abs(py - h / 2) * 0.3 or px > w - 6 + abs(py - h / 2) * 0.3:
            return (0, 0, 0, 0)
        for i in range(level + 1):
            cx = w / 2 + (i - level / 2) * 19
            dx, dy = (px - cx) / 6, (py - h / 2 - 3) / 9
            if dx * dx + dy * dy < 1 or (py < h / 2 - 3 and abs(px - cx) < (py - 7) * 0.5):
                return (255, 220, 90, 255)
        edge = py < 7 or py > h - 7
        return (120, 30, 20, 255) if edge else (190, 60, 35, 255)
    return pixel


PICTURES = {"png.common2.fanyaochenghu%d" % n: ("fanyaochenghu%d.png" % n, 200, 40, alchemist_title(200, 40, n))
            for n in range(9)}


def files(root):
    return {root / "res" / "items" / "stone" / ("%s_material.png" % sid): png(64, 64, material(shape, colour))
            for sid, _, shape, colour in MATERIALS}


def compact(obj):
    return json.dumps(obj, separators=(",", ":"))


def formulas():
    """(id, name, type, attribute, material, costgold, durability, successrate, experience, level)."""
    out = [("46001", "土元气丹方", 1, "e", {"68001": 2}, {"g": 500}, 2, 9000, 100, 1),
           ("47001", "火元气丹方", 1, "f", {"68001": 2, "68004": 1}, {"g": 800}, 2, 8000, 120, 1),
           ("48001", "水元气丹方", 1, "w", {"68002": 2}, {"g": 800}, 2, 8000, 120, 2),
           ("46002", "二级土元气丹方", 1, "e", {"68001": 3, "68002": 1}, {"g": 2000}, 3, 7000, 200, 3),
           ("6701", "突破丹方", 2, "h", {"68003": 2, "68005": 1}, {"g": 5000}, 5, 6000, 300, 4),
           ("6702", "飞升丹方", 3, "h", {"68003": 3, "68006": 2}, {"c": 20}, 8, 5000, 500, 6),
           ("66001", "通用元气丹方", 4, "h", {"68001": 1, "68002": 1}, {"g": 300}, 1, 10000, 50, 2),
           ("66002", "二级通用元气丹方", 4, "h", {"68002": 2, "68006": 1}, {"c": 5}, 2, 9000, 80, 9),
           ("66009", "试炼丹方", 5, "h", {"68001": 1}, {"g": 1}, 1, 10000, 1, 9)]
    return out


def alchemist_config(root):
    tables = unpacked_tables(cultivator_config(root))
    levels = {}
    for level in range(1, 10):
        unlocked = [f[0] for f in formulas() if f[9] == level]
        levels[str(level)] = {"id": str(level), "name": TITLES[level - 1], "successrate": str(2 * (level - 1)),
                              "experience": str(100 * level * level), "unlockformula": ",".join(unlocked)}
    tables["alchemist"] = levels
    tables["danyaoformula"] = {
        f[0]: {"id": f[0], "name": f[1], "type": str(f[2]), "attribute": f[3], "material": compact(f[4]),
               "costgold": compact(f[5]), "costdurability": str(f[6]), "successrate": str(f[7]),
               "experience": str(f[8])} for f in formulas()}
    prices = [{"g": 2000}, {"g": 5000}, {"c": 10}, {"c": 20}, {"h": 5}]
    tables["danlurepair"] = {str(n): {"id": str(n), "num": compact(p)} for n, p in enumerate(prices, 1)}
    stones = dict(tables["stone"])
    template = dict(next(iter(stones.values())))
    for sid, name, _, _ in MATERIALS:
        stones[sid] = dict(template, id=sid, name=name, img_name="stone/%s_material" % sid, type="9", subtype="1",
                           level="1", data1="0")

    # Where each is got: every formula's elixir from the furnace, the first qi elixirs also from the
    # activities and the tower, the materials from the platforms and the plantation.
    for f in formulas():
        if f[0] in stones:
            stones[f[0]] = dict(stones[f[0]], getPath="丹药炼制")
    for sid in ("46001", "47001"):
        stones[sid] = dict(stones[sid], getPath="丹药炼制,桶桶有礼,蛋蛋忧伤,神血萃取")
    for sid, *_ in MATERIALS:
        stones[sid] = dict(stones[sid], getPath="银花台,金花台,玉花台,种植园")
    # No level unlocks this one's formula.
    stones["66003"] = dict(stones["66003"], getPath="丹药炼制")
    tables["stone"] = stones
    params = dict(tables["globalparam"])
    # The jade platform's ten waterings have no price: that button shows "--".
    # The smash-bucket window is open for an hour from 1766800000; the egg lottery closed before it.
    params.update({"Active_ZaMuTong_Start_TS": "1766800000", "Active_ZaMuTong_EndTS": "1766803600",
                   "LotterEGG_startTs": "1766000000", "LotterEGG_endTs": "1766100000"})
    params.update({"LianDanSuccess_GetExp": "100", "LianDanFailure_GetExp": "10",
                   "BaiHuaTai_MaxCount": compact({"s": 5, "g": 3, "y": 1}),
                   "BaiHuaTai_CostGold": compact({"s1": 1000, "s10": 9000, "g1": 5000, "g10": 45000, "j1": 20000})})
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-alchemist")


def main(args):
    """elixirskins.py [--check] [--fixtures] [ROOT]"""
    # "alchemist8" is the same player one level from the top.
    for account in ("alchemist", "alchemist8"):
        rest = write_fixture(args, "6002@%s.json" % account, alchemist_config)
    return write_pictures(PICTURES, "elixir", rest) | write_files(files, rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
