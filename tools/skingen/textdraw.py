#!/usr/bin/env python3
"""Text drawn into generated pictures with the font the client itself draws in (Debian's
fonts-wqy-microhei, installed by scripts/bootstrap). A small TrueType reader and an anti-aliased
scanline filler of our own, in plain Python arithmetic, so every machine writes the same bytes.

text_pixel(base, width, height, text, size, colour, outline) wraps a picture's pixel function
with the text centred on it."""

import math
import struct
from functools import lru_cache

FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SUBROWS = 8  # sub-scanlines a pixel row is sampled at
CURVE_STEPS = 8  # segments a quadratic curve is cut into


class Font:
    """One face of a TrueType file or collection: its character map, outlines and advances."""

    def __init__(self, path, face=0):
        with open(path, "rb") as f:
            self.data = f.read()
        base = 0
        if self.data[:4] == b"ttcf":
            count = struct.unpack_from(">I", self.data, 8)[0]
            if face >= count:
                raise ValueError("the collection has %d faces" % count)
            base = struct.unpack_from(">I", self.data, 12 + 4 * face)[0]
        tables = struct.unpack_from(">H", self.data, base + 4)[0]
        self.tables = {}
        for k in range(tables):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, base + 12 + 16 * k)
            self.tables[tag.decode("latin-1")] = (offset, length)
        for need in ("head", "hhea", "hmtx", "cmap", "loca", "glyf", "maxp"):
            if need not in self.tables:
                raise ValueError("the font has no %s table" % need)
        head = self.tables["head"][0]
        self.units = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack_from(">hh", self.data, hhea + 4)
        self.metrics = struct.unpack_from(">H", self.data, hhea + 34)[0]
        self.glyphs = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        cmap = self.tables["cmap"][0]
        n = struct.unpack_from(">H", self.data, cmap + 2)[0]
        for k in range(n):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, cmap + 4 + 8 * k)
            sub = cmap + offset
            if platform == 3 and encoding == 1 and struct.unpack_from(">H", self.data, sub)[0] == 4:
                return sub
        raise ValueError("the font has no Unicode character map")

    def glyph_index(self, char):
        code = ord(char)
        if code > 0xFFFF:
            return 0
        sub = self.cmap
        segs = struct.unpack_from(">H", self.data, sub + 6)[0] // 2
        ends = sub + 14
        starts = ends + 2 * segs + 2
        deltas = starts + 2 * segs
        ranges = deltas + 2 * segs
        for s in range(segs):
            end = struct.unpack_from(">H", self.data, ends + 2 * s)[0]
            if code > end:
                continue
            start = struct.unpack_from(">H", self.data, starts + 2 * s)[0]
            if code < start:
                return 0
            delta = struct.unpack_from(">h", self.data, deltas + 2 * s)[0]
            offset = struct.unpack_from(">H", self.data, ranges + 2 * s)[0]
            if offset == 0:
                return (code + delta) & 0xFFFF
            at = ranges + 2 * s + offset + 2 * (code - start)
            g = struct.unpack_from(">H", self.data, at)[0]
            return (g + delta) & 0xFFFF if g else 0
        return 0

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        return struct.unpack_from(">H", self.data, hmtx + 4 * min(glyph, self.metrics - 1))[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, glyph, depth=0):
        """The glyph's closed outlines in font units, as lists of (x, y, on_curve)."""
        if glyph >= self.glyphs or depth > 8:
            return []
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        count = struct.unpack_from(">h", self.data, at)[0]
        if count < 0:
            return self._composite(at + 10, depth)
        ends = struct.unpack_from(">%dH" % count, self.data, at + 10)
        points = ends[-1] + 1 if count else 0
        p = at + 10 + 2 * count
        p += 2 + struct.unpack_from(">H", self.data, p)[0]  # skip the instructions
        flags = []
        while len(flags) < points:
            f = self.data[p]
            p += 1
            flags.append(f)
            if f & 8:
                flags.extend([f] * self.data[p])
                p += 1
        flags = flags[:points]
        xs, p = self._coords(flags, p, 2, 16)
        ys, p = self._coords(flags, p, 4, 32)
        out, first = [], 0
        for end in ends:
            out.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(first, end + 1)])
            first = end + 1
        return out

    def _coords(self, flags, p, short, same):
        values, v = [], 0
        for f in flags:
            if f & short:
                d = self.data[p]
                p += 1
                v += d if f & same else -d
            elif not f & same:
                v += struct.unpack_from(">h", self.data, p)[0]
                p += 2
            values.append(v)
        return values, p

    def _composite(self, p, depth):
        out = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, p)
            p += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, p)
                p += 2
            if not flags & 2:
                dx = dy = 0  # point-matched parts are placed as they stand
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack_from(">h", self.data, p)[0] / 16384
                p += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack_from(">hh", self.data, p))
                p += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack_from(">hhhh", self.data, p))
                p += 8
            for contour in self.contours(glyph, depth + 1):
                out.append([(x * a + y * c + dx, x * b + y * d + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return out


@lru_cache(maxsize=None)
def font():
    return Font(FONT_PATH)


def _flatten(contour):
    """A closed outline as a polygon: straight runs kept, quadratic curves cut into steps."""
    n = len(contour)
    if n < 2:
        return []
    # Start on an on-curve point (or the midpoint of two off-curve ones).
    start = next((i for i, q in enumerate(contour) if q[2]), None)
    if start is None:
        a, b = contour[0], contour[1]
        pts = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)] + contour[1:] + contour[:1]
    else:
        pts = contour[start:] + contour[:start]
    poly = [(pts[0][0], pts[0][1])]
    control = None
    for x, y, on in pts[1:] + pts[:1]:
        if on:
            if control is None:
                poly.append((x, y))
            else:
                _curve(poly, control, (x, y))
                control = None
        else:
            if control is not None:
                mid = ((control[0] + x) / 2, (control[1] + y) / 2)
                _curve(poly, control, mid)
            control = (x, y)
    return poly


def _curve(poly, control, end):
    x0, y0 = poly[-1]
    for k in range(1, CURVE_STEPS + 1):
        t = k / CURVE_STEPS
        u = 1 - t
        poly.append((u * u * x0 + 2 * u * t * control[0] + t * t * end[0],
                     u * u * y0 + 2 * u * t * control[1] + t * t * end[1]))


def coverage(text, size):
    """The text's ink at a pixel size: (width, height, rows of coverage 0..1), one line, its box
    the advances wide and ascent to descent high."""
    f = font()
    scale = size / f.units
    edges, pen = [], 0.0
    top = f.ascent * scale
    for ch in text:
        g = f.glyph_index(ch)
        for contour in f.contours(g):
            poly = _flatten(contour)
            for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
                if y0 != y1:
                    edges.append((pen + x0 * scale, top - y0 * scale, pen + x1 * scale, top - y1 * scale))
        pen += f.advance(g) * scale
    width = int(math.ceil(pen))
    height = int(math.ceil((f.ascent - f.descent) * scale))
    rows = [[0.0] * width for _ in range(height)]
    for row in range(height):
        acc = rows[row]
        for k in range(SUBROWS):
            y = row + (k + 0.5) / SUBROWS
            cross = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    cross.append((x0 + (y - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1))
            cross.sort()
            wind = 0
            for i, (x, d) in enumerate(cross):
                was = wind
                wind += d
                if was == 0 and wind != 0:
                    left = x
                elif was != 0 and wind == 0:
                    _span(acc, left, x)
        for i in range(width):
            acc[i] = min(1.0, acc[i] / SUBROWS)
    return width, height, rows


def _span(acc, a, b):
    a, b = max(a, 0.0), min(b, float(len(acc)))
    if b <= a:
        return
    i = int(a)
    while i < b:
        acc[i] += min(b, i + 1) - max(a, i)
        i += 1


def _blend(under, colour, alpha):
    if alpha <= 0:
        return under
    ua = under[3] / 255
    oa = alpha + ua * (1 - alpha)
    if oa <= 0:
        return (0, 0, 0, 0)
    rgb = tuple(int(round((colour[c] * alpha + under[c] * ua * (1 - alpha)) / oa)) for c in range(3))
    return rgb + (int(round(oa * 255)),)


def text_pixel(base, width, height, text, size, colour, outline=None, centre=None):
    """base with text drawn over it, centred at centre (the picture's middle by default), in
    colour with an optional two-pixel outline of another colour."""
    tw, th, ink = coverage(text, size)
    cx, cy = centre if centre else (width / 2, height / 2)
    left, top = int(round(cx - tw / 2)), int(round(cy - th / 2))
    reach = 2 if outline else 0

    def ink_at(x, y):
        return ink[y][x] if 0 <= x < tw and 0 <= y < th else 0.0

    def pixel(x, y):
        p = base(x, y)
        tx, ty = x - left, y - top
        if not (-reach <= tx < tw + reach and -reach <= ty < th + reach):
            return p
        if outline:
            ring = max(ink_at(tx + dx, ty + dy) * (1 if dx * dx + dy * dy <= 2 else 0.6)
                       for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1)
                       if dx * dx + dy * dy <= reach * reach + 1)
            p = _blend(p, outline, ring)
        return _blend(p, colour, ink_at(tx, ty))
    return pixel
