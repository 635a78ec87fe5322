#!/usr/bin/env python3
"""Writes the pictures of the guild activities and the holy-tree contest into res/skins/guildact/
and lists them in res/skins/manifest.json: the menu's lottery wheel and tree, the guild tree
without and with fruit, the lottery's cell and its highlight, and the gold, silver and bronze holy
trees ("png.common2.img_hollytree1" to "3"); and the lottery's resource pictures of gold, diamonds
and the breeding stone (res/items/gameitem/80003_bag_3.png, 80023_bag_3.png,
res/items/stone/45101_cultivate_1.png). Pure drawing, no randomness.

ACTIVITY_PARAMS are the configuration values these screens read. With --fixtures it also writes the
configurations of the accounts "guildact" (the guild chairman's, with a catalog row of breeding
stones for the lottery), "guildvice" (the vice chairman, the same) and "saintfan" (the sample with
the contest switched on): devserver/fixtures/6002@NAME.json.

guildactskins.py [--check] [--fixtures] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import png, rounded, write_files, write_fixture, write_pictures  # noqa: E402
from fightskins import team_sizes  # noqa: E402

CLEAR = (0, 0, 0, 0)

ACTIVITY_PARAMS = {
    "Guild_Donate_ItemArr": '[{"donateItemId":"8031","GainContribution":10,"GuildGainExp":10,'
                            '"GuildGainMembershipFee":100},'
                            '{"donateItemId":"8040","GainContribution":50,"GuildGainExp":60,'
                            '"GuildGainMembershipFee":500},'
                            '{"donateItemId":"8038","GainContribution":30,"GuildGainExp":30,'
                            '"GuildGainMembershipFee":300}]',
    "Guild_Lotter_FreeCount_EveryDay": "5",
    "Guild_Lotter_MaxCount_EveryDay": "6",
    "Guild_LotterOnce_CostDonate": "100",
    "Guild_Lotter_RefreshOnceCostCash": "20",
    "SaintTree_IsOpen": "1",
    "SaintTree_StartHour": "17",
    "SaintTree_EndHour": "22",
    "SaintTree_Fighter_CoolingDownTs": "60",
    "SaintTree_Open_PlayerLevel": "8",
    "SaintTree_ProducCash_Rate": '{"gold":5,"silver":3,"copper":1}',
    # The team sizes by level, so the locked slots of the guild battle's and the holy tree's teams
    # read their unlock levels.
    "Fight_MaxTeamNum": team_sizes(),
}


def crown_tree(w, h, leaf, dark, fruit=None, glow=None):
    """A trunk under a round crown of leaf colour, with fruit dots and a halo when given."""
    def pixel(x, y):
        u, v = (x + 0.5) / w, (y + 0.5) / h
        if abs(u - 0.5) < 0.07 + 0.05 * max(0.0, v - 0.85) * 6 and v > 0.5:
            return (120, 80, 40, 255) if abs(u - 0.5) > 0.02 else (150, 100, 55, 255)
        d = math.hypot(u - 0.5, (v - 0.36) * 1.15)
        if d < 0.36:
            if fruit:
                for cx, cy in ((0.36, 0.28), (0.6, 0.22), (0.56, 0.46), (0.32, 0.48), (0.7, 0.38), (0.46, 0.34)):
                    if math.hypot(u - cx, v - cy) < 0.04:
                        return fruit + (255,)
            if math.hypot(u - 0.4, v - 0.24) < 0.08:
                return tuple(min(255, c + 50) for c in leaf) + (255,)
            return leaf + (255,) if d < 0.33 else dark + (255,)
        if glow and d < 0.46:
            a = int(150 * (0.46 - d) / 0.1)
            return glow + (a,)
        if v > 0.92 and abs(u - 0.5) < 0.3:
            return (110, 150, 70, 255)
        return CLEAR
    return pixel


def wheel(size):
    """A prize wheel of eight coloured sectors with a gold rim and a pointer."""
    colours = [(230, 80, 60), (250, 200, 60), (90, 170, 230), (120, 200, 90)] * 2

    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        r = math.hypot(u, v)
        if u > -0.05 and u < 0.05 and v < -0.38 and v > -0.5:
            return (200, 40, 40, 255)
        if r < 0.06:
            return (250, 230, 160, 255)
        if r < 0.4:
            k = int(((math.atan2(v, u) + math.pi) / (2 * math.pi)) * 8) % 8
            return colours[k] + (255,)
        if r < 0.46:
            return (210, 160, 40, 255)
        return CLEAR
    return pixel


def cell(size):
    """A prize cell: a warm plate with a darker rim."""
    return rounded(size, size, 14, (250, 236, 200, 255), (170, 120, 60, 255), 3)


def highlight(size):
    """The lottery's highlight: a bright yellow frame, clear inside."""
    def pixel(x, y):
        e = min(x, y, size - 1 - x, size - 1 - y)
        if e < 6:
            return (255, 230, 60, 255) if e >= 2 else (255, 150, 20, 255)
        if e < 10:
            return (255, 240, 120, 110)
        return CLEAR
    return pixel


def coins(size):
    """A small stack of gold coins."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        for cy in (0.72, 0.58, 0.44):
            if math.hypot((u - 0.5) / 1.6, v - cy) < 0.14:
                return (250, 205, 60, 255) if math.hypot((u - 0.5) / 1.6, v - cy) < 0.11 else (190, 140, 20, 255)
        return CLEAR
    return pixel


def gem(size):
    """A blue diamond."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if 0.25 < v < 0.42 and abs(u - 0.5) < 0.32 - (0.42 - v) * 0.6:
            return (170, 230, 255, 255)
        if 0.42 <= v < 0.82 and abs(u - 0.5) < (0.82 - v) * 0.8:
            return (70, 160, 240, 255) if u > 0.5 else (110, 190, 250, 255)
        return CLEAR
    return pixel


def stone(size):
    """The breeding stone: a green rounded gem with a leaf mark."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        d = math.hypot(u - 0.5, (v - 0.52) * 1.2)
        if d < 0.38:
            if abs(u - v + 0.02) < 0.05 and 0.3 < u < 0.68:
                return (240, 255, 220, 255)
            return (80, 190, 100, 255) if d < 0.33 else (40, 120, 60, 255)
        return CLEAR
    return pixel


PICTURES = {
    "png.guildact.lotteryEntry": ("lotteryEntry.png", 140, 140, wheel(140)),
    "png.guildact.treeEntry": ("treeEntry.png", 140, 140, crown_tree(140, 140, (70, 160, 80), (40, 110, 50),
                                                                     (240, 80, 60))),
    "png.guildact.tree1": ("tree1.png", 220, 240, crown_tree(220, 240, (70, 160, 80), (40, 110, 50))),
    "png.guildact.tree2": ("tree2.png", 220, 240, crown_tree(220, 240, (70, 160, 80), (40, 110, 50),
                                                             (245, 120, 40))),
    "png.guildact.cell": ("cell.png", 120, 120, cell(120)),
    "png.guildact.select": ("select.png", 120, 120, highlight(120)),
    "png.common2.img_hollytree1": ("hollytree1.png", 200, 200,
                                   crown_tree(200, 200, (240, 200, 60), (190, 140, 20), None, (255, 230, 120))),
    "png.common2.img_hollytree2": ("hollytree2.png", 200, 200,
                                   crown_tree(200, 200, (215, 220, 230), (150, 155, 170), None, (235, 240, 255))),
    "png.common2.img_hollytree3": ("hollytree3.png", 200, 200,
                                   crown_tree(200, 200, (200, 120, 60), (140, 80, 30), None, (240, 170, 110))),
}


def items(root):
    return {
        root / "res/items/gameitem/80003_bag_3.png": png(80, 80, coins(80)),
        root / "res/items/gameitem/80023_bag_3.png": png(80, 80, gem(80)),
        root / "res/items/stone/45101_cultivate_1.png": png(60, 60, stone(60)),
    }


# A lottery prize of two breeding stones ("45101").
STONE_PRIZE = {"id": "9201", "tid": "9201", "name": "培育石", "type": "1", "content": '{"45101":2}'}


def activity_config(base, version, extra_items=()):
    def config(root):
        tables = unpacked_tables((root / "devserver" / "fixtures" / base).read_bytes())
        params = dict(tables["globalparam"])
        params.update(ACTIVITY_PARAMS)
        tables["globalparam"] = params
        for row in extra_items:
            item = dict(tables["gameitem"]["8045"])
            item.update(row)
            tables["gameitem"][row["id"]] = item
        return packed_reply(tables, version)
    return config


def main(args):
    args = write_fixture(args, "6002@guildact.json",
                         activity_config("6002@guildchair.json", "1.0.0.1-guildact", [STONE_PRIZE]))
    if "--fixtures" in sys.argv[1:]:
        write_fixture(["--fixtures"] + [a for a in args if a != "--check"], "6002@saintfan.json",
                      activity_config("6002.json", "1.0.0.1-saintfan"))
        write_fixture(["--fixtures"] + [a for a in args if a != "--check"], "6002@guildvice.json",
                      activity_config("6002@guildchair.json", "1.0.0.1-guildvice", [STONE_PRIZE]))
    return write_pictures(PICTURES, "guildact", args) | write_files(items, args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
