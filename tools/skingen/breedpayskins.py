#!/usr/bin/env python3
"""Writes the pictures of paid breeding into res/skins/breedpay/ and lists them in
res/skins/manifest.json: the selection mark of a quick-breed count, the diamond and the breeding
stone of a price. With --fixtures it also writes the account "breeder2" (devserver/fixtures/
6001@breeder2.json and 6002@breeder2.json): the player of "breeder" on the breeder's configuration with the quick-breed counts, the free newcomer uses and the silver and
gold prices; it follows the sample, so it is rewritten, not checked. Pure drawing, no randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import breeder_config, packed_reply, unpacked_tables  # noqa: E402
from controlskins import write_pictures  # noqa: E402

PARAMS = {
    "Newer_FreeSpeedupBreedTimes": "3",
    "FastBreed_Num": "[10,20,30]",
    "SilverBreed": json.dumps({"breedCount": 5, "costType": "n", "costCount": 0}),
    "GoldBreed": json.dumps({"breedCount": 10, "costType": "c", "costCount": 30}),
}


def breeder2_fixtures(root):
    tables = unpacked_tables(breeder_config(root))
    params = dict(tables["globalparam"])
    params.update(PARAMS)
    tables["globalparam"] = params
    config = packed_reply(tables, "1.0.0.1-breeder2")
    login = json.loads((root / "devserver/fixtures/6001@breeder.json").read_text(encoding="utf-8"))
    return config, (json.dumps(login, ensure_ascii=False) + "\n").encode()


def selected(size):
    """A gold ring around a count option."""
    c = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
        if 0.82 < d <= 1:
            return (235, 170, 30, 255)
        return (0, 0, 0, 0)
    return pixel


def diamond(size):
    """A blue rhombus with a light upper facet."""
    c = size / 2

    def pixel(x, y):
        u, v = (x + 0.5 - c) / c, (y + 0.5 - c) / c
        if abs(u) + abs(v) > 0.95:
            return (0, 0, 0, 0)
        if abs(u) + abs(v) > 0.8:
            return (20, 70, 160, 255)
        return (150, 210, 255, 255) if v < -0.1 else (60, 140, 230, 255)
    return pixel


def stone(size):
    """A green rounded pebble with a highlight."""
    c = size / 2

    def pixel(x, y):
        u, v = (x + 0.5 - c) / c, (y + 0.5 - c) / (c * 0.8)
        d = math.hypot(u, v)
        if d > 0.95:
            return (0, 0, 0, 0)
        if d > 0.82:
            return (30, 100, 40, 255)
        if math.hypot(u + 0.3, v + 0.35) < 0.25:
            return (210, 250, 200, 255)
        return (70, 170, 80, 255)
    return pixel


PICTURES = {
    "png.breedpay.selected": ("selected.png", 64, 64, selected(64)),
    "png.breedpay.diamond": ("diamond.png", 28, 28, diamond(28)),
    "png.breedpay.stone": ("stone.png", 28, 28, stone(28)),
}


def main(args):
    """breedpayskins.py [--check] [--fixtures] [ROOT]"""
    root_args = [a for a in args if a != "--fixtures"]
    if "--fixtures" in args:
        rest = [a for a in root_args if a != "--check"]
        root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
        config, login = breeder2_fixtures(root)
        (root / "devserver/fixtures/6002@breeder2.json").write_bytes(config)
        (root / "devserver/fixtures/6001@breeder2.json").write_bytes(login)
    return write_pictures(PICTURES, "breedpay", root_args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
