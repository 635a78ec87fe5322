#!/usr/bin/env python3
"""The development server's own additions to every configuration it sends
(devserver/fixtures/6002*.json): the game announcement's text, which every login opens; the
highest player level, without which the cap reads 0 and every experience gain is dropped; base
stats for the pets whose catalog rows have none (every stat 0), so the panels that show a pet's
strength show numbers; the battle skill tables, so a pet's skills show by name; and descriptions in
whole clauses where the sample's texts are cut to their stated lengths ("…重要建筑。火系领。" is sent
as "…重要建筑。"). The built-in sample (res/config/GameConfigObj.json) carries none of them and stays
as it is; what an account's configuration sets itself (a parameter, a pet's own stats, its skill
tables) is kept.
Usage: devparams.py [ROOT]   or   devparams.py --check [ROOT]   (exit 1 when a fixture lacks one)"""

import base64
import json
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "fightgen"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import configgen  # noqa: E402
from fightgen import pet_stats, skill_tables  # noqa: E402

PARAMS = {
    "GameAnnouncement_HtmlContent": ("<p><font color='#b04a00' size='20'>亲爱的岛主：</font></p>"
                                     "<p>本周公会战照常开启，周三竞拍城镇，周四至周日开战。</p>"
                                     "<p>每日登录可以领取登录奖励，祝您游戏愉快！</p>"),
    # The level table holds 100 rows: the bar of the highest level reads the row above it.
    "User_MaxLevel": "60",
}


def tables_of(reply):
    return json.loads(zlib.decompress(base64.b64decode(reply["result"]["data"])).decode())


STATS = ("attack", "defense", "hp", "speed")


def without_stats(row):
    return isinstance(row, dict) and all(str(row.get(k, "0")).strip() in ("", "0") for k in STATS)


def whole_texts():
    """The sample's cut texts and their whole forms, as the sample's generator makes them."""
    if not configgen.WHOLE:
        configgen.build()
    return configgen.WHOLE


def mended(value, whole):
    """value with every text that is a cut one replaced by its whole form, and whether any was."""
    if isinstance(value, str):
        return whole.get(value, value), value in whole
    if isinstance(value, dict):
        pairs = {k: mended(v, whole) for k, v in value.items()}
        return {k: v for k, (v, _) in pairs.items()}, any(c for _, c in pairs.values())
    if isinstance(value, list):
        items = [mended(v, whole) for v in value]
        return [v for v, _ in items], any(c for _, c in items)
    return value, False


def with_additions(tables):
    """The tables with what they lack added and their cut texts made whole, or None when they
    need neither."""
    tables, changed = mended(dict(tables), whole_texts())
    params = tables.get("globalparam")
    if not isinstance(params, dict):
        params = {}
    missing = {k: v for k, v in PARAMS.items() if k not in params}
    if missing:
        tables["globalparam"] = dict(params, **missing)
        changed = True
    pets = tables.get("dragonitems")
    if isinstance(pets, dict) and any(without_stats(row) for row in pets.values()):
        tables["dragonitems"] = {pid: dict(row, **pet_stats(pid)) if without_stats(row) else row
                                 for pid, row in pets.items()}
        changed = True
    if isinstance(pets, dict) and ("skillNew" not in tables or "skillBuff" not in tables):
        skills, buffs = skill_tables(tables)
        tables.setdefault("skillNew", skills)
        tables.setdefault("skillBuff", buffs)
        changed = True
    return tables if changed else None


def with_params(reply):
    """The reply with the additions it lacks, or None when it lacks none."""
    tables = with_additions(tables_of(reply))
    if tables is None:
        return None
    data = zlib.compress(json.dumps(tables, ensure_ascii=False, separators=(",", ":")).encode(), 9)
    out = dict(reply)
    out["result"] = dict(reply["result"], data=base64.b64encode(data).decode())
    return out


def configurations(root):
    for path in sorted((root / "devserver" / "fixtures").glob("6002*.json")):
        text = path.read_text(encoding="utf-8")
        reply = json.loads(text)
        if isinstance(reply.get("result"), dict) and "data" in reply["result"]:
            yield path, reply, text.startswith('{"err":')


def main(args):
    check = "--check" in args
    rest = [a for a in args if a != "--check"]
    root = Path(rest[0] if rest else Path(__file__).resolve().parents[2])
    lacking = 0
    for path, reply, compact in configurations(root):
        updated = with_params(reply)
        if updated is None:
            continue
        if check:
            print("lacks the development server's additions:", path.name)
            lacking += 1
        else:
            # Written in the form the fixture had: the packer's compact one or the generators'.
            text = json.dumps(updated, separators=(",", ":")) + "\n" if compact else json.dumps(updated) + "\n"
            path.write_text(text, encoding="utf-8")
    return 1 if lacking else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
