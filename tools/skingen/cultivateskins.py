#!/usr/bin/env python3
"""Writes the pictures of the pet scene, the cultivation map, qi injection, breakthrough, soaring and
the rules popup into res/skins/cultivate/ and lists them in res/skins/manifest.json: the map's
rings, discs, eight-trigram wheels, chains and beast heads (each stage its own look), the node
bases and icons, the phase plaques (the phase's name in the client's font, as many pips as the
phase), the soar buttons, the element icons and marks, the cell placeholders, the tab tags and captions, the buttons; the phase orbs
(res/items/phases/phases_N.png) and the qi, breakthrough and soaring elixirs
(res/items/stone/). With --fixtures it also writes the configuration of the account "cultivator"
(devserver/fixtures/6002@cultivator.json): the sample with the node rows 1-90, the soar rows 1-10,
the elixirs' stone rows and the cultivation globals. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import png, rounded, write_files, write_fixture, write_pictures  # noqa: E402
from textdraw import text_pixel  # noqa: E402

# Element letters, their words and colours.
ELEMENTS = [("f", "huo", (230, 80, 40)), ("i", "bing", (150, 220, 240)), ("l", "guangming", (250, 230, 140)),
            ("d", "heian", (110, 70, 160)), ("m", "jin", (230, 190, 60)), ("r", "lei", (200, 60, 110)),
            ("p", "mu", (80, 180, 70)), ("w", "shui", (60, 130, 230)), ("e", "tu", (170, 120, 60)),
            ("c", "xing", (140, 140, 200)), ("h", "hua", (240, 150, 200))]
COLOUR = {letter: colour for letter, _, colour in ELEMENTS}
CLIP_ORDER = "cewpmfdlirh"
# One colour per phase, from the pale green of the first to the gold of the last.
PHASES = [(120, 200, 120), (80, 180, 90), (60, 170, 170), (60, 130, 220), (210, 70, 60), (230, 110, 40),
          (150, 80, 200), (190, 70, 190), (230, 190, 60), (250, 220, 110)]
GOLD = (230, 180, 60)
BRONZE = (160, 110, 50)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def ring(size, colour, width, teeth=0, dots=0):
    """A ring of `width` pixels; teeth notch its outer edge; dots are studs on it."""
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        d = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        outer = c - 1
        if teeth and math.cos(a * teeth) > 0.6:
            outer = c - 1
        elif teeth:
            outer = c - 5
        if outer - width <= d <= outer:
            t = (d - (outer - width)) / width
            if dots and abs(math.sin(a * dots / 2)) < 0.12 and 0.25 < t < 0.75:
                return (255, 250, 220, 255)
            return mix(colour, (255, 255, 255), 0.35 * (1 - abs(t - 0.5) * 2)) + (235,)
        return (0, 0, 0, 0)
    return pixel


def disc(size, colour, spokes):
    """A filled disc with `spokes` light rays and a darker rim."""
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        d = math.hypot(dx, dy)
        if d > c - 1:
            return (0, 0, 0, 0)
        a = math.atan2(dy, dx)
        base = mix(colour, (20, 20, 40), d / c * 0.5)
        if spokes and abs(math.sin(a * spokes / 2)) < 0.08 and d > c * 0.2:
            base = mix(base, (255, 255, 230), 0.6)
        if d > c - 5:
            base = mix(base, (40, 30, 20), 0.5)
        return base + (200,)
    return pixel


def bagua(size, colour, stage):
    """The eight-trigram wheel: eight groups of three bars round a yin-yang centre."""
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        d = math.hypot(dx, dy)
        if d > c - 1:
            return (0, 0, 0, 0)
        if d < c * 0.3:
            # yin-yang: dark on one side, the two dots
            upper = math.hypot(dx, dy + c * 0.15) < c * 0.15
            lower = math.hypot(dx, dy - c * 0.15) < c * 0.15
            dark = (dx < 0) != (upper or (not lower and dy < 0 and False))
            if math.hypot(dx, dy + c * 0.15) < c * 0.05:
                dark = True
            if math.hypot(dx, dy - c * 0.15) < c * 0.05:
                dark = False
            return ((30, 30, 30) if dark else (245, 240, 225)) + (255,)
        a = (math.atan2(dy, dx) + math.pi) / (2 * math.pi) * 8
        sector = a - math.floor(a)
        band = (d - c * 0.45) / (c * 0.45)
        if 0 <= band < 1 and 0.2 < sector < 0.8:
            bar = int(band * 3)
            inside = (band * 3) - bar
            broken = (int(a) >> bar) & 1 and abs(sector - 0.5) < 0.06
            if 0.2 < inside < 0.8 and not broken:
                return mix(colour, (255, 255, 255), 0.2 * stage) + (255,)
        return mix((60, 40, 30), colour, 0.25) + (210,)
    return pixel


def head(size, lit):
    """A beast head: a round face, two ears, two eyes; lit heads glow gold."""
    c = size / 2
    face = GOLD if lit else (120, 110, 100)

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        if math.hypot(dx - c * 0.5, dy + c * 0.55) < c * 0.3 or math.hypot(dx + c * 0.5, dy + c * 0.55) < c * 0.3:
            return mix(face, (0, 0, 0), 0.25) + (255,)
        d = math.hypot(dx, dy * 1.1)
        if d < c * 0.75:
            if math.hypot(abs(dx) - c * 0.28, dy + c * 0.1) < c * 0.12:
                return ((255, 60, 30) if lit else (40, 40, 40)) + (255,)
            if abs(dx) < c * 0.25 and c * 0.25 < dy < c * 0.4:
                return (60, 40, 30, 255)
            return face + (255,)
        if lit and d < c:
            return (255, 220, 120, int(160 * (1 - d / c)))
        return (0, 0, 0, 0)
    return pixel


def orb(size, colour, pips=0, glow=False):
    """A shaded ball; pips dots round its lower half; a glow round lit ones."""
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        d = math.hypot(dx, dy)
        r = c * (0.7 if glow else 0.9)
        if d < r:
            shine = max(0.0, 1 - math.hypot(dx + r * 0.35, dy + r * 0.35) / r)
            for k in range(pips):
                a = math.pi * (0.15 + 0.7 * k / max(1, pips - 1)) if pips > 1 else math.pi / 2
                if math.hypot(dx - r * 0.6 * math.cos(a), dy - r * 0.6 * math.sin(a)) < r * 0.09:
                    return (255, 255, 255, 255)
            return mix(mix(colour, (0, 0, 0), d / r * 0.4), (255, 255, 255), shine * 0.7) + (255,)
        if glow and d < c:
            return colour + (int(180 * (1 - (d - r) / (c - r))),)
        return (0, 0, 0, 0)
    return pixel


def plaque(width, height, colour, pips, name):
    """A name plaque of the phase: a framed bar with the phase's name and one pip per phase."""
    base = rounded(width, height, 10, mix(colour, (255, 250, 230), 0.55) + (255,), mix(colour, (0, 0, 0), 0.3) + (255,), 3)

    def bar(x, y):
        p = base(x, y)
        if p[3] == 0:
            return p
        step = (width - 24) / 10
        for k in range(pips):
            cx = 12 + step * (k + 0.5)
            if math.hypot(x + 0.5 - cx, y + 0.5 - (height - 9)) < 3:
                return mix(colour, (0, 0, 0), 0.35) + (255,)
        return p
    return text_pixel(bar, width, height, name, 26, mix(colour, (0, 0, 0), 0.55), (255, 250, 235),
                      (width / 2, height / 2 - 4))


def soar_button(size, colour, phase):
    c = size / 2
    inner = orb(size, colour, phase)

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        # an upward arrow across the ball
        if -c * 0.45 < dy < c * 0.05 and abs(dx) < (dy + c * 0.45) * 0.9:
            return (255, 250, 230, 255)
        if c * 0.05 <= dy < c * 0.35 and abs(dx) < c * 0.14:
            return (255, 250, 230, 255)
        return inner(x, y)
    return pixel


def element_icon(size, colour, letter):
    """An element's badge: its colour, a ring, and a mark of its own per letter."""
    c = size / 2
    k = CLIP_ORDER.index(letter) + 1

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        d = math.hypot(dx, dy)
        if d > c - 0.5:
            return (0, 0, 0, 0)
        if d > c - 3:
            return mix(colour, (0, 0, 0), 0.45) + (255,)
        a = math.atan2(dy, dx)
        if d < c * 0.55 and abs(math.sin(a * k / 2 + 0.3)) < 0.25:
            return (255, 255, 255, 255)
        return colour + (255,)
    return pixel


def strip(frames, size):
    def pixel(x, y):
        return frames[x // size](x % size, y)
    return pixel


def placeholder(size, n):
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        if max(abs(dx), abs(dy)) > c - 2:
            return (150, 120, 80, 120)
        for k in range(n):
            px = (k - (n - 1) / 2) * size * 0.18
            if math.hypot(dx - px, dy) < size * 0.06:
                return (150, 120, 80, 160)
        return (240, 225, 200, 90)
    return pixel


def tag(width, height, on):
    colour = (230, 80, 40) if on else (170, 150, 130)

    def pixel(x, y):
        if y > height - width / 2 and abs(x + 0.5 - width / 2) > (height - y) :
            return (0, 0, 0, 0)
        return colour + (255,)
    return pixel


def cross(size, colour):
    base = rounded(size, size, size // 2, colour + (255,), mix(colour, (0, 0, 0), 0.4) + (255,), 3)

    def pixel(x, y):
        u, v = x + 0.5 - size / 2, y + 0.5 - size / 2
        if max(abs(u), abs(v)) < size * 0.3 and (abs(u - v) < size * 0.08 or abs(u + v) < size * 0.08):
            return (255, 255, 255, 255)
        return base(x, y)
    return pixel


def question(size, colour):
    base = rounded(size, size, size // 2, colour + (255,), mix(colour, (0, 0, 0), 0.4) + (255,), 3)
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        hook = abs(math.hypot(dx, dy + c * 0.2) - c * 0.25) < c * 0.08 and (dy < -c * 0.1 or dx > 0)
        stem = abs(dx) < c * 0.08 and -c * 0.05 < dy < c * 0.2 and not (dy < 0 and dx < 0)
        dot = math.hypot(dx, dy - c * 0.42) < c * 0.09
        if hook or stem or dot:
            return (255, 255, 255, 255)
        return base(x, y)
    return pixel


def arrow_mark(width, height, right):
    def pixel(x, y):
        u = (x + 0.5) / width
        v = abs((y + 0.5) / height - 0.5) * 2
        u = u if right else 1 - u
        if u < 0.85 and v < (1 - u / 0.85) * 0.9 + 0.1 and u > 0.15:
            return (240, 170, 40, 255)
        return (0, 0, 0, 0)
    return pixel


def guide_arrow(size):
    """The guide's pointer: a fat arrow pointing down-right at the popup's edge."""
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        t = (u + v) / 2
        w = abs(u - v)
        if t > 0.55 and w < (1 - t) * 1.4:
            return (250, 90, 40, 255)
        if 0.15 < t <= 0.55 and w < 0.12:
            return (250, 90, 40, 255)
        return (0, 0, 0, 0)
    return pixel


def gradient(width, height, top, bottom, alpha=255):
    def pixel(x, y):
        return mix(top, bottom, y / height) + (alpha,)
    return pixel


def coin_strip(size):
    def diamond(x, y):
        u, v = abs(x + 0.5 - size / 2), y + 0.5
        if v < size * 0.35 and u < size * 0.4 - (size * 0.35 - v) * 0.4 and v > size * 0.12:
            return (150, 220, 255, 255)
        if v >= size * 0.35 and u < (size * 0.9 - v) * 0.75:
            return (80, 170, 240, 255)
        return (0, 0, 0, 0)

    def food(x, y):
        return orb(size, (220, 60, 50))(x, y)

    def gold(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d < size * 0.45:
            return ((250, 210, 70) if d < size * 0.35 else (200, 150, 30)) + (255,)
        return (0, 0, 0, 0)
    return strip([diamond, food, gold], size)


def cell(size):
    return rounded(size, size, 10, (250, 240, 215, 255), (180, 130, 70, 255), 3)


def sky(width, height):
    def pixel(x, y):
        c = mix((40, 60, 140), (150, 110, 200), y / height)
        # a few stars, placed by a fixed rule
        if (x * 7 + y * 13) % 211 == 0 and y < height * 0.6:
            return (255, 255, 230, 255)
        return c + (255,)
    return pixel


def scene_bg(width, height):
    def pixel(x, y):
        c = mix((60, 110, 90), (28, 50, 44), y / height)
        if abs(math.hypot(x - width * 0.4, y - height * 1.3) - height * 1.0) < 3:
            c = mix(c, (200, 230, 200), 0.3)
        return c + (255,)
    return pixel


def caption(width, height, kind):
    """Tab caption marks: a bowl (feed), a swirl (cultivation), a star (grade)."""
    def pixel(x, y):
        u, v = (x + 0.5) / width - 0.5, (y + 0.5) / height - 0.5
        if kind == "feed":
            if v > 0 and math.hypot(u * 1.6, v * 1.4) < 0.45:
                return (250, 220, 160, 255)
            if -0.25 < v <= 0 and math.hypot(u * 2.5, v * 3) < 0.5:
                return (120, 190, 80, 255)
        elif kind == "xiulian":
            r = math.hypot(u * 2, v * 2)
            a = math.atan2(v, u)
            if r < 0.95 and abs(math.sin(a * 1 + r * 6)) < 0.3:
                return (150, 200, 255, 255)
        else:
            a = math.atan2(v, u * 1.6)
            r = math.hypot(u * 1.6, v)
            if r < 0.25 + 0.2 * max(0, math.cos(a * 5 + math.pi / 2)):
                return (250, 200, 60, 255)
        return (0, 0, 0, 0)
    return pixel


P = {}
for n, (col, width, teeth, dots) in enumerate([(BRONZE, 16, 24, 0), (GOLD, 18, 24, 12)], start=1):
    P["png.common2.img_waiquan%d" % n] = ("waiquan_%d.png" % n, 372, 372, ring(372, col, width, teeth, dots))
for n in range(1, 8):
    P["png.common2.img_yuanpan%d" % n] = ("yuanpan_%d.png" % n, 270, 270,
                                          disc(270, mix((60, 80, 120), (200, 160, 60), (n - 1) / 6), 2 * n))
for n in (1, 2, 3, 5):
    P["png.common2.img_bagua%d" % n] = ("bagua_%d.png" % n, 160, 160,
                                        bagua(160, mix((150, 130, 100), (250, 200, 80), (n - 1) / 4), n))
for n in range(1, 4):
    P["png.common2.img_tielianliquan%d" % n] = ("chain_in_%d.png" % n, 216, 216,
                                                ring(216, mix((110, 110, 120), GOLD, (n - 1) / 2), 8, 0, 30))
    P["png.common2.img_tielianwaiquan%d" % n] = ("chain_out_%d.png" % n, 320, 320,
                                                 ring(320, mix((110, 110, 120), GOLD, (n - 1) / 2), 8, 0, 40))
for n in (1, 2):
    P["png.common2.img_shoutou%d" % n] = ("head_%d.png" % n, 44, 44, head(44, n == 2))
    P["png.common2.img_jiedian_di%d" % n] = ("node_base_%d.png" % n, 44, 44,
                                             orb(44, (90, 90, 100) if n == 1 else (250, 230, 150), 0, n == 2))
P["png.common2.img_jiedian1"] = ("node_grey.png", 28, 28, orb(28, (130, 130, 140)))
PHASE_NAMES = ["炼气期", "筑基期", "结丹期", "元婴期", "化神期", "练虚期", "合体期", "大乘期", "渡劫期", "真仙期"]
WORDS = ["lianqiqi", "zhujiqi", "jiedanqi", "yuanyingqi", "huashenqi", "lianxuqi", "hetiqi", "dachengqi", "dujieqi",
         "zhenxianqi"]
for n in range(1, 11):
    P["png.common2.img_zhuzi%d" % n] = ("bead_%d.png" % n, 28, 28, orb(28, PHASES[n - 1]))
    P["png.common2.img_wz_%s1" % WORDS[n - 1]] = ("phase_%d.png" % n, 160, 48, plaque(160, 48, PHASES[n - 1], n, PHASE_NAMES[n - 1]))
    if n < 10:
        P["png.btn.btn_soar%d" % n] = ("soar_%d.png" % n, 90, 90, soar_button(90, PHASES[n], n))
P["png.common2.elements"] = ("elements.png", 36 * 11, 36,
                             strip([element_icon(36, COLOUR[l], l) for l in CLIP_ORDER], 36))
for letter, word, colour in ELEMENTS:
    P["png.common2.element_" + word] = ("element_%s.png" % word, 36, 36, element_icon(36, colour, letter))
    P["png.common2.ele_" + word] = ("mark_%s.png" % word, 22, 22, element_icon(22, colour, letter))
for n in range(1, 5):
    P["png.common2.img_placeholder%d" % n] = ("placeholder_%d.png" % n, 60, 60, placeholder(60, n))
P["png.common.img_biaoqian1"] = ("tag_on.png", 24, 64, tag(24, 64, True))
P["png.common.img_biaoqian2"] = ("tag_off.png", 24, 64, tag(24, 64, False))
P["png.cultivate.tab"] = ("tab.png", 100, 80, rounded(100, 80, 14, (120, 70, 40, 235), (240, 200, 120, 255), 3))
for kind in ("feed", "xiulian", "pinjie"):
    P["png.cultivate.txt_" + kind] = ("caption_%s.png" % kind, 80, 40, caption(80, 40, kind))
P["png.cultivate.sky"] = ("sky.png", 200, 120, sky(200, 120))
P["png.cultivate.scene_bg"] = ("scene_bg.png", 200, 120, scene_bg(200, 120))
P["png.cultivate.btn_close"] = ("close.png", 48, 48, cross(48, (200, 70, 50)))
P["png.cultivate.btn_help"] = ("help.png", 44, 44, question(44, (60, 140, 210)))
P["png.cultivate.info_bg"] = ("info_bg.png", 48, 48, rounded(48, 48, 16, (250, 240, 215, 230), (180, 130, 70, 255), 3))
P["png.cultivate.cell"] = ("cell.png", 84, 84, cell(84))
P["png.cultivate.add"] = ("add.png", 32, 32, rounded(32, 32, 16, (90, 180, 70, 255), (40, 110, 30, 255), 2))
P["png.cultivate.arrow_left"] = ("arrow_left.png", 44, 60, arrow_mark(44, 60, False))
P["png.cultivate.arrow_right"] = ("arrow_right.png", 44, 60, arrow_mark(44, 60, True))
P["png.cultivate.coins"] = ("coins.png", 84, 28, coin_strip(28))
P["png.cultivate.arrow"] = ("guide_arrow.png", 48, 48, guide_arrow(48))

# The plus on the add button.
_add = P["png.cultivate.add"][3]


def _plus(x, y):
    if (abs(x + 0.5 - 16) < 3 and 7 < y < 25) or (abs(y + 0.5 - 16) < 3 and 7 < x < 25):
        return (255, 255, 255, 255)
    return _add(x, y)


P["png.cultivate.add"] = ("add.png", 32, 32, _plus)

# Elixir ids: four grades of each element, nine common, breakthrough and soaring ones.
BASES = {"e": 4600, "f": 4700, "w": 4800, "p": 4900, "m": 5000, "d": 5100, "l": 5200, "i": 5300, "r": 5400,
         "c": 5500, "h": 5600}
BREAK_ID, SOAR_ID = "6701", "6702"


def bottle(colour, grade, shape):
    """A flask of the elixir's colour with one dot per grade, a bigger flask for each grade;
    breakthrough ones are round, soaring ones carry wings."""
    half, top = 5 + 1.5 * grade, 58 - (10 + 5 * grade)
    neck = (top - 8, top) if shape == "qi" else (8, 18)

    def pixel(x, y):
        u, v = x + 0.5 - 32, y + 0.5
        if shape == "soar" and 20 < v < 40 and 14 < abs(u) < 30 and (v - 20) > (abs(u) - 14) * 0.8:
            return (250, 250, 255, 255)
        if neck[0] < v < neck[1] and abs(u) < 5:
            return (200, 170, 120, 255)
        body = math.hypot(u, v - 40) < 18 if shape != "qi" else (abs(u) < half and top <= v < 58)
        if body:
            for k in range(grade):
                if math.hypot(u - (k - (grade - 1) / 2) * min(6.0, 2 * half / grade), v - 50) < 2.2:
                    return (255, 255, 255, 255)
            return mix(colour, (255, 255, 255), max(0.0, 0.5 - math.hypot(u + 6, v - 32) / 24)) + (255,)
        return (0, 0, 0, 0)
    return pixel


def elixirs():
    """(id, name, img_name, data1, colour, grade, shape) of every elixir of the account."""
    out = []
    names = {"e": "土", "f": "火", "w": "水", "p": "木", "m": "金", "d": "暗", "l": "光", "i": "冰", "r": "雷",
             "c": "星", "h": "花"}
    for letter, base in BASES.items():
        for grade in range(1, 5):
            out.append((str(base) + str(grade), "%d级%s元气丹" % (grade, names[letter]),
                        "stone/%d%d_dan_%s_%d" % (base, grade, letter, grade), 10 * grade * grade, COLOUR[letter],
                        grade, "qi"))
    for grade in range(1, 10):
        out.append(("6600" + str(grade), "%d级通用元气丹" % grade, "stone/6600%d_dan_common_%d" % (grade, grade),
                    5 * grade * grade, (200, 200, 210), grade, "qi"))
    out.append((BREAK_ID, "突破丹", "stone/6701_dan_break_1", 0, (230, 90, 60), 1, "break"))
    out.append((SOAR_ID, "飞升丹", "stone/6702_dan_soar_1", 0, (240, 200, 70), 1, "soar"))
    return out


def files(root):
    out = {}
    for _, _, img, _, colour, grade, shape in elixirs():
        out[root / "res" / "items" / (img + ".png")] = png(64, 64, bottle(colour, grade, shape))
    for n in range(1, 11):
        out[root / "res" / "items" / "phases" / ("phases_%d.png" % n)] = png(96, 96, orb(96, PHASES[n - 1], n, True))
    return out


def node_rows():
    rows = {}
    stats = ["attack", "defense", "hp"]
    for n in range(1, 91):
        phase = (n - 1) // 9 + 1
        total = 40 + 20 * phase + 5 * ((n - 1) % 9)
        stat = stats[(n - 1) % 3]
        rows[str(n)] = {"id": str(n), "spiritValue": str(total),
                        "spiritVal": json.dumps({"1": 60, "2": 40}, separators=(",", ":")),
                        "level": str(5 + phase * 3), "costgold": json.dumps({"g": 1000 * phase}, separators=(",", ":")),
                        "breakValue": json.dumps({BREAK_ID: 1 + phase // 4}, separators=(",", ":")),
                        "probability": str(max(30, 95 - 5 * phase)),
                        "propertyVal": json.dumps({stat: 1 + phase // 3}, separators=(",", ":"))}
    return rows


def soar_rows():
    names = ["炼气期", "筑基期", "结丹期", "元婴期", "化神期", "练虚期", "合体期", "大乘期", "渡劫期", "真仙期"]
    rows = {}
    for p in range(1, 11):
        rows[str(p)] = {"id": str(p), "name": names[p - 1], "level": str(10 + 4 * p),
                        "costgold": json.dumps({"c": 20 * p} if p % 2 == 0 else {"g": 5000 * p}, separators=(",", ":")),
                        "feiValue": json.dumps({SOAR_ID: p}, separators=(",", ":")),
                        "probability": str(10000 - 750 * p),
                        "propertyVal": json.dumps({"attack": p, "hp": p} if p % 2 else {"attack": p, "defense": p, "hp": p},
                                                  separators=(",", ":"))}
    return rows


def cultivator_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    stones = dict(tables["stone"])
    template = dict(next(iter(stones.values())))
    for sid, name, img, qi, _, grade, _ in elixirs():
        stones[sid] = dict(template, id=sid, name=name, img_name=img, data1=str(qi), level=str(grade), type="8",
                           subtype="1")
    tables["stone"] = stones
    tables["danyaoInfo"] = node_rows()
    tables["flydanInfo"] = soar_rows()
    params = dict(tables["globalparam"])
    params.update({"Dragon_Cultivation_LevelLimit": "18", "Dragon_BreakThroughRate_IsOpen": "1",
                   "Fight_MaxTeamNum": json.dumps({"9": 2, "19": 3, "29": 4, "39": 5, "49": 6, "99": 7},
                                                  separators=(",", ":")),
                   "InheritedRule": "<p>1.传承可以交换两只神兽的修炼阶段和节点。</p><p>2.传承需要消耗传承石。</p>"})
    tables["globalparam"] = params
    return packed_reply(tables, "1.0.0.1-cultivator")


def main(args):
    """cultivateskins.py [--check] [--fixtures] [ROOT]"""
    rest = write_fixture(args, "6002@cultivator.json", cultivator_config)
    return write_pictures(P, "cultivate", rest) | write_files(files, rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
