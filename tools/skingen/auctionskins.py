#!/usr/bin/env python3
"""Writes the auction house's pictures: the two choice pictures (the official auction's gavel hall,
the player auction's market stall), the view tab frames, the listing card frame and the pet card
frames of the eight categories into res/skins/auction/ (listed in res/skins/manifest.json). The
goods pictures are the guild activities' (gold, diamonds, the stone) and the sneak raids' (food).
Pure drawing, no randomness.

With --fixtures it also writes the configurations of the auction accounts
(devserver/fixtures/6002@NAME.json): the sample with the auction parameters.

auctionskins.py [--check] [--fixtures] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import png, rounded, write_fixture, write_pictures  # noqa: E402

CLEAR = (0, 0, 0, 0)

# The accounts that share the auction configuration.
ACCOUNTS = ("bidder", "lowbidder", "auction0730", "auction1959", "auction2010", "auction2100",
            "auctionfriday", "auctionextra", "seller")
# The extra period: Friday 2027-01-01 12:00 to 14:00 at UTC+8.
EXTRA_START = 1798776000
EXTRA_END = 1798783200


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def hall(w, h):
    """A red hall with a golden roof and a gavel striking a block."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if min(x, y, w - 1 - x, h - 1 - y) < 4:
            return (150, 90, 20, 255)
        # roof
        if 0.08 < v < 0.3 and abs(u - 0.5) < (v - 0.08) * 2.0:
            return mix((250, 210, 90), (200, 140, 30), (v - 0.08) / 0.22) + (255,)
        # gavel head and handle
        if abs((u - 0.55) * 0.8 + (v - 0.55) * 0.6) < 0.035 and 0.4 < u < 0.78:
            return (120, 70, 30, 255)
        if math.hypot((u - 0.42) / 0.12, (v - 0.48) / 0.06) < 1:
            return (160, 95, 40, 255)
        # block
        if 0.66 < v < 0.74 and abs(u - 0.42) < 0.16:
            return (110, 60, 25, 255)
        # columns
        if 0.3 < v < 0.85 and any(abs(u - c) < 0.03 for c in (0.2, 0.8)):
            return (240, 225, 190, 255)
        return mix((200, 60, 50), (120, 30, 30), v) + (255,)
    return pixel


def stall(w, h):
    """A blue market stall with a striped awning and coins and an egg on its counter."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if min(x, y, w - 1 - x, h - 1 - y) < 4:
            return (30, 70, 130, 255)
        if 0.1 < v < 0.28:
            return ((240, 240, 240, 255) if int(u * 8) % 2 else (60, 140, 220, 255))
        if math.hypot((u - 0.62) / 0.09, (v - 0.52) / 0.12) < 1:
            return (250, 240, 210, 255)
        for cx in (0.3, 0.4):
            if math.hypot((u - cx) / 0.06, (v - 0.58) / 0.04) < 1:
                return (250, 200, 50, 255)
        if 0.64 < v < 0.74:
            return (150, 100, 50, 255)
        return mix((120, 180, 240), (40, 90, 170), v) + (255,)
    return pixel


def view_tab(w, h):
    """Two frames one above the other: the unselected tab (brown), then the selected one (orange)."""
    off = rounded(w, h, 10, (150, 100, 60, 255), (90, 55, 25, 255), 2)
    on = rounded(w, h, 10, (240, 150, 40, 255), (150, 80, 10, 255), 2)
    return lambda x, y: off(x, y) if y < h else on(x, y - h)


def frame(fill, border):
    return rounded(48, 48, 10, fill + (245,), border + (255,), 3)


CATEGORY_COLOURS = [
    ((235, 235, 235), (140, 140, 140)),
    ((215, 240, 205), (70, 150, 60)),
    ((205, 225, 250), (50, 110, 200)),
    ((230, 210, 250), (130, 70, 190)),
    ((250, 225, 190), (210, 130, 30)),
    ((250, 205, 200), (200, 50, 40)),
    ((250, 240, 180), (200, 160, 20)),
    ((210, 250, 245), (30, 160, 150)),
]


def stamp(w, h, fill, border):
    """A rounded stamp for a card's mark; the mark's word is the layout's."""
    return rounded(w, h, 8, fill + (235,), border + (255,), 3)


def two_frames(w, h, off, on):
    """Two frames one above the other: off, then on."""
    return lambda x, y: off(x, y) if y < h else on(x, y - h)


def highlight(w, h):
    """A clear frame, then a golden ring around a picked cell."""
    ring = rounded(w, h, 10, CLEAR, (250, 190, 30, 255), 4)
    return two_frames(w, h, lambda x, y: CLEAR, ring)


PICTURES = {
    "png.auction.official": ("official.png", 250, 270, hall(250, 270)),
    "png.auction.player": ("player.png", 250, 270, stall(250, 270)),
    "png.auction.viewtab": ("viewtab.png", 130, 80, view_tab(130, 40)),
    "png.common.img_paimaidikuang": ("card.png", 48, 48, frame((250, 240, 215), (170, 120, 60))),
    "png.auction.mark_won": ("mark_won.png", 66, 30, stamp(66, 30, (60, 170, 70), (30, 100, 40))),
    "png.auction.mark_outbid": ("mark_outbid.png", 66, 30, stamp(66, 30, (220, 70, 50), (130, 30, 20))),
    "png.auction.mark_top": ("mark_top.png", 66, 30, stamp(66, 30, (245, 160, 30), (150, 90, 10))),
    "png.auction.mark_sold": ("mark_sold.png", 96, 38, stamp(96, 38, (60, 170, 70), (30, 100, 40))),
    "png.auction.mark_unsold": ("mark_unsold.png", 96, 38, stamp(96, 38, (150, 150, 150), (80, 80, 80))),
    "png.auction.kindtab": ("kindtab.png", 110, 40,
                            rounded(110, 40, 10, (150, 100, 60, 255), (90, 55, 25, 255), 2)),
    "png.auction.kindtab_on": ("kindtab_on.png", 110, 40,
                               rounded(110, 40, 10, (240, 150, 40, 255), (150, 80, 10, 255), 2)),
    "png.auction.sellbox": ("sellbox.png", 148, 56,
                            rounded(148, 56, 10, (250, 240, 215, 255), (170, 120, 60, 255), 2)),
    "png.auction.sellbox_on": ("sellbox_on.png", 148, 56,
                               rounded(148, 56, 10, (255, 225, 140, 255), (230, 120, 20, 255), 4)),
    "png.auction.eggpick": ("eggpick.png", 104, 224, highlight(104, 112)),
}
for _i, (_fill, _border) in enumerate(CATEGORY_COLOURS):
    PICTURES["png.common2.pet_xiangqing_50%d" % (_i + 1)] = ("pet_card_%d.png" % (_i + 1), 48, 48,
                                                              frame(_fill, _border))


def auction_config(version):
    def config(root):
        tables = unpacked_tables((root / "devserver" / "fixtures" / "6002.json").read_bytes())
        params = dict(tables["globalparam"])
        params.update({
            "Auction_Open_PlayerLevel": "12", "OfficialAuction_OpenDay": "6",
            "OfficialAuction_MaxHistoryNum": "5",
            "Auction_SetSlefItem_GoldNUm": "10000,50000,100000",
            "Auction_SetSlefItem_FoodNUm": "10000,50000,100000,500000",
            "Auction_SetSlefItem_CashNUm": "10,50,100", "Auction_Commission_Charge": "5",
            "Auction_StartTime": str(EXTRA_START), "Auction_EndTime": str(EXTRA_END),
            "OfficialAuction_Tips": "<font color='#a03020'><b>官方拍卖今日未开放</b></font><br>"
                                    "官方拍卖在每周六的早8点至晚8点进行，晚8点30分公示拍品归属。<br>"
                                    "节日期间另有特别场次，请关注游戏公告。",
        })
        tables["globalparam"] = params
        return packed_reply(tables, version)
    return config


def main(args):
    rest = args
    for name in ACCOUNTS:
        rest = write_fixture(args, "6002@%s.json" % name, auction_config("1.0.0.1-" + name))
    return write_pictures(PICTURES, "auction", rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
