#!/usr/bin/env python3
"""Writes the pet book's pictures into res/skins/tujian/ and lists them in res/skins/manifest.json:
the element tab (two frames: plain, and the raised gold face of the current tab), the list of all
pets' view switch (the same faces, the shown view first), the "all
elements" tab icon, the grey egg of a species not yet collected, the grey egg "png.common.huidan"
of the detail area, the diamond chest of an unclaimed reward with its digit strip ("0"-"9", "+",
"-"), the element-set and star-set markers (two frames: unlit, lit), the placeholder of a figure
not yet collected, the highlight ring of the chosen figure, and the tip's row plate with its
"active" (green, a tick) and "inactive" (grey, a cross) stamps. With --fixtures it writes the
account "starrer" (devserver/fixtures/6001@starrer.json and 6002@starrer.json). Pure drawing, no
randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import rounded, star, write_fixture, write_pictures  # noqa: E402
from faceskins import GLYPHS  # noqa: E402

CLEAR = (0, 0, 0, 0)
PLUS = ["00000", "00100", "00100", "11111", "00100", "00100", "00000"]
MINUS = ["00000", "00000", "00000", "11111", "00000", "00000", "00000"]


def frames(count, width, height, draw):
    """count frames of width x height side by side; draw(frame) gives the frame's pixel."""
    pixels = [draw(i) for i in range(count)]

    def pixel(x, y):
        return pixels[min(x // width, count - 1)](x % width, y)
    return pixel


def tab_face(lit):
    w, h = 84, 34
    fill = (255, 214, 96, 255) if lit else (236, 222, 196, 255)
    border = (176, 108, 20, 255) if lit else (150, 120, 80, 255)
    return rounded(w, h, 9, fill, border, 3 if lit else 2)


def all_icon(x, y):
    """A crowned gold disc: the "all elements" tab."""
    size = 24
    d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2 - 2)
    crown = y < 9 and (abs(x - 6) < 2 or abs(x - 12) < 2 or abs(x - 18) < 2 or y > 5) and 4 <= x <= 20
    if crown:
        return (250, 200, 40, 255)
    if d < 8:
        return (240, 170, 30, 255) if d < 6.5 else (150, 90, 10, 255)
    return CLEAR


def egg(w, h, fill, shade, mark):
    """An egg in grey tones with a question mark (mark True) or a crack."""
    def pixel(x, y):
        u, v = (x + 0.5) / w - 0.5, (y + 0.5) / h - 0.55
        # Narrower towards the top.
        r = (u / (0.42 - 0.08 * max(0.0, -v))) ** 2 + (v / 0.44) ** 2
        if r > 1:
            return CLEAR
        if r > 0.86:
            return (90, 90, 96, 255)
        if mark:
            gx, gy = int((u + 0.18) / 0.36 * 5), int((v + 0.28) / 0.5 * 7)
            q = ["01110", "10001", "00001", "00110", "00100", "00000", "00100"]
            if 0 <= gx < 5 and 0 <= gy < 7 and q[gy][gx] == "1":
                return (255, 255, 255, 255)
        elif abs(v + 0.05 - 0.1 * math.sin(u * 28)) < 0.025:
            return (110, 110, 118, 255)
        return shade if u + v < -0.25 else fill
    return pixel


def chest(x, y):
    """A blue diamond on a purple cushion: the unclaimed diamonds."""
    w, h = 46, 40
    u, v = x + 0.5, y + 0.5
    if abs(u - w / 2) + abs(v - 12) * 1.3 < 11:
        edge = abs(u - w / 2) + abs(v - 12) * 1.3 > 9
        return (20, 60, 160, 255) if edge else ((120, 210, 255, 255) if u < w / 2 else (60, 150, 240, 255))
    if 22 <= v < 40 and 2 <= u < w - 2:
        r = rounded(w - 4, 18, 6, (120, 50, 150, 230), (70, 20, 90, 255), 2)
        return r(int(u - 2), int(v - 22))
    return CLEAR


def digit_frame(i):
    rows = GLYPHS[i] if i < 10 else (PLUS if i == 10 else MINUS)

    def pixel(x, y):
        gx, gy = (x - 1) // 2, (y - 1) // 2
        on = lambda a, b: 0 <= a < 5 and 0 <= b < 7 and rows[b][a] == "1"  # noqa: E731
        if on(gx, gy):
            return (255, 236, 90, 255)
        if any(on((x - 1 + dx) // 2, (y - 1 + dy) // 2) for dx in (-1, 1) for dy in (-1, 1)):
            return (120, 40, 0, 255)
        return CLEAR
    return pixel


def marker(lit, starred):
    """A round seal: a book (element set) or a star (star set); lit gold, unlit grey."""
    size = 36
    fill = (250, 190, 40, 255) if lit else (170, 170, 170, 255)
    rim = (160, 90, 10, 255) if lit else (110, 110, 110, 255)
    inner = star(22, (255, 255, 255, 255), rim) if starred else None

    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > 17:
            return CLEAR
        if d > 15:
            return rim
        if starred:
            p = inner(x - 7, y - 7) if 7 <= x < 29 and 7 <= y < 29 else CLEAR
            return p if p[3] else fill
        if 9 <= x <= 26 and 10 <= y <= 25:
            return rim if x in (9, 17, 18, 26) or y in (10, 25) else (255, 255, 255, 255)
        return fill
    return pixel


def no_head(x, y):
    """A dark silhouette with a question mark: a figure not yet collected."""
    size = 64
    d = math.hypot(x + 0.5 - size / 2, y + 0.5 - 24)
    body = abs(x + 0.5 - size / 2) < 20 - (y - 40) * 0.2 and 40 <= y < 60
    if d < 13 or body:
        gx, gy = (x - 27) // 2, (y - 14) // 3
        q = ["01110", "10001", "00010", "00100", "00000", "00100"]
        if 0 <= gx < 5 and 0 <= gy < 6 and q[gy][gx] == "1":
            return (230, 230, 230, 255)
        return (70, 70, 80, 220)
    return CLEAR


def ring(x, y):
    size = 84
    cx = min(max(x + 0.5, 12), size - 12)
    cy = min(max(y + 0.5, 12), size - 12)
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    return (255, 220, 60, 255) if 8 < d < 12 else CLEAR


def stamp(active):
    w, h = 76, 30
    fill = (70, 170, 70, 255) if active else (160, 160, 160, 255)
    plate = rounded(w, h, 10, fill, (255, 255, 255, 255), 2)

    def pixel(x, y):
        p = plate(x, y)
        if not p[3]:
            return p
        u, v = x - w / 2, y - h / 2
        if active:
            # A tick.
            on = (-10 < u < -2 and abs(v - (u + 10) * 0.8 + 2) < 2.2) or (-3 < u < 12 and abs(v + (u - 12) * 0.9 + 7.5) < 2.2)
        else:
            on = abs(u) < 8 and (abs(u - v) < 2 or abs(u + v) < 2)
        return (255, 255, 255, 255) if on and abs(v) < 10 else p
    return pixel


PICTURES = {
    "png.tujian.tab": ("tab.png", 168, 34, frames(2, 84, 34, tab_face)),
    # The list of all pets' view switch: frame 0 is the view shown.
    "png.tujian.viewtab": ("viewtab.png", 168, 34, frames(2, 84, 34, lambda i: tab_face(i == 0))),
    "png.tujian.allicon": ("allicon.png", 24, 24, all_icon),
    "png.tujian.egg_unknown": ("egg_unknown.png", 48, 60, egg(48, 60, (190, 190, 196, 255), (220, 220, 226, 255), True)),
    "png.common.huidan": ("huidan.png", 90, 110, egg(90, 110, (160, 160, 168, 255), (200, 200, 206, 255), False)),
    "png.tujian.reward": ("reward.png", 46, 40, chest),
    "png.tujian.cashdigits": ("cashdigits.png", 12 * 12, 16, frames(12, 12, 16, digit_frame)),
    "png.tujian.invoke": ("invoke.png", 72, 36, frames(2, 36, 36, lambda i: marker(i == 1, False))),
    "png.tujian.invokestar": ("invokestar.png", 72, 36, frames(2, 36, 36, lambda i: marker(i == 1, True))),
    "png.tujian.nohead": ("nohead.png", 64, 64, no_head),
    "png.tujian.select": ("select.png", 84, 84, ring),
    "png.tujian.row": ("row.png", 40, 38, rounded(40, 38, 8, (255, 248, 230, 255), (200, 150, 80, 255), 2)),
    "png.tujian.active": ("active.png", 76, 30, stamp(True)),
    "png.tujian.inactive": ("inactive.png", 76, 30, stamp(False)),
}


def slot(x, y):
    """The assistant slot: a dashed gold ring around a pale plate."""
    size = 76
    plate = rounded(size, size, 12, (250, 240, 215, 255), (190, 140, 60, 255), 3)(x, y)
    d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
    if 30 < d < 33 and int(math.degrees(math.atan2(y - size / 2, x - size / 2)) // 15) % 2 == 0:
        return (220, 160, 30, 255)
    return plate


def rate(x, y):
    """A four-leaf clover: the success rate."""
    size = 30
    u, v = x + 0.5 - size / 2, y + 0.5 - size / 2
    leaf = any(math.hypot(u - dx, v - dy) < 6.5 for dx, dy in ((-5, -5), (5, -5), (-5, 5), (5, 5)))
    stem = abs(u - v * 0.3 - 4) < 1.5 and 4 < v < 14
    if leaf:
        return (60, 170, 70, 255) if math.hypot(u, v) > 3 else (40, 120, 50, 255)
    return (70, 110, 40, 255) if stem else CLEAR


def stone(x, y):
    """A violet hexagonal crystal with a gold star: a restore stone."""
    size = 44
    u, v = x + 0.5 - size / 2, y + 0.5 - size / 2
    if max(abs(u) * 0.87 + abs(v) * 0.5, abs(v)) > 19:
        return CLEAR
    inner = star(20, (255, 215, 60, 255), (170, 100, 0, 255))(int(u + 10), int(v + 10)) if abs(u) < 10 and abs(v) < 10 else CLEAR
    if inner[3]:
        return inner
    return (150, 80, 210, 255) if u + v < 0 else (110, 50, 170, 255)


# Star-up's pictures, in res/skins/chongxing/: the 16-star bar's empty and full star, the star
# experience bar, the success-rate icon and the assistant slot.
STAR_PICTURES = {
    "png.chongxing.star": ("star.png", 18, 18, star(18, (120, 110, 100, 200), (70, 60, 50, 255))),
    "png.chongxing.star$bar": ("star_bar.png", 18, 18, star(18, (255, 210, 40, 255), (190, 110, 0, 255))),
    "png.chongxing.expbar": ("expbar.png", 60, 18, rounded(60, 18, 7, (60, 40, 30, 255), (150, 100, 40, 255), 2)),
    "png.chongxing.expbar$bar": ("expbar_bar.png", 60, 18, rounded(60, 18, 7, (160, 90, 230, 255), (90, 40, 150, 255), 2)),
    "png.chongxing.rate": ("rate.png", 30, 30, rate),
    "png.chongxing.slot": ("slot.png", 76, 76, slot),
    "png.chongxing.stone": ("stone.png", 44, 44, stone),
    "png.chongxing.stonerow": ("stonerow.png", 40, 40, rounded(40, 40, 8, (255, 246, 226, 255), (180, 130, 200, 255), 2)),
}


def main(args):
    """bookskins.py [--check] [--fixtures] [ROOT]"""
    rest = write_fixture(args, "6002@starrer.json", starrer_config)
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        root = Path(paths[0] if paths else Path(__file__).resolve().parents[2])
        (root / "devserver/fixtures/6001@starrer.json").write_bytes(starrer_player(root))
    return write_pictures(PICTURES, "tujian", rest) | write_pictures(STAR_PICTURES, "chongxing", rest)


ELEMENTS = "ewpmfdlicrh"
# (species, habitat, level feeds, star, best star, star experience, work): pets of level 15 or more
# across the stars (one at 16, one with full experience), one below level 15, and a free pet of
# the first one's species to assist it.
PETS = [
    ("3000", "10001", 120, 5, 5, 60, "0"),
    ("3001", "10002", 100, 16, 16, 0, "0"),
    ("3002", "10001", 76, 3, 8, 0, "0"),
    ("3005", "10002", 56, 2, 4, 150, "0"),
    ("3007", "10001", 40, 0, 0, 0, "0"),
    ("3000", "10002", 60, 0, 0, 0, "0"),
]
STONES = [("4111", 3), ("4112", 6), ("4113", 9), ("4114", 12), ("4115", 15)]


def dumps(value):
    return json.dumps(value, separators=(",", ":"))


def starrer_config(root):
    """The homeland account's configuration with the pet-book bonuses, the star-up parameters and
    thresholds, the altar's star cap and the restore stones."""
    from breedskins import unpacked_tables
    tables = unpacked_tables((root / "devserver/fixtures/6002@homer.json").read_bytes())
    tables["book"] = {k: dict(v, exp="[5,5,5,5]", rewardcash="[10,20,30,40]") for k, v in tables["book"].items()}
    tables["qinghuastar"] = {str(n): {"starlevel": str(n), "cashcost": str(30 * (n + 1))} for n in range(1, 17)}
    builds = dict(tables["builditems"])
    builds["130800"] = dict(builds["130800"], properties=dumps({"bulldozable": "1", "QiangHua": 12}))
    tables["builditems"] = builds
    # Each species is assisted by an egg of its own kind, and has base stats to show and raise.
    tables["dragonitems"] = {k: dict(v, consumeEggId=k, attack=str(30 + int(k) % 10), defense=str(20 + int(k) % 10),
                                     hp=str(80 + 2 * (int(k) % 10)), speed=str(10 + int(k) % 10))
                             for k, v in tables["dragonitems"].items()}
    # The skill rows the list of all pets shows (names and the icons fightgen draws).
    tables["skillNew"] = {sid: {"id": sid, "name": tables["skill"][sid]["name"], "attribute": element,
                                "describe": tables["skill"][sid]["name"] + "：对敌方单体造成伤害。", "icon": "s" + sid}
                          for sid, element in {"1": "-", "2": "-", "101": "e", "102": "f", "103": "w"}.items()}
    # The battle registry takes the rows under its own table name.
    tables["skillNew"]["name"] = "skill"
    stones = dict(tables["stone"])
    base = stones["4001"]
    for sid, stars in STONES:
        stones[sid] = dict(base, id=sid, name="%d星复原石" % stars, type="11", subtype="1", level="1",
                           data1=str(stars), img_name="stone/%s_stone_star" % sid)
    tables["stone"] = stones
    params = dict(tables["globalparam"])
    params.update({
        "Dragon_ChargeStar_CostCash": "20",
        "Dragon_ChargeStar_FailExp": "30",
        "Dragon_ChargeStar_SuccessRate": dumps({str(n): max(10, 100 - 6 * n) for n in range(1, 17)}),
        "Dragon_ChargeStar_StrengthenRate": dumps({str(n): 2 * n for n in range(0, 17)}),
        "illustrated_handbook_attributes_extra": dumps(
            {e: {"1": {"a": 5}, "2": {"a": 10, "d": 5}, "3": {"a": 15, "d": 10, "h": 5}} for e in ELEMENTS}),
        "illustrated_handbook_star_extra": dumps(
            {e: {"3": {"h": 5}, "8": {"h": 10, "s": 3}, "16": {"h": 20, "s": 5}} for e in ELEMENTS}),
    })
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-starrer")


def starrer_player(root):
    """The homeland account with 500 diamonds, the altar, the pets of PETS, an egg of the first
    species in the warehouse, restore stones and unclaimed book stages."""
    base = json.loads((root / "devserver/fixtures/6001@homer.json").read_text(encoding="utf-8"))
    result = base["result"]
    result["user"] = dict(result["user"], name="冲星玩家", cash=500, homeLandName="冲星家园",
                          is_homeRegistered=True)
    result["zumbraManual"] = {
        "exp": 120,
        "zumbraDic": {"3000": [0, 1, 2, 3], "3001": [0, 1, 2, 3], "3002": [0, 1, 2], "3005": [0, 1],
                      "3007": [0], "3014": [0, 1]},
        "zumbraStarDic": {"3000": 5, "3001": 16, "3002": 8, "3005": 4},
        "rewarded": {"3000": [0, 1, 2, 3], "3001": [0]},
        "attributeSuits": {"elements": {}},
        "starSuits": {"elements": {}},
    }
    items = dict(result["map"]["items"])
    items["10006"] = {"buildid": "130800", "id": "10006", "mapid": "1", "x": "43", "y": "69", "ts": "1766700700"}
    pet = {"workPosition": "0", "currStarIsOpen": "1", "awakeState": "0", "category": "1", "phases": "1",
           "node": "1"}
    zumbras = {}
    for i, (kind, habitat, feeds, star_, best, exp, work) in enumerate(PETS):
        pid = str(1000001 + i)
        zumbras[pid] = dict(pet, type=kind, id=pid, habitatId=habitat, name="冲星兽%d" % (i + 1), xp=str(feeds),
                            level=str(feeds // 4 + 1), currStar=str(star_), maxStar=str(best),
                            currStarExp=str(exp), work_id=work)
    store = dict(result["map"]["store"])
    store["zumbras"] = ["3000", "3005"]
    store["stones"] = {sid: str(n) for (sid, _), n in zip(STONES, (0, 2, 1, 1, 1))}
    result["map"] = dict(result["map"], items=items, zumbras=zumbras, eggs={}, store=store)
    return (json.dumps(base, ensure_ascii=False, indent=1) + "\n").encode()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
