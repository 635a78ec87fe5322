#!/usr/bin/env python3
"""With --fixtures writes the configuration of the account "alchemist"
(devserver/fixtures/6002@alchemist.json): the cultivator's configuration with the alchemist levels
1-9, the formulas of the four families and one of type 5, the repair prices in gold, diamonds and
yuanbao, the flower-platform materials' stone rows and the furnace and platform globals.
Pure data, no randomness."""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import write_fixture  # noqa: E402
from cultivateskins import cultivator_config  # noqa: E402

TITLES = ["见习炼丹师", "初级炼丹师", "中级炼丹师", "高级炼丹师", "特级炼丹师", "炼丹大师", "炼丹宗师", "丹道圣手",
          "丹神"]
# The flower platforms' materials: (id, name).
MATERIALS = [("68001", "百花露"), ("68002", "灵芝草"), ("68003", "紫灵花"), ("68004", "火莲子"), ("68005", "冰晶草"),
             ("68006", "星辰砂")]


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
    for sid, name in MATERIALS:
        stones[sid] = dict(template, id=sid, name=name, img_name="stone/%s_material" % sid, type="9", subtype="1",
                           level="1", data1="0")
    tables["stone"] = stones
    params = dict(tables["globalparam"])
    # The jade platform's ten waterings have no price: that button shows "--".
    params.update({"LianDanSuccess_GetExp": "100", "LianDanFailure_GetExp": "10",
                   "BaiHuaTai_MaxCount": compact({"s": 5, "g": 3, "y": 1}),
                   "BaiHuaTai_CostGold": compact({"s1": 1000, "s10": 9000, "g1": 5000, "g10": 45000, "j1": 20000})})
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-alchemist")


def main(args):
    """elixirskins.py [--fixtures] [ROOT]"""
    # "alchemist8" is the same player one level from the top.
    for account in ("alchemist", "alchemist8"):
        write_fixture(args, "6002@%s.json" % account, alchemist_config)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
