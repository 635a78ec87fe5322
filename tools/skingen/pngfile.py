"""One PNG writer for the skin generators: RGBA rows, zlib level 9, no clock or randomness."""
import struct
import zlib


def clamp(v):
    return max(0, min(255, int(round(v))))


def png_bytes(width, height, pixel):
    """A PNG of RGBA pixels; pixel(x, y) gives (r, g, b, a), each cut to 0..255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = pixel(x, y)
            rows += bytes((clamp(r), clamp(g), clamp(b), clamp(a)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))
