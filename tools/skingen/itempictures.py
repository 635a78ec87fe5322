"""Writes the item pictures of the warehouse: one egg per pet of the sample and of the development
accounts' configurations (res/items/pet/
"<img_name>_0.png": a shell of its body plan's shape in its first element's colour, marks of its
second, the shadow of the grown creature in a window, a dot per category step) and one picture per item of the sample's "stone" table and the herb-garden crops
(res/items/stone/"<name>.png": a cut gem in its letter's colour for rune stones, with more sides
and a bigger size for each grade, a flask that grows with its grade for elixirs, a clover, an hourglass, a feather, a herb, a blood drop; any other item a tablet of its own hue), and the
resource pictures of the items-obtained popup (res/items/gameitem/: gold coin, food apple, diamond,
yuanbao ingot, experience star) and the breeder's grade medals (res/items/peiyuicon/). Pure drawing, no randomness; with --check it exits 1 when a committed picture differs or
when two pictures are too alike (distinct.py: the eggs drawn without colour, the items by series)."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import unpacked_tables  # noqa: E402
from bodyplans import darker, draw_egg, looks  # noqa: E402
from canvas import Canvas  # noqa: E402
from controlskins import png, star, write_files  # noqa: E402
from distinct import report, series_alike  # noqa: E402

SIZE = 64
GEMS = {"g": (60, 190, 90), "r": (220, 60, 60), "b": (60, 110, 230), "y": (235, 200, 50),
        "p": (170, 80, 200), "w": (235, 235, 235)}
# The herb garden's crops of the development accounts.
EXTRA_STONES = {"stone/51001": "herb_flower", "stone/51002": "herb_root"}


def gem(colour, level):
    """A cut gem; each grade its own cut and size: a grade-n stone has n + 2 sides, grows with its
    grade and from grade 4 carries a crown of points."""
    c = Canvas(SIZE, SIZE)
    sides = level + 2
    r = 13 + 2.5 * level
    pts = [(32 + r * math.cos(-math.pi / 2 + i * 2 * math.pi / sides),
            33 + r * math.sin(-math.pi / 2 + i * 2 * math.pi / sides)) for i in range(sides)]
    if level >= 4:
        for i in range(level - 2):
            x = 32 + (i - (level - 3) / 2) * 7
            c.polygon([(x - 3.5, 33 - r * 0.7), (x + 3.5, 33 - r * 0.7), (x, 33 - r - 7)], darker(colour, 0.7) + (255,))
    c.polygon(pts, darker(colour, 0.55) + (255,))
    inner = [(32 + (x - 32) * 0.82, 33 + (y - 33) * 0.82) for x, y in pts]
    c.polygon(inner, colour + (255,))
    for i in range(0, sides, 2):
        x1, y1 = inner[i]
        x2, y2 = inner[(i + 1) % sides]
        c.polygon([(32, 33), (x1, y1), (x2, y2)], tuple(min(255, int(v * 1.25)) for v in colour) + (255,))
    c.ellipse(27, 26, 2.5, 2.5, (255, 255, 255, 220))
    return c


def bottle(colour, level):
    """An elixir: its flask grows with its grade, one star on it per grade."""
    c = Canvas(SIZE, SIZE)
    r = 9 + 2.2 * level
    cy = 62 - r - 2
    c.rect(26, cy - r - 10, 12, 6, (150, 100, 60, 255))
    c.rect(27, cy - r - 4, 10, 6, (210, 230, 240, 220))
    if level % 2:
        c.ellipse(32, cy, r + 1.5, r + 1.5, darker(colour, 0.6) + (255,))
        c.ellipse(32, cy, r, r, colour + (255,))
    else:
        c.polygon([(32 - 5, cy - r - 1), (32 + 5, cy - r - 1), (32 + r + 1, cy + r + 1), (32 - r - 1, cy + r + 1)],
                  darker(colour, 0.6) + (255,))
        c.polygon([(32 - 4, cy - r), (32 + 4, cy - r), (32 + r, cy + r), (32 - r, cy + r)], colour + (255,))
    for i in range(level):
        x = 32 + (i - (level - 1) / 2) * min(5.0, 2 * r / max(1, level))
        c.ellipse(x, cy + r * 0.3, 1.6, 1.6, (255, 255, 255, 255))
    return c


def clover():
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        for cx, cy in ((32, 20), (20, 32), (44, 32), (32, 44)):
            if math.hypot(px - cx, py - cy) < 10:
                return (60, 170, 60, 255)
        if abs(px - 32 - (py - 40) * 0.3) < 2 and 40 < py < 60:
            return (40, 120, 40, 255)
        return (0, 0, 0, 0)
    return pixel


def hourglass():
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if (6 < py < 11 or 53 < py < 58) and abs(px - 32) < 18:
            return (140, 90, 50, 255)
        if 11 <= py <= 53 and abs(px - 32) < 2 + abs(py - 32) * 0.7:
            sand = (py > 40 and abs(px - 32) < abs(py - 32) * 0.7) or (py < 28 and py > 18)
            return (230, 190, 90, 255) if sand else (200, 230, 245, 220)
        return (0, 0, 0, 0)
    return pixel


def feather():
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        u, v = (px - 32) * 0.7 + (py - 32) * 0.7, -(px - 32) * 0.7 + (py - 32) * 0.7
        if abs(v) < 1.5 and abs(u) < 26:
            return (120, 90, 60, 255)
        if abs(u) < 22 and abs(v) < 9 * (1 - abs(u) / 24):
            return (200, 160, 90, 255) if int(u) % 6 else (160, 120, 70, 255)
        return (0, 0, 0, 0)
    return pixel


def herb(flower):
    petal = (240, 120, 170) if flower else (160, 110, 60)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if abs(px - 32) < 2 and 26 < py < 58:
            return (60, 140, 50, 255)
        if ((px - 22) / 9) ** 2 + ((py - 44) / 4) ** 2 < 1 or ((px - 42) / 9) ** 2 + ((py - 40) / 4) ** 2 < 1:
            return (80, 170, 60, 255)
        if flower:
            for a in range(5):
                cx = 32 + 9 * math.cos(a * 2 * math.pi / 5)
                cy = 18 + 9 * math.sin(a * 2 * math.pi / 5)
                if math.hypot(px - cx, py - cy) < 6:
                    return petal + (255,)
            if math.hypot(px - 32, py - 18) < 4:
                return (250, 220, 80, 255)
        elif ((px - 32) / 11) ** 2 + ((py - 20) / 8) ** 2 < 1:
            return petal + (255,)
        return (0, 0, 0, 0)
    return pixel


def tablet(name):
    hue = sum(name.encode()) % 360
    h = hue / 60
    c = [0, 0, 0]
    i, f = int(h) % 6, h - int(h)
    table = [(1, f, 0), (1 - f, 1, 0), (0, 1, f), (0, 1 - f, 1), (f, 0, 1), (1, 0, 1 - f)][i]
    colour = tuple(int(70 + 150 * t) for t in table)
    del c

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if abs(px - 32) < 22 and abs(py - 32) < 24:
            edge = abs(px - 32) > 19 or abs(py - 32) > 21
            if not edge and abs(px - 32) < 8 and abs(py - 32) < 8 and (abs(px - 32) < 2 or abs(py - 32) < 2):
                return (255, 255, 255, 255)
            return darker(colour) + (255,) if edge else colour + (255,)
        return (0, 0, 0, 0)
    return pixel


BLOOD_TINTS = ((200, 60, 50), (60, 170, 80), (60, 120, 220), (220, 170, 40), (150, 80, 210), (40, 190, 200),
               (230, 110, 30), (230, 70, 150))


def blood(level):
    """A pet's blood: a drop in its category's colour, bigger for each category."""
    colour = BLOOD_TINTS[(level - 1) % len(BLOOD_TINTS)]
    r = 11 + 1.5 * level
    cy = 60 - r

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        dy = py - cy
        inside = math.hypot(px - 32, dy) < r or (dy < 0 and abs(px - 32) < r * (1 + dy / (2.2 * r)))
        if not inside or py < cy - 2.2 * r:
            return (0, 0, 0, 0)
        if math.hypot(px - 32 + r * 0.35, dy + r * 0.3) < r * 0.22:
            return (255, 255, 255, 230)
        edge = math.hypot(px - 32, dy) > r - 2.5 and dy >= 0
        return darker(colour, 0.6) + (255,) if edge else colour + (255,)
    return pixel


def coin():
    def pixel(x, y):
        d = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
        if d > 26:
            return (0, 0, 0, 0)
        if abs(x + 0.5 - 32) < 6 and abs(y + 0.5 - 32) < 6:
            return (150, 100, 20, 255)
        return (200, 140, 30, 255) if d > 21 else (250, 205, 60, 255)
    return pixel


def apple():
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if 30 <= px <= 34 and 8 <= py <= 18:
            return (110, 70, 30, 255)
        if math.hypot((px - 42) / 10, (py - 12) / 5) <= 1:
            return (70, 170, 60, 255)
        if math.hypot((px - 24) / 14, (py - 36) / 20) <= 1 or math.hypot((px - 40) / 14, (py - 36) / 20) <= 1:
            shine = math.hypot(px - 22, py - 30) < 5
            return (255, 200, 200, 255) if shine else (215, 45, 40, 255)
        return (0, 0, 0, 0)
    return pixel


def ingot():
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if math.hypot((px - 32) / 12, (py - 28) / 10) <= 1:
            return (250, 215, 80, 255)
        if 32 <= py <= 50 and abs(px - 32) < 28 - (py - 32) * 0.6:
            return (225, 170, 40, 255) if py > 38 else (245, 195, 60, 255)
        return (0, 0, 0, 0)
    return pixel


def diamond():
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        dx, dy = abs(px - 32), py - 32
        inside = (dy < 0 and dx < 14 + (dy + 14) * 0.9 and dy > -14) or (dy >= 0 and dx < 26 - dy * 0.95)
        if not inside:
            return (0, 0, 0, 0)
        facet = 1.25 if (px < 32) == (dy < 0) else 0.8
        return tuple(min(255, int(c * facet)) for c in (90, 180, 245)) + (255,)
    return pixel


def badge():
    """Experience: a gold star on a blue disc."""
    gold = (255, 215, 70, 255)
    in_star = star(46, gold, gold)

    def pixel(x, y):
        d = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
        if d > 29:
            return (0, 0, 0, 0)
        if 9 <= x < 55 and 10 <= y < 56 and in_star(x - 9, y - 10)[3]:
            return gold
        return (40, 80, 160, 255) if d > 26 else (70, 130, 220, 255)
    return pixel


# The popup's resource pictures by the file names it asks for; "80034_bag_4" is the experience of
# the breeder and the planter.
RESOURCES = {"80031_bag_1": coin, "80032_bag_2": apple, "80033_bag_3": lambda: diamond(),
             "80034_bag_4": badge, "yuanbao1": ingot}


def medal(level):
    """The breeder's grade (res/items/peiyuicon/"peiyu<level>.png"): a ribboned medal that turns
    from bronze to gold, one star a grade on its face."""
    face = [(190, 120, 70), (200, 140, 90), (190, 190, 200), (210, 210, 225), (235, 195, 70),
            (245, 210, 80), (120, 200, 230), (230, 120, 200)][(level - 1) % 8]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if py < 26 and (abs(px - 24 - (py - 4) * 0.2) < 6 or abs(px - 40 + (py - 4) * 0.2) < 6):
            return (200, 60, 60, 255) if px < 32 else (60, 90, 200, 255)
        d = math.hypot(px - 32, py - 40)
        if d > 20:
            return (0, 0, 0, 0)
        for i in range(level):
            a = -math.pi / 2 + 2 * math.pi * i / level
            if level == 1:
                sx, sy = 32, 40
            else:
                sx, sy = 32 + 11 * math.cos(a), 40 + 11 * math.sin(a)
            if math.hypot(px - sx, py - sy) < 3:
                return (255, 255, 255, 255)
        return darker(face, 0.65) + (255,) if d > 17 else face + (255,)
    return pixel


def stone_picture(img_name):
    base = img_name.split("/")[-1]
    parts = base.split("_")
    if parts[-2:] == ["stone", "star"]:
        # A restore stone: a violet gem, more facets for a higher star count (its id's last digit).
        return gem((150, 80, 210), max(1, min(7, int(parts[0][-1]) if parts[0][-1:].isdigit() else 1)))
    if "stone" in parts and len(parts) >= 4:
        return gem(GEMS.get(parts[2], (150, 150, 150)), max(1, min(7, int(parts[3]) if parts[3].isdigit() else 1)))
    if "medicine" in parts:
        n = max(1, min(7, int(parts[-1]) if parts[-1].isdigit() else 1))
        return bottle([(220, 60, 60), (60, 120, 230), (70, 180, 80), (230, 190, 50), (170, 80, 200)][(n - 1) % 5], n)
    if "Lucky" in parts:
        return clover()
    if "speedup" in parts:
        return hourglass()
    if "Eagle" in parts:
        return feather()
    if parts[-1] == "blood" and parts[0][-1:].isdigit():
        return blood(int(parts[0][-1]))
    kind = EXTRA_STONES.get(img_name)
    if kind:
        return herb(kind == "herb_flower")
    return tablet(base)


def species(root):
    """The species of the sample and those the development accounts' configurations add, by
    picture name."""
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))["result"]
    rows = {row["img_name"]: row for row in sample["dragonitems"].values()}
    for fixture in sorted((root / "devserver/fixtures").glob("6002@*.json")):
        tables = unpacked_tables(fixture.read_bytes())
        for row in (tables.get("dragonitems") or {}).values():
            rows.setdefault(row["img_name"], row)
    return [rows[name] for name in sorted(rows)]


def files(root):
    root = Path(root)
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))["result"]
    out = {}
    folder = root / "res" / "items"
    for name, look in looks(species(root)).items():
        out[folder / "pet" / (name + "_0.png")] = egg_png(look)
    names = {row["img_name"] for row in sample["stone"].values() if row.get("img_name")} | set(EXTRA_STONES)
    # The restore stones and blood items the development server's configurations add (other added
    # stones have pictures of their own generators).
    for fixture in sorted((root / "devserver/fixtures").glob("6002*.json")):
        tables = unpacked_tables(fixture.read_bytes())
        names |= {row["img_name"] for row in (tables.get("stone") or {}).values()
                  if row.get("img_name", "").endswith(("_stone_star", "_blood"))}
    for name in sorted(names):
        picture = stone_picture(name)
        out[folder / (name + ".png")] = picture.png() if isinstance(picture, Canvas) else png(SIZE, SIZE, picture)
    for name, draw in RESOURCES.items():
        out[folder / "gameitem" / (name + ".png")] = png(SIZE, SIZE, draw())
    for level in range(1, 9):
        out[folder / "peiyuicon" / ("peiyu%d.png" % level)] = png(SIZE, SIZE, medal(level))
    return out


def egg_png(look, mono=False):
    c = Canvas(SIZE, SIZE)
    draw_egg(c, look, SIZE, mono)
    return c.png()


def check_apart(root):
    """The number of pictures too alike: the species' eggs drawn without colours, and the catalog's
    item pictures (the stones, the elixirs of both kinds, the resource cards): no two the same, and
    the grades of one series of a different shape or size."""
    eggs = {(name, None): egg_png(look, mono=True) for name, look in looks(species(root)).items()}
    alike = report("eggs", eggs)
    import cultivateskins  # noqa: E402
    from mallskins import CARDS, card_name, item_pictures  # noqa: E402
    drawn = list(files(root).items()) + list(item_pictures(root).items()) + list(cultivateskins.files(root).items())
    items = {p.stem: data for p, data in drawn if p.parent.name in ("stone", "gameitem")}
    series = {}
    for name in items:
        parts = name.split("_")
        if len(parts) >= 3 and parts[-1].isdigit() and parts[1] in ("stone", "medicine", "dan"):
            series.setdefault("_".join(parts[1:-1]), []).append(name)
        elif name.endswith("_stone_star"):
            series.setdefault("stone_star", []).append(name)
    for kind, grades in CARDS.items():
        series[kind] = [card_name(row, n) for row, n in grades]
    alike += series_alike("items", items, sorted(series.values()))
    return alike


def main(args):
    """itempictures.py [--check] [ROOT]"""
    stale = write_files(files, args)
    if "--check" not in args:
        return stale
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    return 1 if stale or check_apart(root) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
