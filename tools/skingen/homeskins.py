#!/usr/bin/env python3
"""Writes the homeland's pictures into res/skins/home/ and lists them in res/skins/manifest.json:
the level badges "png.common2.img_lv0" to "img_lv8" (a shield with its number, one tint a level),
the rank medals "png.common2.img_1" to "img_3" (gold, silver, bronze), the grey cover of an empty
score entry, the entry plate, the dialog and input plates, the rank tabs (green selected, grey
not), the buttons, the two headings of the point-gain guide (a paw for pets, a house for
buildings), the first place's head frame and crown. It also draws the catalog pictures of the five
scoring buildings the sample lacks (cultivation tree, star altar, elixir furnace, plantation,
awakening tower) into res/buildings/. With --fixtures it writes the account "homer"
(devserver/fixtures/6001@homer.json and 6002@homer.json): an unregistered homeland, 100
diamonds, pets across the star, realm and grade bands, two breeding grounds and an altar at its
top level, on the sample with the four homeland tables, the scoring buildings and message "2".
Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import png, rounded, write_files, write_fixture, write_pictures  # noqa: E402
from faceskins import GLYPHS  # noqa: E402

CLEAR = (0, 0, 0, 0)
# One tint a level, level 0 grey.
LEVEL_TINTS = [(150, 150, 150), (120, 180, 90), (70, 170, 120), (60, 140, 210), (110, 100, 220),
               (170, 80, 200), (220, 90, 90), (235, 140, 40), (240, 200, 40)]


def glyph_at(digit, gx, gy):
    rows = GLYPHS[digit]
    return 0 <= gy < 7 and 0 <= gx < 5 and rows[gy][gx] == "1"


def number_lit(text, x, y, ox, oy, scale):
    """Whether pixel (x, y) lies on the digits of text drawn at (ox, oy), 6 cells a digit."""
    gx, gy = (x - ox) // scale, (y - oy) // scale
    if gy < 0 or gy >= 7 or gx < 0:
        return False
    i, cx = divmod(gx, 6)
    return i < len(text) and cx < 5 and glyph_at(int(text[i]), cx, gy)


def outlined(text, w, h, scale):
    """The number centred in a w x h box: (lit, outline) tests."""
    tw, th = (6 * len(text) - 1) * scale, 7 * scale
    ox, oy = (w - tw) // 2, (h - th) // 2 + 1

    def lit(x, y):
        return number_lit(text, x, y, ox, oy, scale)

    def rim(x, y):
        return any(lit(x + dx, y + dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2))
    return lit, rim


def badge(level):
    """A shield of the level's tint with a gold rim and the level's number."""
    w, h = 44, 48
    tint = LEVEL_TINTS[level]
    lit, rim = outlined(str(level), w, h - 6, 3)

    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        half = 0.46 if v < 0.55 else 0.46 * max(0.0, (1 - v) / 0.45) ** 0.8
        inside = abs(u - 0.5) < half and v > 0.04
        if not inside:
            return CLEAR
        edge = abs(u - 0.5) > half - 0.07 or v < 0.1
        if lit(x, y):
            return (255, 255, 255, 255)
        if rim(x, y):
            return (40, 30, 20, 255)
        if edge:
            return (230, 180, 60, 255)
        shade = 1.0 - 0.25 * v
        return tuple(int(c * shade) for c in tint) + (255,)
    return pixel


def medal(place):
    """A round medal with a ribbon notch and the place's number."""
    size = 40
    fill = [(245, 196, 40), (200, 205, 215), (205, 125, 60)][place - 1]
    lit, rim = outlined(str(place), size, size, 3)

    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2 - 0.5:
            return CLEAR
        if lit(x, y):
            return (255, 255, 255, 255)
        if rim(x, y):
            return (70, 50, 20, 255)
        if d > size / 2 - 4:
            return tuple(int(c * 0.7) for c in fill) + (255,)
        return fill + (255,)
    return pixel


def cover(_x, _y):
    return (60, 60, 60, 150)


def paw(w, h):
    """A ribbon with a paw print: the pets' heading."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if not (0.02 < v < 0.98):
            return CLEAR
        px, py = (x + 0.5 - w * 0.16) / h, (y + 0.5 - h / 2) / h
        pad = math.hypot(px, (py - 0.12) * 1.2) < 0.2
        toes = any(math.hypot(px - tx, py - ty) < 0.08 for tx, ty in ((-0.18, -0.14), (-0.06, -0.27),
                                                                       (0.07, -0.27), (0.19, -0.14)))
        if pad or toes:
            return (120, 60, 20, 255)
        band = 0.2 < v < 0.8 or u < 0.32
        return (250, 200, 90, 255) if band else CLEAR
    return pixel


def house(w, h):
    """A ribbon with a house: the buildings' heading."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if not (0.02 < v < 0.98):
            return CLEAR
        px, py = (x + 0.5 - w * 0.16) / h, (y + 0.5 - h / 2) / h
        roof = -0.38 < py < -0.02 and abs(px) < (py + 0.38) * 1.1
        body = -0.02 <= py < 0.36 and abs(px) < 0.26 and not (abs(px) < 0.08 and py > 0.12)
        if roof or body:
            return (40, 90, 150, 255)
        band = 0.2 < v < 0.8 or u < 0.32
        return (140, 210, 250, 255) if band else CLEAR
    return pixel


def crown(w, h):
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        base = 0.55 < v < 0.9 and 0.12 < u < 0.88
        spikes = 0.15 < v <= 0.55 and any(abs(u - c) < (v - 0.15) * 0.35 for c in (0.18, 0.5, 0.82))
        jewel = math.hypot(u - 0.5, v - 0.72) < 0.07
        if jewel:
            return (220, 40, 60, 255)
        if base or spikes:
            return (245, 195, 40, 255)
        return CLEAR
    return pixel


def head_frame(size):
    c = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        if d > c - 0.5:
            return CLEAR
        if d > c - 5:
            return (230, 180, 60, 255)
        # A faceless bust: head and shoulders.
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if math.hypot(u - 0.5, v - 0.4) < 0.16 or (v > 0.62 and abs(u - 0.5) < 0.3 - (v - 0.62) * -0.3):
            return (120, 100, 90, 255)
        return (250, 240, 220, 255)
    return pixel


PICTURES = {
    "png.home.mask": ("mask.png", 8, 8, cover),
    "png.home.entry": ("entry.png", 40, 40, rounded(40, 40, 8, (255, 248, 230, 255), (200, 150, 80, 255), 2)),
    "png.home.dialog": ("dialog.png", 64, 64, rounded(64, 64, 18, (255, 240, 205, 255), (150, 90, 30, 255), 4)),
    "png.home.input": ("input.png", 40, 30, rounded(40, 30, 6, (255, 255, 255, 255), (150, 110, 60, 255), 2)),
    "png.home.tab_green": ("tab_green.png", 40, 40, rounded(40, 40, 10, (80, 180, 80, 255), (30, 110, 40, 255), 3)),
    "png.home.tab_gray": ("tab_gray.png", 40, 40, rounded(40, 40, 10, (170, 170, 170, 255), (110, 110, 110, 255), 3)),
    "png.home.btn_green": ("btn_green.png", 40, 40, rounded(40, 40, 12, (70, 170, 70, 255), (30, 100, 30, 255), 3)),
    "png.home.btn_orange": ("btn_orange.png", 40, 40, rounded(40, 40, 12, (240, 150, 40, 255), (160, 80, 10, 255), 3)),
    "png.home.btn_blue": ("btn_blue.png", 40, 40, rounded(40, 40, 12, (60, 140, 220, 255), (20, 70, 140, 255), 3)),
    "png.home.wz_pet": ("wz_pet.png", 240, 44, paw(240, 44)),
    "png.home.wz_build": ("wz_build.png", 240, 44, house(240, 44)),
    "png.home.crown": ("crown.png", 48, 40, crown(48, 40)),
    "png.home.head": ("head.png", 64, 64, head_frame(64)),
}
for _level in range(len(LEVEL_TINTS)):
    PICTURES["png.common2.img_lv" + str(_level)] = ("lv%d.png" % _level, 44, 48, badge(_level))
for _place in (1, 2, 3):
    PICTURES["png.common2.img_" + str(_place)] = ("medal%d.png" % _place, 40, 40, medal(_place))


def building(kind):
    """A catalog picture of a scoring building the sample lacks, 120 x 120, on a grass plot."""
    size = 120

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        plot = abs(u - 0.5) + abs(v - 0.78) * 2.2 < 0.46
        if kind == "tree":
            trunk = abs(u - 0.5) < 0.05 and 0.45 < v < 0.8
            crown_ = math.hypot(u - 0.5, v - 0.34) < 0.26
            if crown_:
                return (50, 150, 60, 255) if math.hypot(u - 0.44, v - 0.3) > 0.06 else (250, 220, 90, 255)
            if trunk:
                return (120, 80, 40, 255)
        elif kind == "star":
            pillar = abs(u - 0.5) < 0.14 and 0.45 < v < 0.8
            a = math.atan2(v - 0.3, u - 0.5)
            r = math.hypot(u - 0.5, v - 0.3)
            starp = r < 0.2 * (0.55 + 0.45 * abs(math.cos(2.5 * a)))
            if starp:
                return (250, 210, 50, 255)
            if pillar:
                return (170, 170, 190, 255)
        elif kind == "furnace":
            pot = math.hypot((u - 0.5) * 1.1, v - 0.55) < 0.25 and v > 0.36
            fire = abs(u - 0.5) < 0.12 * (1 - (0.36 - v) / 0.2) and 0.16 < v <= 0.36
            if fire:
                return (250, 120, 30, 255)
            if pot:
                return (150, 90, 40, 255) if v < 0.5 else (110, 60, 30, 255)
        elif kind == "plantation":
            rows = plot and int(v * 20) % 3 == 0
            sprout = plot and int(u * 14) % 3 == 1 and int(v * 20) % 3 == 2
            if sprout:
                return (60, 170, 60, 255)
            if rows:
                return (130, 85, 45, 255)
        elif kind == "tower":
            body = abs(u - 0.5) < 0.12 + (v - 0.2) * 0.12 and 0.22 < v < 0.8
            tip = abs(u - 0.5) < (v - 0.04) * 0.6 and 0.04 < v <= 0.22
            orb = math.hypot(u - 0.5, v - 0.42) < 0.07
            if orb:
                return (120, 230, 250, 255)
            if body or tip:
                return (120, 90, 170, 255)
        if plot:
            return (118, 178, 78, 255)
        return CLEAR
    return pixel


# Scoring kinds: (subcategory, first-level id, name, picture of each level, footprint, score a level).
SCORED = [
    ("306", "130600", "祭坛", ["1020_building_altar_1", "1021_building_altar_2", "1300_building_altar_3"], 3,
     [300, 600, 1000]),
    ("304", "130400", "培育池", ["1005_building_breed_1", "1006_building_breed_2"], 3, [200, 450]),
    ("316", "130410", "培育树", ["130410_building_tree_1"], 3, [250]),
    ("313", "130800", "冲星坛", ["130800_building_star_1"], 3, [400]),
    ("314", "130900", "丹炉", ["130900_building_furnace_1"], 3, [350]),
    ("317", "131300", "种植园", ["131300_building_plantation_1"], 3, [150]),
    ("318", "131400", "觉醒塔", ["131400_building_tower_1"], 3, [500]),
]
DRAWN = {"130410_building_tree_1": "tree", "130800_building_star_1": "star",
         "130900_building_furnace_1": "furnace", "131300_building_plantation_1": "plantation",
         "131400_building_tower_1": "tower"}


def building_files(root):
    return {root / "res" / "buildings" / (name + ".png"): png(120, 120, building(kind))
            for name, kind in DRAWN.items()}


def homer_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    builds = dict(tables["builditems"])
    base = dict(builds["1005"])
    for sub, first, name, pictures, area, scores in SCORED:
        for level, (picture, score) in enumerate(zip(pictures, scores)):
            bid = str(int(first) + level)
            top = level == len(pictures) - 1
            builds[bid] = dict(base, id=bid, name=name if level == 0 else "%d级%s" % (level + 1, name),
                               subcategoryId=sub, img_name=picture, scores=str(score),
                               upgrades_to="-1" if top else str(int(bid) + 1),
                               properties=base["properties"] if sub == "304" else
                               json.dumps({"bulldozable": "1"}, separators=(",", ":")))
    tables["builditems"] = builds
    names = ["初入家园", "小有名气", "远近闻名", "声名鹊起", "名扬四海", "威震八方", "举世无双", "神兽仙境"]
    tables["HomeGradeJson"] = {
        str(i + 1): {"id": str(i + 1), "name": names[i], "level": str(i + 1), "scores": str(s),
                     "goldOutput": str(g),
                     "properties": json.dumps({"a": p, "d": p, "h": p}, separators=(",", ":"))}
        for i, (s, g, p) in enumerate([(500, 2, 1), (1500, 4, 2), (3000, 6, 3), (5000, 8, 4), (8000, 10, 5),
                                       (12000, 12, 6), (18000, 15, 8), (25000, 20, 10)])}
    tables["StrengthenScore"] = {str(i + 1): {"id": str(i + 1), "name": str(b), "conditions": str(c)}
                                 for i, (b, c) in enumerate([(0, 0), (3, 30), (6, 80), (9, 150), (12, 250),
                                                             (16, 400)])}
    tables["FlyStageScores"] = {str(r): {"id": str(r), "conditions": str(c)}
                                for r, c in zip(range(1, 11), [10, 20, 40, 60, 90, 120, 160, 200, 260, 400])}
    tables["HomePointByPetCate"] = {str(i + 1): {"id": str(i + 1), "category": str(g), "point": str(p)}
                                    for i, (g, p) in enumerate([(1, 10), (2, 30), (3, 60), (4, 100), (6, 160),
                                                                (8, 300)])}
    messages = dict(tables["message"])
    messages["2"] = dict(next(iter(messages.values())), id="2", content="空间不足，无法完成升级！")
    tables["message"] = messages
    return packed_reply(tables, "1.0.0.1-homer")


def homer_player(root):
    base = json.loads((root / "devserver/fixtures/6001@awakener.json").read_text(encoding="utf-8"))
    result = base["result"]
    result["user"] = dict(result["user"], name="家园主人", cash=100, gold=200000, homeLandName="",
                          is_homeRegistered=False)
    result["privateState"] = {"CurrentHomeGrade": 0, "AdmireVisit_SameLevel": False,
                              "AdmireVisit_Current": False, "AdmireVisit_All": False}
    result["zumbraManual"] = dict(result["zumbraManual"])
    items = {
        "1": {"buildid": "1001", "id": "1", "mapid": "1", "x": "27", "y": "69", "ts": "1766700000"},
        "10001": {"buildid": "1010", "id": "10001", "mapid": "1", "x": "21", "y": "75", "basicgold": "40",
                  "basictime": "1900000000"},
        "10002": {"buildid": "1012", "id": "10002", "mapid": "1", "x": "27", "y": "75", "basicgold": "0",
                  "basictime": "1766795000"},
        "10003": {"buildid": "130400", "id": "10003", "mapid": "1", "x": "35", "y": "75", "ts": "1766700400"},
        "10004": {"buildid": "130400", "id": "10004", "mapid": "1", "x": "35", "y": "83", "ts": "1766700500"},
        "10005": {"buildid": "130602", "id": "10005", "mapid": "1", "x": "21", "y": "83", "ts": "1766700600"},
    }
    pet = {"xp": "120", "level": "30", "work_id": "0", "workPosition": "0", "currStarExp": "0",
           "currStarIsOpen": "1", "maxStar": "16", "awakeState": "0"}
    # (kind, habitat, star, grade, realm, node): across the star, realm and grade bands.
    pets = [("3000", "10001", 0, "1", 1, 1), ("3001", "10002", 3, "2", 2, 12), ("3002", "10001", 7, "3", 4, 30),
            ("3000", "10002", 12, "4", 6, 50), ("3001", "10001", 16, "6", 10, 91), ("3002", "10002", 17, "8", 10, 85)]
    zumbras = {}
    for i, (kind, habitat, star, grade, realm, node) in enumerate(pets):
        pid = str(1000001 + i)
        zumbras[pid] = dict(pet, type=kind, id=pid, habitatId=habitat, name="家园兽%d" % (i + 1),
                            currStar=str(star), category=grade, phases=str(realm), node=str(node))
    result["map"] = dict(result["map"], items=items, zumbras=zumbras, eggs={})
    return (json.dumps(base, ensure_ascii=False, indent=1) + "\n").encode()


def main(args):
    """homeskins.py [--check] [--fixtures] [ROOT]"""
    rest = write_fixture(args, "6002@homer.json", homer_config)
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        root = Path(paths[0] if paths else Path(__file__).resolve().parents[2])
        (root / "devserver/fixtures/6001@homer.json").write_bytes(homer_player(root))
    return write_pictures(PICTURES, "home", rest) | write_files(building_files, rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
