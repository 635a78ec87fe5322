#!/usr/bin/env python3
"""Writes the activity centre's pictures into res/skins/active/ and lists them in
res/skins/manifest.json: the window's frame, the menu card plate and the selected card's glowing
rim, the card state tag (three frames: waiting grey, running green, ended red), the twelve card
emblems (one frame per menu id, each its own shape and colour: a coin stack for the cumulative
rebate, a wheel for the turntable, an egg, a barrel, a gift box, a key, a stone...), the page
plate, the tier cell and the claim button; and the super-discount page's gold sack
(res/items/gameitem/80004_bag_4.png). With --fixtures it writes the account "rebater"
(devserver/fixtures/6001@rebater.json, 6002@rebater.json and its clock): the sample with the
rebate rows, the holiday packs under a key unlike their id, the restore-stone exchange and the
pack items, and windows around the pinned clock. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import png, rounded, write_files, write_pictures  # noqa: E402
from lotteryskins import lottery_params, lottery_rows  # noqa: E402
from mallskins import coin_mark, sack  # noqa: E402

CLEAR = (0, 0, 0, 0)


def rim(w, h, colour):
    """A glowing rounded rim with a clear inside: the selected card's mark."""
    def pixel(x, y):
        d = min(x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5)
        if d > 5:
            return CLEAR
        a = int(255 * (1 - d / 6))
        return colour[:3] + (a,)
    return pixel


def state_tag(w, h):
    """Three frames side by side: waiting (grey), running (green), ended (red); a ribbon with a dot."""
    tints = [(150, 150, 150, 255), (60, 170, 70, 255), (200, 60, 50, 255)]
    def pixel(x, y):
        frame, x = divmod(x, w)
        if y < 2 or y > h - 3 or x < 2 or x > w - 3:
            return CLEAR
        if math.hypot(x - 10.5, y - h / 2) < 4:
            return (255, 255, 255, 255)
        return tints[frame]
    return pixel


def emblem_shape(kind, px, py):
    """Whether a point (in -1..1) lies inside the emblem of a menu kind."""
    r = math.hypot(px, py)
    a = math.atan2(py, px)
    if kind == 0:  # coin stack
        return any(abs(py - dy) < 0.16 and abs(px) < 0.7 for dy in (-0.5, -0.15, 0.2, 0.55))
    if kind == 1:  # calendar page
        return abs(px) < 0.7 and abs(py) < 0.7 and not (py < -0.35 and abs(px) < 0.5 and py > -0.55)
    if kind == 2:  # wheel with spokes
        return r < 0.8 and (r > 0.6 or abs(math.sin(4 * a)) < 0.25)
    if kind == 3:  # barrel
        return abs(py) < 0.8 and abs(px) < 0.6 - 0.2 * py * py and not abs(abs(py) - 0.45) < 0.06
    if kind == 4:  # egg
        return (px / 0.55) ** 2 + ((py - 0.1) / (0.8 if py > 0.1 else 0.95)) ** 2 < 1
    if kind == 5:  # ticket with holes
        return abs(px) < 0.85 and abs(py) < 0.45 and math.hypot(abs(px) - 0.85, py) > 0.2
    if kind == 6:  # gift box with a cross band
        return abs(px) < 0.7 and -0.6 < py < 0.75 or (abs(px) < 0.15 and -0.85 < py < 0.75)
    if kind == 7:  # leaf parcel (triangle)
        return py < 0.7 and abs(px) < (py + 0.85) * 0.55
    if kind == 8:  # price tag
        return abs(px + py * 0.2) < 0.6 and abs(py) < 0.6 and math.hypot(px + 0.35, py + 0.35) > 0.12
    if kind == 9:  # lantern
        return (px / 0.6) ** 2 + (py / 0.7) ** 2 < 1 or (abs(px) < 0.1 and py < -0.6)
    if kind == 10:  # key
        return math.hypot(px + 0.4, py) < 0.35 and math.hypot(px + 0.4, py) > 0.15 or \
            (-0.1 < px < 0.8 and abs(py) < 0.1) or (0.5 < px < 0.62 and 0 < py < 0.35)
    # restore stone: a hexagon
    return max(abs(px), abs(px) * 0.5 + abs(py) * 0.866) < 0.7


# Menu ids in frame order, each with its colour.
EMBLEMS = [(1, (230, 170, 40)), (9, (220, 90, 60)), (11, (180, 80, 200)), (8, (150, 100, 50)),
           (3, (240, 200, 90)), (2, (230, 70, 110)), (10, (220, 60, 60)), (5, (70, 160, 80)),
           (7, (60, 130, 220)), (4, (240, 120, 40)), (6, (200, 170, 40)), (15, (80, 190, 200))]


def emblems(size):
    def pixel(x, y):
        frame, x = divmod(x, size)
        px, py = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        colour = EMBLEMS[frame][1]
        if emblem_shape(frame, px, py):
            shade = 1.0 - 0.25 * (py + 1) / 2
            return tuple(int(c * shade) for c in colour) + (255,)
        if emblem_shape(frame, px * 0.92, py * 0.92):
            return (90, 50, 20, 255)
        return CLEAR
    return pixel


PICTURES = {
    "png.active.window": ("window.png", 64, 64, rounded(64, 64, 18, (255, 243, 214, 255), (150, 90, 30, 255), 4)),
    "png.active.card": ("card.png", 40, 40, rounded(40, 40, 10, (255, 250, 232, 255), (200, 150, 80, 255), 2)),
    "png.active.select": ("select.png", 40, 40, rim(40, 40, (255, 200, 40))),
    "png.active.state": ("state.png", 60, 20, state_tag(20, 20)),
    "png.active.emblems": ("emblems.png", 64 * 12, 64, emblems(64)),
    "png.active.page": ("page.png", 40, 40, rounded(40, 40, 12, (255, 255, 245, 255), (210, 170, 110, 255), 2)),
    "png.active.cell": ("cell.png", 40, 40, rounded(40, 40, 8, (250, 236, 205, 255), (190, 140, 70, 255), 2)),
    "png.active.btn": ("btn.png", 40, 40, rounded(40, 40, 12, (70, 170, 70, 255), (30, 100, 30, 255), 3)),
}

# The pinned clock of "rebater", and the windows around it.
REBATE_CLOCK = 1766811600
DAY = 86400


def rebater_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    items = dict(tables["gameitem"])
    base = dict(items["8013"])

    def row(rid, **fields):
        r = dict(base)
        r.update({"id": rid, "type": "1", "shopFist": "", "getType": "1", "disBtime": "", "disEtime": "",
                  "discount": "0", "disNum": "", "cost": "", "properties": "{}"})
        r.update(fields)
        items[rid] = r

    # Rebate tier rewards.
    row("8401", name="返利金币包", content='{"1":50000,"2":5}', prize='{"g":0}', itemImg="gameitem/80001_bag_1")
    row("8402", name="返利食物包", content='{"3":8000}', prize='{"g":0}', itemImg="gameitem/80011_bag_1")
    row("8403", name="返利钻石包", content='{"2":30,"45101":2}', prize='{"g":0}', itemImg="gameitem/80021_bag_5")
    # The micro-payment pack (once per player, not bought), the super-discount pack (bought before).
    row("8098", name="小额礼包", content='{"1":15000,"3":3000,"2":10,"45101":1,"3001":1}', prize='{"rmb":0}',
        cost="6", properties='{"isActive":"41"}', itemImg="gameitem/yuanbao2")
    row("8099", name="特惠礼包", content='{"1":15000,"3":5000,"2":20,"45101":2,"3001":1,"3002":1}',
        prize='{"rmb":0}', cost="30", properties='{"isActive":"42"}', itemImg="gameitem/yuanbao3")
    # Holiday packs: a once-per-player pack and two that sell again and again.
    row("8411", name="节日元宝礼包", content='{"1":20000,"3":2000}', prize='{"rmb":0}', cost="10",
        properties='{"isActive":"51"}', itemImg="gameitem/80001_bag_1")
    row("8412", name="节日钻石礼包", content='{"2":30}', prize='{"rmb":0}', cost="20", itemImg="gameitem/80021_bag_5")
    row("8413", name="节日神兽礼包", content='{"3001":1,"1":50000}', prize='{"rmb":0}', cost="60",
        itemImg="gameitem/yuanbao3")
    # A gift code's pack.
    row("8421", name="激活码礼包", content='{"1":15000,"2":20,"3":9999,"45101":1}', prize='{"g":0}',
        itemImg="gameitem/yuanbao2")
    tables["gameitem"] = items

    tables["cumulRechargeGift"] = {"3": {
        "id": "3", "name": "累计充值返利", "activeStartTs": str(REBATE_CLOCK - 3 * DAY),
        "activeEndTs": str(REBATE_CLOCK + 5 * DAY), "calculateStartTs": "", "calculateEndTs": "",
        "rewards": '[{"id":10,"cost":1000,"reward":["8403"]},{"id":2,"cost":100,"reward":["8401"]},'
                   '{"id":5,"cost":500,"reward":["8402"]}]', "tag": "", "description": ""}}
    tables["holidayGiftActive"] = {"7": {
        "tid": "1", "id": "2", "name": "元旦礼包", "tag": "", "startTs": str(REBATE_CLOCK - DAY),
        "endTs": str(REBATE_CLOCK + DAY // 2),
        "content": '[{"id":"8413","price":"98"},{"id":"8499","price":"10"},{"id":"8411","price":"30"},'
                   '{"id":"8412","price":"50"}]'}}
    # Two kinds of restore stone; the player holds two of the first.
    stones = dict(tables["stone"])
    for sid, name, img in (("4601", "赤焰复原石", "stone/4011_stone_r_1"), ("4602", "碧水复原石", "stone/4021_stone_b_1")):
        stones[sid] = dict(stones["4001"], id=sid, name=name, img_name=img)
        items[sid] = dict(items["4001"], id=sid, name=name, content='{"%s":1}' % sid, itemImg=img, shopFist="")
    tables["stone"] = stones
    # Keys in the other order than the stones' ids: the page lists by id.
    tables["exchangeActivity"] = {"1": {"id": "4602", "num": "50"}, "2": {"id": "4601", "num": "20"}}
    # The micro-payment packs stay the sample's row 19 (8098 first); the super discount's row 28 sells 8099.
    # The lotteries it hands over to draw from their own rows.
    rewards = lottery_rows(dict(tables["buildreward"]))
    rewards["28"] = dict(rewards["19"], id="28", name="超值特惠礼包", content='{"8099":1}', tag="8099")
    tables["buildreward"] = rewards
    params = dict(tables["globalparam"])
    params.update(lottery_params())
    params.update({
        "Daily_CumulRechargeGiftActive_IsOpen": "1", "CDKActive_IsOpen": "1",
        "Active_Open_HolidayGiftActiveID": "7",
        "ExchangeCash_Start_TS": str(REBATE_CLOCK - DAY), "ExchangeCash_End_TS": str(REBATE_CLOCK + 9 * DAY),
        "Active_ZhuanPan_Start_TS": str(REBATE_CLOCK - DAY), "Active_ZhuanPan_End_TS": str(REBATE_CLOCK + 3 * DAY),
        "Active_ZaMuTong_Start_TS": str(REBATE_CLOCK - DAY), "Active_ZaMuTong_EndTS": str(REBATE_CLOCK + 3725),
        "Lotter_startTs": str(REBATE_CLOCK - DAY), "Lotter_endTs": str(REBATE_CLOCK + 2 * DAY),
        "LotterEGG_startTs": str(REBATE_CLOCK - DAY), "LotterEGG_endTs": str(REBATE_CLOCK + 4 * DAY),
        "Micropayments_Start_TS": str(REBATE_CLOCK - DAY), "Micropayments_End_TS": str(REBATE_CLOCK + 6 * DAY),
        "Micropayments_LimitedItem_Price": "0",
        "Active_Duanwu_Start_TS": str(REBATE_CLOCK - DAY), "Active_Duanwu_EndTS": str(REBATE_CLOCK),
        "SuperDiscountActive_Start_TS": str(REBATE_CLOCK - DAY),
        "SuperDiscountActive_End_TS": str(REBATE_CLOCK + 7 * DAY), "SuperDiscountActive_OriginalPrice": "300"})
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-rebater")


def rebater_player(root):
    reply = json.loads((root / "devserver/fixtures/6001@shopper.json").read_text(encoding="utf-8"))
    reply["result"]["user"].update({"name": "返利达人", "yuanbao": 200, "cash": 40})
    reply["result"]["privateState"] = {"activeList": ["42"], "costRewardGetted": [2]}
    reply["result"]["map"]["store"]["stones"]["4601"] = "2"
    return (json.dumps(reply, ensure_ascii=False) + "\n").encode()


def rebater_fixtures(root):
    fixtures = root / "devserver/fixtures"
    (fixtures / "6002@rebater.json").write_bytes(rebater_config(root))
    (fixtures / "6001@rebater.json").write_bytes(rebater_player(root))
    (fixtures / "clock@rebater.json").write_text(json.dumps({"ts": REBATE_CLOCK}) + "\n")


def item_pictures(root):
    """The super-discount page's gold picture: a heaped sack of coins."""
    folder = Path(root) / "res" / "items" / "gameitem"
    return {folder / "80004_bag_4.png": png(64, 64, sack((225, 175, 50, 255), coin_mark))}


def main(args):
    """activityskins.py [--check] [--fixtures] [ROOT]"""
    rest = [a for a in args if a != "--fixtures"]
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        rebater_fixtures(Path(paths[0] if paths else Path(__file__).resolve().parents[2]))
    stale = write_pictures(PICTURES, "active", rest)
    return write_files(item_pictures, rest) or stale


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
