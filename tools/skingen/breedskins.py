#!/usr/bin/env python3
"""Writes the pictures of the breeding panel into res/skins/breed/ and lists them in
res/skins/manifest.json: the empty parent slot, the clear tap area over a slot, and the level-up
mark of a candidate above its parents. With --fixtures it also writes the configuration of the
account "breeder" (devserver/fixtures/6002@breeder.json): the sample with a breeding ground that
takes every element and pets that can be bred; it follows the sample, so it is rewritten, not
checked. Pure drawing, no randomness."""

import base64
import json
import math
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from controlskins import write_fixture, write_pictures  # noqa: E402


def slot(size):
    """A pale round pad with a dashed rim where a parent stands."""
    c = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
        if d > 1:
            return (0, 0, 0, 0)
        if d > 0.93:
            angle = math.atan2(y + 0.5 - c, x + 0.5 - c)
            return (190, 140, 70, 255) if int((angle + math.pi) / (math.pi / 12)) % 2 == 0 else (0, 0, 0, 0)
        return (255, 240, 205, int(150 + 80 * d))
    return pixel


def clear(_x, _y):
    return (0, 0, 0, 0)


def levelup(size):
    """A green arrow pointing up on a white disc."""
    c = size / 2

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = math.hypot(px - c, py - c) / c
        if d > 1:
            return (0, 0, 0, 0)
        u, v = (px - c) / c, (py - c) / c
        head = -0.75 < v < 0.05 and abs(u) < (v + 0.75) * 0.75
        shaft = 0.05 <= v < 0.7 and abs(u) < 0.2
        if head or shaft:
            return (40, 160, 50, 255)
        return (255, 255, 255, 255) if d < 0.9 else (40, 120, 40, 255)
    return pixel


PICTURES = {
    "png.breed.slot": ("slot.png", 200, 200, slot(200)),
    "png.breed.clear": ("clear.png", 8, 8, clear),
    "png.breed.levelup": ("levelup.png", 26, 26, levelup(26)),
}


def open_breeding(tables, build_time=None):
    """The tables with a pool (1005) that takes every pair of elements and every pet able to
    breed; build_time, when given, is the pool's construction in seconds."""
    builds = dict(tables["builditems"])
    ground = dict(builds["1005"])
    props = json.loads(ground.get("properties") or "{}")
    props.update({"peiyuchitype": "*", "BreedCategory": "8"})
    ground["properties"] = json.dumps(props, separators=(",", ":"))
    if build_time is not None:
        ground["build_time"] = build_time
    builds["1005"] = ground
    tables["builditems"] = builds
    pets = {}
    for pid, row in tables["dragonitems"].items():
        row = dict(row)
        row.update({"joinBreed": "1", "canBirth": "1"})
        pets[pid] = row
    tables["dragonitems"] = pets
    return tables


def breeder_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    return packed_reply(open_breeding(dict(sample["result"])), "1.0.0.1-breeder")


def packed_reply(tables, version):
    """The configuration reply of an account: the tables packed as the server sends them."""
    data = zlib.compress(json.dumps(tables, ensure_ascii=False, separators=(",", ":")).encode(), 9)
    reply = {"err": 0, "result": {"version": version, "data": base64.b64encode(data).decode()},
             "num": 0, "tag": None}
    return (json.dumps(reply) + "\n").encode()


def unpacked_tables(reply_bytes):
    """The tables of a configuration reply written by packed_reply."""
    reply = json.loads(reply_bytes)
    return json.loads(zlib.decompress(base64.b64decode(reply["result"]["data"])).decode())


def main(args):
    """breedskins.py [--check] [--fixtures] [ROOT]"""
    return write_pictures(PICTURES, "breed", write_fixture(args, "6002@breeder.json", breeder_config))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
