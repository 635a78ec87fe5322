#!/usr/bin/env python3
"""The development server's own additions to every configuration it sends
(devserver/fixtures/6002*.json): the game announcement's text, which every login opens; the
highest player level, without which the cap reads 0 and every experience gain is dropped; the
promotion's category table, blood items and blood count, the breeder's levels and the lucky box,
the error table's entry for the wallet's refusal,
without which a promotion is free and the breeding panel reads "0/0"; base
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
    # A promotion takes five blood items of the pet's category.
    "getZumbraBlood": "5",
    # The breeding panel's lucky box: its threshold, the pets it can hold, the help it shows.
    "Open_LuckBox_Value": "100",
    "Luck_Box": "3000,3001,3011",
    "Breed_Help": "<b>培育规则</b><br/>两只不同属性的神兽可以培育出新的神兽。",
    # The league's refresh times, freeze and stage reward (diamonds).
    "Match_Auto_Time": "600",
    "Match_Fresh_Time": "300",
    "Match_Freeze_Time": "1800",
    "Match_Reward_Cash": "100",
}

CATEGORY_NAMES = ("凡兽", "灵兽", "祥兽", "瑞兽", "星兽", "珍兽", "神兽", "仙兽")


def compact(value):
    return json.dumps(value, separators=(",", ":"))


# The tables a played account needs that the sample lacks: the category promotion (row k is the
# step from category k to k + 1 and carries the name of k + 1; its cost is the blood sacrifice of
# an egg of category k + 1) and the breeder's levels.
TABLES = {
    "CategoryPromoteJson": {
        str(c): {"id": str(c), "name": CATEGORY_NAMES[c],
                 "cost": compact({"g": 1000 * c} if c < 4 else {"c": 5 * c}),
                 "properties": compact({"a": 5 * c, "d": 5 * c, "h": 5 * c, "s": 2 * c})}
        for c in range(1, 8)},
    # The wallet's refusal of a short balance (devserver/Gateway.h kWalletShort): a warning, and
    # the game goes on.
    "errmsg": {"601": {"type": "continue", "msg": "元宝不足，请先充值！"}},
    "nurturing": {str(lv): {"leve": str(lv), "plus": str(lv * 15), "exp": str(lv * 100),
                            "ImgPath": "peiyu%d" % lv, "subtype": "png"} for lv in range(1, 9)},
}

# The blood items of the eight categories ("63001" … "63008"), pictured by
# tools/skingen/itempictures.py.
BLOOD = {str(63000 + c): {"id": str(63000 + c), "name": CATEGORY_NAMES[c - 1] + "神血", "type": "24",
                          "subtype": "1", "level": str(c), "percent": "100",
                          "img_name": "stone/%d_blood" % (63000 + c), "version": "0.0.0.1", "data1": "0",
                          "data2": "0", "data3": "0", "tag": "0"}
         for c in range(1, 9)}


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
    for name, table in TABLES.items():
        if name not in tables:
            tables[name] = table
            changed = True
    stones = tables.get("stone")
    if isinstance(stones, dict) and any(sid not in stones for sid in BLOOD):
        tables["stone"] = dict({sid: row for sid, row in BLOOD.items() if sid not in stones}, **stones)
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
