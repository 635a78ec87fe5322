"""Writes the market's picture into res/skins/market/ and lists it in res/skins/manifest.json: the
hired NPC helper, a small sprite with a leaf cap, shown in a helper place of the running market,
and the planter's title ribbons of levels 0 to 8 (one leaf per level).
With --fixtures it also writes the configuration of the account "marketer"
(devserver/fixtures/6002@marketer.json): the sample with the market building "130500" and its
helper price, two herb-garden levels, the planter levels and two crops; it follows the sample, so it is rewritten, not checked. Pure drawing, no
randomness."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import with_server_params, write_pictures  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "buildgen"))
from buildgen import HERB_ROWS  # noqa: E402


def npc(size):
    """A round-faced sprite: pale face with two eyes and a smile, a green leaf cap, a blue body."""
    s = size / 100.0

    def pixel(x, y):
        px, py = (x + 0.5) / s, (y + 0.5) / s
        # Leaf cap: an ellipse tilted over the head, with a vein.
        lx, ly = px - 50, py - 24
        a = math.radians(-18)
        u = lx * math.cos(a) - ly * math.sin(a)
        v = lx * math.sin(a) + ly * math.cos(a)
        if (u / 30) ** 2 + (v / 12) ** 2 <= 1:
            return (70, 140, 40, 255) if abs(v) < 1.2 else (110, 190, 60, 255)
        # Face.
        fd = math.hypot(px - 50, py - 44) / 24
        if fd <= 1:
            if math.hypot(px - 41, py - 42) < 3.2 or math.hypot(px - 59, py - 42) < 3.2:
                return (40, 30, 30, 255)
            if 50 <= py <= 54 and abs(px - 50) < 8 and abs(math.hypot(px - 50, py - 46) - 7) < 1.4:
                return (190, 70, 70, 255)
            return (255, 225, 190, 255) if fd < 0.93 else (170, 120, 80, 255)
        # Body: a rounded robe under the face.
        if 64 <= py <= 96 and abs(px - 50) <= 14 + (py - 64) * 0.45:
            edge = abs(px - 50) > 12 + (py - 64) * 0.45 or py > 94
            return (40, 80, 150, 255) if edge else (80, 140, 220, 255)
        return (0, 0, 0, 0)
    return pixel


def plant_title(w, h, level):
    """A green ribbon with one leaf per planter level (none at level 0)."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if not (4 < py < h - 4) or px < 6 - abs(py - h / 2) * 0.3 or px > w - 6 + abs(py - h / 2) * 0.3:
            return (0, 0, 0, 0)
        for i in range(level):
            cx = w / 2 + (i - (level - 1) / 2) * 20
            if ((px - cx) / 7) ** 2 + ((py - h / 2) / 10) ** 2 < 1:
                return (250, 240, 150, 255) if abs(px - cx) > 1 else (200, 170, 60, 255)
        edge = py < 7 or py > h - 7
        return (40, 110, 40, 255) if edge else (70, 160, 70, 255)
    return pixel


PICTURES = {
    "png.market.npc": ("npc.png", 100, 100, npc(100)),
}
for _level in range(9):
    PICTURES["png.common2.plant_chenghu_%d" % _level] = ("plant_chenghu_%d.png" % _level, 200, 40,
                                                         plant_title(200, 40, _level))


def marketer_config(root):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    builds = dict(tables["builditems"])
    market = dict(builds["1022"])
    market["id"] = "130500"
    builds["130500"] = market
    tables["builditems"] = builds
    for row, unlock, nxt in zip(HERB_ROWS, (2, 4), ("1051", "-1")):
        garden = dict(builds["1022"])
        garden.update({"id": row["id"], "name": row["name"], "subcategoryId": "317", "upgrades_to": nxt,
                       "img_name": row["img_name"],
                       "properties": json.dumps({"unlockNum": unlock}, separators=(",", ":"))})
        builds[row["id"]] = garden
    tables["Plantation"] = {
        "0": {"leve": "0", "name": "见习种植师", "exp": "100", "unlockitem": "51001"},
        "1": {"leve": "1", "name": "初级种植师", "exp": "300", "unlockitem": "51002"},
        "2": {"leve": "2", "name": "中级种植师", "exp": "0", "unlockitem": ""},
    }
    tables["Plantationzuowu"] = {
        "51001": {"id": "51001", "name": "月见草", "time": "3600", "getcunts": "3", "exp": "20", "gold": "500"},
        "51002": {"id": "51002", "name": "灵芝", "time": "7200", "getcunts": "2", "exp": "40", "gold": "20000"},
    }
    stones = dict(tables["stone"])
    stones["51001"] = {"id": "51001", "name": "月见草", "type": "22", "img_name": "stone/51001"}
    stones["51002"] = {"id": "51002", "name": "灵芝", "type": "23", "img_name": "stone/51002"}
    tables["stone"] = stones
    social = dict(tables["socialitem"])
    social["130500"] = {"id": "130500", "worker_cost": "2", "workers": "精灵,精灵,精灵"}
    tables["socialitem"] = social
    return packed_reply(tables, "1.0.0.1-marketer")


def main(args):
    """marketskins.py [--check] [--fixtures] [ROOT]"""
    root_args = [a for a in args if a != "--fixtures"]
    if "--fixtures" in args:
        rest = [a for a in root_args if a != "--check"]
        root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
        (root / "devserver/fixtures/6002@marketer.json").write_bytes(with_server_params(marketer_config(root)))
    return write_pictures(PICTURES, "market", root_args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
