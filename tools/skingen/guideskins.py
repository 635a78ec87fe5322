#!/usr/bin/env python3
"""Writes the building guides' pictures into res/skins/npc2/ and lists them in
res/skins/manifest.json: the guide panel's plate, the eight portraits (the azure dragon, the
vermilion bird, the black tortoise and the white tiger, each calm and cheerful), the tap prompt
(two frames: a ring and a wider ring). It also draws the catalog pictures of the pet-book hall and the blood-sacrifice tower
into res/buildings/. With --fixtures it writes the accounts "guider" (every guide building built
and waiting for its completing tap) and "guideresume" (the same island with the pet-book guide
saved at step 4): devserver/fixtures/6001@guider.json, 6001@guideresume.json and
6002@guider.json, 6002@guideresume.json, the sample with the guide buildings and the table
"triggerGuide". Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import png, rounded, write_files, write_fixture, write_pictures  # noqa: E402
from elixirskins import alchemist_config  # noqa: E402
from breedskins import unpacked_tables  # noqa: E402

CLEAR = (0, 0, 0, 0)
PW, PH = 130, 170


def portrait(beast, cheerful):
    """130 x 170: a round medallion with the beast's head in its colour; the cheerful face has a
    golden rim and sparkles, the calm one a silver rim."""
    cx, cy, R = PW / 2, PH / 2 + 10, 58
    rim = (240, 200, 70) if cheerful else (200, 205, 215)
    back = {"qinglong": (40, 120, 150), "zhuque": (170, 50, 40), "xuanwu": (40, 50, 70),
            "baihu": (150, 150, 160)}[beast]

    def head(u, v):
        """Colour of the beast's figure at (u, v), centred coordinates in the medallion, or None."""
        if beast == "qinglong":
            # A dragon's head: a long snout, two horns, whiskers.
            if abs(v + 30 + 12 * abs(u) / 20) < 5 and 12 < abs(u) < 30:
                return (230, 210, 120)
            if math.hypot(u / 1.25, v - 2) < 26:
                eye = math.hypot(abs(u) - 11, v + 4) < 4
                return (20, 20, 20) if eye else (70, 200, 170)
            if 16 < v < 40 and abs(u) < 16 - (v - 16) * 0.2:
                nose = math.hypot(abs(u) - 6, v - 32) < 2.5
                return (20, 60, 50) if nose else (90, 215, 185)
            if abs(v - 30 - (abs(u) - 20) * 0.4) < 1.6 and 20 < abs(u) < 48:
                return (240, 240, 200)
        elif beast == "zhuque":
            # A bird: round head, a beak, a crest of three feathers.
            if math.hypot(u, v) < 26:
                eye = math.hypot(abs(u) - 10, v + 2) < 4
                return (20, 20, 20) if eye else (240, 90, 50)
            if 6 < v < 30 and abs(u) < 10 - (v - 6) * 0.4:
                return (250, 200, 60)
            for dx in (-12, 0, 12):
                if math.hypot(u - dx, v + 36 + abs(dx) * 0.3) < 7:
                    return (255, 170, 60)
        elif beast == "xuanwu":
            # A tortoise: a dark hex-patterned shell with a snake curled over it.
            snake = abs(math.hypot(u, v + 2) - 30) < 4 and v < 10
            if snake:
                return (90, 170, 90)
            if math.hypot(u / 1.3, v - 8) < 28:
                hexes = (int((u + 40) / 12) + int((v + 40) / 12)) % 2 == 0
                return (70, 90, 80) if hexes else (50, 65, 60)
            if math.hypot(u, v - 40) < 10:
                return (120, 140, 100)
        else:
            # A tiger: a white face with black stripes, round ears.
            if math.hypot(abs(u) - 20, v + 24) < 9:
                return (240, 240, 245)
            if math.hypot(u / 1.15, v) < 28:
                eye = math.hypot(abs(u) - 10, v + 4) < 4
                stripe = (abs(v + 18) < 2.5 and abs(u) < 8) or (abs(abs(u) - 24 + v * 0.2) < 2 and abs(v) < 14)
                nose = math.hypot(u, v - 10) < 4
                if eye or stripe:
                    return (20, 20, 20)
                if nose:
                    return (230, 120, 140)
                return (250, 250, 250)
        return None

    def pixel(x, y):
        u, v = x + 0.5 - cx, y + 0.5 - cy
        r = math.hypot(u, v)
        if r > R + 5:
            if cheerful and (abs(abs(u) - 52) < 2 and abs(v + 68) < 8 or abs(abs(u) - 52) < 8 and abs(v + 68) < 2):
                return (255, 230, 120, 255)
            return CLEAR
        if r > R:
            return rim + (255,)
        figure = head(u, v + (4 if cheerful else 0))
        if figure:
            return figure + (255,)
        if cheerful and abs(v - 44) < 2 and abs(u) < 14:
            return (255, 240, 160, 255)
        shade = 0.8 + 0.2 * (1 - r / R)
        return tuple(int(c * shade) for c in back) + (255,)
    return pixel


def tap_prompt(x, y):
    """80 x 40: two frames, a ring and a wider fainter ring, for the continue button's prompt."""
    frame, u = divmod(x, 40)
    du, dv = u + 0.5 - 20, y + 0.5 - 20
    r = math.hypot(du, dv)
    radius = 10 if frame == 0 else 15
    if abs(r - radius) < 2.2:
        return (255, 240, 160, 255 if frame == 0 else 170)
    if r < 5:
        return (255, 250, 220, 255)
    return CLEAR


def building(kind):
    """A catalog picture, 120 x 120, on a grass plot: the pet-book hall (an open book with a paw)
    or the blood-sacrifice tower (a stone tower with a red drop)."""
    size = 120

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        plot = abs(u - 0.5) + abs(v - 0.78) * 2.2 < 0.46
        if kind == "book":
            page = 0.18 < u < 0.82 and 0.28 + abs(u - 0.5) * 0.2 < v < 0.62 + abs(u - 0.5) * 0.2
            spine = abs(u - 0.5) < 0.015 and page
            paw = math.hypot(u - 0.34, v - 0.46) < 0.05 or any(
                math.hypot(u - 0.34 - dx, v - 0.38) < 0.022 for dx in (-0.05, 0, 0.05))
            if spine:
                return (120, 70, 30, 255)
            if page:
                return (150, 90, 40, 255) if paw else (250, 240, 210, 255)
            if 0.15 < u < 0.85 and 0.62 < v < 0.72:
                return (150, 60, 40, 255)
        elif kind == "blood":
            body = abs(u - 0.5) < 0.16 and 0.3 < v < 0.8
            bricks = body and (int(v * 30) % 3 == 0 or int((u + (int(v * 10) % 2) * 0.05) * 20) % 4 == 0)
            drop = math.hypot(u - 0.5, v - 0.2) < 0.08 or (abs(u - 0.5) < (0.2 - v) * 0.7 and 0.06 < v <= 0.2)
            if drop:
                return (210, 30, 40, 255)
            if body:
                return (110, 100, 100, 255) if bricks else (150, 140, 135, 255)
        if plot:
            return (118, 178, 78, 255)
        return CLEAR
    return pixel


PORTRAITS = [(name + str(i), name, i == 2) for name in ("qinglong", "zhuque", "xuanwu", "baihu") for i in (1, 2)]
PICTURES = {"png.npc2." + key: (key + ".png", PW, PH, portrait(beast, cheerful))
            for key, beast, cheerful in PORTRAITS}
PICTURES["png.npc2.panel"] = ("panel.png", 96, 96, rounded(96, 96, 20, (255, 244, 214, 240), (150, 90, 40, 255), 3))
PICTURES["png.npc2.tap"] = ("tap.png", 80, 40, tap_prompt)

DRAWN = {"131100_building_book_1": "book", "131500_building_blood_1": "blood"}

# The guide buildings as the guider's catalog has them: (id, subcategory, name, picture).
GUIDE_BUILDS = [
    ("131100", "311", "神兽图鉴馆", "131100_building_book_1"),
    ("130600", "306", "祭坛", "1020_building_altar_1"),
    ("130800", "313", "冲星坛", "130800_building_star_1"),
    ("131300", "317", "种植园", "131300_building_plantation_1"),
    ("130900", "314", "丹炉", "130900_building_furnace_1"),
    ("131000", "315", "百花台", "3150_building_lotus_1"),
    ("131400", "318", "觉醒塔", "131400_building_tower_1"),
    ("131500", "319", "神血祭坛", "131500_building_blood_1"),
]

# Our own guide texts, one row per global step: (title, text, posID).
STEPS = [
    ("神兽图鉴", "图鉴馆建好了！点击图鉴馆，看看收集神兽的奖励吧。", 1),
    ("神兽图鉴", "点击图鉴按钮，打开神兽图鉴。", 1),
    ("神兽图鉴", "集齐一只神兽的形态就能领取奖励，点击宝箱领取。", 1),
    ("神兽图鉴", "图鉴按元素分页，点击火系页签看看火系神兽。", 1),
    ("神兽图鉴", "以后记得常来看看图鉴哦，点击关闭。", 1),
    ("祭坛", "祭坛建好了！点击祭坛，看看它能做什么。", 1),
    ("祭坛", "祭坛等级越高，加成越多。点击升级按钮。", 1),
    ("祭坛", "这里是升级祭坛的条件和花费，先关闭看看。", 1),
    ("冲星坛", "冲星坛建好了！点击冲星坛，让神兽变得更强。", 1),
    ("冲星坛", "点击冲星按钮，打开冲星界面。", 1),
    ("冲星坛", "先看看冲星的规则，点击规则按钮。", 1),
    ("冲星坛", "了解了冲星规则后，点击确定。", 1),
    ("冲星坛", "神兽15级后就可以冲星了，点击关闭。", 1),
    ("种植园", "种植园建好了！点击种植园，种下药材吧。", 1),
    ("种植园", "点击种植按钮，打开种植园。", 1),
    ("种植园", "点击第一块田地上的加号，选择要种的药材。", 1),
    ("种植园", "这里可以挑选药材种子，先关闭看看。", 1),
    ("种植园", "药材成熟后记得来收获，点击关闭。", 1),
    ("丹炉", "丹炉建好了！点击丹炉，炼制丹药吧。", 1),
    ("丹炉", "点击炼丹按钮，打开丹炉。", 1),
    ("丹炉", "点击选择丹方，挑选要炼制的丹药。", 1),
    ("丹炉", "选择土元气丹方，它是最基础的丹方。", 2),
    ("丹炉", "集齐材料就能炼丹了，点击关闭。", 1),
    ("百花台", "百花台建好了！点击百花台，浇灌得到炼丹材料。", 1),
    ("百花台", "点击浇灌按钮，打开百花台。", 1),
    ("百花台", "先看看百花台的规则，点击帮助按钮。", 1),
    ("百花台", "看完规则后点击箭头。", 1),
    ("百花台", "每天都能来浇灌哦，点击关闭。", 1),
    ("觉醒塔", "觉醒塔建好了！点击觉醒塔，让神兽觉醒。", 1),
    ("觉醒塔", "点击觉醒按钮，看看觉醒的规则。", 1),
    ("觉醒塔", "25级的神兽才能觉醒，看完后点击箭头。", 1),
    ("神血祭坛", "神血祭坛建好了！点击它萃取神血。", 1),
    ("神血祭坛", "点击萃取按钮，打开神血祭坛。", 1),
    ("神血祭坛", "先看看萃取的说明，点击说明按钮。", 1),
    ("神血祭坛", "看完说明后点击箭头。", 1),
    ("神血祭坛", "神血可以用来传承，点击关闭。", 1),
]
FIRST_STEPS = [1, 6, 9, 14, 19, 24, 29, 32]


def trigger_guide_rows():
    rows = {"name": "triggerGuide"}
    guide = 0
    for step, (title, text, pos) in enumerate(STEPS, 1):
        if step in FIRST_STEPS:
            guide = FIRST_STEPS.index(step)
        # Each guide has its own beast: the calm face first, the cheerful one at the guide's end.
        last = step + 1 in FIRST_STEPS or step == len(STEPS)
        hero = (guide % 4) * 2 + (2 if last else 1)
        rows[str(step)] = {"id": str(step), "posID": str(pos), "heroPosID": str(hero), "guideBtnShow": "0",
                           "guideBtnContent": "继续", "title": title, "content": text}
    return rows


def guider_config(root):
    tables = unpacked_tables(alchemist_config(root))
    builds = dict(tables["builditems"])
    base = dict(builds["1005"])
    for bid, sub, name, picture in GUIDE_BUILDS:
        builds[bid] = dict(base, id=bid, name=name, subcategoryId=sub, img_name=picture, build_time="10",
                           width="3", height="3", upgrades_to="-1", minLevel="1",
                           properties=json.dumps({"bulldozable": "1"}, separators=(",", ":")))
    # The totem can be raised a level, so its upgrade card opens the level-up panel.
    builds["130600"]["upgrades_to"] = "130601"
    builds["130601"] = dict(builds["130600"], id="130601", name="2级祭坛", img_name="1021_building_altar_2",
                            upgrades_to="-1")
    tables["builditems"] = builds
    tables["triggerGuide"] = trigger_guide_rows()
    return packed_reply(tables, "1.0.0.1-guider")


def guider_player(root, saved=(0, 0)):
    base = json.loads((root / "devserver/fixtures/6001@alchemist.json").read_text(encoding="utf-8"))
    result = base["result"]
    result["user"] = dict(result["user"], name="引导学徒", gold=500000, cash=500, completed_tutorial=0,
                          triggerGuideIndex=saved[0], triggerGuideStep=saved[1])
    # Beside the two habitats (21, 75) and (27, 75), which keep the pets.
    cells = [(21, 69), (27, 69), (33, 69), (33, 75), (21, 81), (27, 81), (33, 81), (39, 75)]
    items = dict((k, v) for k, v in result["map"]["items"].items() if v.get("buildid") in ("1010", "1012"))
    for i, ((bid, _, _, _), (x, y)) in enumerate(zip(GUIDE_BUILDS, cells)):
        iid = str(20001 + i)
        # Built long ago and not yet collected: each waits for its completing tap.
        items[iid] = {"buildid": bid, "id": iid, "mapid": "1", "x": str(x), "y": str(y),
                      "ts": str(1766700000 + i)}
    result["map"] = dict(result["map"], items=items)
    return (json.dumps(base, ensure_ascii=False, indent=1) + "\n").encode()


def building_files(root):
    return {root / "res" / "buildings" / (name + ".png"): png(120, 120, building(kind))
            for name, kind in DRAWN.items()}


def main(args):
    """guideskins.py [--check] [--fixtures] [ROOT]"""
    rest = write_fixture(args, "6002@guider.json", guider_config)
    write_fixture(args, "6002@guideresume.json", guider_config)
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        root = Path(paths[0] if paths else Path(__file__).resolve().parents[2])
        (root / "devserver/fixtures/6001@guider.json").write_bytes(guider_player(root))
        (root / "devserver/fixtures/6001@guideresume.json").write_bytes(guider_player(root, (1, 4)))
    stale = write_files(building_files, rest)
    return write_pictures(PICTURES, "npc2", rest) or stale


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
