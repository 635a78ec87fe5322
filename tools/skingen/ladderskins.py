#!/usr/bin/env python3
"""Writes the pictures of the rank ladder and the league into res/skins/ladder/ and lists them in
res/skins/manifest.json: the ladder's purple hall and the league's blue arena, the tabs, the gold,
silver and bronze medals, the list rows, the visit and challenge buttons, the record faces (a
smile, a frown), the result groups (a trophy in rays, a broken sword in rain), the honour medal,
the shop cell, the rival box with its highlight, the knocked-out stamp and the tip plate. Pure
drawing, no randomness.

With --fixtures it also writes the development server's configuration of the account "ranker"
(devserver/fixtures/6002@ranker.json: the fighter's configuration with the ladder's and the
league's parameters and the honour shop's items of tab 7, one off the shelf and one not sold in
the shops). It follows the sample, so it is written again, not checked.

ladderskins.py [--check] [--fixtures] [ROOT]"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import rounded, write_fixture, write_pictures  # noqa: E402
from fightskins import frames, mix, segment_distance, team_sizes  # noqa: E402


def hall(width, height, top, bottom, stripe):
    """A rounded backdrop, a vertical gradient with soft vertical stripes and a lighter floor."""
    base = rounded(width, height, 18, (0, 0, 0, 255), (40, 24, 12, 255), 4)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0 or c[:3] == (40, 24, 12):
            return c
        col = mix(top, bottom, y / height)
        if int(x / 40) % 2 == 0:
            col = mix(col, stripe, 0.12)
        if y > height * 0.82:
            col = mix(col, (230, 210, 170), 0.25)
        return col + (255,)
    return pixel


def medals(size, count):
    """Gold, silver and bronze medals side by side, each on a red ribbon with a star."""
    metals = [((255, 215, 60), (170, 120, 10)), ((225, 230, 240), (130, 140, 160)), ((220, 140, 70), (130, 70, 30))]

    def pixel(x, y):
        k, xx = divmod(x, size)
        face, rim = metals[min(k, count - 1)]
        u, v = (xx + 0.5) / size, (y + 0.5) / size
        if v < 0.4 and (abs(u - 0.35 - v * 0.2) < 0.09 or abs(u - 0.65 + v * 0.2) < 0.09):
            return (200, 40, 40, 255)
        d = math.hypot(u - 0.5, v - 0.6)
        if d < 0.36:
            a = math.atan2(v - 0.6, u - 0.5)
            r = 0.2 * (0.55 + 0.45 * math.cos(5 * (a + math.pi / 2)))
            if d < r:
                return rim + (255,)
            return (face if d < 0.3 else rim) + (255,)
        return (0, 0, 0, 0)
    return pixel


def head(size):
    """A grey silhouette on a dark tile: a place with no picture."""
    base = rounded(size, size, 8, (70, 60, 80, 255), (120, 100, 70, 255), 2)

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0:
            return c
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if math.hypot(u - 0.5, v - 0.38) < 0.17 or (v > 0.62 and math.hypot((u - 0.5) / 1.3, v - 0.95) < 0.33):
            return (150, 140, 160, 255)
        return c
    return pixel


def diamond(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        if abs(u) / 0.42 + abs(v + 0.05) / 0.4 < 1:
            return (120, 220, 255, 255) if u < 0 else (60, 160, 230, 255)
        return (0, 0, 0, 0)
    return pixel


def faces(size):
    """Two faces side by side: a green smile (won) and a grey frown (lost)."""
    def pixel(x, y):
        k, xx = divmod(x, size)
        u, v = (xx + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        d = math.hypot(u, v)
        if d > 0.46:
            return (0, 0, 0, 0)
        if d > 0.42:
            return (60, 40, 20, 255)
        if math.hypot(u + 0.15, v + 0.1) < 0.06 or math.hypot(u - 0.15, v + 0.1) < 0.06:
            return (40, 30, 20, 255)
        mouth = math.hypot(u, v - (0.02 if k == 0 else 0.32))
        if 0.2 < mouth < 0.25 and ((k == 0 and v > 0.08) or (k == 1 and v < 0.2 and v > 0.1)):
            return (40, 30, 20, 255)
        return ((110, 200, 90) if k == 0 else (160, 160, 170)) + (255,)
    return pixel


def trophy(width, height):
    """A gold cup in golden rays."""
    def pixel(x, y):
        u, v = (x + 0.5) / width, (y + 0.5) / height
        cx, cy = 0.5, 0.4
        a = math.atan2(v - cy, (u - cx) * width / height)
        if 0.32 < u < 0.68 and 0.08 < v < 0.46 and math.hypot((u - 0.5) / 0.18, (v - 0.08) / 0.38) < 1:
            return (250, 205, 60, 255)
        if 0.46 < u < 0.54 and 0.46 <= v < 0.6:
            return (220, 170, 40, 255)
        if 0.38 < u < 0.62 and 0.6 <= v < 0.66:
            return (200, 150, 30, 255)
        for side in (-1, 1):
            if abs(math.hypot((u - 0.5 - side * 0.18) * 2, v - 0.22) - 0.09) < 0.018:
                return (230, 180, 40, 255)
        if v < 0.7 and int((a + math.pi) / (math.pi / 12)) % 2 == 0:
            return (255, 230, 140, 110)
        return (0, 0, 0, 0)
    return pixel


def broken(width, height):
    """A grey sword broken in two under falling rain."""
    def pixel(x, y):
        u, v = (x + 0.5) / width, (y + 0.5) / height
        for (x1, y1, x2, y2) in ((0.3, 0.12, 0.47, 0.4), (0.53, 0.46, 0.7, 0.68)):
            d = segment_distance(u * 2, v, x1 * 2, y1, x2 * 2, y2)
            if d < 0.035:
                return (200, 205, 215, 255) if d < 0.022 else (90, 95, 110, 255)
        if segment_distance(u * 2, v, 0.56 * 2, 0.66, 0.8 * 2, 0.6) < 0.03:
            return (120, 80, 40, 255)
        if v < 0.7 and (x * 7 + y * 3) % 53 < 2:
            return (150, 170, 210, 160)
        return (0, 0, 0, 0)
    return pixel


def honour(size):
    """A blue medal with a white laurel ring."""
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        d = math.hypot(u, v)
        if d < 0.3:
            return (70, 120, 220, 255) if d < 0.22 else (240, 240, 255, 255)
        if d < 0.46 and int((math.atan2(v, u) + math.pi) / (math.pi / 8)) % 2 == 0:
            return (250, 210, 70, 255)
        return (0, 0, 0, 0)
    return pixel


def stamp(width, height):
    """A red tilted stamp with a cross: knocked out."""
    def pixel(x, y):
        u, v = (x + 0.5) / width - 0.5, (y + 0.5) / height - 0.5
        r = u * math.cos(0.3) + v * math.sin(0.3) * height / width
        s = -u * math.sin(0.3) + v * math.cos(0.3)
        if abs(r) < 0.42 and abs(s) < 0.36:
            if abs(r) > 0.37 or abs(s) > 0.3:
                return (210, 30, 30, 240)
            if abs(r * 0.8 - s) < 0.06 or abs(r * 0.8 + s) < 0.06:
                return (220, 40, 40, 240)
            return (255, 240, 230, 90)
        return (0, 0, 0, 0)
    return pixel


def glow(width, height):
    base = rounded(width, height, 16, (0, 0, 0, 0), (255, 230, 90, 255), 5)

    def pixel(x, y):
        c = base(x, y)
        return c if c[3] else (0, 0, 0, 0)
    return pixel


PICTURES = {
    "png.ladder.bg": ("bg.png", 780, 460, hall(780, 460, (110, 70, 160), (50, 30, 80), (200, 160, 255))),
    "png.ladder.tab": ("tab.png", 140, 80, frames(140, 40, 2, [((235, 160, 50, 255), (150, 90, 10, 255)),
                                                             ((120, 85, 110, 255), (70, 45, 70, 255))])),
    "png.ladder.medals": ("medals.png", 132, 44, medals(44, 3)),
    "png.ladder.row": ("row.png", 486, 64, rounded(486, 64, 10, (250, 236, 205, 255), (190, 150, 100, 255), 2)),
    "png.ladder.head": ("head.png", 50, 50, head(50)),
    "png.ladder.btn_visit": ("btn_visit.png", 84, 36, rounded(84, 36, 10, (70, 150, 210, 255), (30, 70, 120, 255), 2)),
    "png.ladder.btn_fight": ("btn_fight.png", 84, 36, rounded(84, 36, 10, (220, 80, 60, 255), (120, 30, 20, 255), 2)),
    "png.ladder.diamond": ("diamond.png", 28, 28, diamond(28)),
    "png.ladder.record_row": ("record_row.png", 546, 66, rounded(546, 66, 10, (250, 240, 215, 255), (190, 150, 100, 255), 2)),
    "png.ladder.faces": ("faces.png", 100, 50, faces(50)),
    "png.ladder.title_records": ("title_records.png", 120, 36, rounded(120, 36, 10, (230, 180, 60, 255), (140, 90, 20, 255), 2)),
    "png.ladder.result_win": ("result_win.png", 300, 150, trophy(300, 150)),
    "png.ladder.result_lose": ("result_lose.png", 300, 150, broken(300, 150)),
    "png.ladder.honour": ("honour.png", 36, 36, honour(36)),
    "png.ladder.shop_cell": ("shop_cell.png", 136, 136, rounded(136, 136, 12, (250, 240, 215, 255), (190, 150, 100, 255), 2)),
    "png.league.bg": ("league_bg.png", 780, 460, hall(780, 460, (60, 130, 200), (20, 50, 110), (150, 210, 255))),
    "png.league.rival_box": ("rival_box.png", 112, 128, rounded(112, 128, 14, (40, 70, 130, 235), (200, 170, 90, 255), 3)),
    "png.league.select": ("select.png", 124, 140, glow(124, 140)),
    "png.league.ko": ("ko.png", 92, 60, stamp(92, 60)),
    "png.league.tip": ("tip.png", 200, 56, rounded(200, 56, 14, (30, 24, 18, 235), (200, 160, 80, 255), 2)),
}


RANK_PARAMS = {"Rank_Open": "1", "Rank_Open_PlayerLevel": "12", "Rank_New_ChallengeCostCash": "50",
               "Rank_New_Daily_ChallengeBack_Times": "5", "Rank_BeforeTwenty_Daily_ChallengeForward_Times": "30",
               "Rank_AfterTwenty_Daily_ChallengeForward_Times": "10", "Rank_Enter_CloseDate": "20",
               "MatchFight_Open": "1", "MatchFight_Open_PlayerLevel": "10", "Match_Auto_Time": "600",
               "Match_Fresh_Time": "300", "Match_Freeze_Time": "1800", "Match_Reward_Cash": "100",
               "KingFight_Open": "1", "KingFight_Open_PlayerLevel": "30", "SuperKingFight_Open": "0",
               "SaintTree_IsOpen": "0", "gameBetaTest": "0"}


def honour_items(items):
    """Tab 7 by show index: a pet, gold, gems and the dragon; one off the shelf, one not for sale."""
    out = dict(items)

    def row(item_id, name, content, honour, show, img, shelf="1", get="1"):
        r = dict(items["7001"])
        r.update({"id": item_id, "name": name, "content": json.dumps(content, separators=(",", ":")),
                  "prize": json.dumps({"h": honour}, separators=(",", ":")), "showIndex": str(show),
                  "itemImg": img, "onShelf": shelf, "getType": get})
        return r
    out["7000"] = dict(items["7000"], showIndex="4")
    out["7001"] = dict(items["7001"], showIndex="2")
    out["7002"] = dict(items["7002"], showIndex="3")
    out["7003"] = row("7003", "火焰兽", {"3001": 1}, 120, 1, "pet/3001_zumbra_f_0")
    out["7004"] = row("7004", "下架礼包", {"1": 100}, 10, 5, "gameitem/8019_bag_7", shelf="0")
    out["7005"] = row("7005", "非卖礼包", {"1": 100}, 10, 6, "gameitem/8019_bag_7", get="0")
    return out


def ranker_config(root):
    from expandskins import expander_tables  # noqa: E402
    tables = expander_tables(root)
    params = dict(tables["globalparam"])
    params["Fight_MaxTeamNum"] = team_sizes()
    params.update(RANK_PARAMS)
    tables["globalparam"] = params
    tables["gameitem"] = honour_items(tables["gameitem"])
    return packed_reply(tables, "1.0.0.1-ranker")


def main(args):
    rest = write_fixture(args, "6002@ranker.json", ranker_config)
    return write_pictures(PICTURES, "ladder", rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
