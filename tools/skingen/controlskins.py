#!/usr/bin/env python3
"""Writes the placeholder pictures of the scrolling, bar and check controls into res/skins/comp/ and
lists them in res/skins/manifest.json. Pure drawing, no randomness: the same files every run."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngfile import png_bytes  # noqa: E402


def png(width, height, pixel):
    return png_bytes(width, height, pixel)


def rounded(width, height, radius, fill, border, border_width=1):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > radius:
            return (0, 0, 0, 0)
        return border if d > radius - border_width or min(x, y, width - 1 - x, height - 1 - y) < border_width else fill
    return pixel


def star(size, fill, border):
    points = []
    for i in range(10):
        r = size * (0.48 if i % 2 == 0 else 0.2)
        a = -math.pi / 2 + i * math.pi / 5
        points.append((size / 2 + r * math.cos(a), size / 2 + r * math.sin(a)))

    def inside(px, py):
        hit = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[i - 1]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit

    def pixel(x, y):
        if not inside(x + 0.5, y + 0.5):
            return (0, 0, 0, 0)
        edge = not all(inside(x + 0.5 + dx, y + 0.5 + dy) for dx, dy in ((1.2, 0), (-1.2, 0), (0, 1.2), (0, -1.2)))
        return border if edge else fill
    return pixel


def disc(size, fill, border, bite=None):
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size * 0.46:
            return (0, 0, 0, 0)
        if bite and math.hypot(x + 0.5 - size * bite, y + 0.5 - size * 0.38) < size * 0.36:
            return (0, 0, 0, 0)
        return border if d > size * 0.46 - 1.5 else fill
    return pixel


def checkbox(size, frames):
    """A square box per frame, stacked: empty, empty and lit (pressed), ticked."""
    def pixel(x, y):
        frame, y = divmod(y, size)
        inset = 3
        if min(x, y, size - 1 - x, size - 1 - y) < inset - 1:
            return (0, 0, 0, 0)
        edge = min(x, y, size - 1 - x, size - 1 - y) < inset + 1
        if edge:
            return (120, 78, 30, 255)
        if frame == 2:
            # The tick: a short stroke down to the lower left third, a long one up to the right.
            px, py = x + 0.5, y + 0.5
            a = (size * 0.24, size * 0.52)
            b = (size * 0.42, size * 0.72)
            c = (size * 0.78, size * 0.28)
            for (x1, y1), (x2, y2) in ((a, b), (b, c)):
                t = max(0.0, min(1.0, ((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / ((x2 - x1) ** 2 + (y2 - y1) ** 2)))
                if math.hypot(px - (x1 + t * (x2 - x1)), py - (y1 + t * (y2 - y1))) < size * 0.09:
                    return (40, 150, 50, 255)
        return (255, 250, 235, 255) if frame != 1 else (255, 236, 190, 255)
    return pixel


def badge(width, height):
    """The "new" mark of a zone: an orange-red tag with a white star."""
    body = rounded(width, height, height / 2, (236, 84, 40, 255), (160, 40, 20, 255), 1.5)
    mark = star(height, (255, 255, 255, 255), (255, 230, 200, 255))
    offset = (width - height) / 2

    def pixel(x, y):
        base = body(x, y)
        if base[3] == 0:
            return base
        sx = int(x - offset)
        if 0 <= sx < height:
            m = mark(sx, y)
            if m[3]:
                return m
        return base
    return pixel


PICTURES = {
    "png.comp.scroll": ("scroll.png", 8, 40, rounded(8, 40, 4, (40, 56, 72, 160), (20, 28, 36, 200))),
    "png.comp.scroll$bar": ("scroll_bar.png", 8, 40, rounded(8, 40, 4, (150, 200, 230, 255), (60, 110, 150, 255))),
    "png.comp.progress": ("progress.png", 60, 20, rounded(60, 20, 6, (30, 40, 50, 255), (110, 80, 40, 255), 2)),
    "png.comp.progress$bar": ("progress_bar.png", 60, 20, rounded(60, 20, 6, (90, 200, 90, 255), (40, 120, 40, 255), 2)),
    "png.comp.star": ("star.png", 24, 24, star(24, (70, 70, 80, 255), (30, 30, 40, 255))),
    "png.comp.star$bar": ("star_bar.png", 24, 24, star(24, (255, 210, 60, 255), (170, 110, 20, 255))),
    "png.comp.star$1": ("star_moon.png", 24, 24, disc(24, (200, 220, 255, 255), (90, 110, 170, 255), bite=0.68)),
    "png.comp.star$2": ("star_sun.png", 24, 24, disc(24, (255, 150, 40, 255), (190, 80, 20, 255))),
    "png.comp.combo": ("combo.png", 60, 26, rounded(60, 26, 5, (235, 240, 245, 255), (90, 120, 150, 255))),
    "png.comp.checkbox": ("checkbox.png", 26, 78, checkbox(26, 3)),
    "png.comp.img_new": ("img_new.png", 34, 20, badge(34, 20)),
}


def _take_out_folder(argv):
    """Takes "--out DIR" off the command line: the folder the generator writes into instead of the
    checkout, in the checkout's own folder layout (inputs, the manifest and --check still use the
    checkout)."""
    if "--out" in argv[:-1]:
        i = argv.index("--out")
        out = Path(argv[i + 1]).resolve()
        del argv[i:i + 2]
        return out
    return None


OUT = _take_out_folder(sys.argv)


def target(root, path):
    """Where the generator writes the checkout's file at path: under the --out folder if given."""
    return OUT / Path(path).resolve().relative_to(Path(root).resolve()) if OUT else Path(path)


def write_files(files, args):
    """Writes the files that files(root) gives (path: bytes), or with --check in args gives 1 when a
    committed one differs. A path in args is the project root."""
    rest = [a for a in args if a not in ("--check", "--fixtures")]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    stale = 0
    for path, data in files(root).items():
        if "--check" in args:
            if not path.exists() or path.read_bytes() != data:
                print("differs from the generator:", path.name)
                stale = 1
        else:
            out = target(root, path)
            out.parent.mkdir(parents=True, exist_ok=True)
            out.write_bytes(data)
    return stale


def write_fixture(args, name, config):
    """With --fixtures in args, writes devserver/fixtures/NAME from config(root); gives the other
    arguments. A configuration follows the sample, so it is rewritten, not checked."""
    rest = [a for a in args if a != "--fixtures"]
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        root = Path(paths[0] if paths else Path(__file__).resolve().parents[2])
        data = config(root)
        if name.startswith("6002"):
            data = with_server_params(data)
        (root / "devserver" / "fixtures" / name).write_bytes(data)
    return rest


def with_server_params(reply_bytes):
    """A configuration reply with the development server's own parameters (configgen/devparams.py)."""
    sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "configgen"))
    from devparams import with_params  # noqa: E402
    updated = with_params(json.loads(reply_bytes))
    if updated is None:
        return reply_bytes
    # In the form the generator wrote: compact or spaced.
    compact = reply_bytes.startswith(b'{"err":')
    text = json.dumps(updated, separators=(",", ":")) if compact else json.dumps(updated)
    return (text + ("\n" if reply_bytes.endswith(b"\n") else "")).encode()


def write_pictures(pictures, folder, args):
    """Writes the pictures into res/skins/FOLDER/ and lists them in the manifest, or with --check in
    args gives 1 when a committed picture or manifest entry differs from what would be written.
    A path in args is the project root."""
    check = "--check" in args
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    skins = root / "res" / "skins"
    manifest_path = skins / "manifest.json"
    out_manifest = target(root, manifest_path)
    # Generators run one after another into one --out folder add to the manifest written there.
    manifest = json.loads((out_manifest if not check and out_manifest.exists() else manifest_path).read_text())
    stale = []
    for name, (file, w, h, pixel) in pictures.items():
        data = png(w, h, pixel)
        path = skins / folder / file
        entry = folder + "/" + file
        if check:
            if not path.exists() or path.read_bytes() != data or manifest["bitmaps"].get(name) != entry:
                stale.append(name)
        else:
            out = target(root, path)
            out.parent.mkdir(parents=True, exist_ok=True)
            out.write_bytes(data)
            manifest["bitmaps"][name] = entry
    if check:
        for name in stale:
            print("differs from the generator:", name)
        return 1 if stale else 0
    out_manifest.parent.mkdir(parents=True, exist_ok=True)
    out_manifest.write_text(json.dumps(manifest, indent=2, ensure_ascii=False) + "\n")
    return 0


def main(args):
    """controlskins.py [--check] [ROOT]: writes the pictures, or with --check exits 1 when a committed
    picture or manifest entry differs from what would be written."""
    return write_pictures(PICTURES, "comp", args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
