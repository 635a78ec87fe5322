#!/usr/bin/env python3
"""Writes the built-in game-configuration sample (res/config/GameConfigObj.json).

Deterministic: a fixed seed and a PRNG of our own, so every machine writes the same bytes.
Rows whose values are fixed are written as they stand; the rest are derived from the counts,
sums, ranges and orderings the tables must keep.
Usage: configgen.py [OUTPUT]   or   configgen.py --check FILE   (exit 1 when FILE differs)
"""

import json
import sys

# ---------------------------------------------------------------------------------------------
# helpers


class Rng:
    """xorshift32: tiny, portable, and independent of Python's own random module."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s

    def below(self, n):
        return self.next() % n

    def between(self, lo, hi):
        return lo + self.below(hi - lo + 1)

    def pick(self, seq):
        return seq[self.below(len(seq))]

    def shuffle(self, seq):
        for i in range(len(seq) - 1, 0, -1):
            j = self.below(i + 1)
            seq[i], seq[j] = seq[j], seq[i]
        return seq


rng = Rng(20140930)


def J(value):
    """Compact JSON text with Chinese characters as they are."""
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def S(n):
    return str(n)


# Each text zh cut inside a clause or repeated, with its whole form: the longest run of whole
# clauses of its seed that fits, closed by a full stop (the first clause when none fits). The
# sample keeps the cut texts, whose lengths are stated facts; the development server sends the
# whole ones (devparams.py).
WHOLE = {}
CLAUSE_ENDS = "，。！？；"


def zh(seed, n):
    """A Chinese text of exactly n characters made from seed, closed by a full stop."""
    if n <= 1:
        return seed[:n]
    body = seed
    while len(body) < n - 1:
        body += seed
    text = body[: n - 1] + "。"
    for cut, whole in WHOLE.items():  # a seed made from an earlier cut text takes its whole form
        seed = seed.replace(cut, whole)
    ends = [i for i, c in enumerate(seed) if c in CLAUSE_ENDS and i] + [len(seed)]
    fits = [e for e in ends if e <= n - 1]
    whole = seed[: max(fits) if fits else min(ends)].rstrip(CLAUSE_ENDS) + "。"
    if whole != text:
        WHOLE[text] = whole
    return text


def rows_by(key, rows):
    return {r[key]: r for r in rows}


# ---------------------------------------------------------------------------------------------
# map


def make_grid():
    X = Y = 100
    g = [[2] * Y for _ in range(X)]
    masses = [  # x range, y range, cells, of them code 0, code 0 touching code 2
        ((9, 37), (20, 49), 742, 54, 21),
        ((15, 44), (60, 89), 741, 67, 26),
        ((43, 71), (9, 38), 716, 145, 56),
        ((58, 86), (48, 79), 737, 17, 7),
    ]
    for (x0, x1), (y0, y1), cells, zeros, edge0 in masses:
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        rx, ry = (x1 - x0) / 2 + 0.5, (y1 - y0) / 2 + 0.5
        box = [(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)]
        # Superellipse distance: dropping the farthest cells rounds the corners; the patch stays
        # star-shaped around its middle, hence connected.
        score = {}
        for x, y in box:
            d = abs((x - cx) / rx) ** 4 + abs((y - cy) / ry) ** 4
            score[(x, y)] = d + rng.below(1000) / 1e6
            if abs(x - cx) <= 1 or abs(y - cy) <= 1:
                score[(x, y)] = -1.0  # a cross through the middle holds the box's extent
        keep = sorted(box, key=lambda c: score[c])[:cells]
        for x, y in keep:
            g[x][y] = 1

        def touches2(c):
            x, y = c
            return any(g[x + dx][y + dy] == 2 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))

        edge = [c for c in keep if touches2(c)]
        inner = [c for c in keep if not touches2(c)]
        rng.shuffle(edge)
        rng.shuffle(inner)
        for x, y in edge[:edge0] + inner[: zeros - edge0]:
            g[x][y] = 0

    # 44 small pieces, 62 cells: sizes 8, 4, 3, six of 2 and 35 single cells; six singles are 0.
    sizes = [8, 4, 3] + [2] * 6 + [1] * 35
    # The outermost land cells, so that the code-1 bounds are exactly x 3..96 and y 7..95.
    anchors = [(3, 55), (96, 30), (28, 7), (52, 95)]

    def clear(cells):
        for x, y in cells:
            if not (3 <= x <= 96 and 7 <= y <= 95):
                return False
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if g[x + dx][y + dy] != 2:
                        return False
        return True

    placed = []
    single_index = 0
    for i, size in enumerate(sizes):
        while True:
            if size == 1 and single_index < len(anchors):
                x, y = anchors[single_index]
            else:
                x, y = rng.between(3, 96), rng.between(7, 95)
            horizontal = rng.below(2) == 0
            cells = [(x + k, y) if horizontal else (x, y + k) for k in range(size)]
            if size == 1 and single_index < len(anchors):
                assert clear(cells)
                break
            if clear(cells):
                break
        if size == 1:
            single_index += 1
        for x, y in cells:
            g[x][y] = 1
        placed.append(cells)
    zero_pieces = 0
    for cells in placed[len(sizes) - 35 + len(anchors):]:
        x, y = cells[0]
        if zero_pieces < 6 and 9 <= x <= 86 and 9 <= y <= 89:
            g[x][y] = 0
            zero_pieces += 1
    assert zero_pieces == 6
    return g


def table_map():
    grid = make_grid()
    return {
        "1": {
            "mapid": "1",
            "tileWidth": "64",
            "tileHeight": "32",
            "xRow": "100",
            "yRow": "100",
            "bgid": "001_island_01",
            "bgx": "640",
            "bgy": "128",
            "gridArr": J(grid),
            "price": J({"g": 0}),
            "version": J(["1.1", "1.1", "1.1", "1.1"]),
            "positions": "[]",
        }
    }


# ---------------------------------------------------------------------------------------------
# buildings

BUILD_ORDER = (
    list(range(1001, 1029))
    + list(range(1041, 1046))
    + [1100, 1101, 1102, 1046, 1047, 1048, 1029, 1031, 1030, 1032]
    + list(range(1103, 1109))
    + [1200, 1201, 1202, 1203, 1033, 1300, 1036, 1034, 1035]
)

HABITATS = [  # level-1 id, level-2 id, element, subcategory, names
    (1010, 1011, "e", "201", "土系领域", "大型土系领域"),
    (1012, 1013, "f", "202", "火系领域", "大型火系领域"),
    (1014, 1015, "w", "203", "水系领域", "大型水系领域"),
    (1016, 1017, "p", "204", "木系领域", "大型木系领域"),
    (1018, 1019, "m", "205", "金系领域", "大型金系领域"),
    (1029, 1030, "d", "206", "黑暗领域", "大型黑暗系领域"),
    (1031, 1032, "l", "207", "光明领域", "大型光明系领域"),
    (1033, 1034, "le", "208", "传说系领域", "大型传说系领域"),
    (1035, 1036, "q", "209", "灵系领域", "大型灵系领域"),
]
# gold price, level-2 price, build times, minimum levels, exp, max gold (level 1, level 2)
HABITAT_VALUES = {
    1010: (100, 50000, 10, 600, 1, 5, 100, 5000, 500, 5000),
    1012: (150, 60000, 10, 1200, 2, 6, 150, 6000, 800, 8000),
    1014: (500, 80000, 60, 1800, 3, 7, 500, 8000, 1000, 10000),
    1016: (1500, 100000, 300, 3600, 4, 9, 1500, 10000, 1500, 15000),
    1018: (20000, 200000, 1800, 7200, 6, 11, 20000, 20000, 3000, 30000),
    1029: (50000, 500000, 0, 14400, 8, 14, 50000, 50000, 5000, 50000),
    1031: (100000, 800000, 3600, 21600, 10, 16, 100000, 80000, 10000, 100000),
    1033: (5000000, 8000000, 28800, 86400, 15, 25, 500000, 800000, 200000, 500000),
    1035: (5000000, 8000000, 28800, 86400, 15, 25, 500000, 800000, 200000, 500000),
}

BUILD_NAMES = {
    1001: "初级孵化场", 1002: "中级孵化场", 1003: "高级孵化场", 1004: "终级孵化场",
    1005: "培育场", 1006: "神奇培育场", 1007: "小型农场", 1008: "中型农场", 1009: "大型农场",
    1020: "一级祭坛", 1021: "二级祭坛", 1300: "三级祭坛", 1022: "集市", 1023: "酒馆",
    1024: "游乐园", 1025: "地灵岛", 1026: "水离岛", 1027: "火焰岛", 1028: "冰凌岛",
    1041: "碎石", 1042: "灌木丛", 1043: "蘑菇", 1044: "枯木", 1045: "大树", 1046: "晶石堆",
    1047: "岩石", 1048: "巨石", 1100: "花丛", 1101: "菱花", 1102: "竹子木", 1103: "正义旗帜",
    1104: "红木草", 1105: "精致草丛", 1106: "路标", 1107: "黑暗雕像", 1108: "光明雕像",
    1200: "1级聚宝盆", 1201: "2级聚宝盆", 1202: "3级聚宝盆", 1203: "4级聚宝盆",
}
for _h in HABITATS:
    BUILD_NAMES[_h[0]] = _h[4]
    BUILD_NAMES[_h[1]] = _h[5]

# decorations: gold price, minimum level, giftLevel
DECOS = {
    1100: (200, 1, 1), 1101: (500, 2, 1), 1102: (1000, 3, 3), 1103: (5000, 5, 5),
    1104: (2000, 4, 2), 1105: (2000, 6, 6), 1106: (10000, 8, 8), 1107: (100000, 12, 12),
    1108: (500000, 18, 18),
}
# obstacles: clearing gold (= exp), clearing time
OBSTACLES = {
    1041: (500, 600), 1042: (1000, 30), 1043: (2000, 1800), 1044: (5000, 3600),
    1045: (10000, 14400), 1046: (20000, 28800), 1047: (50000, 57600), 1048: (100000, 115200),
}


def build_help(bid, name):
    return zh(name + "是神兽岛屿上的重要建筑，能帮助你更好地经营岛屿", 12 + (bid * 7) % 30)


def table_builditems():
    rows = {}

    def row(bid, **f):
        base = {
            "id": S(bid), "name": BUILD_NAMES[bid], "build_time": "0", "groupType": "BUILDING",
            "categoryId": "3", "subcategoryId": "301", "type": "b", "elemType": "-", "exp": "0",
            "cost": J({"g": "100"}), "sellPrice": J({"g": "50"}), "minLevel": "1",
            "displayOrder": "1", "boost_modifier": J({"p": "0"}), "giftLevel": "1", "giftable": "0",
            "building_limit_same_id": "-1", "in_store": "1", "width": "1", "height": "1",
            "new_item": "0", "img_name": "", "activation": "0", "upgrades_to": "-1",
            "collect_type": "g", "collect": "0", "help": "", "updateDes": "",
            "properties": "{}", "version": "1.0.0.1",
        }
        for k, v in f.items():
            base[k] = v
        base["height"] = base["width"]
        rows[bid] = base

    helps = {}
    # hatcheries
    hatch = {1001: ("g", 100, 50, 1, "1002"), 1002: ("c", 15, 500, 5, "1003"),
             1003: ("c", 30, 2000, 12, "1004"), 1004: ("c", 100, None, 20, "-1")}
    for i, (bid, (cur, price, sell, lvl, up)) in enumerate(hatch.items()):
        helps[bid] = zh("孵化场可以孵化神兽蛋，等级越高可同时孵化的蛋越多，快来升级你的孵化场吧", 42)
        row(bid, cost=J({cur: S(price)}), sellPrice=J({"g": S(sell)} if sell else {"c": ""}),
            minLevel=S(lvl), width="6", in_store="0", upgrades_to=up,
            img_name="%d_building_hatcher_%d" % (bid, i + 1),
            properties=J({"capacity": S(i + 1), "bulldozable": "0", "incubator": "1"}))
    # breeding grounds
    row(1005, build_time="10", subcategoryId="304", cost=J({"g": "500"}), sellPrice=J({"g": "100"}),
        minLevel="4", giftable="1", building_limit_same_id="1", width="4",
        boost_modifier=J({"p": "20"}), img_name="1005_building_breed_1",
        properties=J({"bulldozable": "1"}))
    row(1006, build_time="10800", subcategoryId="304", cost=J({"c": "100"}),
        sellPrice=J({"c": ""}), minLevel="10", building_limit_same_id="1", width="5",
        new_item="1", img_name="1006_building_breed_2",
        properties=J({"bulldozable": "1", "incubator": "1"}))
    # farms
    for i, (bid, price, sell, lvl, up) in enumerate(
            [(1007, 100, 10, 1, "1008"), (1008, 5000, 500, 8, "1009"), (1009, 50000, 5000, 18, "-1")]):
        row(bid, groupType="FARM", subcategoryId="302", cost=J({"g": S(price)}),
            sellPrice=J({"g": S(sell)}), minLevel=S(lvl), width="4", upgrades_to=up,
            collect_type="f", img_name="%d_farm_%d" % (bid, i + 1),
            properties=J({"bulldozable": "1", "multiCollectable": S(i + 1)}))
    # habitats
    for l1, l2, elem, sub, _n1, _n2 in HABITATS:
        p1, p2, t1, t2, m1, m2, x1, x2, g1, g2 = HABITAT_VALUES[l1]
        cap1 = "1" if l1 == 1018 else "2"
        cap2 = "3" if l2 == 1015 else "4"
        for bid, price, bt, ml, xp, mg, cap, width, lvl, up in (
                (l1, p1, t1, m1, x1, g1, cap1, "6", 1, S(l2)),
                (l2, p2, t2, m2, x2, g2, cap2, "8", 2, "-1")):
            extra = {}
            if bid in (1013, 1018):
                extra["boost_modifier"] = J({"p": "20"})
            if bid == 1029:
                extra["activation"] = "1"
            props = {"bulldozable": "1", "habitat": "1", "max_gold": S(mg), "capacity": cap}
            if bid == 1029:
                props.update({"friend_assistable": "1", "friend_num": "1"})
            row(bid, build_time=S(bt), groupType="HABITAT", categoryId="2", subcategoryId=sub,
                elemType=elem, exp=S(xp), cost=J({"g": S(price)}),
                sellPrice=J({"g": S(price // 2)}), minLevel=S(ml), width=width, upgrades_to=up,
                img_name="%d_habitat_%s_%d" % (bid, elem, lvl), properties=J(props), **extra)
    # altars
    for i, (bid, price, lvl, cap, up) in enumerate(
            [(1020, 500000, 20, "15", "1021"), (1021, 1500000, 25, "30", "1300"),
             (1300, 3000000, 35, "45", "-1")]):
        extra = {}
        props = {"max_dragon_level": cap}
        if bid == 1020:
            extra = {"giftable": "1", "activation": "1", "exp": "250000"}
            props.update({"friend_assistable": "1", "friend_num": "1"})
        else:
            extra = {"giftLevel": S(lvl), "in_store": "0",
                     "exp": "500000" if bid == 1021 else "1000000"}
        row(bid, build_time="10", subcategoryId="306", cost=J({"g": S(price)}),
            sellPrice=J({"g": S(price // 2 if bid == 1020 else price // 10)}), minLevel=S(lvl),
            building_limit_same_id="1", width="4" if bid == 1300 else "3", upgrades_to=up,
            img_name="%d_building_altar_%d" % (bid, i + 1), properties=J(props), **extra)
    # market, tavern, park
    row(1022, subcategoryId="305", cost=J({"g": "1000"}), sellPrice=J({"g": "100"}), minLevel="3",
        building_limit_same_id="1", width="4", img_name="1022_building_market_1",
        properties=J({"bulldozable": "1"}))
    row(1023, subcategoryId="305", cost=J({"g": "1000"}), sellPrice=J({"g": "100"}), minLevel="5",
        building_limit_same_id="1", width="4", boost_modifier=J({"p": "20"}),
        img_name="1023_building_pub_1", properties=J({"bulldozable": "1"}))
    row(1024, build_time="10", subcategoryId="307", cost=J({"g": "30000"}),
        sellPrice=J({"g": "3000"}), minLevel="12", building_limit_same_id="1", width="5",
        img_name="1024_building_kinde_1",
        properties=J({"capacity": "5", "bulldozable": "1", "friend_assistable": "1",
                      "friend_num": "1"}))
    # islands
    for i, (bid, price, lvl, letter) in enumerate(
            [(1025, 100, 1, "a"), (1026, 100000, 7, "b"), (1027, 300000, 15, "c"),
             (1028, 1000000, 20, "d")]):
        sell = J({"g": S(price // 10)}) if bid < 1027 else J({"c": ""})
        row(bid, groupType="LAND", categoryId="8", subcategoryId="801", cost=J({"g": S(price)}),
            sellPrice=sell, minLevel=S(lvl), building_limit_same_id="1", width="1",
            img_name="%d_land_%s_1" % (bid, letter), properties="{}")
    # obstacles
    for i, (bid, (gold, bt)) in enumerate(OBSTACLES.items()):
        row(bid, build_time=S(bt), groupType="OBSTACLE", categoryId="9", subcategoryId="901",
            exp=S(gold), cost=J({"g": S(gold)}), sellPrice=J({"g": "1"}), giftable="1",
            boost_modifier=J({"p": "20"}), width=S(1 + i % 3 if bid != 1041 else 2),
            new_item="1", img_name="%d_obstacle_%02d" % (bid, i + 1), collect_type="x",
            properties=J({"bulldozable": "1"}))
    # decorations
    for i, (bid, (price, lvl, gl)) in enumerate(DECOS.items()):
        row(bid, groupType="DECO", categoryId="4", subcategoryId="404", cost=J({"g": S(price)}),
            sellPrice=J({"g": S(price // 2)}), minLevel=S(lvl), giftLevel=S(gl), giftable="1",
            boost_modifier=J({"p": "20"}), width=S(1 + i % 2), new_item="1",
            img_name="%d_deco_%d" % (bid, i + 1), properties=J({"bulldozable": "1"}))
    # fortune pots; only 1200 carries "max_gold", inside the range stated for the property
    # ("500" to "500000", habitats and 1200) rather than the pot's 5000000 of the table fortune,
    # which nothing ties to the building row.
    for i, (bid, price, sell) in enumerate(
            [(1200, 1000, 100), (1201, 2000000, 20000), (1202, 5000000, 50000), (1203, 10000000, 100000)]):
        row(bid, subcategoryId="308", cost=J({"g": S(price)}), sellPrice=J({"g": S(sell)}),
            minLevel=S(5 + 5 * i), building_limit_same_id="1", in_store="1" if bid == 1200 else "0",
            width="2", new_item="1", boost_modifier=J({"p": "20"}),
            img_name="%d_building_fortune_%d" % (bid, i + 1),
            properties=J({"bulldozable": "1", "max_gold": "500000"} if bid == 1200 else {"bulldozable": "1"}))

    # The four telling rows keep their exact figures.
    rows[1001]["help"] = helps[1001]
    for bid, r in rows.items():
        if not r["help"]:
            r["help"] = build_help(bid, r["name"])
    for bid in hatch:
        rows[bid]["help"] = zh("孵化场可以孵化神兽蛋，等级越高可同时孵化的蛋越多，快来升级你的孵化场吧",
                               42 - (bid - 1001))
    rows[1010]["help"] = zh("土系领域是土系神兽栖息的家园，神兽在这里会持续产出金币供你收集", 40)
    rows[1011]["help"] = zh("大型土系领域可以容纳更多的土系神兽，神兽在这里持续产出更多的金币", 40)
    rows[1020]["help"] = zh("祭坛可以提升神兽的等级上限，需要好友帮助开启", 20)
    rows[1021]["help"] = zh("二级祭坛可以进一步提升神兽的等级上限", 18)
    rows[1041]["help"] = "障碍物"
    # updateDes: the next level's help, except three chain heads; top levels repeat their own.
    for bid, r in rows.items():
        up = r["upgrades_to"]
        if up != "-1" and bid not in (1031, 1033, 1035):
            r["updateDes"] = rows[int(up)]["help"]
    for bid in (1030, 1032, 1034, 1036, 1200, 1201, 1202, 1203):
        rows[bid]["updateDes"] = rows[bid]["help"]
    # Two chain heads describe their next level in a text of their own.
    rows[1031]["updateDes"] = zh("升级后可以容纳更多的光明系神兽", 16)
    rows[1033]["updateDes"] = zh("升级后可以容纳更多的传说系神兽", 16)
    rows[1002]["help"] = rows[1001]["updateDes"] = zh(
        "中级孵化场可以同时孵化两枚神兽蛋，孵化更快，快来升级你的孵化场吧", 42)
    rows[1001]["updateDes"] = rows[1002]["help"]
    assert len(rows[1001]["updateDes"]) == 42 and len(rows[1020]["updateDes"]) == 18
    return {S(b): rows[b] for b in BUILD_ORDER}


# ---------------------------------------------------------------------------------------------
# pets

# id: name, attributes as written, picture letters, grade, hatching time, shop level
PETS = {
    3000: ("土石兽", "e", "e", 1, 15, 1), 3001: ("火焰兽", "f", "f", 1, 30, 1),
    3002: ("水灵兽", "w", "w", 1, 300, 2), 3003: ("木灵兽", "p", "p", 1, 1800, 2),
    3004: ("金甲兽", "m", "m", 1, 3600, 3), 3005: ("獠牙猪", "e,p", "ep", 2, 7200, 4),
    3006: ("泥浆兽", "w,e", "ew", 1, 1800, 2), 3007: ("巨灵羊", "e,m", "em", 3, 14400, 7),
    3008: ("蒸汽龟", "f,w", "fw", 2, 7200, 4), 3009: ("海藻兽", "w,p", "wp", 3, 14400, 7),
    3010: ("铁木熊", "p,m", "pm", 3, 21600, 8), 3011: ("熔岩兽", "e,f", "ef", 1, 30, 3),
    3012: ("火铜牛", "f,m", "fm", 2, 10800, 5), 3013: ("冰晶鹿", "m,w", "wm", 2, 10800, 5),
    3014: ("暗岩蝎", "d,e", "ed", 2, 14400, 6), 3015: ("南瓜兽", "p,d", "pd", 2, 10800, 6),
    3016: ("暗影兽", "d", "d", 2, 7200, 5), 3017: ("光明兽", "l", "l", 2, 7200, 6),
    3018: ("晨光鹰", "e,l", "el", 1, 3600, 3), 3019: ("九尾狐", "f,d", "fd", 3, 21600, 8),
    3020: ("邪龙", "d,m", "md", 3, 21600, 9), 3021: ("朱雀", "f,l", "fl", 4, 28800, 10),
    3022: ("圣水鱼", "w,l", "wl", 2, 14400, 7), 3023: ("啸月狼", "w,d", "wd", 3, 14400, 8),
    3024: ("冥土犬", "e,d", "ed", 3, 21600, 9), 3025: ("花仙子", "l,p", "pl", 3, 21600, 9),
    3026: ("圣金狮", "m,l", "ml", 3, 21600, 10), 3027: ("烈焰鹿", "f,p", "fp", 4, 28800, 11),
    3028: ("白虎", "m,l", "ml", 4, 28800, 12), 3029: ("火麒麟", "e,f", "ef", 4, 43200, 12),
    3030: ("玄武", "w,p", "wp", 4, 43200, 12), 3031: ("青龙", "p,l", "pl", 5, 43200, 14),
    3032: ("金狮", "le", "le", 5, 57600, 18), 3033: ("熊猫", "le", "le", 5, 57600, 18),
    3034: ("天马", "f,p", "pf", 4, 28800, 13), 3035: ("龙马", "f,w", "fw", 4, 43200, 13),
    3036: ("土金龟", "m,e", "em", 4, 28800, 11), 3037: ("幽光蝶", "d,l", "dl", 4, 43200, 13),
    3038: ("深海蛟", "w,d", "wd", 4, 43200, 14), 3039: ("夜藤妖", "p,d", "pd", 4, 43200, 14),
    3040: ("凤凰", "q", "q", 5, 57600, 16), 3041: ("光岩兽", "e,l", "el", 5, 43200, 15),
    3042: ("暗金龙", "m,d", "md", 5, 57600, 16), 3043: ("火龙", "q", "q", 6, 64800, 17),
    3044: ("炎灵兽", "le,f", "fle", 5, 57600, 17), 3045: ("魔焰兽", "f,d", "fd", 5, 57600, 15),
    3046: ("幽灵兽", "q,d", "dq", 6, 64800, 17), 3047: ("海灵兽", "w,le", "lew", 6, 64800, 18),
    3048: ("水麒麟", "q,w", "wq", 7, 64800, 18), 3049: ("金灵龙", "le,m", "lem", 7, 64800, 18),
    3050: ("木灵龙", "le,p", "lep", 7, 64800, 18),
}
PET_IDS = sorted(PETS)
PET_COSTS = {3000: "100", 3001: "100", 3002: "500", 3003: "3000", 3004: "75000", 3016: "100000",
             3017: "250000"}
SEVEN = ["e", "f", "w", "p", "m", "d", "l"]
ELEMENT_WORD = {"e": "土", "f": "火", "w": "水", "p": "木", "m": "金", "d": "暗", "l": "光",
                "le": "传说", "q": "灵"}


def pet_codes(pid):
    return set(PETS[pid][1].split(","))


def pet_info(pid):
    name, attrs = PETS[pid][0], PETS[pid][1]
    if pid == 3000:
        return "诞生于浓郁的土元素之中，被称为土之精灵。"
    words = "与".join(ELEMENT_WORD[c] for c in attrs.split(","))
    text = name + "拥有" + words + "之力，性情温顺，深受神兽师们的喜爱，成年后力量惊人"
    return zh(text, {3032: 24, 3005: 38}.get(pid, 11 + (pid * 13) % 31))


def pet_attacks():
    # How many pets list each skill; the sum over all skills is 4 per pet less 3043's repeats.
    want = {1: 30, 2: 26, 101: 9, 102: 8, 103: 7, 104: 8, 105: 9, 106: 10, 107: 8, 108: 7,
            109: 7, 110: 8, 111: 8, 112: 7, 113: 7, 114: 10, 115: 3, 116: 3, 117: 4, 118: 6,
            119: 4, 120: 3, 121: 6, 122: 4}
    skill_elem = {101: "e", 102: "e", 103: "f", 104: "f", 105: "w", 106: "w", 107: "p", 108: "p",
                  109: "m", 110: "m", 111: "d", 112: "d", 113: "l", 114: "l", 115: "m", 116: "f",
                  117: "w", 118: "p", 119: "le", 120: "le", 121: "le", 122: "le"}
    fixed = {3000: [1, 2, 101, 102], 3001: [1, 2, 103, 104], 3032: [2, 114, 118, 119],
             3043: [121, 122, 121, 122]}
    for skills in fixed.values():
        for s in set(skills):
            want[s] -= 1
    result = dict(fixed)
    rest = [p for p in PET_IDS if p not in fixed]
    for i, pid in enumerate(rest):
        codes = pet_codes(pid)
        # Largest remaining demand first keeps the split exact; ties go to the pet's own elements.
        order = sorted(want, key=lambda s: (-want[s], skill_elem.get(s, "") not in codes, s))
        chosen = sorted(order[:4], key=lambda s: (s > 2, s))
        for s in chosen:
            want[s] -= 1
            assert want[s] >= 0
        result[pid] = chosen
    assert all(v == 0 for v in want.values()), want
    return {p: ",".join(S(s) for s in result[p]) for p in PET_IDS}


def pet_numbers(pid):
    grade = PETS[pid][3]
    k = PET_IDS.index(pid)
    sell = {1: 50 * (1 + k % 6), 2: 2000 * (1 + k % 5), 3: 20000 * (1 + k % 5),
            4: 200000 * (1 + k % 4), 5: 2000000, 6: 5000000, 7: 10000000}[grade]
    xp = {1: 50 * (1 + k % 8), 2: 1000 * (1 + k % 5), 3: 5000 * (1 + k % 5),
          4: 30000 * (1 + k % 3), 5: 100000, 6: 1000000, 7: 5000000}[grade]
    coins = {1: 3 + k % 16, 2: 15 + k % 10, 3: 22 + k % 10, 4: 30 + k % 10, 5: 40,
             6: 50 + k % 8, 7: 60 + k % 5}[grade]
    added = {1: 1 + k % 12, 2: 4 + k % 8, 3: 6 + k % 8, 4: 8 + k % 8, 5: 12, 6: 14 + k % 4,
             7: 18}[grade]
    if pid == 3000:
        sell, xp, coins, added = 50, 50, 18, 12
    if pid == 3050:
        coins = 64
    return sell, xp, coins, added


def table_dragonitems():
    attacks = pet_attacks()
    rows = {}
    for pid in PET_IDS:
        name, attrs, letters, grade, hatch, lvl = PETS[pid]
        sell, xp, coins, added = pet_numbers(pid)
        if pid in PET_COSTS:
            cost = PET_COSTS[pid]
        elif pid <= 3027:
            cost = "0"
        else:
            cost = ""
        rows[S(pid)] = {
            "id": S(pid), "name": name, "group_type": "12", "hatching_time": S(hatch),
            "breeding_time": S(hatch), "lvl": S(lvl), "display_order": "1" if pid == 3004 else "0",
            "costs": J({"g": cost}), "sell_price": S(sell), "xp": S(xp),
            "starting_coins": S(coins), "coins_added": S(added), "flying_level": "0", "swim": "0",
            "in_store": "0" if pid == 3031 else "1", "new_item": "1" if pid >= 3028 else "0",
            "img_name": "%d_zumbra_%s" % (pid, letters), "attributes": attrs, "giftable": "0",
            "gift_level": "0", "category": S(grade), "attacks": attacks[pid],
            "trainable_attacks": "", "breedable": "0", "dragoninfo": pet_info(pid), "version": "",
            "attackframe": "0", "attack": "0", "defense": "0", "speed": "0", "hp": "0",
        }
    return rows


def table_dragonact():
    return {"1": {"id": "1", "did": "1", "formId": "1", "type": "1", "Bwidth": "1", "Bheiht": "1",
                  "wNum": "1", "frameNum": "1", "point": ","}}


def feed_values():
    v = [5 * 2 ** (lv - 1) for lv in range(1, 10)]
    v += [1664, 2163, 2812, 3656, 4753, 6178, 8032, 10441, 13574, 17646, 22940, 29822, 38768,
          50399, 65518, 85174, 110727, 143945, 187128, 243267, 316247]
    v += [350000 + 50000 * (lv - 31) for lv in range(31, 41)]
    v += [800000 + 70000 * (lv - 40) for lv in range(41, 46)]
    return v


def table_dragonfeed():
    return {S(i + 1): {"level": S(i + 1), "everytime": S(v)} for i, v in enumerate(feed_values())}


def table_dragonnames():
    first = "青赤白玄金银紫翠云风雷雪霜星月天灵火山海"
    second = "龙虎豹狼鹰凤麟鹿狐熊"
    names = []
    for i in range(66):
        names.append(first[i % 20] + second[(i * 7 + i // 20) % 10])
    for i in range(11):
        names.append(first[(i * 3) % 20] + "小" + second[i % 10])
    for i in range(4):
        names.append("大" + first[i * 5] + "神" + second[(i * 3) % 10])
    names.append("萌")
    assert len(set(names)) == 82, len(set(names))
    # Two names stand twice: they replace two others of the same length.
    names[20] = names[3]
    names[70] = names[67]
    return names


def table_collect():
    return {"1": {"id": "1", "name": "1", "dragon_ids": "3001,3000", "reward": "1",
                  "description": "1", "cashPrice": "1"}}


# ---------------------------------------------------------------------------------------------
# breeding pairs

ALL_CODES = SEVEN + ["le", "q"]


def combos(items, k):
    if k == 0:
        return [[]]
    out = []
    for i, x in enumerate(items):
        for rest in combos(items[i + 1:], k - 1):
            out.append([x] + rest)
    return out


def pair_key(codes):
    s = sorted(set(codes))
    if s == ["le"] or s == ["q"]:
        s = s * 2
    return ",".join(s)


def nopair_sets():
    blocks = []
    blocks += combos(SEVEN, 2) + combos(SEVEN, 3) + combos(SEVEN, 4) + [[c] for c in SEVEN]
    blocks += [["le"]] + [[c, "le"] for c in SEVEN] + [c + ["le"] for c in combos(SEVEN, 2)]
    blocks += [[c, "q"] for c in SEVEN] + [["le", "q"]] + [["q"]]
    blocks += [c + ["q"] for c in combos(SEVEN + ["le"], 2)]
    blocks += [c + ["le"] for c in combos(SEVEN, 3)] + [c + ["q"] for c in combos(SEVEN, 3)]
    blocks += [c + ["le", "q"] for c in combos(SEVEN, 2)]
    assert len(blocks) == 255
    return blocks


def table_nopair():
    sets = nopair_sets()
    entries = []  # (id, set)
    for i, s in enumerate(sets):
        entries.append((i + 1, s))
    rows = []
    for rid, s in entries:
        key = pair_key(s)
        if key == "p,q":
            continue
        if key == "p,w":
            rid = 131
        rows.append((rid, key, s))
    assert len(rows) == 254

    pure = {"e": 3000, "f": 3001, "w": 3002, "p": 3003, "m": 3004, "d": 3016, "l": 3017}
    nonseven = [3032, 3033, 3040, 3043]
    fixed = {1: {3011: 100}, 2: {3000: 10, 3002: 10, 3006: 80}, 5: {3000: 0, 3016: 20, 3014: 80},
             99: {3021: 100}, 135: {3032: 100}, 136: {3040: 100}, 165: {3000: 100},
             131: {3003: 100}}

    def time_of(rid, s):
        if rid in (99, 135, 136) or rid >= 165:
            return "0"
        if rid in (1, 4, 5):
            return "30"
        if 103 <= rid <= 106:
            return "86400"
        return "28800"

    def candidates(s):
        return [p for p in PET_IDS if p != 3050 and pet_codes(p) <= set(s)]

    # Rows that name one pet kind: every zero-time row, the single codes, "le"/"q" with one code.
    single = set()
    for rid, key, s in rows:
        if time_of(rid, s) == "0" or len(s) == 1 or (len(s) == 2 and ("le" in s or "q" in s)
                                                     and rid not in (135,)):
            single.add(rid)
    single |= {1, 131}
    # 23 more singles from the two-code rows of the seven codes, so that 139 rows name one kind.
    extra = [rid for rid, key, s in rows if len(s) == 2 and rid not in single and rid not in fixed
             and "le" not in s and "q" not in s]
    extra += [rid for rid, key, s in rows if 107 <= rid <= 127 and rid not in single]
    single |= set(extra[: 139 - len(single)])
    assert len(single) == 139, len(single)

    # Ten four-code rows of the seven codes take le/q kinds with small weights (21 entries).
    exc_counts = [4, 3, 2, 2, 2, 2, 2, 2, 1, 1]
    four = [rid for rid, key, s in rows if 57 <= rid <= 91]
    exc_rows = {}
    for i, n in enumerate(exc_counts):
        exc_rows[four[i * 3]] = n

    multi = [(rid, key, s) for rid, key, s in rows if rid not in single]
    # Lengths: as many candidates as the row allows, trimmed so that the lists hold 934 entries.
    caps = {}
    for rid, key, s in multi:
        if rid in fixed:
            caps[rid] = len(fixed[rid])
        else:
            caps[rid] = len(candidates(s)) + exc_rows.get(rid, 0)
    target = 934 - len(single)
    lengths = dict(caps)
    total = sum(lengths.values())
    order = sorted((r for r in lengths if r not in fixed), key=lambda r: (-lengths[r], r))
    while total > target:
        for r in order:
            if total == target:
                break
            floor = 2 + exc_rows.get(r, 0)
            if lengths[r] > floor and lengths[r] > 0:
                # Keep the longest list at 18.
                if caps[r] == 18 and lengths[r] == 18 and sum(1 for x in lengths.values() if x == 18) == 1:
                    continue
                lengths[r] -= 1
                total -= 1
    assert total == target, (total, target)
    assert max(lengths.values()) == 18, max(lengths.values())

    # Zero weights: 175 in all, one of them fixed in row 5; never a whole list.
    zero_budget = 175 - 1
    targets = {}
    for rid, key, s in rows:
        if rid in fixed:
            targets[rid] = fixed[rid]
            continue
        cands = candidates(s)
        if rid in single:
            if len(s) == 1 or rid in range(100, 107) or rid in range(128, 135):
                code = [c for c in s if c in SEVEN]
                pet = pure[code[0]] if code else cands[0]
            else:
                exact = [p for p in cands if pet_codes(p) == set(s)]
                pet = exact[rid % len(exact)] if exact else cands[rid % len(cands)]
            targets[rid] = {pet: 100}
            continue
        n = lengths[rid]
        n_exc = exc_rows.get(rid, 0)
        # Prefer kinds that carry every code of the row, then the others.
        cands = sorted(cands, key=lambda p: (-len(pet_codes(p)), (p * 31 + rid) % 97))
        picked = cands[: n - n_exc]
        exc = nonseven[:n_exc]
        weights = {}
        zeros = min(zero_budget, max(0, len(picked) - 2), 1 + (rid % 3))
        zero_budget -= zeros
        positive = picked[: len(picked) - zeros]
        left = 100 - sum(1 + (i % 5) for i in range(n_exc))
        for i, p in enumerate(exc):
            weights[p] = 1 + (i % 5)
        share = [left // len(positive)] * len(positive)
        share[0] += left - sum(share)
        for p, w in zip(positive, share):
            weights[p] = w
        for p in picked[len(picked) - zeros:]:
            weights[p] = 0
        order_keys = list(weights)
        rng.shuffle(order_keys)
        targets[rid] = {p: weights[p] for p in order_keys}
    # Spend the zero weights that are left on the longest lists.
    for rid in sorted(targets, key=lambda r: -len(targets[r])):
        if zero_budget == 0:
            break
        t = targets[rid]
        pos = [p for p, w in t.items() if w > 0 and p not in nonseven]
        if len(pos) > 2:
            victim = pos[-1]
            t[pos[0]] += t[victim]
            t[victim] = 0
            zero_budget -= 1
    assert zero_budget == 0

    table = {}
    for rid, key, s in rows:
        t = targets[rid]
        table[key] = {"id": S(rid), "pairList": key, "pairTime": time_of(rid, s),
                      "pairTarget": J({S(p): w for p, w in t.items()})}
    return table


# ---------------------------------------------------------------------------------------------
# stones

RUNE_PERCENT = [100, 90, 70, 50, 30, 10, 0]
WATER_PERCENT = [100, 90, 80, 60, 40, 30, 0]


def stone_rows():
    rows = []

    def row(sid, name, typ, sub, level, pct, img, data1, version="0.0.0.1", tag="0"):
        rows.append({"id": S(sid), "name": name, "type": S(typ), "subtype": S(sub),
                     "level": S(level), "percent": S(pct), "img_name": img, "version": version,
                     "data1": S(data1), "data2": "0", "data3": "0", "tag": tag})

    families = [(4001, "生命符石", 1, "g", [2, 5, 9, 18, 27, 36, 45]),
                (4011, "攻击符石", 2, "r", [2, 5, 9, 18, 27, 36, 45]),
                (4021, "防御符石", 3, "b", [100, 200, 300, 500, 800, 1200, 1800])]
    for base, word, sub, colour, data in families:
        for i in range(7):
            row(base + i, "%d级%s" % (i + 1, word), 1, sub, i + 1, RUNE_PERCENT[i],
                "stone/%d_stone_%s_%d" % (base + i, colour, i + 1), data[i])
    for i in range(7):
        row(4091 + i, "%d级神水" % (i + 1), 2, 0, i + 1, WATER_PERCENT[i],
            "stone/%d_medicine_%d" % (4091 + i, i + 1), 0)
    row(4081, "凿子", 3, 0, 1, 0, "stone/4081_plow_1", 0)
    row(4082, "幸运石", 4, 0, 1, 0, "stone/4082_Lucky_1", 10)
    row(4083, "鹰眼石", 5, 0, 1, 0, "stone/4083_Eagle_1", 0, version="")
    row(5001, "加速神树", 6, 1, 1, 100, "stone/4001_stone_g_1", 2)
    row(4084, "加速石", 6, 0, 1, 0, "stone/4084_speedup_1", 86400, version="", tag="")
    row(4087, "英雄令", 7, 0, 1, 0, "stone/4087_hero_1", 0, version="", tag="")
    return rows


def table_stone():
    return rows_by("id", stone_rows())


STONES = {int(r["id"]): r for r in stone_rows()}


def stone_desc(sid):
    r = STONES[sid]
    if r["type"] == "1":
        what = {"1": "血量", "2": "攻击", "3": "防御"}[r["subtype"]]
        if r["subtype"] == "3" and int(r["level"]) <= 3:
            return "镶嵌后增加%s点%s" % (r["data1"], what)
        pct = r["data1"] if r["subtype"] != "3" else S([2, 5, 9, 18, 27, 36, 45][int(r["level"]) - 1])
        return "镶嵌后增加%s%%的%s" % (pct, what)
    return {4081: "用于开启符石插槽", 4082: "提高符石合成几率", 4083: "战斗中可查看对手阵容",
            4084: "缩短公会捐献的冷却", 4087: "推荐公会时消耗的令牌"}.get(
        sid, "可开启%s级符石封印" % r["level"])


# ---------------------------------------------------------------------------------------------
# catalog

GI_FIELDS = ["id", "name", "type", "shopFist", "shopSecond", "content", "getType", "prize", "cost",
             "discount", "disBtime", "disEtime", "disNum", "onShelf", "itemImg", "isNew",
             "properties", "itemdescribe", "version"]
DIGIT = {"e": "1", "f": "2", "w": "3", "p": "4", "m": "5", "d": "6", "l": "7", "le": "8", "q": "9"}


def gi(gid, name, typ="1", fist="5", content=None, get="1", prize=None, cost="", discount="0",
       bt="1369238400", et=None, dnum="", shelf="0", img="", new="0", props=None, desc="",
       second=""):
    return {"id": S(gid), "name": name, "type": typ, "shopFist": fist, "shopSecond": second,
            "content": J({S(k): v for k, v in (content or {}).items()}), "getType": get,
            "prize": J(prize or {"g": 0}), "cost": cost, "discount": discount, "disBtime": S(bt),
            "disEtime": S(et if et is not None else bt), "disNum": dnum, "onShelf": shelf,
            "itemImg": img, "isNew": new, "properties": J(props or {}), "itemdescribe": desc,
            "version": ""}


def pet_digits(pid):
    return ",".join(sorted(DIGIT[c] for c in PETS[pid][1].split(",")))


def catalog_low(builds, pets):
    rows = []
    island_desc = ["地灵岛由坚实的土地构成，适合建造各种领域和建筑，是神兽们最初的家园",
                   "水离岛四面环水，岛上湖泊众多，水系神兽最喜欢在这里嬉戏玩耍，快来开拓",
                   "火焰岛由火山熔岩冷却而成，土地炙热，火系神兽在这里能够茁壮地成长起来",
                   "冰凌岛终年被冰雪覆盖，岛上晶莹剔透，只有最勇敢的神兽师才能开拓这片土地"]
    for i, bid in enumerate((1025, 1026, 1027, 1028)):
        b = builds[S(bid)]
        rows.append(gi(1000 + i, b["name"], fist="6", content={bid: 1},
                       prize={"g": int(json.loads(b["cost"])["g"])}, discount="",
                       bt=1374076800, shelf="1", img="build/" + b["img_name"],
                       desc=zh(island_desc[i], 33 if i == 1 else 32 + i % 4)))
    pot_desc = zh("聚宝盆可以一键收取岛上所有领域的金币，每天还能免费领取钻石奖励哦", 32)
    for i, (bid, cost) in enumerate(((1200, ""), (1201, "100"), (1202, "200"), (1203, "500"))):
        b = builds[S(bid)]
        rows.append(gi(bid, b["name"], fist="3", content={bid: 1},
                       prize={"g": 1000 if bid == 1200 else 0}, cost=cost, discount="1",
                       bt=1389283200, dnum="100", shelf="1" if bid == 1200 else "0",
                       img="build/" + b["img_name"], desc=pot_desc))
    coin = {3005: "50", 3006: "50", 3011: "50", 3012: "50", 3015: "50", 3032: "4500",
            3033: "4500", 3034: "1800"}
    paid = [p for p in PET_IDS if not (p <= 3004 or p in (3016, 3017, 3023, 3027) or p >= 3036)]
    assert len(paid) == 27
    for k, pid in enumerate(p for p in paid if p not in coin):
        coin[pid] = S([100, 150, 200, 300, 500, 800, 1000, 1200, 1500, 2000, 2500, 3000, 3500,
                       4000, 1800, 2200, 2800, 3200, 3800][k])
    for pid in PET_IDS:
        p = pets[S(pid)]
        if pid in coin:
            prize, cost = {"g": 0}, coin[pid]
        elif pid in PET_COSTS:
            prize, cost = {"g": int(PET_COSTS[pid])}, ""
        else:
            prize, cost = {"g": 100}, "0" if pid == 3023 else ""
        shelf = "1" if (3000 <= pid <= 3008 or 3011 <= pid <= 3018) else "0"
        bt = 1378137600 if pid == 3011 else (1385913600 if pid >= 3028 else 1373385600)
        et = {3005: 1394726400, 3011: 1395936000}.get(pid, bt)
        img = "pet/%s_0" % (pets["3038"]["img_name"] if pid == 3039 else p["img_name"])
        rows.append(gi(pid, p["name"], fist="1", second=pet_digits(pid), content={pid: 1},
                       prize=prize, cost=cost, bt=bt, et=et, shelf=shelf, img=img,
                       new="1" if pid >= 3028 else "0",
                       props={"days": 4} if pid in (3000, 3004, 3011) else {},
                       desc=p["dragoninfo"]))
    shelf_stones = {4081: "10", 4082: "10", 4084: "5", 4085: "50", 4086: "1300", 4087: "150"}
    names = {sid: r["name"] for sid, r in STONES.items()}
    names.update({4085: "大量加速石", 4086: "超量加速石"})
    for sid in list(range(4001, 4008)) + list(range(4011, 4018)) + list(range(4021, 4028)) + \
            list(range(4081, 4088)) + list(range(4091, 4098)):
        content = {4085: {4084: 10}, 4086: {4084: 300}}.get(sid, {sid: 1})
        img = STONES[4084 if sid in (4085, 4086) else sid]["img_name"]
        desc = {4085: "购买后获得10颗加速石", 4086: "购买后获得300颗加速石"}.get(sid)
        rows.append(gi(sid, names[sid], fist="8", content=content,
                       prize={"g": 100 if sid in (4001, 4011, 4021, 4081, 4082, 4083) else 0},
                       cost=shelf_stones.get(sid, ""), discount="1" if sid == 4087 else "0",
                       bt=1393603200, dnum="0" if sid == 4087 else "",
                       shelf="1" if sid in shelf_stones else "0", img=img,
                       new="1" if sid in (4001, 4085) else "0", desc=desc or stone_desc(sid)))
    fields = [(5000, 1010, "2", 100), (5001, 1012, "2", 150), (5002, 1014, "2", 500),
              (5003, 1016, "2", 1500), (5004, 1018, "2", 20000), (5005, 1005, "3", 500),
              (5006, 1020, "3", 500000), (5007, 1021, "3", 1500000), (5008, 1022, "3", 1000),
              (5009, 1023, "3", 1000), (5010, 1024, "3", 30000), (5011, 1100, "4", 200),
              (5012, 1101, "4", 500), (5013, 1102, "4", 1000), (5014, 1007, "3", 100),
              (5015, 1029, "2", 50000), (5016, 1031, "2", 100000), (5017, 1103, "4", 5000),
              (5018, 1104, "4", 2000), (5019, 1105, "4", 2000), (5020, 1106, "4", 10000),
              (5021, 1107, "4", 100000), (5022, 1108, "4", 500000), (5023, 1033, "2", 5000000),
              (5024, 1006, "3", None), (5025, 1035, "2", 5000000)]
    for gid, bid, fist, gold in fields:
        b = builds[S(bid)]
        assert gold is None or json.loads(b["cost"]) == {"g": S(gold)}, (gid, b["cost"])
        img = "build/1024_building_paradise_1" if gid == 5010 else "build/" + b["img_name"]
        rows.append(gi(gid, b["name"], fist=fist, content={bid: 1},
                       prize={"c": 100} if gold is None else {"g": gold},
                       discount="" if gid < 5012 else "0", bt=1373385600,
                       shelf="0" if gid in (5007, 5010) else "1", img=img,
                       props={"days": 4} if gid == 5023 else {},
                       desc=zh(b["name"] + "可以放置在你的岛屿上，" + b["help"], 11 + (gid * 5) % 33)))
    tools = [(6000, "1个锤子", {4: 1}, "1", "6", "1", "5", "gameitem/6000_hammer_1", 1440000000),
             (6001, "10个锤子", {4: 10}, "1", "6", "1", "50", "gameitem/6000_hammer_1", 1433952000),
             (6002, "100个锤子", {4: 100}, "1", "6", "1", "450", "gameitem/6000_hammer_1", None),
             (6003, "鹰眼石", {4083: 1}, "1", "8", "1", "2", "stone/4083_Eagle_1", None),
             (6004, "大量鹰眼石", {4083: 10}, "1", "8", "1", "50", "", None),
             (6005, "超量鹰眼石", {4083: 100}, "1", "8", "1", "450", "", None),
             (6006, "5颗心", {5: 5}, "2", "8", "1", "5", "gameitem/6009_xin_1", None),
             (6007, "50颗心", {5: 50}, "2", "8", "1", "45", "gameitem/6009_xin_1", None),
             (6008, "100颗心", {5: 90}, "2", "8", "1", "90", "gameitem/6009_xin_1", None),
             (6009, "1颗心", {5: 1}, "2", "8", "1", "2", "gameitem/6009_xin_1", None),
             (6010, "5颗心", {5: 5}, "2", "5", "4", "0", "gameitem/6009_xin_1", None),
             (6011, "10颗心", {5: 10}, "2", "5", "4", "0", "gameitem/6009_xin_1", None),
             (6012, "20颗鹰眼石", {4083: 20}, "2", "5", "4", "0", "stone/4083_Eagle_1", None)]
    for gid, name, content, typ, fist, get, cost, img, end in tools:
        k, n = next(iter(content.items()))
        desc = ""
        if gid >= 6003:
            desc = "获得%d颗心" % n if k == 5 else "购买后获得%d个鹰眼石。" % n
        plain = gid == 6003
        rows.append(gi(gid, name, typ=typ, fist=fist, content=content, get=get, cost=cost,
                       discount="0" if plain else "1", bt=1390492800,
                       et=end or 1439913600, dnum="" if plain else "100",
                       shelf="1" if plain else "0", img=img, desc=desc))
    for gid, name, content, honour, img in (
            (7000, "青龙", {3031: 1}, 50000, "pet/3031_zumbra_pl_0"),
            (7001, "20000金币", {1: 20000}, 100, "gameitem/8019_bag_7"),
            (7002, "10宝石", {2: 10}, 1000, "gameitem/8023_bag_11")):
        rows.append(gi(gid, name, fist="7", content=content, prize={"h": honour}, bt=1390492800,
                       shelf="1", img=img, props={"days": 4}))
    return rows


GOLD, CASH, FOOD = 1, 2, 3
WORD = {GOLD: "金币", CASH: "钻石", FOOD: "食物"}
BAG = {GOLD: ("gameitem/8013_bag_1", "gameitem/8019_bag_7"),
       FOOD: ("gameitem/8015_bag_3", "gameitem/8021_bag_9"),
       CASH: ("gameitem/8017_bag_5", "gameitem/8023_bag_11")}
# Single-resource rewards: id -> (resource, amount); a few are named by the word "宝石".
SINGLES = {
    8025: (GOLD, 250), 8026: (GOLD, 1500), 8027: (GOLD, 1000), 8028: (FOOD, 10),
    8029: (FOOD, 25), 8030: (FOOD, 100), 8031: (GOLD, 5000), 8032: (FOOD, 250),
    8033: (CASH, 5), 8034: (CASH, 3), 8035: (CASH, 1), 8036: (GOLD, 2000), 8037: (GOLD, 5000),
    8038: (FOOD, 2000), 8039: (CASH, 1), 8040: (CASH, 5), 8041: (FOOD, 500),
    8045: (GOLD, 10000), 8046: (GOLD, 30000), 8047: (CASH, 3), 8048: (FOOD, 5000),
    8049: (FOOD, 1000), 8050: (CASH, 10), 8051: (CASH, 50), 8052: (CASH, 7),
    8053: (GOLD, 100000), 8054: (GOLD, 300000), 8055: (GOLD, 500000), 8056: (GOLD, 1000000),
    8057: (FOOD, 20000), 8058: (FOOD, 100000), 8059: (CASH, 15), 8060: (CASH, 20),
    8061: (CASH, 100), 8062: (GOLD, 50000), 8063: (GOLD, 100000), 8064: (FOOD, 10000),
    8065: (FOOD, 50000), 8066: (FOOD, 3000), 8067: (CASH, 35), 8068: (CASH, 2),
    8069: (CASH, 70), 8070: (CASH, 4), 8071: (CASH, 20), 8072: (CASH, 40), 8073: (CASH, 100),
    8078: (CASH, 175), 8079: (CASH, 200), 8080: (CASH, 500),
    # 9002 is 500 gold, not 1000 food: the stated amounts by resource (gold 250, 500, ...; food
    # 10, 25, ... each once) are more specific than the free choice of 9001-9003 "three
    # single-resource rewards"; the content counts by resource are kept by the packs below.
    9001: (GOLD, 1000000), 9002: (GOLD, 500), 9003: (CASH, 1000),
}
# 8060 is "20钻石" like 8071, so that 500 gold in 9002 keeps the 256 distinct names.
GEM_NAMED = {8051, 8067, 8069, 8050, 8073}
HOLIDAY = {  # id: name, content, cost, isActive
    8075: ("春节付费礼包1", {1: 1000000, 2: 50, 3: 300000, 3035: 1}, "100", 8075),
    8076: ("春节付费礼包2", {1: 5000000, 3035: 2, 3: 1000000}, "500", 8076),
    8077: ("春节付费礼包3", {3028: 1, 3029: 1, 3030: 1, 3031: 1}, "1200", 8077),
    8082: ("元宵节1号礼包", {1: 50000, 2: 5, 3: 50000}, "10", "8082"),
    8083: ("元宵节2号礼包", {1: 1000000, 2: 100, 3: 1000000}, "150", "8083"),
    8084: ("元宵节3号礼包", {3: 5000000}, "500", "8084"),
    8098: ("中秋节1号礼包", {1: 50000, 2: 5, 3: 50000}, "10", "999999996"),
    8099: ("中秋节2号礼包", {1: 1000000, 2: 100, 3: 1000000}, "150", "999999995"),
    8100: ("中秋节3号礼包", {1: 10000000, 2: 1000, 3: 10000000}, "1000", "999999994"),
}
CARDS = [(8013, "少量金币卡", GOLD, 1000000, 50), (8014, "中级金币卡", GOLD, 3500000, 150),
         (8015, "少量食物卡", FOOD, 75000, 100), (8016, "中级食物卡", FOOD, 250000, 200),
         (8017, "少量钻石卡", CASH, 5, 25), (8018, "中级钻石卡", CASH, 27, 125),
         (8019, "高级金币卡", GOLD, 7500000, 300), (8020, "超级金币卡", GOLD, 23000000, 900),
         (8021, "高级食物卡", FOOD, 550000, 350), (8022, "超级食物卡", FOOD, 1800000, 750),
         (8023, "高级钻石卡", CASH, 115, 500), (8024, "超级钻石卡", CASH, 600, 2500)]
STONE_PACKS = [(8085, "少量生命符石", 4001, 5, 50), (8086, "大量生命符石", 4001, 50, 450),
               (8087, "少量攻击符石", 4011, 5, 50), (8088, "大量攻击符石", 4011, 50, 450),
               (8089, "少量防御符石", 4021, 5, 50), (8090, "大量防御符石", 4021, 50, 450),
               (8091, "少量神水", 4091, 5, 50), (8092, "大量神水", 4091, 50, 450),
               (8093, "大量幸运石", 4082, 10, 90), (8094, "大量凿子", 4081, 10, 90),
               (8095, "大量鹰眼石", 4083, 10, 18), (8101, "3级生命符石", 4003, 10, 500),
               (8102, "3级攻击符石", 4013, 10, 500), (8103, "3级防御符石", 4023, 10, 500)]
RANKS = [(4, 4, 10000000, 5000000), (2, 4, 5000000, 2000000), (2, 4, 2000000, 1000000),
         (4, 2, 1000000, 500000), (4, 2, 500000, 300000), (2, 2, 500000, 300000),
         (2, 2, 300000, 100000), (2, 1, 100000, 50000), (1, 1, 0, 50000), (1, 1, 0, 0)]
RANK_WORDS = "一二三四五六七八九十"
DAYS_FOUR = (set(range(8045, 8074)) - {8049, 8066}) | {8039, 8078, 8079, 8080, 8025, 8041} | \
    set(range(10001, 10011)) | set(range(8500, 8504)) | {9001, 9002, 9003}
T2004, T0523, T1007, T0805, T0305, T1202 = (1072886400, 1369238400, 1475769600, 1375632000,
                                            1393948800, 1385913600)


def items_text(content):
    parts = []
    for k, v in content.items():
        if k in WORD:
            parts.append("%d%s" % (v, WORD[k]))
        elif k in PETS:
            parts.append("%d只%s" % (v, PETS[k][0]))
        else:
            parts.append("%d个%s" % (v, STONES[k]["name"]))
    return "、".join(parts)


def catalog_high(pets):
    rows = []

    def window(gid):
        if 8011 <= gid <= 8035 or gid == 8041:
            return T2004, T2004
        if gid in range(8000, 8011) or gid in range(8042, 8045) or gid in (8036, 8037, 8038):
            return T0523, T0523
        if gid in range(8039, 8041) or gid in range(8045, 8074):
            return T0523, T1007
        if 8504 <= gid <= 8510:
            return T0305, T0305
        if gid == 11001:
            return T1202, T1202
        if gid == 10000:
            return 1385913540, 1426780740
        return T0805, T0805

    def add(gid, name, content, typ="1", fist="5", get="4", cost="", discount="0", dnum="",
            shelf="0", img="", new="0", props=None, desc=""):
        bt, et = window(gid)
        if props is None:
            props = {"days": "4"} if gid in (8049, 8066) else ({"days": 4} if gid in DAYS_FOUR else {})
        rows.append(gi(gid, name, typ=typ, fist=fist, content=content, get=get, cost=cost,
                       discount=discount, bt=bt, et=et, dnum=dnum, shelf=shelf, img=img, new=new,
                       props=props, desc=desc))

    def single(gid, fist="5", get="4", typ="1", props=None):
        res, n = SINGLES[gid]
        word = "宝石" if gid in GEM_NAMED else WORD[res]
        name = "2500金币" if gid == 8026 else "%d%s" % (n, word)
        img = BAG[res][0 if n < {GOLD: 100000, FOOD: 50000, CASH: 50}[res] else 1]
        discount = "" if gid in (9001, 9002, 9003) else "0"
        add(gid, name, {res: n}, typ=typ, fist=fist, get=get, img=img, discount=discount,
            props=props)

    add(8000, "琥晶新手礼包", {1: 30000, 3: 20000}, get="2", desc="礼包内有30000金币和20000食物")
    add(8001, "普通用户每日礼包", {1: 1000, 3: 200}, get="2", desc="......")
    for lv in range(1, 9):
        c = {1: 20000 + 10000 * lv, 3: 5000 + 5000 * lv}
        dots = lv in (1, 2, 5, 6)
        add(8001 + lv, "lv%d琥晶每日礼包" % lv, c, get="2",
            desc="......" if dots else "礼包内有" + items_text(c))
    add(8010, "年费每日额外礼包", {1: 30000, 3: 10000}, get="2", desc="礼包内有30000金币和10000食物")
    add(8011, "龙市用食物", {3: 250}, fist="1", get="3")
    add(8012, "龙市用金币", {1: 500}, fist="1", get="3")
    for gid, name, res, n, cost in sorted(CARDS):
        add(gid, name, {res: n}, get="1", cost=S(cost), shelf="1",
            img="gameitem/%d_bag_%d" % (gid, gid - 8012),
            new="1" if gid in (8020, 8022, 8024) else "0", desc="购买后获得%d%s" % (n, WORD[res]))
    for gid in range(8025, 8036):
        single(gid, fist="1")
    for day, gid in enumerate(range(8036, 8041)):
        single(gid, get="2", props={"days": day + 1})
    single(8041, fist="1")
    events = {8042: ("首付礼包", {1: 1000000, 2: 100, 3: 200000, 3031: 1}),
              8043: ("新手礼包", {1: 50000, 3: 10000, 3015: 1}),
              8044: ("公测礼包", {1: 100000, 3: 30000, 2: 30, 3019: 1}),
              8074: ("春节红包", {2: 20, 3035: 1}),
              8081: ("情人节礼包", {1: 50000, 3: 10000, 2: 10, 3023: 1})}
    for gid in range(8042, 8107):
        if gid in events:
            name, c = events[gid]
            holiday = gid == 8081
            add(gid, name, c, typ="2", cost="0", discount="1" if holiday else "0",
                dnum="100" if holiday else "", img="active/icon/icon1" if holiday else "",
                desc="礼包内有" + items_text(c))
        elif gid in SINGLES:
            single(gid)
        elif gid in HOLIDAY:
            name, c, cost, active = HOLIDAY[gid]
            props = {"days": 4, "isActive": active} if gid <= 8077 else {"isActive": active}
            add(gid, name, c, typ="2", cost=cost, discount="1", dnum="100",
                img="active/icon/icon1", props=props, desc="礼包内有" + items_text(c))
        elif gid in (8096, 8097):
            c = {4001: 2, 4011: 2, 1: 10000} if gid == 8096 else {3028: 1, 3031: 1}
            add(gid, "新手引导礼包" if gid == 8096 else "20级礼包", c, typ="2", fist="8", get="1",
                cost="0", img="stone/4001_stone_g_1", desc="礼包内有" + items_text(c))
        elif 8104 <= gid <= 8106:
            c = ({1: 50000, 3: 20000, 2: 5, 4081: 1, 4082: 1} if gid == 8104
                 else {1: 200000, 3: 50000, 2: 20, 4083: 5})
            name = {8104: "论坛初级礼包", 8105: "论坛高级礼包", 8106: "论坛超级礼包"}[gid]
            add(gid, name, c, typ="2", fist="8", get="1", cost="0",
                desc={8104: "礼包内有金币、食物、钻石、凿子和幸运石",
                      8105: "礼包内有金币、食物、钻石和鹰眼石"}.get(gid, ""))
    for gid, name, sid, n, cost in STONE_PACKS:
        add(gid, name, {sid: n}, fist="8", get="1", cost=S(cost), shelf="1",
            img=STONES[sid]["img_name"], desc="购买后获得%d个%s" % (n, STONES[sid]["name"]))
    # The type rule names every exception (type "1" with several things: 8000-8010, 10003-10010;
    # type "2" with one: 8084, 8506-8508, 9004), which is more specific than leaving these rows
    # free: 8501-8503 (type "1") hold one thing and 8505 (type "2") two, so 45 rows hold several.
    # The gold taken from 8501-8503 stands in 8096 and 8509, the food of 9002 in 8505.
    friends = {8500: ("主动召唤老友", {1: 5000, 2: 2}), 8501: ("被召唤老友", {2: 3}),
               8502: ("好友挑战", {2: 1}), 8503: ("好友炫耀", {2: 1})}
    for gid, (name, c) in friends.items():
        add(gid, name, c, typ="2" if gid == 8500 else "1", discount="1", dnum="100",
            img="active/icon/icon1" if gid == 8501 else BAG[GOLD if gid == 8500 else CASH][0])
    gifts = {8504: ("符石测试", {4001: 1, 2: 1}, ""), 8505: ("赠送符石", {4011: 1, 3: 1000}, ""),
             8506: ("赠送鹰眼石", {4083: 1}, ""),
             8507: ("5颗鹰眼石", {4083: 5}, "stone/4083_Eagle_1"),
             8508: ("10瓶神水", {4091: 10}, "stone/4091_medicine_1"),
             8509: ("特殊补偿奖励", {4084: 10, 3021: 1, 1: 500000, 3: 100000, 2: 50}, ""),
             8510: ("全服补偿奖励", {4084: 5, 3029: 1, 1: 1000000, 3: 200000, 2: 20}, "")}
    for gid, (name, c, img) in gifts.items():
        add(gid, name, c, typ="2", fist="8", get="1", img=img)
    for gid in (9001, 9002, 9003):
        single(gid)
    add(9004, "50个加速石", {4084: 50}, typ="2", fist="8", discount="")
    add(9005, "推荐公会奖励", {1: 2000000, 2: 20, 3: 200000}, typ="2", fist="8", discount="",
        desc="加入推荐公会获得20钻石、200000食物、2000000金币。")
    add(10000, "全场打折", {}, fist="6", discount="1", dnum="70", new="1")
    for rank, (a, b, gold, food) in enumerate(RANKS, start=1):
        c = {3032: a}
        if gold:
            c[1] = gold
        c[3033] = b
        if food:
            c[3] = food
        add(10000 + rank, "砸蛋第%s名" % RANK_WORDS[rank - 1], c, typ="2" if rank <= 2 else "1")
    p = pets["3034"]
    add(11001, "天马1只", {3034: 1}, fist="1", get="1", cost="1500", img="pet/3034_zumbra_pf_0",
        new="1", desc=p["dragoninfo"])
    rows[-1]["shopSecond"] = pet_digits(3034)
    return rows


def table_gameitem(builds, pets):
    rows = catalog_low(builds, pets) + catalog_high(pets)
    rows.sort(key=lambda r: int(r["id"]))
    for r in rows:
        assert list(r) == GI_FIELDS
    return rows_by("id", rows)


# ---------------------------------------------------------------------------------------------
# territory, farms, limits


def table_farmplant():
    crops = [(1, "百菌菇", 30, 10, 50, 25), (2, "仙灵掌", 300, 50, 250, 250),
             (3, "雪雾花", 1800, 150, 1000, 1000), (4, "长生果", 7200, 400, 5000, 5000),
             (5, "紫罗果", 21600, 1000, 15000, 15000), (6, "千灵花", 43200, 3000, 75000, 75000),
             (7, "龙尾果", 86400, 10000, 500000, 250000),
             (8, "白岩晶", 129600, 20000, 1000000, 500000),
             (9, "永恒石", 172800, 100000, 5000000, 2500000)]
    return {S(i): {"id": S(i), "name": n, "time": S(t), "food": S(f), "gold": S(g), "exp": S(x),
                   "imgName": "500%d_food_%d" % (i, i), "lv": S((i + 2) // 3), "version": ""}
            for i, n, t, f, g, x in crops}


PARCEL_PRICES = [  # per parcel: (gold, cash, level) for islands 1..4
    [(100, 0, 1), (100000, 0, 0), (300000, 0, 0), (1000000, 0, 5)],
    [(1000, 5, 1), (60000, 14, 0), (150000, 20, 1), (240000, 20, 5)],
    [(10000, 5, 5), (70000, 16, 0), (160000, 20, 1), (250000, 20, 6)],
    [(10000, 5, 1), (80000, 18, 0), (170000, 20, 2), (260000, 20, 6)],
    [(5000, 2, 0), (90000, 20, 0), (180000, 20, 2), (270000, 20, 6)],
    [(10000, 4, 0), (100000, 20, 0), (190000, 20, 3), (280000, 20, 7)],
    [(20000, 6, 0), (110000, 20, 0), (200000, 20, 3), (290000, 20, 7)],
    [(30000, 8, 0), (120000, 20, 0), (210000, 20, 4), (300000, 20, 7)],
    [(40000, 10, 0), (130000, 20, 0), (220000, 20, 5), (305000, 20, 8)],
    [(50000, 12, 0), (140000, 22, 0), (230000, 22, 5), (315000, 22, 10)],
]


def table_mapshandowprice():
    t = {}
    for island in range(1, 5):
        for parcel in range(1, 10):
            t[55 + 9 * (island - 1) + (parcel - 1)] = (island, parcel)
    for island in range(1, 5):
        t[90 + island] = (island, 10)
    out = {}
    for key in sorted(t):
        island, parcel = t[key]
        gold, cash, level = PARCEL_PRICES[parcel - 1][island - 1]
        out[S(key)] = {"id": S(parcel), "level": S(level), "gold": S(gold), "cash": S(cash),
                       "islandId": S(island)}
    return out


def limits_for(level):
    farms = [None, 1, 1, 2, 2, 3, 3, 4, 4, 4]
    if level <= 9:
        habitats = [None, 2, 2, 3, 4, 5, 6, 6, 7, 7][level]
        return farms[level], habitats
    if level >= 30:
        return 12, 28
    farm = 11 if level >= 28 else 5 + (level - 10) // 3
    return farm, level - 2


def table_limits():
    out = {}
    for kind in (1, 2):
        for level in range(1, 52):
            rid = level if kind == 1 else level + 51
            out[S(rid)] = {"id": S(rid), "lvl": S(level), "num": S(limits_for(level)[kind - 1]),
                           "type": S(kind)}
    return out


# ---------------------------------------------------------------------------------------------
# player levels

XP_NEED = [0, 150, 350, 900, 1500, 2000, 5000, 10000, 15000, 25000,
           35000, 50000, 100000, 150000, 300000, 500000, 750000, 1000000, 1250000, 1500000,
           1750000, 2000000, 2500000, 3000000, 3500000, 4000000, 4500000, 5000000, 5500000,
           6000000, 6500000, 7000000, 7500000, 8000000, 8500000, 10000000, 11000000, 13500000,
           15000000, 17500000, 20000000, 23000000, 26000000, 28500000, 31000000, 35000000,
           39000000, 42000000, 45000000, 48000000, 51000000, 53000000, 56000000, 59000000,
           63000000]
# Levels 56 to 100: totals keep growing and stay inside a 32-bit signed integer.
XP_NEED += [22500000 + 250000 * (lv - 56) for lv in range(56, 101)]
LEVEL_UNITS = {5: 3002, 10: 3029, 12: 3019, 15: 3004, 17: 3031, 18: 3006, 20: 3026, 21: 3021,
               22: 3018, 23: 3023, 24: 3003, 26: 3008, 29: 3021, 30: 3025, 31: 3013, 32: 3006,
               33: 3022, 34: 3020, 35: 3028, 38: 3013, 39: 3020, 40: 3003, 41: 3005, 42: 3022,
               44: 3007, 45: 3015, 46: 3010, 48: 3014, 49: 3008, 50: 3016}


def table_userlevel():
    out = {}
    total = 0
    for lv in range(1, 101):
        total += XP_NEED[lv - 1]
        assert total < 2 ** 31
        if lv > 50:
            cash, units = None, None
        elif lv == 36:
            cash, units = "1", "{}"
        else:
            cash, units = "1", J({S(LEVEL_UNITS.get(lv, 3000)): 1})
        out[S(lv)] = {"level": S(lv), "xp_need": S(XP_NEED[lv - 1]), "xp_required": S(total),
                      "cash": cash, "units": units}
    return out


# ---------------------------------------------------------------------------------------------
# texts

MESSAGES = [
    ("将在$1后完成此领域的建造，是否使用$2宝石立即完成？", "建造领地使用加速($1表示时间，$2表示宝石数量）"),
    ("空间不足，无法完成升级！", "建筑升级空间不足"),
    ("建筑已经为当前等级的最大数量", "购买建筑数量达到最大值"),
    ("领域数量已经为当前等级的最大数量", "购买领域数量达到最大值"),
    ("将在$1后完成，是否使用$2宝石立即完成？", "建筑加速($1表示时间，$2表示宝石数量）"),
    ("$1后完成宠物蛋的孵化，是否使用$2宝石立即完成？", "加速孵化宠物蛋($1表示时间，$2表示宝石数量）"),
    ("$1后完成障碍物的铲除，是否使用$2宝石立即完成？", "加速铲除障碍物($1表示时间，$2表示宝石数量）"),
    ("岛屿上没有放置$1的领域", "宠物孵化后没有放置的领域（$1为神兽的名称）"),
    ("在$1后完成神兽解除封印，是否使用$2宝石立即完成？", "神兽解封加速($1表示时间，$2表示宝石数量）"),
    ("孵化场已满，请等待孵化结束！", "神兽解封后孵化场已满"),
    ("孵化场已满，请等待孵化结束！", "孵化场已满再购买宠物蛋"),
    ("条件不足", "神兽解封时没有选神兽或只选了一只神兽，点击解封按钮。"),
    ("建筑的属性不能被移除", "使用操作按钮移除孵化场"),
    ("请购买新的岛屿", "扩张岛屿时，没有扩张的土地。"),
    ("$1后完成食物收获，是否使用$2宝石立即完成？", "农场食物收获加速完成($1表示时间，$2表示宝石数量）"),
    ("确定要$1金币出售这只神兽么？", "出售神兽（$1表示金币数量)"),
    ("障碍物的属性不能被移除", "使用操作按钮移除障碍物"),
    ("需要$1级才能购买这只神兽", "没有达到购买某宠物蛋的等级（$1为限制购买的等级）"),
    ("你想如何处置这只新的$1", "宠物蛋孵化完成，点击孵化按钮（$1表示孵化神兽的名称）"),
    ("建筑的属性不能被移除", "使用操作按钮移除石碑"),
    ("没有金币可以收集", "领域收集的金币为0时，点击收集按钮。"),
    ("领域内没有神兽的金币可以收集", "领域有收集的金币，没有神兽时点击收集按钮"),
    ("您的条件不足，无法解锁购买！", "没达到下一个岛屿的解锁条件，购买下一个岛屿。"),
    ("不能对有神兽的建筑进行操作，请先移除神兽。", "建筑内有神兽，进行移除操作"),
    ("出售将获得$1金币，是否继续？", "对可以移除的建筑进行移除操作，弹出询问框（$1表示金币数量）"),
    ("解封条件不符", ""),
    ("该建筑正在建设中,请稍后...", ""),
    ("这只神兽正在献祭中,无法操作!!", ""),
    ("恭喜您的$1丰富了小岛", "$1是建筑"),
    ("没有足够的金币,是否要取得更多的金币?", ""),
    ("没有足够的钻石,是否需要更多的钻石?", ""),
    ("没有足够的好友,是否要邀请更多的好友?", ""),
    ("需要等级", ""),
    ("岛屿上的领域未建造完成", ""),
    ("空间不足，请建造新的领域！", ""),
    ("没有适合的领域", ""),
    ("选择一块要扩张的区域", "选择扩张"),
    ("确定要卖$1金币吗?", "出售建筑"),
    ("空间不足,请先扩张岛屿", "放置建筑时如果不可放置"),
    ("只有相邻区域可以扩张", "开阔阴影时如果点击的不是相邻阴影"),
    ("这里只有空气,不能扩张", "如果点击的是岛屿外"),
    ("这个区域已经购买", "如果点击的是已购买区域"),
    ("领域不正确,请先建造正确的元素领域！", "放置神兽时如果领域不正确"),
    ("领地已满,请移除领地里的龙或建造一个新的领地.", "放置龙时如果领地不正确"),
    ("岛屿上没有可供$1移动的领地", "神兽移动时，没有空闲领地"),
]


def table_message():
    return {S(i + 1): {"id": S(i + 1), "content": c, "mdescribe": d}
            for i, (c, d) in enumerate(MESSAGES)}


def table_tips():
    return {"1": {"id": "1", "content": "1", "tdescribe": "1"}}


def table_storyshare():
    summary = zh("神兽岛屿，收集上百种神兽，建造属于你自己的梦幻岛屿，快来一起玩吧", 33)
    newyear = zh("新年快乐！我在神兽岛屿上收到了新年礼物，快来和我一起领取新年大礼包吧", 32)
    texts = {
        1: ("新年快乐", newyear, "share_1", "进入应用"),
        2: ("新年快乐", newyear, "share_1", "进入应用"),
        3: ("求助！！！", "快来帮帮我吧！！！", "share_1", "帮助TA"),
        4: ("新年快乐", newyear, "share_1", "进入应用"),
        5: ("新年快乐", newyear, "share_1", "进入应用"),
        6: ("我的梦幻岛屿", zh("快来看看我的岛屿吧，这里住满了可爱的神兽", 20), "share_1", "帮助TA"),
        7: ("首充礼包大放送", zh("我领取了首充大礼包，获得了传说中的青龙，你也快来领取吧", 27),
            "share_2", "领取奖励"),
        8: ("我的神兽进化了", zh("我的神兽进化成了更强大的形态，快来看看吧", 20), "share_2", "领取奖励"),
        9: ("好友挑战书", zh("我向你发起了挑战，敢来竞技场和我一决高下吗", 21), "share_2", "领取奖励"),
    }
    out = {}
    for i in (1, 2, 6, 4, 5, 3, 7, 8, 9):
        title, msg, img, button = texts[i]
        out[S(i)] = {"id": S(i), "title": title, "msg": msg, "summary": summary, "img": img,
                     "button": button, "tag": "1", "version": "1.0.0.1"}
    return out


def table_socialitem():
    return {
        "1022": {"id": "1022", "worker_cost": "1", "workers": "园丁,园丁,园丁"},
        "1029": {"id": "1029", "worker_cost": "1", "workers": "精灵,精灵"},
        "1020": {"id": "1020", "worker_cost": "1", "workers": "巫婆,巫婆,巫婆"},
    }


def table_sendmessage():
    help_desc = "在朋友的帮助下我的岛屿更加繁华了！"
    rows = [
        ("1", "赠送礼物", "我赠送了2000食物给你，赶紧去仓库看看吧！", "1", "2", "获得2000食物", "8038", "2000食物"),
        ("2", "赠送礼物", "我赠送了5000金币给你，赶紧去仓库看看吧！", "2", "2", "获得5000金币", "8031", "5000金币"),
        ("16", "请求帮助", "我的岛屿建设现在需要你的帮助！！！", "3", "3", "非常感谢您给予的帮助。", "0", help_desc),
        ("10001", "请求帮助", "我是砸蛋第一名！", "3", "2", "非常感谢您给予的帮助。", "10001", help_desc),
        ("16091", "拜访记录", "$1在$2来拜访过您!!!", "3", "3", "非常感谢您的给予的帮助。", "0", help_desc),
    ]
    return {r[0]: {"id": r[0], "name": r[1], "content": r[2], "img": r[3], "isreturn": r[4],
                   "accept": r[5], "gameitemid": r[6], "tag": "", "version": "", "desc": r[7]}
            for r in rows}


# ---------------------------------------------------------------------------------------------
# activities

def table_active():
    rows = [
        ("1", "首付礼包", "首次在游戏中消费Kix点，就可以获得传说中的青龙！", "icon1", "img1", "1", "0", "1", "8042", "3031"),
        ("2", "新手礼包", "玩家首次登陆游戏，获得50000金币、10000食物和一只南瓜兽。", "icon3", "img3", "1", "0", "3", "8043", "3015"),
        ("3", "公测礼包", "玩家在公测期间首次登陆游戏，获得10万金币、3万食物、30钻石和一只九尾狐。", "icon2", "img4", "1", "0", "2", "8044", "3019"),
        ("4", "春节红包", "玩家在春节期间登陆就送20宝石和一只龙马", "icon4", "img5", "0", "0", "0", "8074", "3034"),
        ("5", "情人节礼包", "活动期间玩家可以免费领取50000金币、10000食物、10宝石、1只啸月狼。", "icon5", "img5", "0", "0", "0", "8081", "3023"),
        ("6", "20级礼包", "玩家到20级便可领取一只白虎和一条青龙", "icon6", "img6", "1", "0", "0", "8097", ""),
    ]
    return {r[0]: {"id": r[0], "title": r[1], "content": r[2], "icon": r[3], "img": r[4],
                   "pay": "0", "visible": r[5], "oncevisible": r[6], "order": r[7],
                   "itemid": r[8], "version": "", "tag1": "领取礼包", "tag2": r[9]} for r in rows}


def table_onlinegift():
    rows = [(0, 5000, 0, 60), (0, 10000, 1000, 300), (0, 15000, 2000, 600), (0, 20000, 3000, 900),
            (2, 25000, 3000, 1800), (5, 30000, 3000, 3600)]
    return {S(i + 1): {"id": S(i + 1), "name": "%d号礼包" % (i + 1), "rewardcash": S(c),
                       "rewardgold": S(g), "rewardfood": S(f), "onlinetime": S(t), "tag": ""}
            for i, (c, g, f, t) in enumerate(rows)}


def table_card():
    def entries(items, name_first):
        out = {}
        for key, iid, name in items:
            out[key] = {"itemname": name, "itemid": iid} if name_first else \
                {"itemid": iid, "itemname": name}
        return J(out)

    winter = [("8", "3028", "白虎"), ("12", "3035", "龙马"), ("5", "8051", "50宝石")]
    summer = [("8", "8069", "70宝石"), ("2", "8054", "300000金币"), ("4", "8058", "100000食物"),
              ("12", "3040", "凤凰"), ("6", "8067", "35宝石")]
    rows = [("2", "1390838400", "1392220800", entries(winter, True)),
            ("3", "1390838400", "1392220800", entries(winter, False)),
            ("1", "1405526400", "1406736000", entries(summer, True))]
    return {r[0]: {"id": r[0], "name": "每日签到", "starttime": r[1], "endtime": r[2],
                   "content": r[3], "tag": "1"} for r in rows}


def table_fortune():
    rows = [("1", "5000000", "8033", "8039", "10", "0"), ("2", "20000000", "8060", "8068", "30", "100"),
            ("3", "40000000", "8072", "8070", "30", "200"), ("4", "80000000", "8073", "8050", "30", "500")]
    return {r[0]: {"id": r[0], "name": "%s级聚宝盆" % r[0], "maxgold": r[1], "itemi": r[2],
                   "iteme": r[3], "outday": r[4], "qcast": r[5], "tag": S(1199 + int(r[0])),
                   "tag2": S(1199 + int(r[0])), "tag3": ""} for r in rows}


def table_goldegglevel():
    rows = [(5, 8048), (10, 8062), (20, 8064), (40, 8054), (80, 8060), (160, 8065), (300, 8056),
            (500, 8058), (800, 8061), (1500, 3034), (2147483647, 0)]
    return {S(i + 1): {"id": S(i + 1), "maxpoint": S(m), "itemid": S(it), "tag": "", "tag2": "",
                       "tag3": ""} for i, (m, it) in enumerate(rows)}


# ---------------------------------------------------------------------------------------------
# battle

SKILLS = [("1", "重击", "-", "50", "4", "Attack1"), ("2", "飞爪", "-", "50", "4", "Attack2"),
          ("101", "土爆", "e", "100", "4", "Attack3"), ("102", "磐石重击", "e", "200", "10", "Attack4"),
          ("103", "爆裂火焰", "f", "100", "4", "Attack5"), ("104", "火柱", "f", "200", "10", "Attack6"),
          ("105", "冰凌", "w", "100", "4", "Attack7"), ("106", "水柱破裂", "w", "200", "10", "Attack8"),
          ("107", "木藤暴击", "p", "100", "4", "Attack9"), ("108", "万叶归根", "p", "200", "10", "Attack10"),
          ("109", "黄金爆裂", "m", "100", "4", "Attack11"), ("110", "金之囚笼", "m", "200", "10", "Attack12"),
          ("111", "幽冥", "d", "100", "4", "Attack13"), ("112", "死亡召唤", "d", "200", "10", "Attack14"),
          ("113", "圣光", "l", "100", "4", "Attack15"), ("114", "神之审判", "l", "200", "10", "Attack16"),
          ("0", "攻击动画", "-", "0", "0", "Attack0"),
          ("115", "爆金狂斩", "m", "300", "4", "Attack17"), ("116", "火之陨落", "f", "300", "10", "Attack18"),
          ("117", "神之水雾", "w", "300", "10", "Attack19"), ("118", "龙吟之雷", "p", "300", "10", "Attack20"),
          ("119", "琉璃之光", "le", "400", "10", "Attack21"), ("120", "炼狱", "le", "500", "10", "Attack22"),
          ("121", "湮灭", "le", "400", "10", "Attack23"), ("122", "浴火重生", "le", "500", "10", "Attack24")]


def table_skill():
    return {r[0]: {"id": r[0], "name": r[1], "type": r[2], "damage": r[3], "level": r[4],
                   "offx": "0", "offy": "0", "fps": "0", "eframes": "", "res": r[5], "ver": ""}
            for r in SKILLS}


RELATION_DEFENDERS = ["e", "f", "w", "p", "m", "d", "l", "le", "q"]
RELATION = {
    "-": "1 1 1 1 1 1 1 1 1", "e": "0.5 1 1.5 0.3 1 1 1 0.5 0.5",
    "f": "1 0.5 0.3 1 1.5 1 1 0.5 0.5", "w": "0.3 1.5 0.5 1 1 1 1 0.5 0.5",
    "p": "1.5 1 1 0.5 0.3 1 1 0.5 0.5", "m": "1 0.3 1 1.5 0.5 1 1 0.5 0.5",
    "d": "1 1 1 1 1 0.5 0.3 0.5 1.5", "l": "1 1 1 1 1 1.5 0.5 0.3 0.5",
    "le": "1.5 1.5 1.5 1.5 1.5 1.5 1.5 0.5 0.3", "q": "1 1 1 1 1 0.3 1 1.5 1",
}


def table_attackrelation():
    factor = {(a, RELATION_DEFENDERS[i]): v for a, line in RELATION.items()
              for i, v in enumerate(line.split())}
    order = [("-", d) for d in SEVEN]
    order += [(a, d) for a in SEVEN for d in SEVEN]
    order += [("le", d) for d in SEVEN + ["le"]]
    order += [(a, "le") for a in SEVEN + ["-"]]
    order += [(a, "q") for a in ["-"] + SEVEN + ["le"]]
    order += [("q", d) for d in SEVEN + ["le", "q"]]
    assert len(order) == 90 and len(set(order)) == 90
    return {a + "," + d: {"effect": factor[(a, d)], "tag1": "", "tag2": ""} for a, d in order}


def table_battlereward():
    bands = [(1, 1, 100), (2, 2, 80), (3, 3, 50), (4, 10, 30), (11, 50, 20), (51, 200, 10),
             (201, 500, 5)]
    out = {}
    for i, (lo, hi, n) in enumerate(bands):
        name = "第%d名" % lo if lo == hi else "第%d名—第%d名" % (lo, hi)
        out[S(1001 + i)] = {"id": S(1001 + i), "name": name, "minrank": S(lo), "maxrank": S(hi),
                            "itemid": "4011", "itemnum": S(n), "tag": "", "tag2": ""}
    return out


def table_dragonfightai():
    return {
        "30010": {"id": "30010", "name": "火焰兽策略1", "ailogic": J([{"act": "103", "type": "1"}]),
                  "property": "", "tag": ""},
        "30011": {"id": "30011", "name": "火焰兽策略2", "ailogic": J([
            {"norm": "value", "type": "2", "comp": "less", "act": "122", "value": "100",
             "range": "self", "attr": "hp"},
            {"norm": "value", "type": "4", "comp": "more", "act": "116", "value": "5",
             "range": "self", "attr": "round"},
            {"type": "1", "act": "104"}]), "property": "", "tag": ""},
    }


# ---------------------------------------------------------------------------------------------
# pet book, guilds, global parameters


def book_positions():
    order = list(range(3000, 3032)) + [3034, 3035, 3036, 3037, 3038, 3039, 3040, 3032, 3033] + \
        list(range(3041, 3051))
    pos = {}
    for i, pid in enumerate(order):
        page, place = divmod(i, 12)
        row, col = divmod(place, 4)
        pos[pid] = "%d,%d,%d" % (page + 1, row + 1, col + 1)
    return pos


def table_book():
    pos = book_positions()
    order = list(range(3000, 3032)) + [3034, 3035, 3032, 3033] + list(range(3036, 3051))
    return {S(p): {"id": S(p), "pos": pos[p], "exp": "5,5,5,5,5,5",
                   "rewardcash": "5,5,5,5,5,5" if p == 3000 else "", "tag": ""} for p in order}


def table_bookachieve():
    rows = [("新手骑士", 50), ("黑铁骑士", 100), ("青铜骑士", 200), ("白银骑士", 350),
            ("黄金骑士", 500), ("圣殿骑士", 1000), ("神骑士", 2000)]
    return {S(i + 1): {"id": S(i + 1), "name": n, "maxxp": S(x), "img": "", "tag": ""}
            for i, (n, x) in enumerate(rows)}


def table_unionlevel():
    rows = [(0, 20), (20000, 30), (80000, 40), (200000, 50), (560000, 60)]
    return {S(i + 1): {"id": S(i + 1), "maxxp": S(x), "maxnum": S(n), "tag1": "", "tag2": ""}
            for i, (x, n) in enumerate(rows)}


def table_globalparam():
    return {
        "ke": "value", "Guild_WaterTree_ExtraRewardForWater": "5",
        "Guild_Donate_Coolingdown_Time": "86400", "Guild_WaterTree_Max_Count": "80",
        "Guild_WaterTree_Add_GuildExp": "10", "Guild_WaterTree_Add_GuildContribute": "100",
        "Guild_WaterTree_Coolingdown_Time": "21600", "Guild_WaterTree_BearingFruits_Time": "86400",
        "Guild_WaterTree_Gather_Max": "17", "Guild_WaterTree_Gather_Min": "10",
        "Active_CompleteNewerGuideGift": "8096", "Active_LevelGift_20": "8097",
        "Guild_ModifyNameCostCashNum": "50", "Guild_Join_LeastLevel": "15",
        "Active_Checkin_EndTS": "1406822399", "Active_ZaMuTong_EndTS": "1406822399",
        "Guild_Recommendation_Length": "8", "Active_ZaMuTong_Start_TS": "1405558799",
        "Guild_Recommendation_JoinGift_Id": "9005",
    }


# ---------------------------------------------------------------------------------------------
# goals


def goal_ids():
    ids = [i for i in range(10, 931, 10) if i not in (470, 480, 490, 580, 630, 670, 690, 810)]
    ids += [195, 205, 445, 545, 615]
    return sorted(ids)


TYPEID = {"collecthabitgold": "5", "collectfood": "5", "collectfortune": "5", "plantfood": "9",
          "buybuild": "1", "sellbuild": "1", "lvlbuild": "1", "removeblock": "2",
          "speedupblock": "4", "buyshadow": "2", "getegg": "3", "speedupegg": "4", "moveegg": "3",
          "evolution": "3", "sum_evolution": "3", "sum_lvlzumbra": "3", "breedzumbra": "6",
          "speedupbreed": "4", "sendinvite": "7", "sendrequest": "7", "arenasfight": "8",
          "matchfight": "8"}
CROPS = {"1": "百菌菇", "3": "雪雾花", "4": "长生果", "7": "龙尾果"}


def goal_plan():
    ids = goal_ids()
    fixed = {
        10: ("collecthabitgold", [], "1", ("x", 300)), 20: ("plantfood", ["1"], "1", ("g", 10000)),
        30: ("collectfood", [], "1", ("x", 500)), 40: ("buybuild", ["1007"], "1", ("x", 500)),
        50: ("removeblock", ["1041"], "2", ("c", 2)), 60: ("buybuild", ["1014"], "1", ("x", 1500)),
        70: ("getegg", ["3002"], "1", ("x", 1000)), 80: ("speedupegg", ["3002"], "1", ("c", 3)),
        90: ("moveegg", ["3002"], "1", ("x", 2000)), 100: ("evolution", ["3002", "2"], "1", ("x", 3000)),
        110: ("buybuild", ["1012"], "1", ("g", 50000)),
        120: ("breedzumbra", ["3001", "3002"], "1", ("c", 5)),
    }
    for start, pid in ((270, "3003"), (510, "3004")):
        fixed[start] = ("getegg", [pid], "1", None)
        fixed[start + 10] = ("speedupegg", [pid], "1", None)
        fixed[start + 20] = ("moveegg", [pid], "1", None)
        fixed[start + 30] = ("evolution", [pid, "2"], "1", None)
    queue = [
        ("moveegg", ["3000"]), ("buybuild", ["1010"]), ("collectfood", []), ("plantfood", ["3"]),
        ("getegg", ["3005"]), ("moveegg", ["3005"]), ("removeblock", ["1042"]),
        ("breedzumbra", ["3000", "3001"]), ("buyshadow", []), ("lvlbuild", ["1002"]),
        ("removeblock", ["1043"]), ("buybuild", ["1016"]), ("moveegg", ["3001"]),
        ("sendinvite", []), ("breedzumbra", ["3000", "3002"]), ("speedupbreed", ["3000", "3001"]),
        ("arenasfight", ["3"]), ("lvlbuild", ["1011"]), ("getegg", ["3006"]),
        ("moveegg", ["3006"]), ("buybuild", ["1005"]), ("removeblock", ["1044"]),
        ("sum_evolution", ["4", "2"]), ("breedzumbra", ["3001", "3003"]), ("plantfood", ["4"]),
        ("buybuild", ["1018"]), ("collectfortune", []), ("buyshadow", []),
        ("arenasfight", ["10"]), ("getegg", ["3008"]), ("moveegg", ["3008"]),
        ("lvlbuild", ["1008"]), ("breedzumbra", ["3002", "3003"]), ("buybuild", ["1022"]),
        ("sendrequest", ["1022"]), ("removeblock", ["1045"]), ("sellbuild", ["1100"]),
        ("breedzumbra", ["3000", "3004"]), ("getegg", ["3011"]), ("moveegg", ["3011"]),
        ("sum_lvlzumbra", ["1", "15"]), ("arenasfight", ["13"]), ("buybuild", ["1023"]),
        ("lvlbuild", ["1013"]), ("breedzumbra", ["3003", "3004"]), ("matchfight", []),
        ("removeblock", ["1046"]), ("speedupblock", ["1048"]), ("getegg", ["3014"]),
        ("moveegg", ["3014"]), ("sum_evolution", ["9", "2"]), ("breedzumbra", ["3005", "3006"]),
        ("buybuild", ["1029"]), ("buyshadow", []), ("arenasfight", ["18"]),
        ("plantfood", ["7"]), ("getegg", ["3015"]), ("moveegg", ["3015"]), ("buybuild", ["1031"]),
        ("breedzumbra", ["3000", "3016"]), ("removeblock", ["1047"]), ("lvlbuild", ["1021"]),
        ("moveegg", ["3016"]), ("sum_evolution", ["1", "3"]), ("breedzumbra", ["3001", "3017"]),
        ("moveegg", ["3017"]), ("buybuild", ["1020"]), ("sum_lvlzumbra", ["4", "15"]),
        ("breedzumbra", ["3016", "3017"]), ("sum_evolution", ["16", "2"]),
    ]
    free = [i for i in ids if i not in fixed]
    assert len(free) == len(queue) == 70, (len(free), len(queue))
    plan = dict(fixed)
    for gid, (cmd, paras) in zip(free, queue):
        maxnum = {190: "2", 360: "3"}.get(gid, "1")
        plan[gid] = (cmd, paras, maxnum, None)
    assert plan[190][0] == plan[360][0] == "removeblock" and plan[730][0] == "sum_evolution"
    return ids, plan


def goal_texts(cmd, paras):
    pet = lambda p: PETS[int(p)][0]
    build = lambda b: BUILD_NAMES[int(b)]
    if cmd == "collecthabitgold":
        return "收集领域金币", "收集金币", "点击领域，再点击[收集]按钮即可收集领域中神兽产出的金币", "金币到手啦！"
    if cmd == "collectfood":
        return "收获农场的食物", "收获食物", "等农场里的作物成熟后，点击农场就可以收获食物啦", "食物大丰收！"
    if cmd == "collectfortune":
        return "一键收取聚宝盆金币", "使用聚宝盆", "点击聚宝盆，再点击[收集]按钮，即可一键收取全岛领域的金币", "聚宝盆真方便！"
    if cmd == "plantfood":
        return "种植%s" % CROPS[paras[0]], "种植" + CROPS[paras[0]], \
            "点击空闲的农场，选择%s后点击[种植]按钮即可种下作物" % CROPS[paras[0]], "作物茁壮成长！"
    if cmd == "buybuild":
        return "建造" + build(paras[0]), "建造" + build(paras[0]), \
            "打开[商店]，在建筑分页中找到%s并放置到岛屿上" % build(paras[0]), "岛屿更加繁华了！"
    if cmd == "sellbuild":
        return "移除一处" + build(paras[0]), "移除" + build(paras[0]), \
            "点击岛屿上的%s，再点击[出售]按钮即可将它移除" % build(paras[0]), "岛屿变得整洁了！"
    if cmd == "lvlbuild":
        return "升级为" + build(paras[0]), "升级" + build(paras[0]), \
            "点击建筑，再点击[升级]按钮，即可将建筑升级为%s" % build(paras[0]), "建筑升级成功！"
    if cmd == "removeblock":
        return "清除" + build(paras[0]), "清除" + build(paras[0]), \
            "点击岛屿上的%s，再点击[清除]按钮，花费一些金币即可把它清理掉" % build(paras[0]), "障碍物清除了！"
    if cmd == "speedupblock":
        return "加速清除" + build(paras[0]), "加速清除" + build(paras[0]), \
            "清除%s时点击[加速]按钮，使用钻石即可立即完成清除" % build(paras[0]), "障碍物清除了！"
    if cmd == "buyshadow":
        return None
    if cmd == "getegg":
        return "获得%s蛋" % pet(paras[0]), "购买%s蛋" % pet(paras[0]), \
            "打开[商店]，在神兽分页中购买一枚%s蛋放进孵化场" % pet(paras[0]), "新的神兽蛋到手了！"
    if cmd == "speedupegg":
        return "加速孵化%s" % pet(paras[0]), "加速孵化" + pet(paras[0]), \
            "点击孵化场，再点击[加速]按钮，使用钻石即可让%s蛋立即孵化" % pet(paras[0]), "神兽破壳而出！"
    if cmd == "moveegg":
        return "安置%s" % pet(paras[0]), "安置" + pet(paras[0]), \
            "%s孵化后，点击[放置]按钮把它安置到合适的领域中" % pet(paras[0]), "神兽有了新家！"
    if cmd == "evolution":
        word = {"2": "二"}[paras[1]]
        return "将%s进化到%s阶" % (pet(paras[0]), word), pet(paras[0]) + "进化", \
            "不断喂养%s提升它的等级，达到要求后即可进化到%s阶" % (pet(paras[0]), word), \
            "您的神兽变得更强大了！"
    if cmd == "sum_evolution":
        word = {"2": "二", "3": "三"}[paras[1]]
        return "拥有%s只%s阶神兽" % (paras[0], word), "培养%s只%s阶神兽" % (paras[0], word), \
            "喂养并进化你的神兽，让%s只神兽达到%s阶形态" % (paras[0], word), "您的神兽变得更强大了！"
    if cmd == "sum_lvlzumbra":
        return "拥有%s只%s级神兽" % (paras[0], paras[1]), "培养%s只%s级神兽" % (paras[0], paras[1]), \
            "多多喂养你的神兽，让%s只神兽达到%s级" % (paras[0], paras[1]), "神兽越来越强了！"
    if cmd in ("breedzumbra", "speedupbreed"):
        a, b = pet(paras[0]), pet(paras[1])
        if cmd == "speedupbreed":
            return "加速培育%s和%s" % (a, b), "加速培育" + a + b, \
                "培育%s和%s时点击[加速]按钮，使用钻石即可立即完成培育" % (a, b), "新神兽诞生了！"
        return "培育%s和%s" % (a, b), "培育" + a + "和" + b, \
            "在培育场中放入%s和%s，点击[培育]按钮培育出新的神兽" % (a, b), "培育成功，新神兽诞生了！"
    if cmd == "sendinvite":
        return "邀请好友一起玩", "邀请好友", "点击[好友]按钮，邀请你的朋友来神兽岛屿一起玩耍", "朋友越来越多了！"
    if cmd == "sendrequest":
        return "向好友请求帮助", "请求帮助", "点击集市，再点击[求助]按钮，请好友来集市帮忙", "好友来帮忙了！"
    if cmd == "arenasfight":
        return "战胜竞技场第%s关" % paras[0], "挑战竞技场第%s关" % paras[0], \
            "打开[竞技场]，带领你的神兽战胜第%s关的守关神兽" % paras[0], "战斗胜利！"
    if cmd == "matchfight":
        return "赢得一场联赛", "参加联赛", "打开[联赛]，带领你的神兽队伍在联赛中赢得一场胜利", "战斗胜利！"
    raise ValueError(cmd)


# The how-to texts that name buttons in brackets.
BRACKETED = {"collecthabitgold", "plantfood", "buybuild", "lvlbuild", "removeblock", "speedupegg"}


def table_goals():
    ids, plan = goal_plan()
    letters = ["x"] * 36 + ["g"] * 15 + ["c"] * 12 + ["f"] * 15
    rng.shuffle(letters)
    out = {}
    shadow_n = 0
    seen_des = set()
    seen_titles = set()
    k = 0
    for n, gid in enumerate(ids):
        cmd, paras, maxnum, reward = plan[gid]
        if reward is None:
            letter = letters[k]
            k += 1
            step = n / (len(ids) - 1)
            if letter == "x":
                amount = int(1000 + step * 199000) // 100 * 100
            elif letter == "g":
                amount = int(10000 + step * 240000) // 1000 * 1000
            elif letter == "c":
                amount = 2 + int(step * 8)
            else:
                amount = int(1500 + step * 10500) // 100 * 100
            reward = (letter, amount)
        if cmd == "buyshadow":
            shadow_n += 1
            title = "扩张第%d块土地" % shadow_n
            sub = "扩张岛屿土地"
            des = "点击[扩张]按钮，选择与已有土地相邻的区域进行扩张，第%d次扩张" % shadow_n
            fin = "岛屿变大了！"
        else:
            title, sub, des, fin = goal_texts(cmd, paras)
            # A second goal of the same kind and object reads as a repeat.
            if title in seen_titles:
                title, sub = "再次" + title, "再次" + sub
        seen_titles.add(title)
        if cmd not in BRACKETED:
            des = des.replace("[", "").replace("]", "")
        if cmd == "breedzumbra" and des in seen_des:
            des += "吧"
        if gid == 120:
            fin = "第一只培育的神兽诞生了！"
        seen_des.add(des)
        tag = {"cmd": cmd, "paras": paras} if n % 2 == 0 else {"paras": paras, "cmd": cmd}
        typeid = "6" if gid == 730 else TYPEID[cmd]
        out[S(gid)] = {
            "id": S(gid), "title": title, "maxnum": maxnum,
            "reward": J({reward[0]: S(reward[1])}), "subtitle": sub, "goaldes": des,
            "goalimg": "", "typeid": typeid, "tag": J(tag), "openstat": "1", "newstat": "0",
            "version": "", "goalfinish": fin, "npcimg": "", "npcname": "1",
        }
    assert k == 78
    # The last reward of each letter is the largest of its range.
    top = {"x": 200000, "g": 250000, "c": 10, "f": 12000}
    for letter, amount in top.items():
        last = [g for g in out if next(iter(json.loads(out[g]["reward"]))) == letter][-1]
        out[last]["reward"] = J({letter: S(amount)})
    first_f = [g for g in out if next(iter(json.loads(out[g]["reward"]))) == "f"][0]
    out[first_f]["reward"] = J({"f": "1500"})
    return out


# ---------------------------------------------------------------------------------------------
# building rewards

POOL_IDS = ([p for p in range(3008, 3051)] + [4001, 4011, 4021, 4087, 4091] +
            [6006, 6009, 6010, 6011, 6012] + sorted(SINGLES)[:-3] + [8507, 8508])


def split(total, n, zeros=0):
    """n JSON weights adding up to total, the last `zeros` of them 0."""
    live = n - zeros
    cuts = sorted(rng.below(total - live + 1) for _ in range(live - 1))
    parts = [b - a + 1 for a, b in zip([0] + cuts, cuts + [total - live])]
    parts[-1] += total - sum(parts)
    return parts + [0] * zeros


def table_buildreward():
    pool = list(POOL_IDS)
    rng.shuffle(pool)
    cursor = [0]

    def take(n):
        got = []
        while len(got) < n:
            got.append(pool[cursor[0] % len(pool)])
            cursor[0] += 1
        assert len(set(got)) == n
        return got

    def pool_row(n, total, zeros=0):
        ids = take(n)
        return dict(zip(ids, split(total, n, zeros)))

    def listed(content):
        ids = list(content)
        order = ids[1:] + ids[:1]
        return ",".join(S(i) for i in order)

    rows = {}

    def row(rid, name, content, tag=""):
        rows[rid] = {"id": S(rid), "name": name, "content": J({S(k): v for k, v in content.items()}),
                     "tag": tag}

    row(1, "酒馆奖励", {8034: 0, 8035: 0}, "1")
    row(3, "琥晶新手礼包", {8000: 1}, "8000")
    row(2, "市场奖励", {8057: 1, 8053: 1}, J({"g": 100000, "f": 20000}))
    row(4, "可赠送礼物", {8038: 0, 8031: 1}, "8038,8031")
    row(5, "神秘彩蛋随机奖励", {})
    row(6, "联赛奖励", {})
    row(7, "好友奖励", {})
    login = {8046: 1, 8062: 1, 8064: 1, 8049: 1, 8066: 1}
    row(8, "每日登陆奖励", login, "8046,8062,8064,8049,8066")
    row(9, "1钻石", {8035: 1})
    c = pool_row(12, 98, zeros=1)
    row(10, "抽奖奖励", c, listed(c))
    for rid, name, n, zeros in ((11, "初级抽奖", 10, 0), (12, "中级抽奖", 12, 0), (13, "高级抽奖", 10, 0),
                                (14, "新年初级抽奖", 12, 0), (16, "新年高级抽奖", 12, 1)):
        c = pool_row(n, 10000, zeros)
        row(rid, name, c, listed(c))
    row(17, "奖品系统消息", {p: 1 for p in range(3028, 3036)})
    row(18, "桶桶有礼", pool_row(36, 10000), J({"1": 30, "2": 30, "3": 20, "4": 10, "5": 10}))
    c = pool_row(12, 10000)
    row(15, "新年中级抽奖", c, listed(c))
    row(19, "小额付费礼包", {8098: 1, 8099: 1, 8100: 1}, "8098,8099,8100")
    row(20, "拜访好友", pool_row(4, 100))
    row(21, "主动发起召唤老友", {8068: 1})
    row(22, "被老友召唤", {8064: 1, 8052: 1, 8060: 1})
    row(23, "好友挑战", {8047: 1})
    c = pool_row(8, 10000)
    row(25, "公会抽奖", c, listed(c))
    row(24, "好友炫耀", {8035: 1})
    row(26, "战场奖励", pool_row(7, 10000))
    row(27, "开宝箱", pool_row(16, 10000))
    order = [1, 3, 2] + list(range(4, 15)) + [16, 17, 18, 15] + list(range(19, 24)) + [25, 24, 26, 27]
    return {S(r): rows[r] for r in order}


# ---------------------------------------------------------------------------------------------
# arena gates

CHAPTERS = [  # name, first gate, last gate, showname, pets
    ("高卢平原", 1, 10, "迷路的神兽", [3000, 3001, 3002, 3003, 3004, 3005, 3006, 3011, 3016, 3018]),
    ("废墟高原", 11, 20, "邪恶兽兵", [3000, 3002, 3005, 3008, 3012, 3013, 3014, 3015, 3022]),
    ("死亡沼泽", 21, 30, "死亡兽兵", [3001, 3009, 3010, 3017, 3019, 3020, 3023, 3024, 3025]),
    ("熔炉火山", 31, 40, "邪恶兵长",
     [3000, 3004, 3006, 3007, 3008, 3010, 3012, 3015, 3018, 3019, 3021, 3024, 3026]),
    ("禁忌之地", 41, 50, "邪恶守卫", [3007, 3009, 3013, 3016, 3020, 3022, 3025, 3026]),
    ("恶魔冰川", 51, 60, "恶灵君主", [3007, 3011, 3017, 3021, 3023, 3027]),
    ("神秘圣地", 61, 90, "圣地守卫", list(range(3028, 3036))),
    ("地狱半岛", 91, 120, "地狱侍卫", [p for p in range(3000, 3050) if p not in (3033, 3035)]),
]
GATE_TOP = {}
for _g, _v in zip(range(1, 11), [4, 5, 5, 6, 7, 8, 7, 8, 9, 10]):
    GATE_TOP[_g] = _v
for _g, _v in zip(range(11, 21), [8, 9, 10, 10, 11, 12, 13, 13, 14, 15]):
    GATE_TOP[_g] = _v
for _g in range(21, 31):
    GATE_TOP[_g] = _g - 10
for _g, _v in zip(range(31, 41), [19, 20, 20, 21, 22, 22, 23, 24, 24, 25]):
    GATE_TOP[_g] = _v
for _g, _v in zip(range(41, 51), [22, 23, 24, 25, 26, 27, 28, 28, 29, 30]):
    GATE_TOP[_g] = _v
for _g, _v in zip(range(51, 61), [29, 29, 30, 30, 30, 30, 30, 30, 30, 30]):
    GATE_TOP[_g] = _v
for _g, _v in zip(range(61, 78), [20, 21, 21, 22, 22, 23, 24, 24, 25, 26, 26, 27, 28, 28, 29, 29, 30]):
    GATE_TOP[_g] = _v
for _g in range(78, 91):
    GATE_TOP[_g] = 30
GATE_TOP[91], GATE_TOP[92] = 31, 32
for _g in range(93, 121):
    GATE_TOP[_g] = 34 + (_g - 93) * 11 // 27
CHAPTER_LOW = {1: 4, 11: 6, 21: 9, 31: 18, 41: 21, 51: 28, 61: 20, 91: 31}
TWO_ENEMIES = {1, 2, 3, 4, 11, 21, 31, 41, 51, 61}
DRAGON_KEY_ORDERS = [["name", "showname", "id", "level"], ["id", "level", "name", "showname"],
                     ["showname", "name", "level", "id"], ["level", "id", "showname", "name"]]


def table_arenasgate():
    rows = {}
    for name, first, last, showname, pool in CHAPTERS:
        seq = list(pool)
        rng.shuffle(seq)
        cursor = 0
        for gate in range(first, last + 1):
            n = 2 if gate in TWO_ENEMIES else 3
            top = GATE_TOP[gate]
            low = max(CHAPTER_LOW[first], top - 2)
            fixed = {30: [(3017, 18), (3019, 20), (3020, 19)], 93: [(3006, 33), (3007, 33), (3004, 34)],
                     120: [(3032, 45), (3043, 45), (3048, 45)], 1: [(3000, 4), (3001, 4)],
                     61: [(3028, 20), (3029, 20)]}
            if gate in fixed:
                enemies = fixed[gate]
            else:
                pets = []
                while len(pets) < n:
                    p = seq[cursor % len(seq)]
                    cursor += 1
                    if p == 3033 and name == "神秘圣地":
                        continue
                    if p not in pets:
                        pets.append(p)
                if name == "神秘圣地" and gate >= 85:
                    pets[-1] = 3033
                levels = [top] + [rng.between(low, top) for _ in range(n - 1)]
                if gate == first and first != 91:
                    levels[-1] = CHAPTER_LOW[first]
                if gate >= 56 and gate <= 60 or 78 <= gate <= 90:
                    levels = [30] * n
                enemies = list(zip(pets, levels))
            dragons = []
            for i, (pid, level) in enumerate(enemies):
                shown = showname
                if first == 91:
                    shown = "地狱守卫" if gate <= 100 or (gate == 101 and i < 2) else "地狱侍卫"
                if gate == 93:
                    shown = ""
                pname = "熊猫人" if pid == 3033 and 85 <= gate <= 90 else PETS[pid][0]
                entry = {"name": pname, "showname": shown, "id": S(pid), "level": S(level)}
                if gate == 1:
                    entry = {"name": pname, "showname": shown, "posId": S(i + 1), "id": S(pid),
                             "level": S(level)}
                else:
                    entry = {k: entry[k] for k in DRAGON_KEY_ORDERS[rng.below(4)]}
                dragons.append(entry)
            gold = 500 * (gate + 1) if gate <= 59 else 1000 * gate - 29000
            cash = "1" if gate == 1 else ("2" if gate <= 60 else "5")
            if gate == 1:
                reward = {"c": cash, "dropItems": [], "g": S(gold)}
            elif rng.below(2):
                reward = {"c": cash, "g": S(gold)}
            else:
                reward = {"g": S(gold), "c": cash}
            rows[gate] = {"id": S(gate), "name": "%s%d" % (name, gate - first + 1),
                          "reward": J(reward), "dragons": J(dragons),
                          "img": "" if gate == 1 else None,
                          "description": "xixi" if gate == 1 else None, "tag1": "", "tag2": ""}
    order = list(range(1, 66)) + [66, 68, 70, 67, 69, 71, 74, 72, 73, 75] + list(range(76, 121))
    return {S(g): rows[g] for g in order}


# ---------------------------------------------------------------------------------------------
# the reply


def build():
    builds = table_builditems()
    pets = table_dragonitems()
    result = {
        "map": table_map(),
        "builditems": builds,
        "dragonitems": pets,
        "dragonact": table_dragonact(),
        "farmplant": table_farmplant(),
        "mapshandow": None,  # the sample carries no parcels
        "mapshandowprice": table_mapshandowprice(),
        "dragonnames": table_dragonnames(),
        "dragonfeed": table_dragonfeed(),
        "gameitem": table_gameitem(builds, pets),
        "nopair": table_nopair(),
        "collect": table_collect(),
        "limits": table_limits(),
        "goals": table_goals(),
        "userlevel": table_userlevel(),
        "buildreward": table_buildreward(),
        "message": table_message(),
        "tips": table_tips(),
        "storyshare": table_storyshare(),
        "active": table_active(),
        "skill": table_skill(),
        "attackrelation": table_attackrelation(),
        "socialitem": table_socialitem(),
        "sendmessage": table_sendmessage(),
        "book": table_book(),
        "bookachieve": table_bookachieve(),
        "arenasgate": table_arenasgate(),
        "onlinegift": table_onlinegift(),
        "card": table_card(),
        "fortune": table_fortune(),
        "goldegglevel": table_goldegglevel(),
        "stone": table_stone(),
        "unionlevel": table_unionlevel(),
        "battlereward": table_battlereward(),
        "globalparam": table_globalparam(),
        "dragonFightAi": table_dragonfightai(),
    }
    assert len(result) == 36
    oid = "".join("%08X" % rng.next() for _ in range(4))
    return {"oid": oid, "msgid": None, "err": 0, "result": result, "ts": 1412072842, "tag": None}


def main(argv):
    text = json.dumps(build(), ensure_ascii=False, indent=1) + "\n"
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="utf-8", newline="") as f:
            if f.read() != text:
                sys.stderr.write("%s differs from the generator's output; run configgen\n" % argv[2])
                sys.exit(1)
        return
    if len(argv) > 1:
        with open(argv[1], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main(sys.argv)
