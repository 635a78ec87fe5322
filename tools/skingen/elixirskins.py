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
from controlskins import png, rounded, write_files, write_fixture, write_pictures  # noqa: E402
from cultivateskins import cultivator_config  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "buildgen"))
from buildgen import ELIXIR_ROWS, HERB_ROWS  # noqa: E402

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


def outline(w, h, colour, width):
    """A frame of `width` pixels with rounded corners, clear inside: a selection mark."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        cx, cy = min(max(px, 6), w - 6), min(max(py, 6), h - 6)
        d = math.hypot(px - cx, py - cy)
        inner = px > width and py > width and px < w - width and py < h - width
        if d > 6 or (inner and d == 0):
            return (0, 0, 0, 0)
        return colour + (255,)
    return pixel


def glow(size, colour):
    """A soft disc fading to its rim: the chosen elixir's background."""
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        if d >= 1:
            return (0, 0, 0, 0)
        return colour + (int(200 * (1 - d * d)),)
    return pixel


def currencies(frame):
    """Six 28 by 28 currency frames: 2 a gold coin with its square hole, 5 a blue diamond, the
    others grey tokens."""
    def pixel(x, y):
        k, u, v = x // 28, x % 28 + 0.5 - 14, y + 0.5 - 14
        if k == 2:
            r = math.hypot(u, v)
            if r < 12 and not (abs(u) < 3 and abs(v) < 3):
                return ((150, 100, 20) if r > 10 else (250, 200, 60)) + (255,)
        elif k == 5:
            if abs(u) / 12 + abs(v + 2) / 11 < 1 and v < 9:
                return ((40, 110, 220) if u < 0 else (110, 190, 250)) + (255,)
        elif math.hypot(u, v) < 10:
            return (170, 170, 180, 255)
        return (0, 0, 0, 0)
    return pixel


PLATFORMS = [(1, (214, 220, 232)), (2, (250, 200, 60)), (3, (90, 210, 150))]


def platform(colour):
    """A flower platform of its grade's colour: a round terrace, a pond on it and a lotus of the
    colour in bloom."""
    def pixel(x, y):
        u, v = x + 0.5 - 110, y + 0.5 - 100
        # The lotus: nine petals round a golden heart above the pond.
        pu, pv = u, v + 22
        a = math.atan2(pv, pu)
        r = math.hypot(pu, pv * 1.3)
        if pv < 12 and r < 14:
            return (255, 230, 120, 255)
        if pv < 16 and r < 30 + 12 * abs(math.cos(4.5 * a)):
            edge = r > 27 + 12 * abs(math.cos(4.5 * a))
            return tuple(int(c * (0.7 if edge else 1)) for c in colour) + (255,)
        if math.hypot(u / 1.9, (v - 26) / 0.8) < 40:
            return (60, 140, 210, 255) if math.hypot(u / 1.9, (v - 26) / 0.8) < 33 else (80, 180, 90, 255)
        if math.hypot(u / 2.0, (v - 40) / 0.8) < 50:
            return tuple(int(c * 0.8 + 30) for c in colour) + (255,)
        if math.hypot(u / 2.0, (v - 52) / 0.8) < 52:
            return tuple(int(c * 0.55) for c in colour) + (255,)
        return (0, 0, 0, 0)
    return pixel


PICTURES = {"png.common2.fanyaochenghu%d" % n: ("fanyaochenghu%d.png" % n, 200, 40, alchemist_title(200, 40, n))
            for n in range(9)}
PICTURES.update({
    "png.elixir.familysel": ("familysel.png", 130, 48, rounded(130, 48, 10, (200, 70, 40, 255), (120, 30, 20, 255), 2)),
    "png.elixir.cellsel": ("cellsel.png", 40, 44, outline(40, 44, (250, 200, 40), 3)),
    "png.elixir.itembg": ("itembg.png", 80, 80, glow(80, (255, 220, 120))),
    "png.elixir.costicon": ("costicon.png", 168, 28, currencies(0)),
})
for _n, _colour in PLATFORMS:
    PICTURES["png.elixir.platform%d" % _n] = ("platform%d.png" % _n, 220, 200, platform(_colour))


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

    # The buildings: the furnace's two levels, the flower platform, the herb garden and a blood tower.
    builds = dict(tables["builditems"])
    base = dict(builds["1022"], build_time="0", upgrades_to="-1", help="")
    for row in ELIXIR_ROWS:
        builds[row["id"]] = dict(base, **row, height=row["width"])
    furnace = {"3140": (80, 2.5, 3), "3141": (100, 5, 5)}
    for fid, (durability, bonus, repairs) in furnace.items():
        builds[fid].update(properties=compact({"durability": durability, "bonus": bonus, "XiuFuNum": repairs,
                                               "bulldozable": "0"}),
                           upgrades_to="3141" if fid == "3140" else "-1", build_time="3600")
    builds["1050"] = dict(base, **HERB_ROWS[0], height=HERB_ROWS[0]["width"], properties=compact({"unlockNum": 2}))
    builds["1061"] = dict(base, id="1061", name="神血祭坛", subcategoryId="319", img_name="1005_building_breed_1",
                          width="6", height="6", properties=compact({"bulldozable": "1"}))
    tables["builditems"] = builds
    # Catalog items of the materials (watering gives these), and the platforms' pools: materials in
    # 32, 34, 36 (36 with a pet among them), pets in 33, 35, 37.
    items = dict(tables["gameitem"])
    template = dict(items["1000"], type="9", shopFist="9", prize="{}", getType="1")
    for sid, name, _, _ in MATERIALS:
        items[sid] = dict(template, id=sid, name=name, content=compact({sid: 1}), itemImg="stone/%s_material" % sid,
                          itemdescribe="%s：炼制丹药的基础材料，浇灌百花台可得。" % name)
    tables["gameitem"] = items
    rewards = dict(tables["buildreward"])
    pools = {"32": ["68001", "68002", "68003"], "33": ["3000", "3001"],
             "34": ["68002", "68003", "68004", "68005"], "35": ["3001", "3002"],
             "36": ["68004", "68005", "68006", "3002"], "37": ["3002", "3003", "3004"]}
    names = {"32": "银花台材料", "33": "银花台神兽", "34": "金花台材料", "35": "金花台神兽", "36": "玉花台材料",
             "37": "玉花台神兽"}
    for rid, ids in pools.items():
        rewards[rid] = {"id": rid, "name": names[rid], "content": compact({i: 1 for i in ids}), "tag": ",".join(ids)}
    tables["buildreward"] = rewards
    # An elixir contest runs for years around the scripts' days.
    tables["activeCommon"] = {
        "701": {"id": "701", "name": "丹王争霸", "type": "7", "startTs": "1700000000", "endTs": "2000000000",
                "balaneceTs": "2000003600", "rewardName": "丹王"}}
    params = dict(tables["globalparam"])
    params["MedicineMatch_Type"] = "7"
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
