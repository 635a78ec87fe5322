"""The pets' bodies: every species is drawn from one of eight body plans (a four-legged beast, a
bird, a serpent or dragon, a turtle, a fish, an insect, an upright biped, a floating spirit), chosen
by what its name says it is and else by its first element, with its own features on top (ears,
horns, antlers, a mane, wings, tails, crests, pincers, patterns). The four figures are one creature
growing: the first a round-headed young of the plan, the second grown and patterned, the third
with its horns or crest, the fourth the biggest, with its wings or finest feature. Facing left,
standing on a row of pips that counts its category. Shapes are filled by scanline on a canvas,
with a dark outline; pure arithmetic, no randomness."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "buildgen"))
from canvas import Canvas  # noqa: E402

PLANS = ("beast", "bird", "serpent", "turtle", "fish", "insect", "biped", "spirit")

# What a species' name says about its body, first match wins ("龙马" is a horse, not a dragon).
NAME_PLANS = (
    ("龙马", "beast"), ("天马", "beast"), ("麒麟", "beast"),
    ("龟", "turtle"), ("玄武", "turtle"),
    ("鹰", "bird"), ("雀", "bird"), ("凤", "bird"),
    ("龙", "serpent"), ("蛟", "serpent"),
    ("鱼", "fish"), ("海", "fish"),
    ("蝎", "insect"), ("蝶", "insect"),
    ("仙", "biped"), ("妖", "biped"), ("熊", "biped"), ("南瓜", "biped"),
    ("幽灵", "spirit"), ("影", "spirit"), ("光明", "spirit"), ("炎灵", "spirit"),
    ("狼", "beast"), ("犬", "beast"), ("狐", "beast"), ("狮", "beast"), ("虎", "beast"), ("鹿", "beast"),
    ("牛", "beast"), ("羊", "beast"), ("猪", "beast"),
)
# The plan of a species whose name says nothing, by its first element.
ELEMENT_PLANS = {"e": "turtle", "f": "beast", "w": "fish", "p": "biped", "m": "insect", "d": "spirit",
                 "l": "spirit", "le": "spirit", "q": "bird", "i": "fish", "r": "serpent", "h": "biped"}

# Element colours (the egg palette's, with the codes of more than one letter).
ELEMENTS = {
    "e": (170, 120, 60), "f": (230, 80, 40), "w": (60, 130, 230), "p": (80, 180, 70),
    "m": (230, 190, 60), "d": (110, 70, 160), "l": (250, 230, 140), "i": (150, 220, 240),
    "r": (200, 60, 110), "h": (240, 150, 200), "c": (140, 140, 150), "le": (120, 230, 200),
    "q": (250, 140, 60),
}
PIPS = [(150, 150, 150), (90, 170, 90), (70, 130, 210), (160, 90, 200), (230, 150, 40), (220, 70, 60),
        (60, 190, 190), (240, 210, 60)]
GROW = {1: 0.6, 2: 0.74, 3: 0.88, 4: 1.0}


def element_codes(attributes):
    """The element codes of an "attributes" field: "e,f" is earth and fire, "le" one code."""
    return [c.strip() for c in (attributes or "c").split(",") if c.strip()] or ["c"]


def element_colour(code):
    return ELEMENTS.get(code, ELEMENTS["c"])


def darker(c, k=0.6):
    return tuple(int(v * k) for v in c[:3])


def lighter(c, k=0.45):
    return tuple(int(v + (255 - v) * k) for v in c[:3])


def plan_of(row):
    name = row.get("name") or ""
    for word, plan in NAME_PLANS:
        if word in name:
            return plan
    return ELEMENT_PLANS.get(element_codes(row.get("attributes"))[0], "beast")


class Look:
    """What tells one species from another: its plan, colours and features."""

    def __init__(self, row, plan=None, rank=None):
        codes = element_codes(row.get("attributes"))
        self.name = row.get("name") or ""
        self.plan = plan or plan_of(row)
        self.body = element_colour(codes[0])
        self.mark = element_colour(codes[1]) if len(codes) > 1 else darker(self.body, 0.62)
        n = int(row["id"]) if str(row.get("id", "")).isdigit() else sum(row.get("img_name", "").encode())
        self.n = n
        # The species' place among those of its plan picks its own mix of ears, tail and marks, so
        # that no two of one plan share all three.
        i = n if rank is None else rank
        self.rank = i
        self.ears = i % 3            # pointed, round, long
        self.tail = (i // 3) % 3     # brush, curl, plume
        self.pattern = (i // 9) % 3  # spots, stripes, a blaze
        cat = str(row.get("category") or "1")
        self.category = max(1, min(8, int(cat))) if cat.isdigit() else 1
        has = self.name.__contains__
        self.horns = has("牛") or has("羊") or has("麒麟") or has("犀") or (self.plan == "beast" and n % 4 == 1)
        self.antlers = has("鹿")
        self.mane = has("狮") or has("马")
        self.tails = 5 if has("九尾") else 1
        self.wings = has("天马") or self.plan in ("bird", "insect") or has("仙")
        self.tusks = has("猪")
        self.pincers = has("蝎")
        self.petals = has("花")
        self.panda = has("熊猫")
        self.pumpkin = has("南瓜")
        self.awakened = has("觉醒")
        if has("虎"):
            self.pattern = 1


def looks(rows):
    """{img_name: Look} of the species, each ranked among those of its plan by id."""
    ranks, out = {}, {}
    for row in sorted(rows, key=lambda r: (int(r["id"]) if str(r.get("id", "")).isdigit() else 0, r["img_name"])):
        plan = plan_of(row)
        out[row["img_name"]] = Look(row, plan, ranks.get(plan, 0))
        ranks[plan] = ranks.get(plan, 0) + 1
    return out


class Shapes:
    """Shapes in a 64-unit box, drawn outlined onto a canvas."""

    def __init__(self):
        self.items = []

    def ellipse(self, cx, cy, rx, ry, col, outline=True):
        self.items.append(("e", (cx, cy, rx, ry), col, outline))

    def poly(self, pts, col, outline=True):
        self.items.append(("p", pts, col, outline))

    def line(self, x1, y1, x2, y2, w, col, outline=True):
        self.items.append(("l", (x1, y1, x2, y2, w), col, outline))

    def draw(self, canvas, ox, oy, k, edge, mono=False):
        def place(x, y):
            return ox + x * k, oy + y * k

        o = max(1.0, 1.2 * k)
        for pass_ in (0, 1):
            for kind, geo, col, outline in self.items:
                if pass_ == 0 and not outline:
                    continue
                grow = o if pass_ == 0 else 0
                colour = edge if pass_ == 0 else col
                if mono:
                    # The drawing without its colours: black lines, white shapes, grey marks.
                    colour = (0, 0, 0) if pass_ == 0 else (255, 255, 255) if outline else (170, 170, 170)
                if kind == "e":
                    cx, cy, rx, ry = geo
                    x, y = place(cx, cy)
                    canvas.ellipse(x, y, rx * k + grow, ry * k + grow, colour)
                elif kind == "l":
                    x1, y1, x2, y2, w = geo
                    a, b = place(x1, y1)
                    c, d = place(x2, y2)
                    canvas.line(a, b, c, d, w * k + 2 * grow, colour)
                    if pass_ == 0:
                        canvas.ellipse(a, b, w * k / 2 + grow, w * k / 2 + grow, colour)
                        canvas.ellipse(c, d, w * k / 2 + grow, w * k / 2 + grow, colour)
                else:
                    pts = [place(x, y) for x, y in geo]
                    if grow:
                        mx = sum(p[0] for p in pts) / len(pts)
                        my = sum(p[1] for p in pts) / len(pts)
                        out = []
                        for x, y in pts:
                            d = math.hypot(x - mx, y - my) or 1
                            out.append((x + (x - mx) / d * grow, y + (y - my) / d * grow))
                        pts = out
                    canvas.polygon(pts, colour)


def _eye(s, x, y, r):
    s.ellipse(x, y, r, r * 1.1, (255, 255, 255), outline=False)
    s.ellipse(x - r * 0.25, y + r * 0.1, r * 0.6, r * 0.7, (25, 25, 30), outline=False)
    s.ellipse(x - r * 0.45, y - r * 0.25, r * 0.22, r * 0.22, (255, 255, 255), outline=False)


def _pattern(s, look, cx, cy, rx, ry, figure):
    """The species' marks on a body ellipse, more of them as it grows."""
    if figure < 2:
        return
    m = look.mark
    if look.pattern == 0:
        spots = ((-0.3, -0.4), (0.35, -0.3), (0.1, 0.1), (-0.45, 0.15), (0.55, 0.2))[:2 + figure]
        for dx, dy in spots:
            s.ellipse(cx + dx * rx, cy + dy * ry, rx * 0.16, ry * 0.2, m, outline=False)
    elif look.pattern == 1:
        for i in range(1 + figure):
            x = cx - rx * 0.5 + i * rx * 1.0 / figure
            s.poly([(x - 1.2, cy - ry * 0.92), (x + 1.2, cy - ry * 0.92), (x + 0.4, cy), (x - 0.4, cy)], m,
                   outline=False)
    else:
        s.ellipse(cx + rx * 0.1, cy - ry * 0.45, rx * 0.55, ry * 0.3, m, outline=False)


def _ears(s, look, hx, hy, hr):
    for side in (0.45, -0.2):
        ex = hx + side * hr
        if look.panda:
            s.ellipse(ex, hy - hr * 0.85, hr * 0.38, hr * 0.38, (40, 40, 45))
        elif look.ears == 0:
            s.poly([(ex - hr * 0.32, hy - hr * 0.6), (ex + hr * 0.32, hy - hr * 0.6), (ex + hr * 0.05, hy - hr * 1.55)],
                   look.mark)
        elif look.ears == 1:
            s.ellipse(ex, hy - hr * 0.85, hr * 0.34, hr * 0.34, look.mark)
        else:
            s.ellipse(ex + hr * 0.25, hy - hr * 1.15, hr * 0.22, hr * 0.7, look.mark)


def _horns(s, look, hx, hy, hr, figure):
    if figure < 3:
        return
    tip = 1.0 if figure == 3 else 1.5
    pale = lighter(look.mark, 0.55)
    if look.antlers:
        for side in (-0.1, 0.5):
            bx = hx + side * hr
            s.line(bx, hy - hr * 0.7, bx + hr * 0.2, hy - hr * (1.5 + tip * 0.5), 1.6, pale)
            s.line(bx + hr * 0.12, hy - hr * 1.3, bx - hr * 0.5, hy - hr * 1.8, 1.3, pale)
            s.line(bx + hr * 0.15, hy - hr * 1.55, bx + hr * 0.75, hy - hr * 2.0, 1.3, pale)
    elif look.horns:
        for side in (-0.05, 0.5):
            bx = hx + side * hr
            s.poly([(bx - hr * 0.18, hy - hr * 0.75), (bx + hr * 0.18, hy - hr * 0.75),
                    (bx - hr * 0.35, hy - hr * (1.1 + tip * 0.6))], pale)


def _tail(s, look, x, y, k, figure):
    long_ = 0.6 + 0.15 * figure
    for t in range(look.tails if figure >= 3 else 1):
        a = -0.9 + t * 0.35 - (look.tails - 1) * 0.12
        ex, ey = x + math.cos(a) * 14 * long_ * k, y + math.sin(a) * 14 * long_ * k
        if look.tail == 0:
            s.line(x, y, ex, ey, 3 * k, look.mark)
            s.ellipse(ex, ey, 3.2 * k, 3.2 * k, look.mark)
        elif look.tail == 1:
            s.line(x, y, ex, ey, 2.6 * k, look.mark)
            s.ellipse(ex + 2 * k, ey + 2 * k, 3.5 * k, 3.5 * k, look.mark)
            s.ellipse(ex + 2 * k, ey + 2 * k, 1.6 * k, 1.6 * k, look.body, outline=False)
        else:
            s.poly([(x, y - 2 * k), (ex + 5 * k, ey - 4 * k), (ex + 2 * k, ey + 5 * k), (x, y + 2 * k)], look.mark)


def _wings(s, look, x, y, size, upright=False):
    w = lighter(look.mark, 0.35)
    if upright:
        s.poly([(x, y), (x + size * 0.4, y - size * 1.2), (x + size * 1.1, y - size * 0.9), (x + size * 0.5, y)], w)
    else:
        s.poly([(x - size * 0.3, y), (x + size * 0.5, y - size * 0.9), (x + size * 1.2, y - size * 1.0),
                (x + size * 0.8, y - size * 0.3), (x + size * 0.6, y + size * 0.2)], w)


def beast(look, f):
    s = Shapes()
    young = f == 1
    b = look.body
    hr = 9.5 if young else 8.5
    bx, by, brx, bry = 36, 38, 15, 10
    if f >= 3 and look.wings:
        _wings(s, look, 34, 30, 10 + 2 * f)
    _tail(s, look, bx + brx - 2, by - 3, 1.0, f)
    for lx in (bx + 9, bx - 7):
        s.line(lx + 2, by + 4, lx + 2, 54, 4, darker(b, 0.8))
    s.ellipse(bx, by, brx, bry, b)
    _pattern(s, look, bx, by, brx, bry, f)
    s.ellipse(bx - 2, by + 4, 9, 4.5, lighter(b), outline=False)
    for lx in (bx + 8, bx - 9):
        s.line(lx, by + 5, lx, 55, 4.4, b)
    hx, hy = bx - 15, by - 11
    if look.mane and f >= 3:
        s.ellipse(hx + 1, hy, hr * 1.55, hr * 1.5, look.mark)
    _ears(s, look, hx, hy, hr)
    _horns(s, look, hx, hy, hr, f)
    s.ellipse(hx, hy, hr, hr * 0.92, b)
    s.ellipse(hx - hr * 0.7, hy + hr * 0.35, hr * 0.5, hr * 0.38, lighter(b, 0.3))
    if look.tusks and f >= 2:
        s.poly([(hx - hr * 0.8, hy + hr * 0.5), (hx - hr * 0.55, hy + hr * 0.5), (hx - hr * 1.0, hy - hr * 0.1)],
               (250, 245, 230))
    _eye(s, hx - hr * 0.3, hy - hr * 0.15, 2.2 if young else 1.9)
    return s


def bird(look, f):
    s = Shapes()
    b = look.body
    cx, cy = 34, 38
    # The tail feathers fan out behind; more of them as it grows.
    if look.tail == 1:
        # Long streamers.
        for i in range(min(3, f)):
            s.line(cx + 6, cy + 4, cx + 20 + i * 3, cy + 14 + i * 4, 1.8, look.mark)
            s.ellipse(cx + 20 + i * 3, cy + 14 + i * 4, 2.5, 2.5, look.mark)
    else:
        for i in range(1 + f):
            a = -0.2 + i * (0.32 if look.tail == 0 else 0.18)
            s.poly([(cx + 6, cy + 2), (cx + 6 + 16 * math.cos(a), cy + 2 - 10 + 16 * math.sin(a) * 0.6),
                    (cx + 6 + 18 * math.cos(a + 0.15), cy - 3 + 18 * math.sin(a + 0.15) * 0.6)], look.mark)
    for lx in (cx - 3, cx + 3):
        s.line(lx, cy + 10, lx - 1, 55, 1.6, (220, 160, 50))
        s.line(lx - 1, 55, lx - 4, 55.5, 1.4, (220, 160, 50))
    s.ellipse(cx, cy, 11, 13, b)
    s.ellipse(cx - 3, cy + 4, 6, 7, lighter(b), outline=False)
    _pattern(s, look, cx - 3, cy + 4, 6, 7, f)
    # The wing: folded while young, raised and long when grown.
    if f >= 4:
        s.poly([(cx + 2, cy - 4), (cx + 10, cy - 26), (cx + 24, cy - 24), (cx + 14, cy - 10), (cx + 8, cy + 6)],
               lighter(look.mark, 0.2))
    else:
        s.ellipse(cx + 3, cy + 1, 7 + f, 8, darker(b, 0.85))
    hx, hy, hr = cx - 6, cy - 15, 8 if f == 1 else 7
    if f >= 2 and look.ears == 0:
        for i in range(3):
            s.poly([(hx + 1 + i * 2, hy - hr * 0.7), (hx + 3 + i * 2, hy - hr * 0.7),
                    (hx + 4 + i * 3, hy - hr - 6 - i * 1.5)], look.mark)
    elif f >= 2 and look.ears == 1:
        s.ellipse(hx + 3, hy - hr - 2, 4, 5, look.mark)
    elif f >= 2:
        s.line(hx + 2, hy - hr + 1, hx + 14, hy - hr - 6, 1.6, look.mark)
        s.ellipse(hx + 14, hy - hr - 6, 2.4, 2.4, look.mark)
    s.ellipse(hx, hy, hr, hr, b)
    s.poly([(hx - hr + 1, hy - 2), (hx - hr - 7, hy + 1), (hx - hr + 1, hy + 3)], (240, 180, 50))
    _eye(s, hx - 2, hy - 1.5, 2.0)
    return s


def serpent(look, f):
    s = Shapes()
    b = look.body
    n = 7 + f * 2
    pts = []
    for i in range(n):
        t = i / (n - 1)
        x = 14 + t * 46
        # Each species coils its own way.
        y = 46 - (4 + 2 * look.ears) * math.sin(t * math.pi * (1.6 + 0.5 * look.tail)) + t * 4
        r = 7.5 - t * 5.5
        pts.append((x, y, r))
    if f >= 2:
        # A dragon's small legs under the coils.
        for i in (2, n // 2 + 1):
            x, y, r = pts[i]
            s.line(x, y, x - 1, y + r + 4, 2.6, darker(b, 0.8))
    for i in range(n - 1, -1, -1):
        x, y, r = pts[i]
        if f >= 3 and i % 2 == 0 and i > 0:
            if look.pattern == 0:
                s.poly([(x - r * 0.5, y - r * 0.7), (x + r * 0.5, y - r * 0.7), (x + 0.5, y - r - 3 - f * 0.5)],
                       look.mark)
            elif look.pattern == 1:
                s.ellipse(x, y - r - 1, r * 0.5, 2.5, look.mark)
        if i == n - 1 and f >= 2:
            if look.tail == 0:
                s.poly([(x, y), (x + 6, y - 6), (x + 8, y + 2)], look.mark)
            elif look.tail == 1:
                s.ellipse(x + 4, y - 2, 4, 3, look.mark)
            else:
                s.poly([(x, y), (x + 9, y - 9), (x + 4, y - 1), (x + 9, y + 6)], look.mark)
        s.ellipse(x, y, r + 1, r, b)
        if i % 2 and f >= 2:
            s.ellipse(x, y + r * 0.45, r * 0.6, r * 0.35, lighter(b), outline=False)
    hx, hy = 12, 34
    s.line(pts[0][0], pts[0][1], hx + 2, hy + 3, 9, b)
    if f >= 3 and look.ears != 1:
        for side in (2, 6):
            s.poly([(hx + side - 1, hy - 5), (hx + side + 1, hy - 5), (hx + side + 5, hy - 14 - f)],
                   lighter(look.mark, 0.55))
        if look.ears == 2:
            s.ellipse(hx + 8, hy - 2, 4, 7, look.mark)
    elif f >= 3:
        s.poly([(hx + 2, hy - 4), (hx + 10, hy - 9 - f), (hx + 8, hy + 1)], look.mark)
    s.ellipse(hx, hy, 8.5, 6.5, b)
    s.ellipse(hx - 6, hy + 2, 5, 3.5, lighter(b, 0.25))
    if f >= 4:
        s.line(hx - 9, hy + 3, hx - 16, hy + 9, 1.2, look.mark, outline=False)
        s.line(hx - 8, hy + 4, hx - 12, hy + 12, 1.2, look.mark, outline=False)
    _eye(s, hx - 2, hy - 2, 2.0)
    return s


def turtle(look, f):
    s = Shapes()
    b = look.body
    shell = look.mark if look.mark != darker(b, 0.62) else darker(b, 0.75)
    cx, cy = 36, 44
    for lx in (cx - 11, cx + 11):
        s.ellipse(lx, 52, 4.5, 4, lighter(b, 0.15))
    if look.tail == 0:
        s.poly([(cx + 15, 47), (cx + 22, 50), (cx + 15, 51)], lighter(b, 0.15))
    elif look.tail == 1:
        s.line(cx + 14, 49, cx + 26, 45, 2.4, lighter(b, 0.15))
    else:
        s.line(cx + 14, 49, cx + 22, 49, 2.4, lighter(b, 0.15))
        s.ellipse(cx + 24, 49, 3.5, 3.5, look.mark)
    hx, hy = cx - 21, cy - 4
    s.line(cx - 12, cy + 2, hx + 2, hy + 2, 6, lighter(b, 0.15))
    if f >= 2 and look.ears == 1:
        s.ellipse(hx + 2, hy - 4, 5, 4, look.mark)
    elif f >= 2 and look.ears == 2:
        s.poly([(hx, hy - 4), (hx + 3, hy - 4), (hx - 2, hy - 11 - f)], lighter(look.mark, 0.4))
    s.ellipse(hx, hy, 6.5, 5.5, lighter(b, 0.15))
    _eye(s, hx - 2, hy - 1, 1.8)
    rx, ry = 16 + f - look.tail, 12 + f * 1.5 - 2 * look.tail + 2 * look.ears
    s.poly([(cx - rx, cy + 4)] + [(cx + rx * math.cos(math.pi - a * math.pi / 12), cy + 4 - ry * math.sin(
        math.pi - a * math.pi / 12)) for a in range(1, 12)] + [(cx + rx, cy + 4)], shell)
    # The plates of the shell, ringed by a rim; spikes when grown.
    if look.pattern == 0:
        for i, (dx, dy) in enumerate(((0, -0.55), (-0.5, -0.25), (0.5, -0.25))[:1 + min(2, f)]):
            px, py = cx + dx * rx, cy + 4 + dy * ry * 1.2
            s.poly([(px + 4 * math.cos(a * math.pi / 3), py + 3.4 * math.sin(a * math.pi / 3)) for a in range(6)],
                   lighter(shell, 0.3), outline=False)
    elif look.pattern == 1:
        for i in range(1 + f):
            x = cx - rx * 0.6 + i * rx * 1.2 / f
            s.line(x, cy + 3, x + (x - cx) * 0.3, cy + 4 - ry * 0.8, 1.6, darker(shell, 0.7), outline=False)
    else:
        s.ellipse(cx, cy - ry * 0.3, rx * 0.55, ry * 0.4, lighter(shell, 0.35), outline=False)
    s.line(cx - rx + 1, cy + 4, cx + rx - 1, cy + 4, 3, darker(shell, 0.8), outline=False)
    if f >= 3:
        for a in (0.35, 0.5, 0.65) if f == 3 else (0.25, 0.4, 0.5, 0.6, 0.75):
            x, y = cx + rx * math.cos(math.pi * a), cy + 4 - ry * math.sin(math.pi * a)
            s.poly([(x - 2, y + 1), (x + 2, y + 1), (x, y - 4)], lighter(b, 0.5))
    if f >= 4 and look.mark != darker(b, 0.62):
        s.line(cx + rx - 2, cy - 2, cx + rx + 8, cy - 10, 2.4, look.mark)
    return s


def fish(look, f):
    s = Shapes()
    b = look.body
    cx, cy = 32, 36
    rx, ry = 15, 9 + f
    if look.tail == 0:
        s.poly([(cx + rx - 3, cy), (cx + rx + 12, cy - 8 - f), (cx + rx + 9, cy), (cx + rx + 12, cy + 8 + f)],
               look.mark)
    elif look.tail == 1:
        s.ellipse(cx + rx + 5, cy, 6, 5 + f, look.mark)
    else:
        s.poly([(cx + rx - 3, cy - 2), (cx + rx + 16, cy - 12 - f), (cx + rx + 6, cy), (cx + rx + 16, cy + 12 + f),
                (cx + rx - 3, cy + 2)], look.mark)
    if look.ears == 0:
        s.poly([(cx - 4, cy - ry + 1), (cx + 6, cy - ry - 5 - f * 1.5), (cx + 10, cy - ry + 2)], look.mark)
    elif look.ears == 1:
        for i in range(2 + f):
            x = cx - 6 + i * 4
            s.poly([(x, cy - ry + 1), (x + 3, cy - ry - 4 - f), (x + 4, cy - ry + 1)], look.mark)
    else:
        s.poly([(cx - 8, cy - ry + 1), (cx - 2, cy - ry - 9 - f * 2), (cx + 12, cy - ry + 1)], look.mark)
    s.ellipse(cx, cy, rx, ry, b)
    _pattern(s, look, cx, cy, rx, ry, f)
    s.ellipse(cx - 3, cy + ry * 0.45, rx * 0.6, ry * 0.32, lighter(b), outline=False)
    s.poly([(cx - 2, cy + 2), (cx + 6, cy + 8), (cx + 3, cy + 1)], lighter(look.mark, 0.3))
    if f >= 3:
        s.line(cx - rx + 1, cy - 3, cx - rx - 5, cy - 10 - f, 1.2, look.mark)
        s.ellipse(cx - rx - 5, cy - 10 - f, 2.0, 2.0, (255, 240, 150))
    _eye(s, cx - rx * 0.55, cy - 2, 2.6)
    # Bubbles over a puddle of its water: a fish floats.
    for i, (bx_, by_) in enumerate(((14, 20), (10, 13), (16, 8))[:f]):
        s.ellipse(bx_, by_, 1.6 + i * 0.4, 1.6 + i * 0.4, (210, 235, 250))
    s.ellipse(32, 54, 14, 2.5, (120, 170, 220), outline=False)
    return s


def insect(look, f):
    s = Shapes()
    b = look.body
    if look.pincers:
        # A scorpion: a low body, pincers ahead, a tail curled over its back to a sting.
        for i in range(3):
            x = 28 + i * 6
            s.line(x, 46, x - 4, 54, 1.4, darker(b, 0.7))
            s.line(x + 2, 46, x + 6, 54, 1.4, darker(b, 0.7))
        segs = 2 + f
        for i in range(segs):
            a = math.pi * (0.1 + 0.75 * i / max(1, segs - 1))
            x, y = 40 + 12 * math.cos(a) * -1 + 12, 40 - 14 * math.sin(a)
            s.ellipse(x, y, 3.4, 3.4, b)
        s.poly([(22 + 12, 26 - f), (20 + 12, 20 - f * 2), (28 + 12, 24 - f)], look.mark)
        s.ellipse(34, 44, 12, 5.5, b)
        s.line(24, 42, 14, 38, 2.4, b)
        s.ellipse(11, 36, 4 + f * 0.5, 3, look.mark)
        s.line(24, 46, 14, 48, 2.4, b)
        s.ellipse(11, 49, 4 + f * 0.5, 3, look.mark)
        _eye(s, 24, 41, 1.6)
        return s
    # A winged insect: head, thorax and abdomen in a row, antennae, wings behind.
    if f >= 2:
        r = 5 + f * 3.5
        s.ellipse(36, 30 - r * 0.2, r * 0.65, r, lighter(look.mark, 0.4))
        s.ellipse(42, 32 - r * 0.1, r * 0.55, r * 0.85, lighter(look.mark, 0.15))
        if f >= 3:
            if look.pattern != 1:
                s.ellipse(38, 30 - r * 0.2, r * 0.22, r * 0.3, look.mark, outline=False)
            else:
                s.line(34, 30 - r * 0.9, 42, 30 + r * 0.4, 1.4, look.mark, outline=False)
            s.ellipse(36, 44, r * 0.4, r * 0.35, lighter(look.mark, 0.3))
    for i in range(3):
        x = 28 + i * 5
        s.line(x, 44, x - 3 + i, 54, 1.2, darker(b, 0.6))
    s.ellipse(44, 42, 10 + 2 * (look.tail == 1), 6 - (look.tail == 2), b)
    if look.tail == 2:
        s.poly([(53, 41), (60, 40), (53, 44)], look.mark)
    for i in range(2 + f // 2):
        s.line(39 + i * 4, 37, 39 + i * 4, 47, 1.2, darker(b, 0.7), outline=False)
    s.ellipse(30, 42, 5, 5, b)
    s.ellipse(22, 40, 5.5, 5, b)
    s.line(20, 36, 14, 26 - f, 1.0, darker(b, 0.6))
    s.line(23, 36, 22, 25 - f, 1.0, darker(b, 0.6))
    if look.ears == 0:
        s.ellipse(14, 26 - f, 1.6, 1.6, look.mark)
        s.ellipse(22, 25 - f, 1.6, 1.6, look.mark)
    elif look.ears == 1:
        s.ellipse(14, 26 - f, 3.2, 2.2, look.mark)
        s.ellipse(22, 25 - f, 3.2, 2.2, look.mark)
    else:
        s.line(14, 26 - f, 8, 24 - f, 1.0, darker(b, 0.6))
        s.line(22, 25 - f, 28, 21 - f, 1.0, darker(b, 0.6))
    _eye(s, 20, 40, 2.0)
    return s


def biped(look, f):
    s = Shapes()
    b = look.body
    young = f == 1
    cx = 32
    if look.wings and f >= 3:
        _wings(s, look, cx + 2, 30, 11 + f, upright=True)
    if look.petals and f >= 2:
        for i in range(5 + f):
            a = i * 2 * math.pi / (5 + f)
            s.ellipse(cx + 6 * math.cos(a), 12 + 6 * math.sin(a), 3.5, 3.5, look.mark)
    if look.tail != 1 and f >= 2:
        s.line(cx + 8, 44, cx + 16, 40 - look.tail * 4, 2.6, look.mark)
    for lx in (cx - 5, cx + 5):
        s.line(lx, 44, lx, 54, 4.5, darker(b, 0.8))
        s.ellipse(lx - 1.5, 55, 4, 2, darker(b, 0.7))
    s.ellipse(cx, 38, 9, 11, b)
    s.ellipse(cx - 1, 41, 5.5, 6.5, lighter(b), outline=False)
    _pattern(s, look, cx, 36, 8, 8, f)
    if f >= 2:
        s.line(cx + 7, 33, cx + 13, 42, 3.2, b)
        s.line(cx - 7, 33, cx - 13, 40 - f, 3.2, b)
    hy, hr = 22 if young else 20, 10 if young else 9
    if look.pumpkin:
        for dx in (-4, 4, 0):
            s.ellipse(cx + dx, hy, hr * 0.65, hr * 0.9, look.mark if dx else lighter(look.mark, 0.2))
        s.line(cx, hy - hr, cx + 2, hy - hr - 4, 2, (60, 130, 50))
        _eye(s, cx - 4, hy - 1, 2)
        _eye(s, cx + 3, hy - 1, 2)
        return s
    _ears(s, look, cx + 1, hy, hr)
    _horns(s, look, cx + 2, hy, hr * 0.9, f)
    s.ellipse(cx, hy, hr, hr * 0.95, b)
    if look.panda:
        for dx in (-4, 3):
            s.ellipse(cx + dx, hy, 2.8, 3.2, (40, 40, 45), outline=False)
    if f >= 3 and not look.panda:
        s.poly([(cx - hr, hy - hr * 0.3), (cx + hr, hy - hr * 0.3), (cx, hy - hr * 1.05)], look.mark, outline=False)
    _eye(s, cx - 4, hy, 1.9)
    _eye(s, cx + 3, hy, 1.9)
    return s


def spirit(look, f):
    s = Shapes()
    b = look.body
    glow = lighter(b, 0.6)
    cx, cy = 32, 30
    if f >= 3:
        for i in range(4 + f):
            a = i * 2 * math.pi / (4 + f)
            s.ellipse(cx + 19 * math.cos(a), cy + 16 * math.sin(a), 1.8, 1.8, lighter(look.mark, 0.4))
    # A teardrop body trailing into a wisp; no legs, floating over its shadow.
    r = 11 + f * 0.5
    wisp = [(cx - r, cy), (cx + r, cy)]
    for i in range(7):
        t = i / 6
        sway = (3, 7, 0)[look.tail]
        wisp.insert(1 + i, (cx + r - t * r * (1.2 + 0.5 * look.tail) + sway * math.sin(t * 6),
                            cy + r * 0.5 + t * (14 + f - 4 * (look.tail == 2))))
    s.poly(wisp, glow)
    s.ellipse(cx, cy, r, r, b)
    s.ellipse(cx, cy + 3, r * 0.6, r * 0.5, glow, outline=False)
    if f >= 2:
        s.line(cx - r + 1, cy + 2, cx - r - 5, cy - 2, 2.2, b)
        s.line(cx + r - 1, cy + 2, cx + r + 5, cy + 5, 2.2, b)
    if f >= 4 or (f >= 2 and look.ears != 0):
        if look.ears == 1:
            for dx in (-6, 6):
                s.ellipse(cx + dx, cy - r + 1, 3.5, 3.5, look.mark)
        elif look.ears == 2:
            s.line(cx, cy - r, cx + 4, cy - r - 8, 1.4, look.mark)
            s.ellipse(cx + 4, cy - r - 8, 2.5, 2.5, (255, 240, 150))
        else:
            s.poly([(cx - 6, cy - r + 1), (cx - 4, cy - r - 7), (cx, cy - r - 2), (cx + 4, cy - r - 8),
                    (cx + 6, cy - r + 1)], look.mark)
    _pattern(s, look, cx, cy, r, r * 0.9, f)
    _eye(s, cx - 4, cy - 1, 2.4)
    _eye(s, cx + 4, cy - 1, 2.4)
    s.ellipse(32, 55, 8, 1.8, (0, 0, 0, 60), outline=False)
    return s


DRAW = {"beast": beast, "bird": bird, "serpent": serpent, "turtle": turtle, "fish": fish, "insect": insect,
        "biped": biped, "spirit": spirit}


def draw_creature(canvas, look, figure, size, ox=0, oy=0, pips=True, mono=False):
    """Draws the figure into a size x size box of canvas at (ox, oy); mono draws it without its
    colours, as the distinctness check compares it."""
    k = size / 64.0 * GROW[figure]
    # The feet stay on the pips: the box grows from its bottom centre.
    gx, gy = ox + size / 2 - 32 * k, oy + size * 0.87 - 56 * k
    canvas.ellipse(ox + size / 2, oy + size * 0.87, 15 * k, 2.4 * k, (0, 0, 0, 50))
    shapes = DRAW[look.plan](look, figure)
    if look.awakened:
        # An awakened species: a ring of flame tongues behind it.
        halo = Shapes()
        for i in range(9):
            a = math.pi * (0.1 + 0.8 * i / 8)
            x, y = 32 - 24 * math.cos(a), 40 - 26 * math.sin(a)
            halo.poly([(x - 3, y + 2), (x + 3, y + 2), (x - 2 * math.cos(a), y - 7 * math.sin(a) - 2)],
                      (255, 210, 80))
        halo.items += shapes.items
        shapes = halo
    shapes.draw(canvas, gx, gy, k, darker(look.body, 0.38), mono)
    if pips and not mono:
        s = size / 64.0
        step = 6 * s
        left = ox + size / 2 - (look.category - 1) * step / 2
        for i in range(look.category):
            canvas.ellipse(left + i * step, oy + size - 4 * s, 2.4 * s, 2.4 * s, PIPS[look.category - 1] + (255,))


def creature_png(look, figure, size):
    c = Canvas(size, size)
    draw_creature(c, look, figure, size)
    return c.png()


# The egg of each plan: its half-width, top and bottom half-heights in a 64 box.
EGG_SHAPES = {"beast": (21, 26, 22), "bird": (18, 30, 20), "serpent": (16, 28, 26), "turtle": (24, 22, 22),
              "fish": (22, 24, 20), "insect": (17, 27, 23), "biped": (20, 27, 23), "spirit": (21, 30, 18)}


def draw_egg(canvas, look, size=64, mono=False):
    """The species' egg: a shell of its plan's shape in its first element, marks of its second, and
    through a window in the shell the shadow of what will hatch; a pip per category step."""
    k = size / 64.0
    rx, top, bottom = EGG_SHAPES[look.plan]
    cx, cy = 32 * k, 35 * k
    pts = []
    for i in range(48):
        a = i * 2 * math.pi / 48
        ry = top if math.sin(a) < 0 else bottom
        pinch = 1 - 0.18 * max(0.0, -math.sin(a)) if look.plan in ("bird", "insect") else 1
        pts.append((cx + rx * k * math.cos(a) * pinch, cy + ry * k * math.sin(a)))
    shell = (255, 255, 255) if mono else look.body
    edge = (0, 0, 0) if mono else darker(look.body, 0.5)
    canvas.polygon([(x + (x - cx) / max(1, math.hypot(x - cx, y - cy)) * 1.5 * k,
                     y + (y - cy) / max(1, math.hypot(x - cx, y - cy)) * 1.5 * k) for x, y in pts], edge + (255,))
    canvas.polygon(pts, shell + (255,))
    mark = (170, 170, 170) if mono else look.mark
    # Spots, bands or a zigzag: each species of a plan its own kind and count.
    kind, count = look.rank % 3, 2 + (look.rank // 3) % 6
    if kind == 0:
        for i in range(count):
            a = -math.pi / 2 + i * 2 * math.pi / count
            canvas.ellipse(cx + rx * 0.78 * k * math.cos(a), cy + 22 * k * math.sin(a), 3.2 * k, 3.2 * k, mark + (255,))
    elif kind == 1:
        for i in range(count):
            y = cy - 24 * k + i * 48 * k / count + 3 * k
            if abs(y - (cy - 2 * k)) > 13 * k:
                canvas.rect(cx - rx * k, y, 2 * rx * k, 2.5 * k, mark + (255,))
            else:
                canvas.rect(cx - rx * k, y, 6 * k, 2.5 * k, mark + (255,))
                canvas.rect(cx + rx * k - 6 * k, y, 6 * k, 2.5 * k, mark + (255,))
    else:
        teeth = 2 + count
        zig = [(cx - rx * k + i * 2 * rx * k / teeth, cy + (13 if i % 2 else 19) * k) for i in range(teeth + 1)]
        canvas.polygon(zig + [(cx + rx * k, cy + 24 * k), (cx - rx * k, cy + 24 * k)], mark + (255,))
    # Trim what the marks drew outside the shell.
    inside = Canvas(canvas.w, canvas.h)
    inside.polygon(pts, (255, 255, 255, 255))
    outline = Canvas(canvas.w, canvas.h)
    outline.polygon([(x + (x - cx) / max(1, math.hypot(x - cx, y - cy)) * 1.5 * k,
                      y + (y - cy) / max(1, math.hypot(x - cx, y - cy)) * 1.5 * k) for x, y in pts], (1, 1, 1, 255))
    for i in range(3, len(canvas.px), 4):
        if not inside.px[i]:
            if outline.px[i]:
                canvas.px[i - 3:i + 1] = bytes(edge + (255,))
            else:
                canvas.px[i - 3:i + 1] = b"\0\0\0\0"
    window = (235, 235, 235) if mono else lighter(look.body, 0.7)
    canvas.ellipse(cx, cy - 2 * k, 13 * k, 13 * k, edge + (255,))
    canvas.ellipse(cx, cy - 2 * k, 12 * k, 12 * k, window + (255,))
    # The shadow of the grown creature curled inside.
    ghost = Canvas(canvas.w, canvas.h)
    draw_creature(ghost, look, 4, 26 * k, cx - 13 * k, cy - 16 * k, pips=False, mono=True)
    tint = (60, 60, 60) if mono else darker(look.body, 0.45)
    for i in range(0, len(ghost.px), 4):
        if ghost.px[i + 3] > 128 and ghost.px[i] < 200:
            canvas.px[i:i + 4] = bytes(tint + (255,))
    if not mono:
        canvas.ellipse(cx - 9 * k, cy - 17 * k, 3 * k, 4 * k, lighter(look.body, 0.6) + (255,))
        step = 6 * k
        left = cx - (look.category - 1) * step / 2
        for i in range(look.category):
            canvas.ellipse(left + i * step, size - 3.5 * k, 2.2 * k, 2.2 * k, PIPS[look.category - 1] + (255,))
