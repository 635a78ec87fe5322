#!/usr/bin/env python3
"""Writes the goals', achievements' and VIP gift's pictures into res/skins/goals/ and lists them in
res/skins/manifest.json: the goals dialog and entry plate, the two-frame tab (idle, selected), the
red count badge, the claim and go buttons, the claimed stamp (a red ring with a tick), the level
lock (a padlock); the achievement badges "png.common.img_muhui" to "img_jinhui" (wood, stone,
bronze, silver, gold medals), the six kind icons (book, egg pair, bowl, crossed swords, coin,
sprout) with their round backgrounds of six tints and the reward box; the VIP panel, its gift slot
and its gold, purple and grey buttons. With --fixtures it writes the accounts "goaler"
(devserver/fixtures/6001@goaler.json and 6002@goaler.json: twelve main goals in progress, three
claimable, daily goals in each state and one above the level, two unclaimed levels of the breeding
achievement, on the sample with "goalsdaily" and $update_Achievement) and "vip" (6001@vip.json: a
member whose gift is open). Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import rounded, write_fixture, write_pictures  # noqa: E402

CLEAR = (0, 0, 0, 0)


def segment_near(px, py, ax, ay, bx, by, width):
    t = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
    return math.hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay)) < width


def tab(w, h):
    """Two frames side by side: a muted idle tab and a bright selected one, rounded on top."""
    def pixel(x, y):
        frame, x = divmod(x, w)
        r = 10
        cx = min(max(x + 0.5, r), w - r)
        cy = max(y + 0.5, r)
        if math.hypot(x + 0.5 - cx, y + 0.5 - cy) > r:
            return CLEAR
        edge = math.hypot(x + 0.5 - cx, y + 0.5 - cy) > r - 3 or x < 3 or x > w - 4
        if frame == 0:
            return (150, 120, 80, 255) if edge else (225, 205, 165, 255)
        return (170, 100, 20, 255) if edge else (255, 215, 110, 255)
    return pixel


def badge(size):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2 - 0.5:
            return CLEAR
        return (255, 255, 255, 255) if d > size / 2 - 3 else (220, 40, 40, 255)
    return pixel


def stamp(w, h):
    """A tilted red ring with a tick: the reward was taken."""
    def pixel(x, y):
        u, v = x + 0.5 - w / 2, y + 0.5 - h / 2
        d = math.hypot(u / (w / 2), v / (h / 2))
        if 0.82 < d < 0.98 or 0.66 < d < 0.72:
            return (210, 40, 40, 230)
        if segment_near(u, v, -w * 0.2, 0, -w * 0.05, h * 0.2, 4) or \
                segment_near(u, v, -w * 0.05, h * 0.2, w * 0.24, -h * 0.22, 4):
            return (210, 40, 40, 230)
        return CLEAR
    return pixel


def lock(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        body = 0.2 < u < 0.8 and 0.45 < v < 0.92
        shackle = 0.08 < math.hypot(u - 0.5, (v - 0.42) * 1.1) * 2 < 0.56 and v < 0.48 and \
            math.hypot(u - 0.5, (v - 0.42) * 1.1) > 0.17
        hole = math.hypot(u - 0.5, v - 0.65) < 0.06 or (abs(u - 0.5) < 0.025 and 0.65 < v < 0.8)
        if hole:
            return (60, 40, 20, 255)
        if body:
            return (230, 180, 50, 255) if 0.24 < u < 0.76 and 0.49 < v < 0.88 else (150, 100, 20, 255)
        if shackle:
            return (150, 150, 160, 255)
        return CLEAR
    return pixel


MEDALS = {"muhui": ((160, 110, 60), (110, 70, 30)), "shihui": ((170, 170, 160), (110, 110, 105)),
          "tonghui": ((205, 125, 60), (140, 75, 30)), "yinhui": ((215, 220, 230), (140, 150, 165)),
          "jinhui": ((250, 205, 50), (180, 130, 20))}


def medal(fill, rim, stars):
    """A round medal with a ribbon and one to five points on its face."""
    size = 40

    def pixel(x, y):
        u, v = x + 0.5 - size / 2, y + 0.5 - size * 0.58
        if v < -size * 0.3 and abs(u) < size * 0.22 and abs(u) > size * 0.05:
            return (200, 50, 60, 255)
        d = math.hypot(u, v)
        if d > size * 0.4:
            return CLEAR
        if d > size * 0.32:
            return rim + (255,)
        for i in range(stars):
            a = -math.pi / 2 + 2 * math.pi * i / stars
            if math.hypot(u - size * 0.16 * math.cos(a) * (stars > 1), v - size * 0.16 * math.sin(a) * (stars > 1)) < 3:
                return (255, 255, 255, 255)
        return fill + (255,)
    return pixel


def plate(tint):
    """The round background of an achievement kind."""
    size = 96

    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2 - 1:
            return CLEAR
        if d > size / 2 - 6:
            return tuple(int(c * 0.6) for c in tint) + (255,)
        shade = 1.0 - 0.3 * d / size
        return tuple(min(255, int(c * shade + 40)) for c in tint) + (255,)
    return pixel


def icon(kind):
    """A kind's icon, 60 x 60: the book, two eggs, a bowl, crossed swords, a coin, a sprout."""
    size = 60

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if kind == "book":
            if 0.16 < u < 0.84 and 0.2 < v < 0.82:
                if abs(u - 0.5) < 0.03:
                    return (90, 50, 20, 255)
                return (250, 245, 225, 255) if 0.2 < u < 0.8 and 0.24 < v < 0.78 else (150, 60, 40, 255)
        elif kind == "breed":
            for cx, tint in ((0.36, (250, 220, 150)), (0.64, (180, 225, 250))):
                d = math.hypot((u - cx) * 1.25, v - 0.55)
                if d < 0.25:
                    return (120, 80, 40, 255) if d > 0.22 else tint + (255,)
        elif kind == "feed":
            if 0.5 < v < 0.82 and abs(u - 0.5) < 0.38 * math.sqrt(max(0.0, 1 - ((v - 0.5) / 0.32) ** 2)):
                return (200, 90, 40, 255)
            if math.hypot(u - 0.5, (v - 0.45) * 1.6) < 0.3 and v < 0.52:
                return (240, 200, 120, 255)
        elif kind == "fight":
            for ax, ay, bx, by in ((0.2, 0.2, 0.8, 0.8), (0.8, 0.2, 0.2, 0.8)):
                if segment_near(u, v, ax, ay, bx, by, 0.055):
                    return (200, 205, 215, 255)
            if segment_near(u, v, 0.28, 0.62, 0.4, 0.74, 0.06) or segment_near(u, v, 0.72, 0.62, 0.6, 0.74, 0.06):
                return (150, 90, 30, 255)
        elif kind == "gold":
            d = math.hypot(u - 0.5, v - 0.5)
            if d < 0.36:
                if 0.24 < d < 0.28 or (abs(u - 0.5) < 0.05 and abs(v - 0.5) < 0.16):
                    return (180, 120, 20, 255)
                return (250, 205, 60, 255)
        elif kind == "plant":
            if abs(u - 0.5) < 0.035 and 0.42 < v < 0.86:
                return (60, 140, 50, 255)
            if math.hypot((u - 0.34) * 1.1, v - 0.4) < 0.16 or math.hypot((u - 0.66) * 1.1, v - 0.34) < 0.18:
                return (90, 190, 70, 255)
            if 0.82 < v < 0.92 and abs(u - 0.5) < 0.3:
                return (130, 85, 45, 255)
        return CLEAR
    return pixel


def box(size):
    """The reward box: a small chest on a soft glow."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        d = math.hypot(u - 0.5, v - 0.5)
        if d > 0.5:
            return CLEAR
        return (255, 240, 180, int(200 * (1 - d * 2) + 40))
    return pixel


KINDS = [("tujian", "zhi", "book", (120, 170, 230)), ("peiyudaren", "pei", "breed", (240, 150, 180)),
         ("weiyang", "shen", "feed", (240, 170, 90)), ("zhandoudaren", "zhan", "fight", (210, 90, 80)),
         ("jinbidaheng", "jin", "gold", (235, 200, 70)), ("zhongzhidaren", "zhong", "plant", (110, 190, 100))]

PICTURES = {
    "png.goals.dialog": ("dialog.png", 64, 64, rounded(64, 64, 18, (255, 240, 205, 255), (150, 90, 30, 255), 4)),
    "png.goals.cell": ("cell.png", 40, 40, rounded(40, 40, 10, (255, 250, 235, 255), (205, 160, 90, 255), 2)),
    "png.goals.tab": ("tab.png", 280, 42, tab(140, 42)),
    "png.goals.badge": ("badge.png", 28, 28, badge(28)),
    "png.goals.btn_claim": ("btn_claim.png", 40, 40, rounded(40, 40, 12, (70, 170, 70, 255), (30, 100, 30, 255), 3)),
    "png.goals.btn_go": ("btn_go.png", 40, 40, rounded(40, 40, 12, (60, 140, 220, 255), (20, 70, 140, 255), 3)),
    "png.goals.stamp": ("stamp.png", 80, 68, stamp(80, 68)),
    "png.goals.lock": ("lock.png", 32, 32, lock(32)),
    "png.achieve.box": ("box.png", 72, 72, box(72)),
    "png.vip.panel": ("vip_panel.png", 64, 64, rounded(64, 64, 20, (245, 232, 255, 255), (120, 60, 170, 255), 4)),
    "png.vip.slot": ("vip_slot.png", 40, 40, rounded(40, 40, 10, (255, 255, 255, 255), (170, 120, 210, 255), 2)),
    "png.vip.btn_gold": ("vip_gold.png", 40, 40, rounded(40, 40, 12, (240, 170, 40, 255), (160, 90, 10, 255), 3)),
    "png.vip.btn_purple": ("vip_purple.png", 40, 40, rounded(40, 40, 12, (150, 80, 200, 255), (80, 30, 120, 255), 3)),
    "png.vip.btn_gray": ("vip_gray.png", 40, 40, rounded(40, 40, 12, (160, 160, 160, 255), (100, 100, 100, 255), 3)),
}
for _i, (_name, (_fill, _rim)) in enumerate(MEDALS.items()):
    PICTURES["png.common.img_" + _name] = ("medal_%s.png" % _name, 40, 40, medal(_fill, _rim, _i + 1))
for _icon, _plate, _kind, _tint in KINDS:
    PICTURES["png.common.img_" + _icon] = ("icon_%s.png" % _kind, 60, 60, icon(_kind))
    PICTURES["png.common.img_" + _plate] = ("plate_%s.png" % _kind, 96, 96, plate(_tint))

# Daily goal rows by type id: (title, target, reward, level needed).
DAILY = {
    "1": ("在农场种植食物", 3, {"g": "15000", "x": "100"}, 1),
    "2": ("喂养神兽", 5, {"g": "2000", "x": "80"}, 1),
    "3": ("培育神兽", 1, {"c": "5", "x": "120"}, 1),
    "4": ("孵化神兽", 1, {"g": "3000", "x": "60"}, 1),
    "5": ("收集金币", 10, {"f": "300", "x": "50"}, 1),
    "6": ("购买金币", 1, {"g": "1000", "x": "50"}, 1),
    "7": ("参加争霸赛", 3, {"c": "10", "x": "150"}, 15),
    "8": ("天天爱抽奖", 1, {"g": "5000", "x": "50"}, 1),
    "9": ("公会捐献", 1, {"g": "8000", "x": "100"}, 1),
    "10": ("公会抽奖", 1, {"g": "2000", "x": "100"}, 1),
    "11": ("玩家交互", 2, {"f": "500", "x": "80"}, 1),
    "12": ("神兽强化", 1, {"c": "3", "x": "100"}, 1),
    "13": ("挑战关卡", 3, {"g": "6000", "x": "120"}, 1),
}

# Achievements: (id, titles, thresholds, reward item ids and names).
ACHIEVEMENTS = [
    (1, "图鉴新手,图鉴学徒,图鉴大师", "10,50,100", [("80101", "金币×500"), ("80102", "金币×2000"), ("80103", "钻石×20")]),
    (2, "培育新手,培育能手,培育达人", "10,50,100", [("80201", "金币×1000"), ("80202", "钻石×10"), ("80203", "礼包")]),
    (3, "喂养新手,喂养能手,喂养达人", "10,50,100", [("80301", "食物×500"), ("80302", "金币×3000"), ("80303", "钻石×30")]),
    (4, "战斗新手,战斗能手,战斗达人", "10,50,100", [("80401", "金币×800"), ("80402", "钻石×10"), ("80403", "钻石×30")]),
    (5, "金币新手,金币富翁,金币大亨", "10000,100000,1000000",
     [("80501", "元宝×5"), ("80502", "钻石×20"), ("80503", "钻石×50")]),
    (6, "种植新手,种植能手,种植达人", "1000,10000,100000",
     [("80601", "金币×500"), ("80602", "食物×2000"), ("80603", "钻石×40")]),
]
# Reward bundles: contents by resource key ("1" gold, "2" diamonds, "3" food, "7" yuanbao).
BUNDLES = {"80101": {"1": 500}, "80102": {"1": 2000}, "80103": {"2": 20}, "80201": {"1": 1000},
           "80202": {"2": 10}, "80203": {"1": 2000, "2": 5}, "80301": {"3": 500}, "80302": {"1": 3000},
           "80303": {"2": 30}, "80401": {"1": 800}, "80402": {"2": 10}, "80403": {"2": 30}, "80501": {"7": 5},
           "80502": {"2": 20}, "80503": {"2": 50}, "80601": {"1": 500}, "80602": {"3": 2000}, "80603": {"2": 40}}


def goaler_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    tables["goalsdaily"] = {
        gid: {"id": gid, "title": title, "maxnum": str(target), "num": str(level), "subtitle": title,
              "reward": json.dumps(reward, separators=(",", ":")), "goaldes": "", "goalimg": "", "typeid": gid,
              "tag": "", "openstat": "1", "newstat": "0", "version": "", "goalfinish": "", "npcimg": "",
              "npcname": ""}
        for gid, (title, target, reward, level) in DAILY.items()}
    tables["$update_Achievement"] = {
        str(aid): {"id": str(aid), "name": names, "tag": "", "contentss": thresholds,
                   "content": json.dumps({str(k + 1): {"itemid": rid, "itemname": rname}
                                          for k, (rid, rname) in enumerate(rewards)},
                                         ensure_ascii=False, separators=(",", ":"))}
        for aid, names, thresholds, rewards in ACHIEVEMENTS}
    items = dict(tables["gameitem"])
    base = dict(items["8000"])
    for rid, content in BUNDLES.items():
        items[rid] = dict(base, id=rid, name="成就奖励" + rid, content=json.dumps(content, separators=(",", ":")),
                          itemdescribe="")
    tables["gameitem"] = items
    return packed_reply(tables, "1.0.0.1-goaler")


def main_goal_ids(goals):
    return sorted(goals, key=int)


def goaler_player(root):
    base = json.loads((root / "devserver/fixtures/6001@farmer.json").read_text(encoding="utf-8"))
    result = base["result"]
    result["user"] = dict(result["user"], name="任务达人")
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    ids = main_goal_ids(sample["result"]["goals"])
    going = ids[3:15]
    result["goalState"] = {
        "ingGoals": {gid: {"id": gid, "num": i % 2, "tag": ""} for i, gid in enumerate(going)},
        "finishGoals": {ids[0]: "ok", ids[1]: "ok", ids[2]: "ok", ids[15]: "rewarded"},
        "dailyGoals": {
            "1": {"num": 1, "tag": ""}, "2": {"num": 5, "tag": "ok"}, "3": {"num": 0, "tag": ""},
            "5": {"num": 10, "tag": "ok", "rewarded": True}, "6": {"num": 1, "tag": "ok"},
            "7": {"num": 3, "tag": "ok"}, "9": {"num": 0, "tag": ""}, "12": {"num": 0, "tag": ""},
            "13": {"num": 1, "tag": ""}},
    }
    result["achievementState"] = {"2": {"id": 2, "num": 60}, "3": {"id": 3, "num": 35},
                                  "5": {"id": 5, "num": 2000000}}
    result["privateState"] = dict(result.get("privateState") or {},
                                  privateNumList={"2": {"1": "80201", "2": "80202"}, "5": {"1": None, "2": None,
                                                                                          "3": None}})
    return (json.dumps(base, ensure_ascii=False, indent=1) + "\n").encode()


def claim_replies(root):
    """7501 and 7502 of the goaler by goal id: each claim pushes the goal state that follows it."""
    state = json.loads(goaler_player(root))["result"]["goalState"]
    main, daily = {}, {}
    for gid, marker in state["finishGoals"].items():
        if marker != "ok":
            continue
        after = json.loads(json.dumps(state))
        after["finishGoals"][gid] = "rewarded"
        main[gid] = {"err": 0, "result": "succeed!", "tag": {"userGoalState": after}}
    for gid, entry in state["dailyGoals"].items():
        if entry.get("tag") != "ok" or "rewarded" in entry:
            continue
        after = json.loads(json.dumps(state))
        after["dailyGoals"][gid]["rewarded"] = True
        daily[gid] = {"err": 0, "result": "succeed!", "tag": {"userGoalState": after}}
    def reply(cases):
        return (json.dumps({"err": 0, "result": "succeed!", "byFirstArgument": cases}, ensure_ascii=False,
                           indent=1) + "\n").encode()
    return reply(main), reply(daily)


def vip_player(root):
    base = json.loads((root / "devserver/fixtures/6001@farmer.json").read_text(encoding="utf-8"))
    result = base["result"]
    result["user"] = dict(result["user"], name="琥晶会员", is_ambrel_vip=1, is_ambrel_year_vip=0)
    result["privateState"] = dict(result.get("privateState") or {}, vipNewerGift=True)
    return (json.dumps(base, ensure_ascii=False, indent=1) + "\n").encode()


def main(args):
    """goalskins.py [--check] [--fixtures] [ROOT]"""
    rest = write_fixture(args, "6002@goaler.json", goaler_config)
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        root = Path(paths[0] if paths else Path(__file__).resolve().parents[2])
        (root / "devserver/fixtures/6001@goaler.json").write_bytes(goaler_player(root))
        (root / "devserver/fixtures/6001@vip.json").write_bytes(vip_player(root))
        main, daily = claim_replies(root)
        (root / "devserver/fixtures/7501@goaler.json").write_bytes(main)
        (root / "devserver/fixtures/7502@goaler.json").write_bytes(daily)
    return write_pictures(PICTURES, "goals", rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
