"""Writes the card flip's and the barrel game's pictures into res/skins/flip/: the card back and
face, the barrel strip (whole, broken), the taken mark and the three ticket marks the windows show.
With --fixtures it writes the accounts "flipper" and "ranked" (2 refresh tickets, 3 draw tickets,
12 dumplings, 5 hammers, a clock inside both activities): their player info, configuration (the
lottery accounts' tables plus the card flip's levels 100/300/600, the activity texts and prizes,
the flip costs and both windows) and clock. The configuration follows the sample, so it is
rewritten, not checked. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import rounded, write_pictures  # noqa: E402
from lotteryskins import (LUCKY_CLOCK, TICKETS, WINDOW_END, WINDOW_START, lottery_config,  # noqa: E402
                          lottery_player, ticket)

# The card flip's levels: points at which each ends, and its reward.
FLIP_LEVELS = [(100, "8048"), (300, "8062"), (600, "8064")]
RANK_PRIZES = ["8064", "8062", "8054", "8063", "8060", "8050", "8049", "8047", "8040", "8030"]


def card_back(w, h):
    """A red card back: a gold rim, a lattice and a round gold seal in the middle."""
    base = rounded(w, h, 10, (190, 40, 40, 255), (240, 190, 60, 255), 4)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or min(x, y, w - 1 - x, h - 1 - y) < 4:
            return c
        dx, dy = x - w / 2, y - h / 2
        r = math.hypot(dx, dy)
        if r < 16:
            return (250, 210, 80, 255) if r < 13 else (150, 20, 20, 255)
        if (x + y) % 14 < 2 or (x - y) % 14 < 2:
            return (215, 80, 60, 255)
        return c
    return pixel


def card_face(w, h):
    """A face-up card: cream with a red rim and a red band at the foot for the prize's name."""
    base = rounded(w, h, 10, (255, 244, 222, 255), (200, 50, 50, 255), 4)

    def pixel(x, y):
        c = base(x, y)
        if c[3] and 66 <= y < h - 8 and 6 <= x < w - 6:
            return (250, 224, 200, 255)
        return c
    return pixel


def barrel_strip(w, h):
    """Two frames side by side: a whole wooden barrel with iron hoops, and the same split open."""
    def pixel(x, y):
        frame, fx = divmod(x, w)
        cx, cy = w / 2, h / 2
        bulge = 1 - ((y - cy) / (h / 2)) ** 2
        half = (w * 0.32) + (w * 0.1) * bulge
        if not (6 <= y < h - 6) or abs(fx - cx) > half:
            return (0, 0, 0, 0)
        if frame == 1 and y < cy + 4 and abs(fx - cx + (y - cy) * 0.3) < 10:
            return (0, 0, 0, 0)
        if frame == 1 and y < cy + 10 and abs(fx - cx + (y - cy) * 0.3) < 14:
            return (80, 40, 10, 255)
        if min(abs(y - 20), abs(y - (h - 20))) < 4:
            return (90, 90, 100, 255)
        stave = int((fx - cx + half) / 12) % 2
        return (170, 105, 50, 255) if stave else (150, 90, 40, 255)
    return lambda x, y: pixel(x, y)


def taken(w, h):
    """The taken mark: a green seal with a white tick."""
    def pixel(x, y):
        dx, dy = x - w / 2, y - h / 2
        r = math.hypot(dx / (w / 2), dy / (h / 2))
        if r > 1:
            return (0, 0, 0, 0)
        u, v = x - w * 0.3, y - h * 0.5
        tick = (0 <= u < w * 0.15 and abs(v - u * 0.9) < 4) or (w * 0.15 <= u < w * 0.45 and abs(v - (w * 0.135 - (u - w * 0.15) * 1.1)) < 4)
        if tick:
            return (255, 255, 255, 255)
        return (40, 150, 70, 230) if r < 0.86 else (20, 100, 40, 255)
    return pixel


PICTURES = {
    "png.flip.cardBack": ("card_back.png", 100, 130, card_back(100, 130)),
    "png.flip.cardFace": ("card_face.png", 100, 130, card_face(100, 130)),
    "png.flip.barrel": ("barrel.png", 180, 110, barrel_strip(90, 110)),
    "png.flip.taken": ("taken.png", 90, 48, taken(90, 48)),
}
for tid in ("45401", "45406", "45407"):
    PICTURES["png.flip.ticket" + tid] = ("ticket%s.png" % tid, 60, 60, ticket(TICKETS[tid][1], TICKETS[tid][2]))


def flip_config(root, account):
    tables = unpacked_tables(lottery_config(root))
    tables["duanwudestivallevel"] = {
        str(i + 1): {"tid": str(i + 1), "id": str(i + 1), "maxpoint": str(points), "itemid": item,
                     "tag": "", "tag2": "", "tag3": ""}
        for i, (points, item) in enumerate(FLIP_LEVELS)}
    stones = dict(tables["stone"])
    stones["45102"] = {"id": "45102", "name": "粽子", "type": "5", "subtype": "0", "level": "1",
                       "percent": "100", "img_name": "stone/45401_ticket_1", "version": "0.0.0.1",
                       "data1": "0", "data2": "0", "data3": "0", "tag": "0"}
    tables["stone"] = stones
    tables["activeInfo"] = {
        "Active_RuleExplain_DuanWu": "每期按翻牌积分排名，前十名获得排名奖励，奖励在新一期开始时发放。",
        "Active_RuleExplain_Tongtong": "每期按敲桶积分排名，前十名获得排名奖励，奖励在新一期开始时发放。",
        "RankPrize_DuanWu": json.dumps(RANK_PRIZES), "RankPrize_Tongtong": json.dumps(RANK_PRIZES),
        "LastRankPrize_DuanWu": json.dumps(RANK_PRIZES), "LastRankPrize_Tongtong": json.dumps(RANK_PRIZES)}
    params = dict(tables["globalparam"])
    params.update({
        "Active_Duanwu_Start_TS": str(WINDOW_START), "Active_Duanwu_EndTS": str(WINDOW_END),
        "Active_ZaMuTong_Start_TS": str(WINDOW_START), "Active_ZaMuTong_EndTS": str(WINDOW_END),
        "Active_Duanwu_costTicket_baseNum": '{"1":1,"2":1,"3":2,"4":2,"5":3,"6":3,"7":5,"8":5}',
        "DuanWu_OnOffButton": "1", "Tongtong_OnOffButton": "1", "Active_ZaMuTong_Cost": "20",
        "Active_Hongbag_Probability": "<p>金币与食物：60%</p><p>钻石：30%</p><p>神兽：10%</p>",
        "Active_TongTong_Probability": "<p>金币与食物：70%</p><p>钻石：25%</p><p>神兽：5%</p>",
    })
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-" + account)


def flip_player(root, name):
    reply = json.loads(lottery_player(root, name))
    stones = reply["result"]["map"]["store"]["stones"]
    stones.update({"45401": 2, "45407": 3, "45102": 12, "45406": 5})
    return (json.dumps(reply, ensure_ascii=False) + "\n").encode()


def flip_fixtures(root):
    fixtures = root / "devserver/fixtures"
    for account, name in (("flipper", "翻牌人"), ("ranked", "榜上人")):
        (fixtures / ("6002@%s.json" % account)).write_bytes(flip_config(root, account))
        (fixtures / ("6001@%s.json" % account)).write_bytes(flip_player(root, name))
        (fixtures / ("clock@%s.json" % account)).write_text(json.dumps({"ts": LUCKY_CLOCK}) + "\n")


def main(args):
    """flipskins.py [--check] [--fixtures] [ROOT]"""
    rest = [a for a in args if a != "--fixtures"]
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        flip_fixtures(Path(paths[0] if paths else Path(__file__).resolve().parents[2]))
    return write_pictures(PICTURES, "flip", rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
