"""Writes the malls' pictures into res/skins/mall/ and lists them in res/skins/manifest.json: the
tab (two frames, idle and selected) and the line under the tabs, the card plate, the price bar,
the lock overlay and the placeholder's chest, the currency purse and its "+" button, the currency
icons (six frames: diamond, food, gold, experience, yuanbao, and the pack dialog's diamond) and
the gift and limit shops' sold-out stamp and discount ribbon, the first-recharge gift's taken stamp,
the pets' grade backgrounds "png.common2.pet_shangcheng_401" to "408".
It also writes the treasure cards' item pictures into res/items/gameitem/ (the resource cards of
the configuration, "yuanbao2" and "yuanbao3" for the two bundles of "shopper", and the honour
purse). With --fixtures it writes the configuration of the account "shopper"
(devserver/fixtures/6002@shopper.json): the sample with an honour-priced treasure item, a
yuanbao-priced pet, a pet-and-building bundle and a gold-and-food bundle; it follows the sample, so
it is rewritten, not checked. The same goes for the recharge accounts "payer" (35 yuanbao, no
recharge yet), "gifted" (gift to claim) and "limiter" (limit shop and holiday gift shop): their player
info, configuration and clock. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import png, write_files, write_pictures  # noqa: E402


def rounded(w, h, r, fill, edge, width=2.0):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        cx = min(max(px, r), w - r)
        cy = min(max(py, r), h - r)
        d = math.hypot(px - cx, py - cy)
        if d > r:
            return (0, 0, 0, 0)
        return edge if d > r - width else fill(px, py)
    return pixel


def plate(w, h):
    """The card: warm paper with a darker rim and a soft glow at the top."""
    def fill(px, py):
        t = py / h
        return (int(255 - 20 * t), int(240 - 30 * t), int(205 - 40 * t), 255)
    return rounded(w, h, 12, fill, (150, 95, 45, 255), 3)


def tab(w, h):
    """Two frames side by side: a muted idle tab and a bright selected one."""
    half = w // 2

    def pixel(x, y):
        selected = x >= half
        lx = x - half if selected else x
        fill = (lambda px, py: (255, 214, 110, 255)) if selected else (lambda px, py: (205, 180, 140, 255))
        edge = (170, 100, 30, 255) if selected else (130, 100, 70, 255)
        return rounded(half, h, 10, fill, edge, 2)(lx, y)
    return pixel


def tabline(w, h):
    return lambda x, y: (170, 100, 30, 255)


def pricebar(w, h):
    return rounded(w, h, 10, lambda px, py: (255, 250, 235, 255), (180, 140, 90, 255), 2)


def lock(w, h):
    """A dark ribbon with a padlock on its left end."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if 8 <= px <= 24 and 18 <= py <= 36:
            return (230, 190, 70, 255) if not (14 <= px <= 18 and 24 <= py <= 30) else (80, 50, 20, 255)
        if 8 <= px <= 24 and 6 <= py < 18 and abs(math.hypot(px - 16, py - 18) - 6) < 2 and py < 18:
            return (200, 200, 210, 255)
        return rounded(w, h, 14, lambda a, b: (90, 40, 30, 220), (50, 20, 10, 255), 2)(x, y)
    return pixel


def stamp(w, h, colour, mark):
    """A round ink stamp: a double ring of the colour around its mark ("tick" or "cross")."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
        d = math.hypot(px - cx, py - cy)
        if r - 4 < d <= r or r - 10 < d <= r - 7:
            return colour
        u, v = (px - cx) / r, (py - cy) / r
        if mark == "tick":
            on = (abs(v - (u + 0.1)) < 0.09 and -0.45 < u < -0.05) or (abs(v + 2 * u - 0.05) < 0.12 and -0.05 <= u < 0.45)
        else:
            on = (abs(u - v) < 0.12 or abs(u + v) < 0.12) and abs(u) < 0.42
        return colour if on else (0, 0, 0, 0)
    return pixel


def ribbon(w, h):
    """The discount badge: a red ribbon with a notched tail."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        notch = px > w - 10 and abs(py - h / 2) < (px - (w - 10)) * 0.9
        if notch:
            return (0, 0, 0, 0)
        return rounded(w, h, 6, lambda a, b: (215, 50, 40, 255), (140, 20, 15, 255), 2)(x, y)
    return pixel


def unknown(w, h):
    """The placeholder: a closed chest with a question mark."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        qx, qy = w / 2, h * 0.35
        ring = abs(math.hypot(px - qx, py - qy) - 18) < 5 and (py < qy or px > qx)
        stem = abs(px - qx) < 5 and qy + 14 < py < qy + 34
        dot = math.hypot(px - qx, py - (qy + 46)) < 6
        if ring or stem or dot:
            return (255, 240, 160, 255)
        if h * 0.55 < py < h * 0.95 and 10 < px < w - 10:
            band = abs(py - h * 0.7) < 4 or abs(px - w / 2) < 6
            return (210, 170, 60, 255) if band else (150, 90, 40, 255)
        if h * 0.45 < py <= h * 0.55 and 14 < px < w - 14:
            return (175, 110, 50, 255)
        return (0, 0, 0, 0)
    return pixel


def purse(w, h):
    return rounded(w, h, 12, lambda px, py: (80, 50, 30, 210), (200, 150, 70, 255), 2)


def plus(size):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = math.hypot(px - size / 2, py - size / 2)
        if d > size / 2 - 1:
            return (0, 0, 0, 0)
        if (abs(px - size / 2) < 3 and abs(py - size / 2) < 10) or (abs(py - size / 2) < 3 and abs(px - size / 2) < 10):
            return (255, 255, 255, 255)
        return (40, 150, 60, 255) if d > size / 2 - 3 else (70, 190, 80, 255)
    return pixel


def gem_icon(cx, cy, r, colour):
    def inside(px, py):
        return abs(px - cx) / r + abs(py - cy) / (r * 1.2) <= 1
    def pixel(px, py):
        if not inside(px, py):
            return None
        shade = 1.0 if px < cx else 0.75
        return (int(colour[0] * shade), int(colour[1] * shade), int(colour[2] * shade), 255)
    return pixel


def currency_icons(size):
    """Six frames: diamond, food, gold, experience, yuanbao, diamond (the pack dialog's frame)."""
    def frame(i, px, py):
        c = size / 2
        if i in (0, 5):
            return gem_icon(c, c, 11, (90, 190, 250) if i == 0 else (160, 120, 250))(px, py)
        if i == 1:
            if math.hypot((px - c) / 11, (py - c - 2) / 12) <= 1:
                return (215, 50, 45, 255)
            if abs(px - c) < 2 and c - 14 < py < c - 6:
                return (100, 70, 30, 255)
            return None
        if i == 2:
            d = math.hypot(px - c, py - c)
            if d > 12:
                return None
            return (190, 130, 30, 255) if d > 9 else (250, 205, 60, 255)
        if i == 3:
            d = math.hypot(px - c, py - c)
            if d > 12:
                return None
            a = math.atan2(py - c, px - c)
            star = 6 + 5 * (0.5 + 0.5 * math.cos(5 * (a + math.pi / 2)))
            return (255, 230, 90, 255) if d < star else (60, 110, 210, 255)
        if math.hypot((px - c) / 7, (py - c + 2) / 5) <= 1:
            return (255, 225, 100, 255)
        if c - 2 <= py <= c + 8 and abs(px - c) < 12 - (py - c + 2) * 0.5:
            return (225, 160, 30, 255)
        return None

    def pixel(x, y):
        i = x // size
        got = frame(i, (x % size) + 0.5, y + 0.5)
        return got if got else (0, 0, 0, 0)
    return pixel


GRADES = [(150, 200, 120), (120, 190, 230), (170, 140, 230), (240, 190, 80), (240, 130, 90),
          (230, 90, 120), (110, 220, 200), (250, 230, 140)]


def grade_back(w, h, grade):
    """The background of a pet card by the pet's grade: a glow of the grade's colour with as many
    small stars as the grade along the top."""
    base = GRADES[(grade - 1) % 8]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        for i in range(grade):
            sx = w / 2 + (i - (grade - 1) / 2) * 16
            if math.hypot(px - sx, py - 12) < 5:
                return (255, 250, 200, 255)
        d = math.hypot((px - w / 2) / (w / 2), (py - h * 0.6) / (h * 0.55))
        if d > 1:
            return (0, 0, 0, 0)
        t = d
        return (int(base[0] + (255 - base[0]) * (1 - t) * 0.5), int(base[1] + (255 - base[1]) * (1 - t) * 0.5),
                int(base[2] + (255 - base[2]) * (1 - t) * 0.5), int(230 * (1 - t * 0.6)))
    return pixel


PICTURES = {
    "png.mall.card": ("card.png", 48, 48, plate(48, 48)),
    "png.mall.tab": ("tab.png", 260, 42, tab(260, 42)),
    "png.mall.tabline": ("tabline.png", 12, 6, tabline(12, 6)),
    "png.mall.pricebar": ("pricebar.png", 40, 34, pricebar(40, 34)),
    "png.mall.lock": ("lock.png", 60, 44, lock(60, 44)),
    "png.mall.unknown": ("unknown.png", 120, 150, unknown(120, 150)),
    "png.mall.purse": ("purse.png", 40, 36, purse(40, 36)),
    "png.mall.plus": ("plus.png", 32, 32, plus(32)),
    "png.mall.pay": ("pay.png", 168, 28, currency_icons(28)),
    "png.mall.sold": ("sold.png", 96, 96, stamp(96, 96, (200, 40, 30, 235), "cross")),
    "png.mall.taken": ("taken.png", 96, 96, stamp(96, 96, (200, 40, 30, 235), "tick")),
    "png.mall.ribbon": ("ribbon.png", 64, 26, ribbon(64, 26)),
}
for _grade in range(1, 9):
    PICTURES["png.common2.pet_shangcheng_40%d" % _grade] = ("pet_shangcheng_40%d.png" % _grade, 160, 196,
                                                            grade_back(160, 196, _grade))


def sack(colour, mark, grade=1):
    """A tied sack of the resource's colour (64 x 64), bigger for each grade, with one mark of the
    resource per grade on its front and, from the third grade, a band with a star."""
    rx, ry = 13 + 3.5 * grade, 11 + 3 * grade
    cy = 62 - ry

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if abs(px - 32) < 4 + grade * 1.5 and cy - ry - 6 < py < cy - ry + 2:
            return (150, 110, 60, 255)
        if math.hypot((px - 32) / rx, (py - cy) / ry) <= 1:
            if grade >= 3 and abs(py - (cy - ry * 0.45)) < 2.5:
                return (200, 50, 50, 255) if abs(px - 32) > 4 else (255, 230, 110, 255)
            for i in range(grade):
                m = mark(px - (32 + (i - (grade - 1) / 2) * rx * 0.55), py - (cy + ry * 0.2))
                if m:
                    return m
            return colour
        return (0, 0, 0, 0)
    return pixel


def coin_mark(dx, dy):
    d = math.hypot(dx, dy)
    return (250, 215, 70, 255) if d < 9 else None


def apple_mark(dx, dy):
    return (215, 50, 45, 255) if math.hypot(dx / 8, dy / 9) <= 1 else None


def gem_mark(dx, dy):
    return (110, 200, 250, 255) if abs(dx) / 8 + abs(dy) / 10 <= 1 else None


def honour_mark(dx, dy):
    a = math.atan2(dy, dx)
    r = 5 + 5 * (0.5 + 0.5 * math.cos(5 * (a + math.pi / 2)))
    return (255, 230, 110, 255) if math.hypot(dx, dy) < r else None


def ingot_pack(count, tint):
    """Yuanbao packs: one ingot per level on a tinted cloth."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        for i in range(count):
            cx = 32 + (i - (count - 1) / 2) * 18
            if math.hypot((px - cx) / 8, (py - 30) / 6) <= 1:
                return (255, 225, 100, 255)
            if 30 <= py <= 40 and abs(px - cx) < 11 - (py - 30) * 0.4:
                return (225, 165, 35, 255)
        if 20 < py < 52 and 6 < px < 58:
            return tint
        return (0, 0, 0, 0)
    return pixel


# The resource cards by kind, small, medium, high and super: (row, the picture's number).
CARDS = {"gold": [(8013, 1), (8014, 2), (8019, 7), (8020, 8)], "food": [(8015, 3), (8016, 4), (8021, 9), (8022, 10)],
         "gems": [(8017, 5), (8018, 6), (8023, 11), (8024, 12)]}
CARD_LOOKS = {"gold": ((205, 160, 70, 255), coin_mark), "food": ((120, 170, 70, 255), apple_mark),
              "gems": ((80, 120, 200, 255), gem_mark)}


def card_name(row, n):
    return "%d_bag_%d" % (row, n)


def item_pictures(root):
    folder = Path(root) / "res" / "items" / "gameitem"
    out = {}
    for kind, grades in CARDS.items():
        colour, mark = CARD_LOOKS[kind]
        for grade, (row, n) in enumerate(grades, 1):
            out[folder / (card_name(row, n) + ".png")] = png(64, 64, sack(colour, mark, grade))
    out[folder / "8201_honour.png"] = png(64, 64, sack((150, 60, 150, 255), honour_mark))
    out[folder / "yuanbao2.png"] = png(64, 64, ingot_pack(2, (200, 70, 60, 255)))
    out[folder / "yuanbao3.png"] = png(64, 64, ingot_pack(3, (70, 120, 200, 255)))
    return out


def shopper_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    items = dict(tables["gameitem"])
    base = dict(items["8013"])

    def row(rid, **fields):
        r = dict(base)
        r.update({"id": rid, "disBtime": "", "disEtime": "", "discount": "", "disNum": "", "properties": "{}"})
        r.update(fields)
        items[rid] = r

    row("8201", name="荣誉金币袋", type="1", shopFist="5", content='{"1":50000}', prize='{"h":500}', cost="",
        itemImg="gameitem/8201_honour", itemdescribe="用500荣誉值兑换50000金币。")
    row("8202", name="水灵兽蛋", type="1", shopFist="1", content='{"3002":1}', prize='{"g":0}', cost="30",
        itemImg="pet/3002_zumbra_w_0", itemdescribe="用元宝购买的水灵兽蛋，放入孵化场孵化。")
    row("8203", name="神兽建筑礼包", type="2", shopFist="5", content='{"3001":1,"1100":1}', prize='{"g":5000}',
        cost="", itemImg="gameitem/yuanbao2", itemdescribe="一只火焰兽和一丛花丛，放入仓库。")
    row("8204", name="金币食物礼包", type="1", shopFist="5", content='{"1":20000,"3":5000}', prize='{"g":0}',
        cost="40", itemImg="gameitem/yuanbao3", itemdescribe="20000金币和5000食物。")
    tables["gameitem"] = items
    return packed_reply(tables, "1.0.0.1-shopper")


RECHARGE_CLOCK = 1766811600  # 13:00 in the server's zone; the limit shop's last renewal was at 12:00
LIMIT_RENEWED = 1766808000


def recharge_config(root):
    """The configuration of the recharge accounts: the first-recharge gift, the limit shop's items
    (getType "7": a discounted gold pack, a diamond pack, a yuanbao pack, a money pack, and one item
    of another kind that the shop leaves out) and a running holiday with the gift shop's packs."""
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    items = dict(tables["gameitem"])
    base = dict(items["8013"])

    def row(rid, **fields):
        r = dict(base)
        r.update({"id": rid, "type": "1", "shopFist": "", "getType": "1", "disBtime": "", "disEtime": "",
                  "discount": "0", "disNum": "", "cost": "", "properties": "{}", "showIndex": "0",
                  "limitedNum": "0", "purchase": "0"})
        r.update(fields)
        items[rid] = r

    row("8301", name="首充礼包", content='{"3001":1,"2":100,"1":50000,"3":5000,"45101":2}', prize='{"g":0}',
        itemImg="gameitem/yuanbao3", itemdescribe="首次充值后领取。")
    row("8311", name="限时金币袋", getType="7", content='{"1":30000}', prize='{"g":99}', discount="1", disNum="8",
        showIndex="2", limitedNum="3", itemImg="gameitem/80001_bag_1", itemdescribe="30000金币。")
    row("8312", name="限时钻石袋", getType="7", content='{"2":20}', prize='{"c":50}', showIndex="1",
        limitedNum="1", itemImg="gameitem/80021_bag_5", itemdescribe="20钻石。")
    row("8313", name="限时食物袋", getType="7", content='{"3":8000}', prize='{"g":0}', cost="30", showIndex="3",
        limitedNum="5", itemImg="gameitem/80011_bag_1", itemdescribe="8000食物。")
    row("8314", name="限时元宝礼包", getType="7", content='{"1":90000,"3":9000}', prize='{"rmb":6}',
        showIndex="4", limitedNum="1", itemImg="gameitem/yuanbao2", itemdescribe="人民币购买的礼包。")
    row("8315", name="普通金币袋", content='{"1":100}', prize='{"g":10}', showIndex="0", limitedNum="9",
        itemImg="gameitem/80001_bag_1")
    row("8321", name="节日金币礼包", content='{"1":20000}', prize='{"g":500}', showIndex="1", limitedNum="2",
        purchase="0", itemImg="gameitem/80001_bag_1", itemdescribe="20000金币。")
    row("8322", name="节日钻石礼包", content='{"2":30}', prize='{"c":20}', discount="1", disNum="5",
        showIndex="2", limitedNum="1", purchase="30", itemImg="gameitem/80021_bag_5", itemdescribe="30钻石。")
    row("8323", name="节日大礼包", content='{"3001":1,"1":50000}', prize='{"g":0}', cost="60", showIndex="3",
        limitedNum="1", purchase="50", itemImg="gameitem/yuanbao3", itemdescribe="一只火焰兽和50000金币。")
    tables["gameitem"] = items
    tables["holidayGiftActive"] = {"1": {"tid": "1", "id": "1", "name": "新年礼包", "tag": "",
                                         "content": '[{"id":"8323","price":"98"},{"id":"8321","price":"30"},'
                                                    '{"id":"8322","price":"50"}]',
                                         "startTs": "1766700000", "endTs": "1767000000"}}
    params = dict(tables["globalparam"])
    params.update({"FirstPay_ItemId": "8301", "Active_Open_HolidayGiftActiveID": "1"})
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-recharge")


def recharge_player(root, name, yuanbao, private):
    """An account's player info: the shopper's island under another name, balance and private state."""
    reply = json.loads((root / "devserver/fixtures/6001@shopper.json").read_text(encoding="utf-8"))
    reply["result"]["user"].update({"name": name, "yuanbao": yuanbao})
    reply["result"]["privateState"] = private
    return (json.dumps(reply, ensure_ascii=False) + "\n").encode()


def recharge_fixtures(root):
    fixtures = root / "devserver/fixtures"
    config = recharge_config(root)
    for account in ("payer", "gifted", "limiter"):
        (fixtures / ("6002@%s.json" % account)).write_bytes(config)
    (fixtures / "6001@payer.json").write_bytes(recharge_player(root, "初充玩家", 35, {"firstPayGift": False}))
    (fixtures / "6001@gifted.json").write_bytes(recharge_player(root, "首充礼客", 135, {"firstPayGift": True}))
    (fixtures / "6001@limiter.json").write_bytes(recharge_player(root, "限购达人", 300, {
        "lastLimitRefreshTime": LIMIT_RENEWED, "limitShopCache": ["8313", "8311", "8312", "8314", "8315", "9999"],
        "limitPayDic": {"8311": 1, "8312": 1}, "giftShopPayNum": 30, "giftShopPayDic": {"8321": 2}}))
    (fixtures / "clock@limiter.json").write_text(json.dumps({"ts": RECHARGE_CLOCK}) + "\n")


def main(args):
    """mallskins.py [--check] [--fixtures] [ROOT]"""
    rest = [a for a in args if a != "--fixtures"]
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        root = Path(paths[0] if paths else Path(__file__).resolve().parents[2])
        (root / "devserver/fixtures/6002@shopper.json").write_bytes(shopper_config(root))
        recharge_fixtures(root)
    stale = write_pictures(PICTURES, "mall", rest)
    return write_files(item_pictures, rest) or stale


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
