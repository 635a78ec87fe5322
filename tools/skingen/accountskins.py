#!/usr/bin/env python3
"""Writes the pictures of the player's own windows (settings, rename, head icon, phone binding,
returning reward) into res/skins/account/ and lists them in res/skins/manifest.json, and the four
head frames into res/headframe/ (img_headframe1.png to img_headframe4.png, copied to the picture
root's "headframe/" folder) and the three elixir-king heads into the picture root's "head/" folder.
Pure drawing, no randomness.

With --fixtures it also writes the configuration of the account "returner"
(devserver/fixtures/6002@returner.json): the sample with the phone binding switched on and the
returning gift bundle named, the head table and the elixir-king items. It follows the sample, so
it is written again, not checked.

accountskins.py [--check] [--fixtures] [ROOT]"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply, unpacked_tables  # noqa: E402
from controlskins import png, rounded, write_files, write_fixture, write_pictures  # noqa: E402

SW, SH = 84, 36


def track(width, height, fill, rim):
    """A pill-shaped switch track."""
    return rounded(width, height, height // 2, fill, rim, 2)


def side_by_side(width, draws):
    """Frames placed left to right, one drawing each."""
    def pixel(x, y):
        frame, x = divmod(x, width)
        return draws[frame](x, y)
    return pixel


def knob(width, height, on):
    """The switch's round knob at its own end, with "开" or "关" told by colour and a bar or ring."""
    r = height / 2 - 3
    cx = width - height / 2 if on else height / 2
    label_x = height * 0.75 if on else width - height * 0.75

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = math.hypot(px - cx, py - height / 2)
        if d < r:
            return (255, 255, 255, 255) if d < r - 2 else (120, 90, 60, 255)
        # The "on" mark is a bar, the "off" mark a ring: readable without colour.
        if on and abs(px - label_x) < 2 and abs(py - height / 2) < 8:
            return (255, 255, 255, 255)
        if not on and abs(math.hypot(px - label_x, py - height / 2) - 6) < 1.6:
            return (240, 240, 240, 255)
        return (0, 0, 0, 0)
    return pixel


def frame_picture(size, outer, inner, gems, corner):
    """A square head frame: a rim of two colours, gems on the sides, a shape in the corners."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        edge = min(px, py, size - px, size - py)
        for gx, gy in ((size / 2, 4), (size / 2, size - 4), (4, size / 2), (size - 4, size / 2))[:gems]:
            if math.hypot(px - gx, py - gy) < 5:
                return (240, 60, 80, 255)
        for cx, cy in ((7, 7), (size - 7, 7), (7, size - 7), (size - 7, size - 7)):
            d = math.hypot(px - cx, py - cy)
            if corner == "disc" and d < 7:
                return (250, 215, 80, 255)
            if corner == "diamond" and abs(px - cx) + abs(py - cy) < 8:
                return (120, 220, 250, 255)
            if corner == "star" and (abs(px - cx) < 2 or abs(py - cy) < 2) and d < 8:
                return (255, 250, 200, 255)
        if edge < 4:
            return outer
        if edge < 7:
            return inner
        return (0, 0, 0, 0)
    return pixel


FRAMES = [
    ((150, 100, 60, 255), (220, 180, 120, 255), 0, None),
    ((40, 120, 200, 255), (150, 210, 250, 255), 2, "disc"),
    ((130, 40, 170, 255), (220, 160, 240, 255), 4, "diamond"),
    ((200, 140, 20, 255), (255, 230, 120, 255), 4, "star"),
]


def head_frames(root):
    return {root / "res" / "headframe" / ("img_headframe%d.png" % (i + 1)): png(90, 90, frame_picture(90, *f))
            for i, f in enumerate(FRAMES)}


def lock(size):
    """A grey cover with a padlock: the head or frame is not open yet."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if 0.3 < px < 0.7 and 0.48 < py < 0.78:
            return (230, 200, 80, 255)
        if abs(math.hypot(px - 0.5, py - 0.46) - 0.13) < 0.04 and py < 0.5:
            return (230, 200, 80, 255)
        return (30, 30, 30, 150)
    return pixel


def tick(size):
    """A green tick on a white disc: the chosen cell."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        d = math.hypot(px - 0.5, py - 0.5)
        if d > 0.48:
            return (0, 0, 0, 0)
        on_a = abs((py - 0.55) - (px - 0.3)) < 0.09 and 0.25 < px < 0.45
        on_b = abs((py - 0.75) + (px - 0.45) * 1.4) < 0.09 and 0.42 < px < 0.78
        if on_a or on_b:
            return (40, 160, 60, 255)
        return (255, 255, 255, 255) if d < 0.44 else (40, 160, 60, 255)
    return pixel


PICTURES = {
    "png.account.switch": ("switch.png", SW, SH, track(SW, SH, (200, 190, 180, 255), (120, 100, 80, 255))),
    "png.account.switch$down": ("switch_down.png", SW * 2, SH, side_by_side(SW, [
        track(SW, SH, (170, 160, 150, 255), (110, 90, 70, 255)),
        track(SW, SH, (80, 180, 90, 255), (40, 110, 50, 255))])),
    "png.account.switch$top": ("switch_top.png", SW * 2, SH, side_by_side(SW, [
        knob(SW, SH, False), knob(SW, SH, True)])),
    "png.account.lock": ("lock.png", 56, 56, lock(56)),
    "png.account.tick": ("tick.png", 26, 26, tick(26)),
    "png.account.cell": ("cell.png", 64, 64, rounded(64, 64, 10, (255, 246, 225, 255), (170, 120, 60, 255), 2)),
}


def danwang_head(level):
    """An elixir-king head: a gold crown with one to three gems over a furnace-red disc."""
    def pixel(x, y):
        px, py = (x + 0.5) / 60, (y + 0.5) / 60
        d = math.hypot(px - 0.5, py - 0.55)
        for g in range(level):
            gx = 0.5 + (g - (level - 1) / 2) * 0.2
            if math.hypot(px - gx, py - 0.3) < 0.055:
                return (60, 200, 230, 255)
        in_band = 0.22 < px < 0.78 and 0.26 < py < 0.4
        spikes = 0.12 < py <= 0.26 and any(abs(px - sx) < (0.26 - py) * 0.5 + 0.02 for sx in (0.25, 0.5, 0.75))
        if in_band or spikes:
            return (250, 200, 50, 255)
        if d < 0.36:
            return (200, 60, 40, 255) if d < 0.33 else (120, 30, 20, 255)
        if 0.35 < px < 0.65 and 0.82 < py < 0.9:
            return (120, 30, 20, 255)
        return (0, 0, 0, 0)
    return pixel


DANWANG_IDS = (67001, 67002, 67003)


# "head" in the name sends the picture to the "head/" folder wherever a player's head is drawn.
def danwang_heads(root):
    folder = root / "res" / "Vessimo" / "ResRemote" / "pic" / "head"
    return {folder / ("%d_danwanghead.png" % i): png(60, 60, danwang_head(n + 1))
            for n, i in enumerate(DANWANG_IDS)}


# The head table of "returner": seven base heads, seven pet heads over five elements (two rows)
# and the three elixir-king heads.
PET_HEADS = [(3000, "e"), (3005, "e"), (3001, "f"), (3008, "f"), (3002, "w"), (3003, "p"), (3004, "m")]
PET_PICTURES = {3000: "3000_zumbra_e_0.png", 3005: "3005_zumbra_ep_0.png", 3001: "3001_zumbra_f_0.png",
                3008: "3008_zumbra_fw_0.png", 3002: "3002_zumbra_w_0.png", 3003: "3003_zumbra_p_0.png",
                3004: "3004_zumbra_m_0.png"}


def head_table():
    rows = [{"id": str(i), "ImgPath": "img_head%d.png" % i, "subtype": "0", "conditions": "0"}
            for i in range(1, 8)]
    rows += [{"id": str(i), "ImgPath": PET_PICTURES[i], "subtype": e, "conditions": "0"} for i, e in PET_HEADS]
    rows += [{"id": str(i), "ImgPath": "%d_danwanghead.png" % i, "subtype": "k", "conditions": "1"}
             for i in DANWANG_IDS]
    return {str(n + 1): row for n, row in enumerate(rows)}


def returner_config(root):
    tables = unpacked_tables((root / "devserver" / "fixtures" / "6002.json").read_bytes())
    tables["globalparam"]["Active_BindMobile"] = "1"
    tables["globalparam"]["Active_ReturnGift_Itemid"] = "8096"
    tables["userHeadImage"] = head_table()
    model = dict(next(iter(tables["stone"].values())))
    for n, i in enumerate(DANWANG_IDS):
        tables["stone"][str(i)] = dict(model, id=str(i), name="%d阶丹王令" % (n + 1),
                                       img_name="head/%d_danwanghead" % i, timeType="2")
    return packed_reply(tables, "1.0.0.1-returner")


def main(args):
    rest = write_fixture(args, "6002@returner.json", returner_config)
    stale = write_pictures(PICTURES, "account", rest)
    stale |= write_files(danwang_heads, rest)
    return stale | write_files(head_frames, rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
