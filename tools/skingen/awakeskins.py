#!/usr/bin/env python3
"""Writes the pictures of the awakening, blood-sacrifice and inheritance panels into
res/skins/awake/ and lists them in res/skins/manifest.json: the head frames of the eight pet
categories, the seven blood drops, the inheritance head plates, the three comparison marks (down,
up, equal), the shade behind the skill tip, the glow behind a pet figure, the add-pet and swap
marks. With --fixtures it also writes the configuration of the account "awakener"
(devserver/fixtures/6002@awakener.json): the sample with an awakening tower, a blood-sacrifice
building, awakened species with their stats, the awakening conditions, the inheritance-stone item and the
inheritance costs (the category table and blood items come with every configuration); it follows the sample, so it is
rewritten, not checked. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import rounded, write_fixture, write_pictures  # noqa: E402

# The pet categories' tints, category 1 first (the bag's frames use the same).
TINTS = [(150, 150, 150), (90, 170, 90), (70, 130, 210), (160, 90, 200), (230, 150, 40), (220, 70, 60),
         (60, 190, 190), (240, 210, 60)]


def drop(size, tint):
    """A blood drop: a disc with a point on top, darker rim, a white gleam."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        cx, cy, r = 0.5, 0.62, 0.3
        d = math.hypot(px - cx, py - cy)
        inside = d < r
        if not inside and py < cy:
            # the point: the sides narrow linearly up to y = 0.08
            half = r * (py - 0.08) / (cy - 0.08)
            inside = py > 0.08 and abs(px - cx) < half
        if not inside:
            return (0, 0, 0, 0)
        if math.hypot(px - 0.42, py - 0.58) < 0.07:
            return (255, 255, 255, 230)
        edge = d > r - 0.05 and py >= cy
        shade = 0.6 if edge else 1.0
        return tuple(int(c * shade) for c in tint) + (255,)
    return pixel


def arrow(size, colour, direction):
    """A mark on a disc: an arrow down (-1), up (1) or an equals sign (0)."""
    c = size / 2

    def pixel(x, y):
        px, py = x + 0.5 - c, y + 0.5 - c
        d = math.hypot(px, py)
        if d > c - 0.5:
            return (0, 0, 0, 0)
        u, v = px / c, py / c * (direction if direction else 1)
        if direction:
            head = -0.7 < v < 0.0 and abs(u) < (v + 0.7) * 0.8
            shaft = 0.0 <= v < 0.6 and abs(u) < 0.2
            mark = head or shaft
        else:
            mark = abs(u) < 0.55 and (abs(v + 0.25) < 0.12 or abs(v - 0.25) < 0.12)
        if mark:
            return (255, 255, 255, 255)
        return colour + (255,) if d < c - 2 else tuple(int(k * 0.6) for k in colour) + (255,)
    return pixel


def shade(_x, _y):
    return (0, 0, 0, 110)


def glow(size):
    c = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
        if d >= 1:
            return (0, 0, 0, 0)
        return (255, 230, 150, int(170 * (1 - d) ** 1.5))
    return pixel


def plus(size):
    """A dashed rounded square with a plus: an empty slot."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        if (abs(px) < size * 0.06 and abs(py) < size * 0.3) or (abs(py) < size * 0.06 and abs(px) < size * 0.3):
            return (190, 140, 70, 255)
        border = max(abs(px), abs(py)) > size / 2 - 3
        if border:
            return (190, 140, 70, 255) if int((x + y) / 6) % 2 == 0 else (0, 0, 0, 0)
        return (255, 244, 220, 200)
    return pixel


def swap(size):
    """Two arrows, right on top and left below."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        top = abs(v - 0.32) < 0.06 and 0.15 < u < 0.7 or (0.7 <= u < 0.88 and abs(v - 0.32) < (0.88 - u) * 1.1)
        low = abs(v - 0.68) < 0.06 and 0.3 < u < 0.85 or (0.12 < u <= 0.3 and abs(v - 0.68) < (u - 0.12) * 1.1)
        if top:
            return (230, 120, 30, 255)
        if low:
            return (40, 140, 200, 255)
        return (0, 0, 0, 0)
    return pixel


PICTURES = {
    "png.awake.shade": ("shade.png", 8, 8, shade),
    "png.awake.glow": ("glow.png", 200, 200, glow(200)),
    "png.inherit.add": ("add.png", 80, 80, plus(80)),
    "png.inherit.swap": ("swap.png", 64, 64, swap(64)),
    "png.common2.inheritedPic_red": ("down.png", 32, 32, arrow(32, (200, 50, 40), -1)),
    "png.common2.inheritedPic_green": ("up.png", 32, 32, arrow(32, (40, 160, 60), 1)),
    "png.common2.inheritedPic_bule": ("equal.png", 32, 32, arrow(32, (50, 110, 200), 0)),
}
for i, tint in enumerate(TINTS, start=1):
    PICTURES["png.common2.pet_touxiang_30" + str(i)] = (
        "head_%d.png" % i, 70, 70, rounded(70, 70, 12, (255, 250, 235, 255), tint + (255,), 4))
    PICTURES["png.common2.inheritedHeadIconBg_" + str(i)] = (
        "plate_%d.png" % i, 80, 80, rounded(80, 80, 40, (255, 246, 225, 255), tint + (255,), 5))
    if i <= 7:
        # The blood of eggs of category i + 1.
        PICTURES["png.common2.img_godblood_" + str(i)] = ("blood_%d.png" % i, 52, 52, drop(52, TINTS[i]))


def awakener_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    builds = dict(tables["builditems"])
    base = dict(builds["1005"])
    tower = dict(base, id="1060", name="觉醒塔", subcategoryId="318", img_name="1005_building_breed_1",
                 properties=json.dumps({"CategoryNum": 3, "bulldozable": "1"}, separators=(",", ":")),
                 help="觉醒塔能让神兽觉醒。")
    altar = dict(base, id="1061", name="神血祭坛", subcategoryId="319", img_name="1005_building_breed_1",
                 properties=json.dumps({"bulldozable": "1"}, separators=(",", ":")), help="神血祭坛能萃取神血。")
    builds["1060"], builds["1061"] = tower, altar
    tables["builditems"] = builds
    pets = {}
    for pid, row in tables["dragonitems"].items():
        row = dict(row)
        n = int(pid) - 2990
        row.update({"attack": str(30 + n), "defense": str(20 + n), "hp": str(80 + 2 * n), "speed": str(10 + n),
                    "awaken_to": "0"})
        pets[pid] = row
    # Three species with awakened forms: the awakened rows copy the species with higher stats and
    # other skills.
    for pid, awoken, name in (("3000", "3900", "觉醒土石兽"), ("3001", "3901", "觉醒火灵兽"),
                              ("3002", "3902", "觉醒水灵兽")):
        pets[pid]["awaken_to"] = awoken
        row = dict(pets[pid])
        # An awakened species looks like itself: its own picture name, the base's elements.
        row.update({"id": awoken, "name": name, "awaken_to": "0", "in_store": "0",
                    "img_name": awoken + row["img_name"][len(pid):],
                    "attack": str(int(row["attack"]) * 2), "defense": str(int(row["defense"]) * 2),
                    "hp": str(int(row["hp"]) * 2), "speed": row["speed"], "attacks": "2,101,102,900"})
        pets[awoken] = row
    tables["dragonitems"] = pets
    tables["awakenConditionJson"] = {str(c): {"id": str(c), "num": str(c + 1),
                                              "cost": json.dumps({"c": 10 * c}, separators=(",", ":"))}
                                     for c in range(1, 9)}
    # The category table and the blood items come with every configuration (configgen/devparams.py).
    stones = dict(tables["stone"])
    template = dict(next(iter(stones.values())))
    stones["45108"] = dict(template, id="45108", name="传承石")
    tables["stone"] = stones
    # The skill rows the pet panels read (names, elements, captions, the icons fightgen draws);
    # "900" is left out on purpose.
    described = {"1": "-", "2": "-", "101": "e", "102": "f", "103": "w"}
    tables["skillNew"] = {sid: {"id": sid, "name": tables["skill"][sid]["name"], "attribute": element,
                                "describe": tables["skill"][sid]["name"] + "：对敌方单体造成伤害。",
                                "icon": "s" + sid}
                          for sid, element in described.items()}
    costs = {"name": "inheritedCost"}
    for c in range(1, 9):
        costs[str(c)] = {"quality": str(c), "cost": str(c)}
    tables["inheritedCost"] = costs
    return packed_reply(tables, "1.0.0.1-awakener")


def main(args):
    """awakeskins.py [--check] [--fixtures] [ROOT]"""
    return write_pictures(PICTURES, "awake", write_fixture(args, "6002@awakener.json", awakener_config))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
