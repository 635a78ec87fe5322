#!/usr/bin/env python3
"""Writes the battle's own pictures: the digit sheets and the critical mark of the battle resource
package (res/fight/, packed as pic/fight/fightbg.rpk) and the loading and battle backgrounds (a meadow with
a ring of earth under far hills, tinted by mode and island)
(res/Vessimo/ResRemote/pic/fight/), and the development server's configuration for the account
"battle" (the sample with battle skill tables). Pure drawing, no randomness: the same files every run.
--check ROOT compares instead of writing."""

import base64
import json
import zlib
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "skingen"))
from pngfile import png_bytes  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "buildgen"))
from canvas import Canvas  # noqa: E402

# Segments of a seven-segment glyph: a top, b top right, c bottom right, d bottom, e bottom left,
# f top left, g middle.
DIGITS = ["abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"]


def glyph_mask(ch, w, h):
    t = max(2, w // 6)
    m = max(1, w // 10)

    def seg(name, x, y):
        top, mid, bot = m, h // 2, h - m - 1
        left, right = m, w - m - 1
        if name == "a":
            return top <= y < top + t and left <= x <= right
        if name == "d":
            return bot - t < y <= bot and left <= x <= right
        if name == "g":
            return abs(y - mid) < t / 2 + 0.5 and left <= x <= right
        if name == "f":
            return left <= x < left + t and top <= y <= mid
        if name == "b":
            return right - t < x <= right and top <= y <= mid
        if name == "e":
            return left <= x < left + t and mid <= y <= bot
        if name == "c":
            return right - t < x <= right and mid <= y <= bot
        return False

    def inside(x, y):
        if ch == "1":
            # A stem in the middle of the cell with a flag and a foot: the two right segments
            # would leave a gap on the left that reads as a space ("-38 1").
            stem = abs(x - (w - 1) / 2) < t / 2 + 0.5 and m <= y <= h - m - 1
            flag = abs((x - (w - 1) / 2) + (y - m) * 0.8 + t / 2) < t / 2 + 0.5 and m <= y <= h // 4 + m
            foot = h - m - 1 - t < y <= h - m - 1 and abs(x - (w - 1) / 2) <= w // 4
            return stem or flag or foot
        if ch.isdigit():
            return any(seg(s, x, y) for s in DIGITS[int(ch)])
        if ch == "+":
            return (abs(y - h // 2) < t / 2 + 0.5 and m + 2 <= x <= w - m - 3) or \
                   (abs(x - w // 2) < t / 2 + 0.5 and h // 4 <= y <= 3 * h // 4)
        if ch == "-":
            return abs(y - h // 2) < t / 2 + 0.5 and m + 2 <= x <= w - m - 3
        if ch == "/":
            return abs((x - w / 2) + (y - h / 2) * (w - 2 * m) / h) < t / 2 + 0.5 and m <= y <= h - m
        return False

    return inside


def sheet(chars, w, h, fill, edge):
    masks = [glyph_mask(c, w, h) for c in chars]

    def pixel(x, y):
        i, gx = divmod(x, w)
        inside = masks[i]
        if inside(gx, y):
            shade = 1 - 0.35 * y / h
            return tuple(c * shade for c in fill) + (255,)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
            if 0 <= gx + dx < w and 0 <= y + dy < h and inside(gx + dx, y + dy):
                return edge + (255,)
        return (0, 0, 0, 0)

    return png_bytes(w * len(chars), h, pixel)


def burst(size):
    def pixel(x, y):
        dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
        r = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        spike = size * (0.30 + 0.16 * (0.5 + 0.5 * math.cos(a * 8)))
        if r < spike - 2:
            return (255, 200 - 90 * r / spike, 40, 255)
        if r < spike:
            return (120, 30, 0, 255)
        return (0, 0, 0, 0)
    return png_bytes(size, size, pixel)


def frame(size, colour):
    def pixel(x, y):
        edge = min(x, y, size - 1 - x, size - 1 - y)
        if edge < 3:
            return colour + (255,)
        if edge < 4:
            return (20, 20, 30, 255)
        return (30, 36, 50, 160)
    return png_bytes(size, size, pixel)


def backdrop(w, h, sky, ground, horizon, salt=0):
    """A place to fight: sky with clouds over far hills, a meadow with a worn ring of earth where
    the fighters stand, stones and tufts round it, trees at the sides. The tints and the salt make
    each mode's and island's ground its own."""
    c = Canvas(w, h)
    # The fighters stand from a third of the screen down: the far hills lie above them.
    hy = h * (horizon - 0.2)
    ring_y, ring_rx, ring_ry = h * 0.62, w * 0.48, h * 0.3
    for y in range(h):
        if y < hy:
            k = y / hy
            c.rect(0, y, w, 1, tuple(int(s_ * (1 - k) + 255 * 0.35 * k + s_ * 0.65 * k * 0.9) for s_ in sky))
        else:
            k = (y - hy) / (h - hy)
            c.rect(0, y, w, 1, tuple(int(g * (0.78 + 0.3 * k)) for g in ground))
    for i in range(4):
        cx, cy = (60 + i * 97 + salt * 23) % (w + 40) - 20, 20 + (i * 37 + salt * 11) % int(hy * 0.5)
        for dx, r in ((-14, 9), (0, 13), (14, 9)):
            c.ellipse(cx + dx, cy, r * 1.4, r * 0.8, (250, 250, 255))
    far = tuple(int(g * 0.7 + s_ * 0.3) for g, s_ in zip(ground, sky))
    pts = [(0, hy + 2)] + [(x, hy - 14 - 10 * math.sin(x / 37 + salt) - 6 * math.sin(x / 13 + 2 * salt))
                           for x in range(0, w + 8, 8)] + [(w, hy + 2)]
    c.polygon(pts, far)
    near = tuple(int(g * 0.85) for g in ground)
    c.polygon([(0, hy + 4)] + [(x, hy - 4 - 6 * math.sin(x / 23 + salt * 3)) for x in range(0, w + 8, 8)] +
              [(w, hy + 4)], near)
    # The ring of worn earth the two sides face each other on.
    earth = (178, 150, 104)
    c.ellipse(w / 2, ring_y + 2, ring_rx + 2, ring_ry + 2, tuple(int(v * 0.8) for v in earth))
    c.ellipse(w / 2, ring_y, ring_rx, ring_ry, earth)
    c.ellipse(w / 2, ring_y, ring_rx * 0.66, ring_ry * 0.55, tuple(min(255, int(v * 1.08)) for v in earth))
    for k in range(16):
        a = k * 2 * math.pi / 16 + salt
        x, y = w / 2 + (ring_rx + 3) * math.cos(a), ring_y + (ring_ry + 3) * math.sin(a)
        if y > hy + 6:
            c.ellipse(x, y, 5, 3, (150, 145, 140))
            c.ellipse(x - 1, y - 1, 3, 1.5, (190, 185, 180))
    tuft = tuple(int(g * 0.6) for g in ground)
    for k in range(40):
        x, y = (k * 53 + salt * 17) % w, hy + 8 + (k * 29) % int(h - hy - 8)
        if ((x - w / 2) / ring_rx) ** 2 + ((y - ring_y) / ring_ry) ** 2 < 1.1:
            continue
        for dx in (-2, 0, 2):
            c.polygon([(x + dx - 1, y), (x + dx + 1, y), (x + dx * 1.5, y - 5)], tuft)
    for x, size in ((14, 0.9), (w - 16, 1.0), (40, 0.6), (w - 44, 0.65)):
        y = hy + 8 * size
        c.rect(x - 2 * size, y - 10 * size, 4 * size, 14 * size, (110, 80, 50))
        for dx, dy, r in ((0, -24, 13), (-8, -16, 10), (8, -16, 10)):
            c.ellipse(x + dx * size, y + dy * size, r * size, r * size, tuple(int(g * 0.55) for g in ground))
    return c.png()


def skill_frame(size, rim, glow):
    """A skill cell's frame: a rounded rim around a dark well."""
    def pixel(x, y):
        cx, cy = min(x, size - 1 - x), min(y, size - 1 - y)
        corner = 6
        if cx < corner and cy < corner and math.hypot(corner - cx, corner - cy) > corner:
            return (0, 0, 0, 0)
        edge = min(cx, cy)
        if edge < 3:
            return rim + (255,)
        if edge < 5:
            return glow + (255,)
        return (24, 28, 40, 200)
    return png_bytes(size, size, pixel)


def arrow(w, h, colour):
    def pixel(x, y):
        half = (w / 2) * (1 - y / h)
        if abs(x + 0.5 - w / 2) <= half:
            return colour + (255,) if abs(x + 0.5 - w / 2) < half - 1.5 and y < h - 2 else (80, 40, 0, 255)
        return (0, 0, 0, 0)
    return png_bytes(w, h, pixel)


ELEMENT_COLOURS = {"f": (230, 90, 50), "w": (70, 140, 240), "m": (200, 180, 90), "l": (240, 220, 90),
                   "e": (150, 110, 70), "d": (130, 80, 170), "p": (110, 200, 90), "le": (90, 200, 190),
                   "-": (170, 170, 180)}


def skill_icon(size, sid, colour):
    """A skill's icon: a disc of its element's colour with a pattern of rays set by its id."""
    rays = 3 + sid % 5
    turn = (sid % 7) / 7 * math.pi

    def pixel(x, y):
        dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
        r = math.hypot(dx, dy) / (size / 2)
        if r > 1:
            return (0, 0, 0, 0)
        a = math.atan2(dy, dx) + turn
        ray = 0.5 + 0.5 * math.cos(a * rays)
        if r < 0.25 + 0.55 * ray:
            k = 1.15 - 0.5 * r
            return tuple(min(255, int(c * k)) for c in colour) + (255,)
        if r > 0.9:
            return (30, 30, 40, 255)
        return tuple(c // 3 for c in colour) + (255,)
    return png_bytes(size, size, pixel)


def ribbon(w, h, colour):
    """The skill-name banner's ribbon; the client writes the name over it."""
    def pixel(x, y):
        notch = h / 2 - abs(y + 0.5 - h / 2)
        if x < notch * 0.6 or w - 1 - x < notch * 0.6:
            return (0, 0, 0, 0)
        edge = min(y, h - 1 - y)
        if edge < 3:
            return (255, 230, 150, 255)
        k = 0.7 + 0.3 * (1 - abs(y - h / 2) / (h / 2))
        return tuple(int(c * k) for c in colour) + (235,)
    return png_bytes(w, h, pixel)


DIGITS10 = "0123456789"
SHEETS = {
    "bomNumPic": (DIGITS10 + "+-", 26, 36, (255, 210, 40), (110, 30, 0)),
    "roundNumPic": (DIGITS10 + "+-/", 14, 20, (255, 255, 255), (30, 30, 60)),
    "hurtNumPic": (DIGITS10 + "+-", 20, 28, (255, 70, 50), (60, 0, 0)),
    "tmNumPic": (DIGITS10 + "+-", 20, 28, (90, 240, 90), (0, 60, 0)),
    "roundShowNum": (DIGITS10, 40, 56, (255, 230, 120), (90, 50, 0)),
}

BACKDROPS = {
    "img_zhandoubj2.jpg": ((120, 170, 230), (90, 140, 70), 0.45),
    "liansai.jpg": ((200, 150, 230), (120, 90, 140), 0.42),
    "zhengbadaicj.jpg": ((230, 140, 90), (130, 80, 50), 0.40),
}
for island in range(1, 8):
    BACKDROPS["img_arenas_bg%d.jpg" % island] = (
        (110 + 15 * island, 160, 240 - 15 * island), (70 + 10 * island, 140 - 5 * island, 60), 0.45)


def skill_tables(sample):
    """Battle skills for every skill id the sample's pets name, and one buff: the tables the
    sample lacks, so that a battle against the development server deals damage."""
    kinds = sample["skill"]
    skills = {}
    for sid in sorted({a for row in sample["dragonitems"].values() for a in row["attacks"].split(",") if a},
                      key=int):
        n = int(sid)
        row = kinds.get(sid, {})
        element = row.get("type", "-")
        every = n % 4 == 3
        skills[sid] = {
            "id": sid, "level": "1", "name": row.get("name", "技能" + sid), "useType": "0",
            "targetType": "1", "attackWay": "2" if every else "1", "attackType": "1",
            "buffID": "301" if n % 5 == 1 else "0", "buffRandom": "50", "passiveType": "",
            "skillValues": ("90,60" if every else "130,80"), "specialType": "", "cd": "2" if every else "0",
            "removeBuff": "0", "icon": "s" + sid, "attribute": "" if element == "-" else element,
            "sortPer": str(10 + n % 7), "damage": row.get("damage", "50"),
            "describe": ("群体攻击" if every else "单体攻击") + "：" + row.get("name", sid),
            "skillName": "name_" + (element if element != "-" else "none"), "textureName": "", "armatureName": "", "actionName": "", "skillTextName": "",
        }
    buffs = {"301": {"id": "301", "type": "2", "actType": "8:5", "isStop": "0", "isFrozen": "0",
                     "keepCount": "3", "icon": "b301", "bodyEffect": "effect.png", "armatureName": "skill_fire",
                     "actionName": "play"}}
    # The registries read a table by its own name entry.
    skills["name"] = "skill"
    buffs["name"] = "buff"
    return skills, buffs


def pet_stats(pid):
    """The base stats of a mid-level pet of the species, varied by its id."""
    n = int(pid) % 7
    return {"attack": str(70 + 6 * n), "defense": str(25 + 3 * n), "hp": str(900 + 40 * n), "speed": str(10 + n)}


def battle_tables(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    tables["skillNew"], tables["skillBuff"] = skill_tables(tables)
    # The sample's pets have no fighting strength; these are of a mid-level pet.
    tables["dragonitems"] = {pid: dict(row, **pet_stats(pid)) for pid, row in tables["dragonitems"].items()}
    # The arena's stamina, purchase and cost parameters, which the sample lacks.
    params = dict(tables["globalparam"])
    params.update({"Arenas_Count_Max": "20", "Arenas_Recover1Count_Seconds": "300", "BuyPoint_Max": "60",
                   "BuyCount_Max": "3", "BuyPoint": json.dumps({"0": "20,10,c", "1": "40,10,c", "2": "80,10,c"}),
                   "ArenasNormalCountCost": "2", "ArenasBigBossCountCost": "4",
                   "ArenasGateEveryDayChallengeMax": "3"})
    tables["globalparam"] = params
    return tables


def packed(tables, version):
    data = zlib.compress(json.dumps(tables, ensure_ascii=False, separators=(",", ":")).encode(), 9)
    reply = {"err": 0, "result": {"version": version, "data": base64.b64encode(data).decode()},
             "num": 0, "tag": None}
    return (json.dumps(reply) + "\n").encode()


def battle_config(root):
    return packed(battle_tables(root), "1.0.0.1-battle")


# The arena account's items: the sweep ticket and the stamina shop's draughts (tab "8"), one per
# currency the shop takes.
ARENA_ITEMS = {
    "45105": ("速通券", "5", "4", "0", {"c": 10}),
    "45201": ("小体力药水", "8", "1", "1", {"g": 5000}),
    "45202": ("大体力药水", "8", "1", "1", {"c": 20}),
    "45203": ("荣誉体力药水", "8", "1", "1", {"h": 50}),
}


def arena_config(root):
    """The battle configuration with what else the arena campaign needs: gates 121 to 210, the star
    totals that open frontier gates, the sweep ticket and the stamina shop's items."""
    tables = battle_tables(root)
    gates = {k: dict(v) for k, v in tables["arenasgate"].items()}
    for gate in range(121, 211):
        row = dict(gates[str(91 + (gate - 1) % 30)])
        row.update({"id": str(gate), "name": "远古遗迹%d" % (gate - 120)})
        gates[str(gate)] = row
    for gid, row in gates.items():
        if not isinstance(row, dict):
            continue
        g = int(gid)
        # Gate 46 asks for more stars than the account holds, so the map refuses it.
        row["unlockstar"] = "40" if g == 46 else str(max(0, (g - 31) // 2)) if g > 30 else "0"
        if 31 <= g <= 60:
            row["reward"] = json.dumps({"g": str(1000 + 20 * g), "dropItems": [
                {"id": "45105", "num": 1, "percent": 20}, {"id": "45201", "num": 1, "percent": 10}]},
                separators=(",", ":"))
            row["description"] = "第%d关：击败守关的神兽，获得星星与奖励。" % g
    tables["arenasgate"] = gates
    # The sample's rune stones also sit in tab "8": here the tab is the stamina shop's alone.
    items = {k: (dict(v, onShelf="0") if isinstance(v, dict) and v.get("shopFist") == "8" else v)
             for k, v in tables["gameitem"].items()}
    stones = dict(tables["stone"])
    for iid, (name, fist, get, shelf, prize) in ARENA_ITEMS.items():
        items[iid] = {"id": iid, "name": name, "type": "1", "shopFist": fist, "shopSecond": "",
                      "content": json.dumps({iid: 1}), "getType": get, "prize": json.dumps(prize), "cost": "",
                      "discount": "0", "disBtime": "1393603200", "disEtime": "1393603200", "disNum": "",
                      "onShelf": shelf, "itemImg": "arenas/" + iid, "isNew": "0", "properties": "{}",
                      "itemdescribe": "竞技场体力" if fist == "8" else "三星关卡可用它速战", "version": ""}
        stones[iid] = {"id": iid, "name": name, "type": "5", "subtype": "0", "level": "1", "percent": "100",
                       "img_name": "arenas/" + iid, "version": "0.0.0.1", "data1": "0", "data2": "0",
                       "data3": "0", "tag": "0"}
    tables["gameitem"] = items
    tables["stone"] = stones
    return packed(tables, "1.0.0.1-arena")


def outputs(root):
    files = {}
    manifest = {"bitmaps": {}}
    for name, (chars, w, h, fill, edge) in SHEETS.items():
        files["res/fight/%s.png" % name] = sheet(chars, w, h, fill, edge)
        manifest["bitmaps"][name] = name + ".png"
    files["res/fight/bomPic.png"] = burst(48)
    manifest["bitmaps"]["bomPic"] = "bomPic.png"
    # The turn strip's frames: the acting unit's brighter, the player's side blue, the enemy's red.
    frames = {"img_herobox1": (90, 170, 255), "img_herobox2": (40, 80, 140),
              "img_monsterbox1": (255, 110, 90), "img_monsterbox2": (140, 50, 40)}
    for name, colour in frames.items():
        files["res/fight/%s.png" % name] = frame(44, colour)
        manifest["bitmaps"]["png.common." + name] = name + ".png"
    # The skill panel's cell frames, the selection mark and the cooldown digits (one clip of ten).
    for name, (rim, glow) in {"img_skill1": ((120, 110, 90), (60, 56, 48)),
                              "img_skill2": ((255, 210, 60), (255, 150, 30))}.items():
        files["res/fight/%s.png" % name] = skill_frame(56, rim, glow)
        manifest["bitmaps"]["png.common." + name] = name + ".png"
    files["res/fight/img_skillSelect.png"] = arrow(24, 14, (255, 220, 60))
    manifest["bitmaps"]["png.common.img_skillSelect"] = "img_skillSelect.png"
    files["res/fight/clip_cdNum.png"] = sheet(DIGITS10, 24, 36, (255, 255, 255), (20, 20, 20))
    manifest["bitmaps"]["png.common.clip_cdNum"] = "clip_cdNum.png"
    files["res/fight/manifest.json"] = (json.dumps(manifest, indent=2, sort_keys=True) + "\n").encode()
    # The pictures are PNG data; the loader decodes by content, the names are the game's.
    for salt, (name, (sky, ground, horizon)) in enumerate(sorted(BACKDROPS.items())):
        files["res/Vessimo/ResRemote/pic/fight/" + name] = backdrop(400, 240, sky, ground, horizon, salt)
    # The skill icons and the skill-name ribbons, by element, and the icon of the sample buff.
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))["result"]
    for sid in sorted({a for row in sample["dragonitems"].values() for a in row["attacks"].split(",") if a},
                      key=int):
        element = sample["skill"].get(sid, {}).get("type", "-")
        files["res/Vessimo/ResRemote/pic/skillicons/s%s.png" % sid] = skill_icon(
            44, int(sid), ELEMENT_COLOURS.get(element, ELEMENT_COLOURS["-"]))
    for element, colour in ELEMENT_COLOURS.items():
        files["res/Vessimo/ResRemote/pic/skillicons/name_%s.png" % (element if element != "-" else "none")] = \
            ribbon(240, 64, colour)
    files["res/Vessimo/ResRemote/pic/buffIcons/b301.png"] = skill_icon(18, 301, (120, 220, 90))
    # The account "battle" of the development server gets the sample with the battle tables; it is
    # checked with the pictures, so a change of the sample asks for it to be written again.
    from controlskins import with_server_params  # noqa: E402
    files["devserver/fixtures/6002@battle.json"] = with_server_params(battle_config(root))
    files["devserver/fixtures/6002@arena.json"] = with_server_params(arena_config(root))
    return files


def missing_skill_pictures(root):
    """The skill icons and name ribbons that a configuration of the development server names and
    no picture answers: the client asks the icon root + the row's name + ".png"."""
    folder = root / "res/Vessimo/ResRemote/pic/skillicons"
    missing = []
    for fixture in sorted((root / "devserver/fixtures").glob("6002*.json")):
        data = json.loads(fixture.read_text(encoding="utf-8"))["result"]["data"]
        tables = json.loads(zlib.decompress(base64.b64decode(data)))
        for row in (tables.get("skillNew") or {}).values():
            if not isinstance(row, dict):
                continue
            for key in ("icon", "skillName"):
                name = row.get(key)
                if name and not (folder / (name + ".png")).exists():
                    missing.append("%s: skill %s %s %s" % (fixture.name, row.get("id"), key, name))
    return missing


def off_centre(chars, w, h):
    """The glyphs whose ink leans to one side of their cell: drawn side by side, a glyph whose ink
    sits more than a sixth of the cell off its middle leaves a gap that reads as a space."""
    out = []
    for ch in chars:
        inside = glyph_mask(ch, w, h)
        cols = [x for x in range(w) if any(inside(x, y) for y in range(h))]
        if cols and abs((cols[0] + cols[-1]) / 2 - (w - 1) / 2) > w / 6:
            out.append(ch)
    return out


def main(argv):
    """fightgen.py [--check ROOT | [--out DIR] [ROOT]]: --out writes into DIR, in the checkout's
    layout, instead of the checkout ROOT."""
    out = None
    if "--out" in argv[1:-1]:
        i = argv.index("--out")
        out, argv = Path(argv[i + 1]), argv[:i] + argv[i + 2:]
    check = len(argv) > 1 and argv[1] == "--check"
    root = Path(argv[2] if check else (argv[1] if len(argv) > 1 else Path(__file__).resolve().parents[2]))
    bad = 0
    if check:
        for line in missing_skill_pictures(root):
            print("no picture:", line)
            bad += 1
        for name, (chars, w, h, _, _) in sorted(SHEETS.items()):
            for ch in off_centre(chars, w, h):
                print("%s: \"%s\" off the middle of its cell" % (name, ch))
                bad += 1
    for rel, data in outputs(root).items():
        path = root / rel
        if check:
            if not path.exists() or path.read_bytes() != data:
                print("differs:", rel)
                bad += 1
        else:
            path = out / rel if out else path
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
