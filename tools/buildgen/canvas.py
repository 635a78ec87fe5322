"""A small RGBA canvas for the picture generators: polygons, ellipses and rectangles filled by
scanline with alpha blending, written as PNG. Pure arithmetic, no clock or randomness."""
import math
import struct
import zlib


class Canvas:
    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.px = bytearray(width * height * 4)

    def _span(self, y, x0, x1, color):
        if y < 0 or y >= self.h:
            return
        x0 = max(0, int(math.floor(x0 + 0.5)))
        x1 = min(self.w, int(math.floor(x1 + 0.5)))
        if x1 <= x0:
            return
        r, g, b = color[0], color[1], color[2]
        a = color[3] if len(color) > 3 else 255
        row = (y * self.w) * 4
        if a >= 255:
            self.px[row + x0 * 4:row + x1 * 4] = bytes((r, g, b, 255)) * (x1 - x0)
            return
        for x in range(x0, x1):
            i = row + x * 4
            da = self.px[i + 3]
            out_a = a + da * (255 - a) // 255
            if out_a == 0:
                continue
            for c, v in enumerate((r, g, b)):
                self.px[i + c] = (v * a + self.px[i + c] * da * (255 - a) // 255) // out_a
            self.px[i + 3] = out_a

    def polygon(self, points, color):
        """Even-odd fill sampled at pixel centres."""
        if len(points) < 3:
            return
        ys = [p[1] for p in points]
        for y in range(max(0, int(math.floor(min(ys)))), min(self.h, int(math.ceil(max(ys))) + 1)):
            cy = y + 0.5
            xs = []
            for i in range(len(points)):
                (x1, y1), (x2, y2) = points[i], points[i - 1]
                if (y1 > cy) != (y2 > cy):
                    xs.append(x1 + (cy - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self._span(y, xs[i], xs[i + 1], color)

    def ellipse(self, cx, cy, rx, ry, color):
        if rx <= 0 or ry <= 0:
            return
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            t = (y + 0.5 - cy) / ry
            if abs(t) > 1:
                continue
            d = rx * math.sqrt(1 - t * t)
            self._span(y, cx - d, cx + d, color)

    def rect(self, x, y, w, h, color):
        for yy in range(int(y), int(y + h)):
            self._span(yy, x, x + w, color)

    def line(self, x1, y1, x2, y2, width, color):
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy) or 1
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        self.polygon([(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)], color)

    def outline(self, points, width, color):
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i - 1], points[i]
            self.line(x1, y1, x2, y2, width, color)

    def blit(self, other, ox, oy):
        """Copies another canvas in at (ox, oy), opaque pixels over."""
        for y in range(other.h):
            ty = oy + y
            if ty < 0 or ty >= self.h:
                continue
            src = other.px[y * other.w * 4:(y + 1) * other.w * 4]
            for x in range(other.w):
                a = src[x * 4 + 3]
                tx = ox + x
                if a and 0 <= tx < self.w:
                    i = (ty * self.w + tx) * 4
                    self.px[i:i + 4] = src[x * 4:x * 4 + 4]

    def png(self, indexed=False):
        """PNG bytes: 8-bit RGBA, or with indexed=True a palette picture (the same pixels, a byte
        each once decoded) when it has at most 256 colours."""

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        stride = self.w * 4
        colours = None
        if indexed:
            colours = {}
            for i in range(0, len(self.px), 4):
                c = bytes(self.px[i:i + 4])
                if c not in colours:
                    if len(colours) == 256:
                        colours = None
                        break
                    colours[c] = len(colours)
        rows = bytearray()
        if colours is None:
            for y in range(self.h):
                rows.append(0)
                rows += self.px[y * stride:(y + 1) * stride]
            header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
            extra = b""
        else:
            for y in range(self.h):
                rows.append(0)
                line = self.px[y * stride:(y + 1) * stride]
                rows += bytes(colours[bytes(line[i:i + 4])] for i in range(0, stride, 4))
            order = sorted(colours, key=colours.get)
            header = struct.pack(">IIBBBBB", self.w, self.h, 8, 3, 0, 0, 0)
            extra = chunk(b"PLTE", b"".join(c[:3] for c in order)) + chunk(b"tRNS", bytes(c[3] for c in order))
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def shade(color, f):
    """The colour lightened (f > 1) or darkened (f < 1), alpha kept."""
    out = tuple(max(0, min(255, int(round(c * f)))) for c in color[:3])
    return out + tuple(color[3:])


class Iso:
    """Isometric shapes on a canvas, placed by the ground point under their front (bottom) vertex."""

    def __init__(self, canvas):
        self.c = canvas

    @staticmethod
    def diamond(cx, gy, a):
        return [(cx, gy), (cx - a, gy - a / 2), (cx, gy - a), (cx + a, gy - a / 2)]

    def ground(self, cx, gy, a, color, edge=None):
        pts = self.diamond(cx, gy, a)
        self.c.polygon(pts, color)
        if edge:
            self.c.outline(pts, 2, edge)

    def box(self, cx, gy, a, h, color):
        """A prism of half-width a and height h standing on its diamond."""
        left = [(cx - a, gy - a / 2), (cx, gy), (cx, gy - h), (cx - a, gy - a / 2 - h)]
        right = [(cx, gy), (cx + a, gy - a / 2), (cx + a, gy - a / 2 - h), (cx, gy - h)]
        self.c.polygon(left, shade(color, 0.78))
        self.c.polygon(right, shade(color, 0.6))
        top = [(x, y - h) for x, y in self.diamond(cx, gy, a)]
        self.c.polygon(top, color)
        self.c.outline(left, 1.5, shade(color, 0.4))
        self.c.outline(right, 1.5, shade(color, 0.35))

    def pyramid(self, cx, gy, a, h, rh, color):
        """A pyramid roof of height rh over a prism top at height h."""
        apex = (cx, gy - a / 2 - h - rh)
        self.c.polygon([(cx - a, gy - a / 2 - h), (cx, gy - h), apex], shade(color, 0.85))
        self.c.polygon([(cx, gy - h), (cx + a, gy - a / 2 - h), apex], shade(color, 0.62))
        self.c.outline([(cx - a, gy - a / 2 - h), (cx, gy - h), (cx + a, gy - a / 2 - h), apex], 1.5,
                       shade(color, 0.4))

    def cylinder(self, cx, gy, r, h, color):
        """An upright cylinder whose base ellipse touches gy at the front."""
        cy = gy - r / 2
        self.c.rect(cx - r, cy - h, 2 * r, h, shade(color, 0.72))
        self.c.ellipse(cx, cy, r, r / 2, shade(color, 0.72))
        self.c.ellipse(cx, cy - h, r, r / 2, color)

    def dome(self, cx, gy, r, color):
        cy = gy - r / 2
        self.c.ellipse(cx, cy, r, r / 2, shade(color, 0.7))
        for i in range(12, 0, -1):
            f = i / 12
            self.c.ellipse(cx - r * 0.12 * (1 - f), cy - r * 0.9 * (1 - f) - r * 0.1, r * math.sqrt(f),
                           r * 0.9 * math.sqrt(f), shade(color, 0.7 + 0.45 * (1 - f)))


class MonoCanvas(Canvas):
    """The same drawing without its colours: every shape white with a black edge, each covering
    the ones drawn before it, so that only the shapes' outlines tell pictures apart."""

    EDGE = 1.5

    def _edge(self, x1, y1, x2, y2, color):
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy) or 1
        ox, oy = -dy / n * self.EDGE / 2, dx / n * self.EDGE / 2
        Canvas.polygon(self, [(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)],
                       color)

    def polygon(self, points, color):
        alpha = tuple(color[3:])
        Canvas.polygon(self, points, (255, 255, 255) + alpha)
        for i in range(len(points)):
            self._edge(*points[i - 1], *points[i], (0, 0, 0) + alpha)

    def ellipse(self, cx, cy, rx, ry, color):
        alpha = tuple(color[3:])
        Canvas.ellipse(self, cx, cy, rx, ry, (0, 0, 0) + alpha)
        Canvas.ellipse(self, cx, cy, rx - self.EDGE, ry - self.EDGE, (255, 255, 255) + alpha)

    def rect(self, x, y, w, h, color):
        self.polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], color)

    def line(self, x1, y1, x2, y2, width, color):
        self._edge(x1, y1, x2, y2, (0, 0, 0) + tuple(color[3:])) if width <= 2 * self.EDGE else \
            super().line(x1, y1, x2, y2, width, color)
