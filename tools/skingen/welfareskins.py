#!/usr/bin/env python3
"""Writes the pictures of the monthly sign-in and the seven-day carnival into res/skins/welfare/ and
lists them in res/skins/manifest.json: the day cells, signed stamp, special mark, tip plate and
diamond of the sign-in; the carnival's day backgrounds, lock, goal rows, claimed stamp, currency
icons, chests (locked, claimable, claimed) and the two-frame tab pictures of its goal kinds, each
with a sign of its own. Pure drawing, no randomness.

With --fixtures it also writes the development server's account "carnival": its configuration
(devserver/fixtures/6002@carnival.json: the sample with the carnival's goal table "sevendays", the
sign-in rewards "newcard" and the windows and make-up prices), and its zone list and login
(6000@carnival.json, 6001@carnival.json) on a pinned server time: day 10 of a 31-day month with
days 1 to 6 signed, the carnival's third day with some rewards claimed. They follow the sample,
so they are written again, not checked.

welfareskins.py [--check] [--fixtures] [ROOT]"""

import calendar
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import disc, rounded, star, write_fixture, write_pictures  # noqa: E402

T = (0, 0, 0, 0)


def gradient_plate(w, h, r, top, bottom, rim, rim_width=2):
    base = rounded(w, h, r, (1, 1, 1, 255), rim + (255,), rim_width)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] != (1, 1, 1):
            return c
        t = y / max(1, h - 1)
        return tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
    return pixel


def ring_stamp(size, colour):
    """A round stamp: a double ring with a tick in the middle."""
    def pixel(x, y):
        px, py = x + 0.5 - size / 2, y + 0.5 - size / 2
        d = math.hypot(px, py)
        if size * 0.40 < d < size * 0.47 or size * 0.33 < d < size * 0.36:
            return colour + (230,)
        # the tick: two strokes
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if abs(v - (0.52 + (u - 0.32))) < 0.05 and 0.30 < u < 0.46:
            return colour + (240,)
        if abs(v - (0.68 - (u - 0.46) * 1.2)) < 0.05 and 0.44 < u < 0.72:
            return colour + (240,)
        return T
    return pixel


def claimed_stamp(w, h, colour):
    """An oblong stamp with a tick: the reward is taken."""
    frame = rounded(w, h, 10, T, colour + (230,), 3)

    def pixel(x, y):
        c = frame(x, y)
        if c[3]:
            return c
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if abs(v - (0.50 + (u - 0.30) * 1.4)) < 0.09 and 0.28 < u < 0.45:
            return colour + (240,)
        if abs(v - (0.74 - (u - 0.45) * 1.6)) < 0.09 and 0.43 < u < 0.72:
            return colour + (240,)
        return T
    return pixel


def diamond(size, fill=(80, 170, 250), rim=(20, 70, 150)):
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        d = abs(u) / 0.45 + abs(v + 0.05) / 0.42
        if d > 1:
            return T
        return rim + (255,) if d > 0.8 else (fill if u < 0 else tuple(min(255, c + 40) for c in fill)) + (255,)
    return pixel


def ingot(size):
    """Yuanbao: a gold boat with a raised middle."""
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        if 0.0 < v < 0.3 and abs(u) < 0.45 - v * 0.5:
            return (230, 170, 40, 255) if v > 0.2 else (250, 205, 70, 255)
        if math.hypot(u, v + 0.02) < 0.18 and v < 0.05:
            return (255, 225, 110, 255)
        return T
    return pixel


def coin(size):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size * 0.45:
            return T
        if d > size * 0.36:
            return (200, 140, 20, 255)
        u = abs(x + 0.5 - size / 2) < size * 0.08 and abs(y + 0.5 - size / 2) < size * 0.08
        return (160, 100, 10, 255) if u else (245, 200, 60, 255)
    return pixel


def frames(width, *pictures):
    def pixel(x, y):
        return pictures[min(len(pictures) - 1, x // width)](x % width, y)
    return pixel


def padlock(size, body=(150, 150, 160), shackle=(90, 90, 100)):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if 0.2 < u < 0.8 and 0.45 < v < 0.92:
            if math.hypot(u - 0.5, v - 0.64) < 0.07 or (abs(u - 0.5) < 0.03 and 0.64 < v < 0.8):
                return (50, 50, 60, 255)
            return body + (255,)
        d = math.hypot(u - 0.5, v - 0.45)
        if 0.18 < d < 0.27 and v < 0.47:
            return shackle + (255,)
        return T
    return pixel


def chest(w, h, state):
    """0 locked (grey, a lock), 1 claimable (gold with a glow), 2 claimed (open, empty)."""
    wood = [(120, 110, 100), (170, 100, 40), (150, 95, 50)][state]
    band = [(90, 90, 95), (250, 200, 60), (200, 160, 80)][state]
    lock = padlock(14)

    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if state == 1 and (u - 0.5) ** 2 / 0.25 + (v - 0.55) ** 2 / 0.22 < 1 and not (0.12 < u < 0.88 and 0.2 < v < 0.95):
            return (255, 240, 140, 120)
        if state == 2 and 0.12 < u < 0.88 and 0.05 < v < 0.3:
            return (110, 70, 35, 255) if v < 0.25 else band + (255,)
        if 0.12 < u < 0.88 and (0.45 if state == 2 else 0.2) < v < 0.95:
            if state == 2 and v < 0.6:
                return (60, 35, 20, 255)
            if abs(v - 0.5) < 0.05 or abs(u - 0.5) < 0.05:
                return band + (255,)
            return wood + (255,)
        if state == 0 and 0.5 - 7 / w < u < 0.5 + 7 / w and 0.45 < v < 0.45 + 14 / h:
            return lock(int(x - (w / 2 - 7)), int(y - 0.45 * h))
        return T
    return pixel


# The signs of the goal kinds' tabs: a colour and a shape each.
def sign(shape, colour):
    def pixel(x, y):
        u, v = (x + 0.5) / 24 - 0.5, (y + 0.5) / 24 - 0.5
        on = False
        if shape == "star":
            return star(24, colour + (255,), (90, 50, 10, 255))(x, y)
        if shape == "up":
            on = (v > -0.4 and abs(u) < (v + 0.4) * 0.9 and v < 0.05) or (abs(u) < 0.12 and 0 <= v < 0.42)
        elif shape == "gift":
            on = (abs(u) < 0.4 and -0.1 < v < 0.42) or (abs(u) < 0.44 and -0.26 < v < -0.1)
            if on and (abs(u) < 0.06 or abs(v + 0.1) < 0.04):
                return (255, 240, 160, 255)
        elif shape == "sword":
            on = (abs(u + v) < 0.1 and u - v > -0.8 and u > -0.4) or (abs(u - v - 0.45) < 0.12 and abs(u + v + 0.2) < 0.25)
        elif shape == "tag":
            on = abs(u) + abs(v) < 0.45 and not math.hypot(u + 0.15, v + 0.15) < 0.08
        elif shape == "paw":
            on = math.hypot(u, v - 0.15) < 0.2 or any(math.hypot(u - a, v - b) < 0.1 for a, b in ((-0.27, -0.12), (-0.1, -0.3), (0.1, -0.3), (0.27, -0.12)))
        elif shape == "drop":
            on = math.hypot(u, v - 0.12) < 0.28 or (abs(u) < (v + 0.42) * 0.5 and -0.42 < v < 0.12)
        elif shape == "bolt":
            on = (abs(u - (-v * 0.6)) < 0.12 and abs(v) < 0.44)
        elif shape == "heart":
            on = math.hypot(u + 0.14, v + 0.1) < 0.19 or math.hypot(u - 0.14, v + 0.1) < 0.19 or (abs(u) < (0.42 - v) * 0.8 and -0.05 < v < 0.38)
        elif shape == "coin":
            return coin(24)(x, y)
        elif shape == "gem":
            return diamond(24)(x, y)
        elif shape == "bowl":
            on = v > 0 and math.hypot(u, v) < 0.42 or (abs(u) < 0.42 and abs(v) < 0.04)
            if -0.3 < v < 0 and math.hypot(u, v) < 0.28:
                return (250, 250, 230, 255)
        elif shape == "shield":
            on = abs(u) < 0.38 and -0.4 < v < (0.42 - abs(u) * 0.8)
        elif shape == "crown":
            on = (0.05 < v < 0.35 and abs(u) < 0.4) or any(abs(u - c) < (v + 0.35) * 0.4 and -0.35 < v <= 0.05 for c in (-0.3, 0, 0.3))
        elif shape == "egg":
            on = (u / 0.3) ** 2 + ((v - 0.05) / (0.42 if v < 0.05 else 0.36)) ** 2 < 1
        elif shape == "flag":
            on = (abs(u + 0.3) < 0.05 and abs(v) < 0.44) or (-0.25 < u < 0.38 and -0.42 < v < 0.02 and v < -0.42 + 0.44 - abs(u - 0.06) * 0.3)
        return colour + (255,) if on else T
    return pixel


TAB_SIGNS = {
    "clip_qiriwanjiadengji": ("up", (60, 170, 60)),
    "clip_qirimeirifuli": ("gift", (220, 60, 60)),
    "clip_zhuxianfuben": ("flag", (60, 110, 200)),
    "clip_qiribanjiaqianggou": ("tag", (230, 120, 20)),
    "clip_qirishenshoushouji": ("paw", (150, 90, 40)),
    "clip_qirifubenxingshu": ("star", (250, 200, 40)),
    "clip_qirishenshoushengji": ("shield", (70, 140, 220)),
    "clip_qirishenshoushengjie": ("crown", (210, 160, 20)),
    "clip_qirishenshouchongxing": ("star", (240, 120, 200)),
    "clip_qirizhengbasai": ("sword", (120, 120, 140)),
    "clip_qirigoumaitili": ("bolt", (250, 180, 20)),
    "clip_qirixiaohaojinbi": ("coin", None),
    "clip_qirixiaohaozuanshi": ("gem", None),
    "clip_qirixiaohaotili": ("drop", (60, 160, 230)),
    "clip_xiaohaoshiwu": ("bowl", (180, 110, 60)),
    "clip_qirishenshoupeiyu": ("egg", (240, 220, 170)),
}


def tab(name):
    """Two frames of 128 x 40: a dull tab and the bright selected one, each with the kind's sign."""
    shape, colour = TAB_SIGNS[name]
    mark = sign(shape, colour)
    dull = gradient_plate(128, 40, 12, (150, 110, 70), (110, 75, 45), (80, 50, 25))
    bright = gradient_plate(128, 40, 12, (255, 190, 70), (225, 120, 30), (140, 60, 10))

    def pixel(x, y):
        plate = dull if x < 128 else bright
        fx = x % 128
        c = plate(fx, y)
        if c[3] and 6 <= fx < 30 and 8 <= y < 32:
            m = mark(fx - 6, y - 8)
            if m[3]:
                return m
        return c
    return pixel


PICTURES = {
    "png.welfare.daycell": ("daycell.png", 40, 40, gradient_plate(40, 40, 8, (255, 246, 222), (240, 222, 184), (190, 150, 100))),
    "png.welfare.signed": ("signed.png", 60, 60, ring_stamp(60, (210, 40, 30))),
    "png.welfare.special": ("special.png", 28, 28, star(28, (255, 200, 40, 255), (170, 90, 10, 255))),
    "png.welfare.tip": ("tip.png", 40, 30, rounded(40, 30, 8, (40, 30, 20, 220), (230, 200, 140, 255), 1)),
    "png.welfare.diamond": ("diamond.png", 20, 20, diamond(20)),
    "png.welfare.daygrey": ("daygrey.png", 40, 40, gradient_plate(40, 40, 10, (140, 120, 100), (100, 82, 66), (70, 55, 40))),
    "png.welfare.dayred": ("dayred.png", 40, 40, gradient_plate(40, 40, 10, (230, 70, 50), (170, 30, 20), (110, 20, 10))),
    "png.welfare.lock": ("lock.png", 24, 24, padlock(24)),
    "png.welfare.goalrow": ("goalrow.png", 40, 40, gradient_plate(40, 40, 10, (252, 240, 212), (236, 214, 170), (180, 135, 80))),
    "png.welfare.claimed": ("claimed.png", 80, 56, claimed_stamp(80, 56, (200, 40, 30))),
    "png.welfare.strike": ("strike.png", 8, 3, lambda x, y: (210, 40, 30, 255)),
    "png.welfare.coin": ("coin.png", 78, 26, frames(26, diamond(26), ingot(26), coin(26))),
    "png.welfare.chest": ("chest.png", 144, 40, frames(48, chest(48, 40, 0), chest(48, 40, 1), chest(48, 40, 2))),
}
for _name in TAB_SIGNS:
    PICTURES["png.clip." + _name] = (_name + ".png", 256, 40, tab(_name))


# ---------------------------------------------------------------------------------------------
# the account "carnival"

# Day 10 of January 2027 (31 days), noon at UTC+8.
TS = calendar.timegm((2027, 1, 10, 4, 0, 0))
DAY = (TS + 28800) // 86400
FIRST_LOGIN = TS - 2 * 86400 - 3600  # the carnival's third day


def rewards(rows):
    return json.dumps([dict(id=str(i + 1), **r) for i, r in enumerate(rows)], ensure_ascii=False,
                      separators=(",", ":"))


def sevendays():
    gold = ["8031", "8045", "8046", "8053"]
    gems = ["8035", "8033", "8050", "8051"]
    food = ["8041", "8048", "8057", "8058"]

    def goal(costs, sets=(gold, gems, food)):
        return [{"cost": str(c), "reward": [s[i % len(s)] for s in sets][: 1 + i % 3]} for i, c in enumerate(costs)]
    kinds = {
        1: goal([5, 10, 15, 20, 25]),
        2: [{"cost": "0", "reward": [gold[d % 4], gems[d % 4]]} for d in range(7)],
        3: goal([1, 3, 5, 10]),
        4: [{"cost": str(c), "reward": [gems[i % 4], "8097" if i == 2 else food[i % 4]]}
            for i, c in enumerate([6, 30, 60, 98, 198, 328, 648])],
        5: [{"cost": o, "type": t, "reward": [r]}
            for o, t, r in [("200,100", "c", "8093"), ("60000,30000", "g", "8086"), ("100,50", "y", "11001"),
                            ("300,150", "c", "8088"), ("80000,40000", "g", "8090"), ("400,200", "c", "8092"),
                            ("500,250", "c", "7000")]],
        6: goal(["1,e", "2,f", "1,w", "3,p"]),
        7: goal([3, 9, 15, 30]),
        8: goal(["1,5", "2,10", "3,15"]),
        9: goal(["1,2", "2,3", "1,4"]),
        10: goal(["1,1", "2,2", "1,3"]),
        11: goal([1, 5, 10]),
        12: goal([20, 60, 120]),
        13: goal([100000, 1000000, 1500000, 5000000]),
        14: goal([50, 200, 500]),
        15: goal([30, 100, 300]),
        16: goal([20000, 100000, 2000000]),
        17: goal([1, 5, 10]),
        18: [{"cost": str(c), "reward": r} for c, r in [(3, ["8051"]), (8, ["8055", "8061"]), (15, ["8097"]),
                                                        (25, ["8024", "7000"])]],
    }
    names = {1: "玩家等级", 2: "每日登录", 3: "主线副本", 4: "累计充值", 5: "半价抢购", 18: "进度宝箱"}
    return [{"id": str(k), "description": names.get(k, "七日目标%d" % k), "rewards": rewards(rows)}
            for k, rows in sorted(kinds.items())]


def newcard():
    # Items with pictures of their own: stones, potions and pets.
    cycle = ["8085", "8087", "8089", "8091", "8094", "8095", "8101", "8102", "8103", "6003"]
    months = {}
    for m in range(1, 13):
        days = [{"itemid": cycle[(m + d) % len(cycle)]} for d in range(31)]
        for d in (4, 9, 14, 19, 24, 30):  # days 5, 10, ... and the last: something better
            days[d] = {"itemid": ["8093", "7000", "11001", "8086", "8092", "8088"][(d // 5) % 6]}
        months[str(m)] = {"tid": str(m), "id": str(m), "name": "%d月签到" % m,
                          "content": json.dumps(days, separators=(",", ":")), "tag": "", "starttime": "0",
                          "endtime": "0"}
    return months


def carnival_tables(root):
    tables = unpacked_tables((root / "devserver" / "fixtures" / "6002.json").read_bytes())
    tables["sevendays"] = sevendays()
    tables["newcard"] = newcard()
    params = dict(tables["globalparam"])
    params.update({"SevenDays_Start_TS": str(TS - 30 * 86400), "SevenDays_End_TS": str(TS + 30 * 86400),
                   "Qiandao_Start_TS": str(TS - 60 * 86400), "Qiandao_End_TS": str(TS + 60 * 86400),
                   "Retroactive_one": "10", "Retroactive_two": "20", "Retroactive_three": "30",
                   "Retroactive_four": "50"})
    tables["globalparam"] = params
    return tables


def carnival_config(root):
    return packed_reply(carnival_tables(root), "1.0.0.1-carnival")


def carnival_login(root):
    login = json.loads((root / "devserver" / "fixtures" / "6001.json").read_text())
    login["ts"] = TS
    user = login["result"]["user"]
    # Level 25: every level goal reached, the fifth too.
    user.update({"name": "狂欢者", "level": 25, "firstLogOn": FIRST_LOGIN, "cash": 300, "yuanbao": 120})
    # The experience of that level, by the configuration's own table.
    levels = carnival_tables(root)["userlevel"]
    user.update({"xp": int(levels["25"]["xp_required"]) + 100000, "maxXp": int(levels["26"]["xp_required"])})
    state = login["result"].setdefault("privateState", {})
    state.update({
        "totalDays": 3, "newSevenGifted": [0], "leijiArr": [1], "halfBuyArr": [1],
        "sevenDaysCostRewardGetted": {"1": {"CostRewardsGetted_SevenDays": [1]},
                                      "18": {"CostRewardsGetted_SevenDays": []}},
        "sevenDaysProgressBar": 4,
        "everyDaySignIn": [DAY - 9 + i for i in range(6)], "RetroactiveCount": 0, "isEveryDaySignIn": False,
    })
    return (json.dumps(login, ensure_ascii=False, indent=1) + "\n").encode()


def carnival_zones(root):
    zones = json.loads((root / "devserver" / "fixtures" / "6000.json").read_text())
    zones["ts"] = TS
    return (json.dumps(zones, ensure_ascii=False, indent=1) + "\n").encode()


def main(args):
    rest = write_fixture(args, "6002@carnival.json", carnival_config)
    write_fixture(args, "6001@carnival.json", carnival_login)
    write_fixture(args, "6000@carnival.json", carnival_zones)
    return write_pictures(PICTURES, "welfare", rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
