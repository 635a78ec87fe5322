"""Writes the lotteries' pictures: the activity tickets' item pictures into res/items/stone/ (one
colour and mark per ticket: the wheel's two tickets, the two egg tickets, the hammer, the daily
lottery's ticket and the card flip's two) and the wheel's cell and highlight, two ticket icons and the turntable's lit and dim page tabs into
res/skins/lottery/.
With --fixtures it writes the accounts "lucky" (tickets 45402 x12, 45403 x0, 45408 x3, 45405 x1,
wheel and egg counters, a clock inside every lottery's window) and "lotteryover" (the same player,
a clock after every window): their player info, configuration (the wheel's, the daily pool's and the
eggs' buildreward rows, the tickets, the wheel's and the eggs' parameters) and clock. The
configuration follows the sample, so it is rewritten, not checked. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import png, rounded, write_files, write_pictures  # noqa: E402

# The lotteries' windows, in the server's seconds; "lucky" lives inside them, "lotteryover" after.
WINDOW_START = 1766700000
WINDOW_END = 1767300000
LUCKY_CLOCK = 1766750400
OVER_CLOCK = 1767400000

# Ticket id: name, body colour, mark drawn on it.
TICKETS = {
    "45401": ("红包刷新券", (214, 60, 60), "ring"),
    "45402": ("初级抽奖券", (70, 150, 220), "one"),
    "45403": ("高级抽奖券", (160, 80, 200), "star"),
    "45404": ("银蛋券", (180, 190, 200), "egg"),
    "45405": ("金蛋券", (235, 180, 40), "egg"),
    "45406": ("锤子", (150, 100, 60), "hammer"),
    "45407": ("红包券", (230, 90, 120), "ring"),
    "45408": ("爱抽奖券", (60, 170, 110), "heart"),
}


def ticket(colour, mark, size=60):
    """A ticket with notched ends and its mark in white."""
    body = rounded(size, int(size * 0.7), 8, colour + (255,), (60, 40, 30, 255), 2)
    top = (size - int(size * 0.7)) // 2

    def marked(px, py):
        cx, cy = size / 2, size / 2
        dx, dy = px - cx, py - cy
        if mark == "one":
            return abs(dx) < 3 and abs(dy) < 12 or (dy < -8 and -8 < dx < 0 and abs(dy + dx + 12) < 3)
        if mark == "star":
            a = math.atan2(dy, dx)
            r = math.hypot(dx, dy)
            return r < 7 + 6 * (0.5 + 0.5 * math.cos(5 * a))
        if mark == "egg":
            return (dx / 9) ** 2 + (dy / (12 if dy > 0 else 14)) ** 2 < 1
        if mark == "hammer":
            return (abs(dx) < 3 and -4 < dy < 14) or (abs(dx) < 11 and -12 < dy < -4)
        if mark == "heart":
            return ((dx - 5) ** 2 + (dy + 4) ** 2 < 36 or (dx + 5) ** 2 + (dy + 4) ** 2 < 36
                    or (dy >= -4 and abs(dx) < 11 - (dy + 4) * 0.9))
        return 6 < math.hypot(dx, dy) < 11

    def pixel(x, y):
        if y < top or y >= top + int(size * 0.7):
            return (0, 0, 0, 0)
        px, py = x + 0.5, y + 0.5
        if math.hypot(px, py - size / 2) < 7 or math.hypot(px - size, py - size / 2) < 7:
            return (0, 0, 0, 0)
        if marked(px, py):
            return (255, 255, 255, 255)
        return body(x, y - top)
    return pixel


def cell(w, h):
    """A wheel cell: cream plate with a gold rim."""
    return rounded(w, h, 10, (255, 246, 220, 255), (200, 150, 50, 255), 3)


def highlight(w, h):
    """The running highlight: a bright orange frame, clear inside."""
    def pixel(x, y):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        return (255, 130, 20, 255) if edge < 5 else (255, 220, 80, 60)
    return pixel


def page_tab(w, h, colour, lit):
    """A page tab: the stage's colour, bright when its page is on show, greyed when not."""
    fill = colour if lit else tuple(int(c * 0.45 + 110) for c in colour)
    edge = (255, 220, 90, 255) if lit else (120, 110, 100, 255)
    return rounded(w, h, 12, fill + (255,), edge, 3)


PICTURES = {
    "png.lottery.cell": ("cell.png", 86, 86, cell(86, 86)),
    "png.lottery.highlight": ("highlight.png", 86, 86, highlight(86, 86)),
    "png.lottery.ticket45402": ("ticket45402.png", 60, 60, ticket(TICKETS["45402"][1], TICKETS["45402"][2])),
    "png.lottery.ticket45403": ("ticket45403.png", 60, 60, ticket(TICKETS["45403"][1], TICKETS["45403"][2])),
    # The turntable's page tabs, primary (blue) and advanced (purple), lit ("liang") or dim ("an").
    "png.common.img_DLCJliang": ("tab_primary_lit.png", 160, 44, page_tab(160, 44, (60, 140, 220), True)),
    "png.common.img_DLCJan": ("tab_primary_dim.png", 160, 44, page_tab(160, 44, (60, 140, 220), False)),
    "png.common.img_DLGJliang": ("tab_advanced_lit.png", 160, 44, page_tab(160, 44, (150, 70, 200), True)),
    "png.common.img_DLGJan": ("tab_advanced_dim.png", 160, 44, page_tab(160, 44, (150, 70, 200), False)),
}


def item_pictures(root):
    folder = root / "res/items/stone"
    return {folder / ("%s_ticket_1.png" % tid): png(60, 60, ticket(colour, mark))
            for tid, (_, colour, mark) in TICKETS.items()}


def lottery_rows(rewards):
    """The daily lottery's, the two wheels' and the two egg pools' buildreward rows, added to REWARDS."""
    wheel1 = ["8050", "8063", "3029", "8049", "8047", "8062", "8054", "8040", "8030", "3035"]
    daily = ["8062", "8050", "8063", "3029", "8047", "8030", "3035", "8049", "8040", "8054"]
    wheel2 = ["8064", "8037", "8041", "3019", "3033", "3038", "8035", "3013", "8049", "3042"]
    rewards["11"] = {"id": "11", "name": "初级抽奖", "content": json.dumps({i: 100 for i in daily}), "tag": ",".join(daily)}
    rewards["31"] = {"id": "31", "name": "初级转盘", "content": json.dumps({i: 100 for i in wheel1}), "tag": ",".join(wheel1)}
    rewards["38"] = {"id": "38", "name": "高级转盘", "content": json.dumps({i: 100 for i in wheel2}), "tag": ",".join(wheel2)}
    rewards["29"] = {"id": "29", "name": "银蛋奖池", "content": '{"8063":3000,"8049":400,"8050":100,"3029":100}',
                     "tag": "8063,8049,8050,3029"}
    rewards["30"] = {"id": "30", "name": "金蛋奖池", "content": '{"3042":500,"8064":1500,"3019":300,"8037":900}',
                     "tag": "3042,8064,3019,8037"}
    return rewards


def lottery_params():
    """The wheel's and the eggs' parameters but their windows."""
    return {
        "Active_ZhuanPan_Type": "c", "Active_ZhuanPan_Cost_CJ": "10", "Active_ZhuanPan_Cost_DMR": "30",
        "Active_ZhuanPan_FreeCount_CJ": "1", "Active_ZhuanPan_FreeCount_DMR": "1",
        "Active_ZhuanPan_CJ_AllCount": "20", "Active_ZhuanPan_DMR_AllCount": "5",
        "PetEggLottery_OnOffButton": "1", "LotterEGG_ExtraEggRewards_Open": "1", "LotterEGG_CostType": "c",
        "PetEggLottery_one": "20", "PetEggLottery_two": "60", "LotteryEgg_one_limit": "3",
        "LotteryEgg_two_limit": "1",
        "Active_Zhuanpan_Probability": "<p>初级转盘：每格概率10%</p><p>高级转盘：每格概率10%</p>",
        "Active_Choujiang_Probability": "<p>金币类奖励：60%</p><p>宝石类奖励：30%</p><p>神兽：10%</p>",
        "Active_DanDan_Probability": "<p>银蛋：金币60%，宝石30%，神兽10%</p><p>金蛋：神兽50%</p>",
    }


def lottery_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    items = dict(tables["gameitem"])
    stones = dict(tables["stone"])
    for tid, (name, _, _) in TICKETS.items():
        items[tid] = {"id": tid, "name": name, "type": "1", "shopFist": "", "shopSecond": "",
                      "content": '{"%s":1}' % tid, "getType": "1", "prize": '{"c":2}', "cost": "",
                      "discount": "0", "disBtime": "", "disEtime": "", "disNum": "", "onShelf": "0",
                      "itemImg": "stone/%s_ticket_1" % tid, "isNew": "0", "properties": "{}",
                      "itemdescribe": "活动抽奖用的%s。" % name, "version": ""}
        stones[tid] = {"id": tid, "name": name, "type": "5", "subtype": "0", "level": "1", "percent": "100",
                       "img_name": "stone/%s_ticket_1" % tid, "version": "0.0.0.1", "data1": "0",
                       "data2": "0", "data3": "0", "tag": "0"}
    tables["gameitem"] = items
    tables["stone"] = stones
    tables["buildreward"] = lottery_rows(dict(tables["buildreward"]))
    params = dict(tables["globalparam"])
    params.update({
        "Active_ZhuanPan_Start_TS": str(WINDOW_START), "Active_ZhuanPan_End_TS": str(WINDOW_END),
        "Lotter_startTs": str(WINDOW_START), "Lotter_endTs": str(WINDOW_END),
        "LotterEGG_startTs": str(WINDOW_START), "LotterEGG_endTs": str(WINDOW_END),
    })
    params.update(lottery_params())
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-lucky")


def lottery_player(root, name):
    reply = json.loads((root / "devserver/fixtures/6001@shopper.json").read_text(encoding="utf-8"))
    result = reply["result"]
    result["user"].update({"name": name, "gold": 80000, "cash": 200, "yuanbao": 50})
    result["privateState"] = {"ChujiCount": 3, "GaojiCount": 0, "allCount_chuji": 3, "allCount_gaoji": 0,
                              "lotteryDan1FreeCount": 1, "lotteryDan2FreeCount": 0,
                              "lotteryCountEver": 8, "lotteryCount2Ever": 3,
                              "lotteryDailyCountEver": 1, "lotteryDailyCount2Ever": 0}
    stones = dict(result["map"]["store"].get("stones") or {})
    stones.update({"45402": 12, "45408": 3, "45405": 1})
    result["map"]["store"]["stones"] = stones
    return (json.dumps(reply, ensure_ascii=False) + "\n").encode()


def lottery_fixtures(root):
    fixtures = root / "devserver/fixtures"
    config = lottery_config(root)
    for account, name, clock in (("lucky", "幸运儿", LUCKY_CLOCK), ("lotteryover", "迟来客", OVER_CLOCK)):
        (fixtures / ("6002@%s.json" % account)).write_bytes(config)
        (fixtures / ("6001@%s.json" % account)).write_bytes(lottery_player(root, name))
        (fixtures / ("clock@%s.json" % account)).write_text(json.dumps({"ts": clock}) + "\n")


def main(args):
    """lotteryskins.py [--check] [--fixtures] [ROOT]"""
    rest = [a for a in args if a != "--fixtures"]
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        lottery_fixtures(Path(paths[0] if paths else Path(__file__).resolve().parents[2]))
    stale = write_pictures(PICTURES, "lottery", rest)
    return write_files(item_pictures, rest) or stale


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
