#!/usr/bin/env python3
"""Draws the contests' pictures into res/skins/contests/ and lists them in res/skins/manifest.json:
the hub's four contest cards (an elixir furnace, a tower of blocks, a sprouting field, a pair of
eggs, each on its own colour), the cover of a contest that cannot be entered (a dark veil with a
padlock), the elixir window's tab states and the crowns of the first three places (gold, silver,
bronze). With --fixtures it also writes the configuration of the account "contester"
(devserver/fixtures/6002@contester.json): the alchemist's configuration with an elixir edition
running, a planting period to come and two breeding periods over (table activeCommon), the elixir
contest's points, rules, material shop and reward tiers (danWangReward), the building contest's
parameters and reward rows (buildingReward), the lucky pets' egg ids, a two-element habitat and the
catalog's elixir furnace. Pure drawing, no randomness.

contestskins.py [--check] [--fixtures] [ROOT]"""

import calendar
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import write_fixture, write_pictures  # noqa: E402
from elixirskins import alchemist_config  # noqa: E402


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def card(w, h, top, bottom, motif):
    """A rounded card with a vertical gradient, a light rim and a motif on its left."""
    r = 16

    def pixel(x, y):
        cx = min(max(x + 0.5, r), w - r)
        cy = min(max(y + 0.5, r), h - r)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > r:
            return (0, 0, 0, 0)
        if d > r - 3 or min(x, y, w - 1 - x, h - 1 - y) < 3:
            return (250, 226, 160, 255)
        m = motif(x, y)
        if m:
            return m
        return mix(top, bottom, y / (h - 1)) + (255,)
    return pixel


def furnace(x, y):
    """A bronze cauldron on three legs with a flame under it."""
    px, py = x - 60, y - 72
    if px * px / 1600 + py * py / 900 < 1 and py > -22:
        return (176, 110, 50, 255) if py < 12 else (140, 84, 36, 255)
    if abs(py + 24) < 4 and abs(px) < 44:
        return (210, 150, 70, 255)
    if 28 < py < 50 and any(abs(px - lx) < 4 for lx in (-24, 0, 24)):
        return (110, 64, 28, 255)
    fx, fy = px, py - 50
    if 0 < fy < 22 and abs(fx) < 14 - fy * 0.5:
        return (255, 170, 40, 255) if abs(fx) < 7 - fy * 0.25 else (230, 70, 30, 255)
    return None


def blocks(x, y):
    """Three stacked blocks in stone and brick colours."""
    for bx, by, bw, bh, c in ((22, 86, 76, 34, (150, 150, 160)), (32, 54, 56, 32, (190, 100, 70)),
                              (44, 26, 32, 28, (90, 140, 200))):
        if bx <= x < bx + bw and by <= y < by + bh:
            edge = min(x - bx, bx + bw - 1 - x, y - by, by + bh - 1 - y) < 2
            return (60, 50, 40, 255) if edge else c + (255,)
    return None


def sprouts(x, y):
    """Rows of soil with green sprouts."""
    if 96 <= y < 124 and 16 <= x < 104:
        return (120, 80, 44, 255) if (y - 96) % 10 < 6 else (150, 104, 60, 255)
    for sx in (30, 60, 90):
        if abs(x - sx) < 2 and 70 <= y < 98:
            return (60, 150, 60, 255)
        for side in (-1, 1):
            lx, ly = x - (sx + side * 9), y - 74
            if lx * lx / 64 + ly * ly / 16 < 1:
                return (90, 190, 80, 255)
    return None


def eggs(x, y):
    """Two eggs side by side, one speckled."""
    for ex, c in ((40, (250, 240, 220)), (78, (240, 210, 140))):
        px, py = x - ex, y - 76
        if px * px / 324 + py * py / 676 * (1.15 if py < 0 else 1) < 1:
            if ex == 78 and (x * 7 + y * 3) % 23 < 3:
                return (180, 120, 60, 255)
            return c + (255,)
    return None


def cover(w, h):
    """A dark veil over the card with a padlock over its motif, clear of the texts."""
    def pixel(x, y):
        px, py = x - 60, y - 62
        if abs(px) < 22 and -4 < py < 30:
            return (220, 190, 80, 255) if min(22 - abs(px), py + 4, 30 - py) > 3 else (120, 90, 30, 255)
        d = math.hypot(px, py + 6)
        if 12 < d < 20 and py < -4:
            return (200, 200, 210, 255)
        return (20, 16, 12, 150)
    return pixel


def tab(w, h, fill, rim):
    r = 10

    def pixel(x, y):
        cx = min(max(x + 0.5, r), w - r)
        cy = min(max(y + 0.5, r), h - r)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > r:
            return (0, 0, 0, 0)
        return rim + (255,) if d > r - 2 or min(x, y, w - 1 - x, h - 1 - y) < 2 else fill + (255,)
    return pixel


def crown(size, colour):
    """A three-pointed crown with a gem on its band."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        band = 0.62 < v < 0.82 and 0.14 < u < 0.86
        points = 0.28 < v <= 0.62 and 0.14 < u < 0.86 and any(
            abs(u - c) < (v - 0.28) * 0.45 for c in (0.2, 0.5, 0.8))
        if math.hypot(u - 0.5, v - 0.72) < 0.06:
            return (220, 40, 60, 255)
        if band or points:
            edge = band and (v < 0.65 or v > 0.79)
            return mix(colour, (60, 40, 20), 0.35) + (255,) if edge else colour + (255,)
        for c in (0.2, 0.5, 0.8):
            if math.hypot(u - c, v - 0.25) < 0.05:
                return colour + (255,)
        return (0, 0, 0, 0)
    return pixel


PICTURES = {
    "png.contests.card_danwang": ("card_danwang.png", 270, 140, card(270, 140, (200, 80, 50), (120, 36, 24), furnace)),
    "png.contests.card_jianzhu": ("card_jianzhu.png", 270, 140, card(270, 140, (70, 120, 190), (30, 60, 120), blocks)),
    "png.contests.card_zhongzhi": ("card_zhongzhi.png", 270, 140, card(270, 140, (90, 170, 80), (40, 100, 40), sprouts)),
    "png.contests.card_peiyu": ("card_peiyu.png", 270, 140, card(270, 140, (190, 110, 190), (100, 50, 110), eggs)),
    "png.contests.cover": ("cover.png", 270, 140, cover(270, 140)),
    "png.contests.tab_normal": ("tab_normal.png", 110, 40, tab(110, 40, (170, 110, 50), (110, 60, 20))),
    "png.contests.tab_select": ("tab_select.png", 110, 40, tab(110, 40, (240, 170, 60), (200, 120, 20))),
    "png.contests.crown1": ("crown1.png", 120, 120, crown(120, (245, 200, 60))),
    "png.contests.crown2": ("crown2.png", 120, 120, crown(120, (200, 205, 215))),
    "png.contests.crown3": ("crown3.png", 120, 120, crown(120, (205, 130, 70))),
}


def at(month, day, hour, minute):
    """Seconds of a 2026 time in the server's zone (UTC+8)."""
    return calendar.timegm((2026, month, day, hour, minute, 0)) - 8 * 3600


def compact(obj):
    return json.dumps(obj, ensure_ascii=False, separators=(",", ":"))


def contester_config(root):
    tables = unpacked_tables(alchemist_config(root))
    s = str
    tables["activeCommon"] = {
        "701": {"id": "701", "name": "丹王争霸", "type": "7", "startTs": s(at(3, 2, 10, 5)), "endTs": s(at(3, 8, 22, 0)),
                "balaneceTs": "%d_%d" % (at(3, 8, 22, 0), at(3, 8, 23, 30)), "rewardName": "丹王"},
        "801": {"id": "801", "name": "种植大赛", "type": "5", "startTs": s(at(3, 10, 0, 0)), "endTs": s(at(3, 17, 0, 0)),
                "balaneceTs": "", "rewardName": "种植王"},
        "901": {"id": "901", "name": "培育大赛", "type": "6", "startTs": s(at(2, 1, 0, 0)), "endTs": s(at(2, 8, 0, 0)),
                "balaneceTs": "", "rewardName": "培育王"},
        "902": {"id": "902", "name": "培育大赛", "type": "6", "startTs": s(at(2, 15, 0, 0)), "endTs": s(at(2, 22, 0, 0)),
                "balaneceTs": "", "rewardName": "培育王"}}
    # The elixir contest's tiers: the lowest row is never shown.
    tables["danWangReward"] = {
        "0": {"id": "0", "avatar": "", "diamond": "", "item": ""},
        "1": {"id": "1", "avatar": "3004|1", "diamond": "2|500", "item": "66002|5"},
        "2": {"id": "2", "avatar": "", "diamond": "2|300", "item": "66001|5"},
        "3": {"id": "3", "avatar": "", "diamond": "2|200", "item": "1|50000"},
        "4": {"id": "4", "avatar": "", "diamond": "7|20", "item": ""}}
    # The building contest's rows: seven after the lowest is dropped, the popup shows six.
    rewards = ["3004|1", "3003|1", "3002|1", "46001|10", "47001|5", "48001|3", "46002|1"]
    tables["buildingReward"] = {"0": {"id": "0", "reward": ""}}
    for n, r in enumerate(rewards, 1):
        tables["buildingReward"][s(n)] = {"id": s(n), "reward": r}
    # Lucky pets are told by their egg id.
    pets = dict(tables["dragonitems"])
    for pid in ("3000", "3001", "3002", "3003", "3004", "3005"):
        pets[pid] = dict(pets[pid], consumeEggId=pid)
    tables["dragonitems"] = pets
    builds = dict(tables["builditems"])
    builds["1037"] = dict(builds["1012"], id="1037", name="火水双系领域", elemType="f,w", upgrades_to="-1")
    builds["130900"] = dict(builds["3140"], id="130900", name="炼丹炉", in_store="0")
    tables["builditems"] = builds
    # The material shop's goods: single catalog items bought with gold or diamonds.
    items = dict(tables["gameitem"])
    template = dict(items["1200"], type="1", shopFist="9", getType="1", prize="{}", discount="0")
    shop = [("68101", "百花露礼包", "68001", {"g": "3000"}), ("68102", "灵芝草礼包", "68002", {"c": "5"}),
            ("68103", "星辰砂礼包", "68006", {"g": "8000"})]
    for gid, name, sid, cost in shop:
        items[gid] = dict(template, id=gid, name=name, content=compact({sid: 5}), prize=compact(cost), cost="",
                          itemImg="stone/%s_material" % sid, itemdescribe="%s：五份%s，炼制比赛丹药所需。" % (name, name[:3]))
    # The reward tiers' elixirs, as catalog items with the stones' pictures.
    for sid in ("66001", "66002"):
        stone = tables["stone"][sid]
        items[sid] = dict(template, id=sid, name=stone["name"], type="9", content=compact({sid: 1}),
                          itemImg=stone["img_name"], itemdescribe=stone["name"])
    tables["gameitem"] = items
    params = dict(tables["globalparam"])
    params.update({
        "PlantMatch_Type": "5", "BreedMatch_Type": "6",
        "MedicineGame_Point": compact({"66001": "10", "66002": "30"}),
        # Listed out of catalog order: the shop keeps the catalog's.
        "MedicineMatch_MaterialShop": "68103,68101,68102",
        "Medicine_Help": "<b>丹王争霸规则</b>\n1. 比赛期间在丹炉炼制比赛丹药即可获得积分。\n2. 每种丹药的积分见本期比赛页。\n"
                         "3. 比赛结束后按积分排名发放奖励。\n4. 结算阶段不再计分。",
        "BuildingMatch_BaseScore": "100",
        "BuildingMatch_LinkBonus": compact({"3": 0.15, "4": 0.25}),
        "BuildingMatch_Pet": compact({"1": "200", "2": "300"}),
        "BuildingMatch_PetBonus": compact({"1": "20", "2": "30"}),
        "BuildingMatch_Rule": "<b>建筑大赛规则</b>\n1. 每月一期，按岛屿积分排名。\n2. 每个领地计基础积分，本期连锁可加成。\n"
                              "3. 本期福兽住在岛上另加积分，每强化一星再加。\n4. 每月1日0点至1点结算。"})
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-contester")


def main(args):
    rest = write_fixture(args, "6002@contester.json", contester_config)
    return write_pictures(PICTURES, "contests", rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
