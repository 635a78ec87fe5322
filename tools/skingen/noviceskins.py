#!/usr/bin/env python3
"""Writes the novice tutorial's pictures into res/skins/novice/ and lists them in
res/skins/manifest.json: the pointing hand's four frames ("png.novice.hand": the hand glides in
with the first, taps with the others, a ring opening under the fingertip), the guide panel, the two
guide portraits (the sage in a green robe and the little fire beast), the continue and skip
buttons, and the tap prompt's two frames. Pure drawing, no randomness.
With --fixtures it writes the fixtures of the new-player account "novice" into devserver/fixtures/:
its registration reply (6006, the first main goals in progress) and its configuration (6002): the
battle tables, checked to hold what the tutorial's steps name (the level-1 fire habitat, the small
farm, the breeding pool, the fire pet, the cactus), with the fire habitat on the build mall's shelf,
a pool that takes its earth pet and its fire pet, and the fire habitat and the pool built in a few
seconds so the waiting steps do not stall a run, and a level cap so that experience counts; and those of the account resumed at 46
("novice46"). They follow the sample, so they are rewritten, not checked."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "fightgen"))
from breedskins import open_breeding, packed_reply  # noqa: E402
from controlskins import rounded, write_pictures  # noqa: E402

CLEAR = (0, 0, 0, 0)
HAND_W, HAND_H = 96, 112
# The fingertip's place in a frame: the hand view's origin lies there.
TIP = (22, 6)


def capsule(px, py, ax, ay, bx, by, r):
    """Distance test to a segment: a rounded stroke of radius r."""
    t = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
    return math.hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay)) - r


def hand(frames):
    """A white gloved hand pointing up-left; frame 0 at rest, 1..3 pressed with a growing ring."""
    def pixel(x, y):
        frame, x = divmod(x, HAND_W)
        press = 0 if frame == 0 else 4
        px, py = x + 0.5, y + 0.5 - press
        tx, ty = TIP
        # The ring under the fingertip (not pressed down with the hand).
        if frame > 0:
            d = math.hypot(x + 0.5 - tx, y + 0.5 - ty - 2)
            rr = 4 + frame * 5
            if abs(d - rr) < 1.6:
                return (255, 230, 90, 230 - frame * 40)
        finger = capsule(px, py, tx + 2, ty + 4, tx + 16, ty + 40, 7)
        palm = capsule(px, py, tx + 26, ty + 52, tx + 42, ty + 72, 20)
        knuckles = min(capsule(px, py, tx + 30, ty + 40, tx + 34, ty + 48, 7),
                       capsule(px, py, tx + 42, ty + 44, tx + 46, ty + 52, 7),
                       capsule(px, py, tx + 52, ty + 52, tx + 55, ty + 60, 6))
        cuff = capsule(px, py, tx + 44, ty + 88, tx + 62, ty + 98, 13)
        d = min(finger, palm, knuckles)
        if cuff < 0:
            return (60, 120, 210, 255) if cuff < -2 else (20, 50, 110, 255)
        if d < -2:
            return (255, 252, 245, 255)
        if d < 0.5:
            return (90, 70, 60, 255)
        return CLEAR
    return pixel


def portrait(robe, skin, hat, beast):
    """A half figure on a clear ground: a round face with eyes and smile, robe, hat or horns."""
    w, h = 150, 190

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        cx, cy = w / 2, 70
        face = math.hypot((px - cx) / 42, (py - cy) / 40)
        body = math.hypot((px - cx) / 62, (py - 185) / 80)
        if beast:
            ear = min(capsule(px, py, cx - 30, cy - 30, cx - 46, cy - 62, 8),
                      capsule(px, py, cx + 30, cy - 30, cx + 46, cy - 62, 8))
            flame = capsule(px, py, cx, cy - 38, cx, cy - 64, 10 - max(0, (cy - 38 - py)) / 4)
            if flame < 0:
                return (255, 200, 60, 255) if flame < -4 else (240, 90, 30, 255)
            if ear < 0:
                return hat if ear < -2 else (90, 30, 20, 255)
        else:
            top = capsule(px, py, cx - 46, cy - 30, cx + 46, cy - 30, 8)
            cone = abs(px - cx) < (py - (cy - 80)) * 0.55 and cy - 80 < py < cy - 30
            if top < 0 or cone:
                return hat if top < -2 or cone else (40, 60, 30, 255)
        if face < 1:
            for ex in (cx - 15, cx + 15):
                if math.hypot(px - ex, py - cy + 4) < 5:
                    return (40, 30, 30, 255)
            if abs(math.hypot(px - cx, py - cy - 4) - 18) < 2 and py > cy + 8:
                return (170, 60, 50, 255)
            return skin if face < 0.94 else (110, 70, 50, 255)
        if body < 1 and py > cy + 30:
            return robe if body < 0.96 else (50, 40, 30, 255)
        return CLEAR
    return pixel


def prompt(frames):
    """Two frames of a small golden arrow pointing left, the second nudged towards the button."""
    fw, fh = 36, 28

    def pixel(x, y):
        frame, x = divmod(x, fw)
        px = x + 0.5 + (0 if frame == 0 else 6)
        py = y + 0.5
        head = px < 20 and abs(py - fh / 2) < (px - 6) * 0.8 and px > 6
        shaft = 18 <= px < 34 and abs(py - fh / 2) < 4
        if head or shaft:
            return (255, 215, 60, 255)
        return CLEAR
    return pixel


PICTURES = {
    "png.novice.hand": ("hand.png", HAND_W * 4, HAND_H, hand(4)),
    "png.novice.panel": ("panel.png", 64, 64, rounded(64, 64, 18, (255, 246, 220, 240), (150, 95, 35, 255), 4)),
    "png.novice.title": ("title.png", 64, 40, rounded(64, 40, 14, (190, 90, 30, 255), (120, 50, 10, 255), 3)),
    "png.novice.sage": ("sage.png", 150, 190, portrait((70, 150, 90, 255), (250, 220, 190, 255),
                                                     (60, 110, 60, 255), False)),
    "png.novice.firebeast": ("firebeast.png", 150, 190, portrait((230, 110, 50, 255), (255, 190, 120, 255),
                                                               (200, 60, 30, 255), True)),
    "png.novice.btn_continue": ("btn_continue.png", 48, 48,
                                rounded(48, 48, 14, (80, 175, 80, 255), (30, 100, 30, 255), 3)),
    "png.novice.btn_skip": ("btn_skip.png", 48, 48,
                            rounded(48, 48, 14, (120, 120, 130, 230), (60, 60, 70, 255), 3)),
    "png.novice.prompt": ("prompt.png", 72, 28, prompt(2)),
}


# When the tutorial accounts' buildings were placed.
TUTORIAL_TS = 1766700000


def pet(pid, kind, habitat, name, level, xp, extra=None):
    row = {"type": kind, "id": pid, "habitatId": habitat, "name": name, "xp": str(xp), "level": str(level),
           "work_id": "0", "workPosition": "0", "currStar": "0", "currStarExp": "0", "currStarIsOpen": "0",
           "maxStar": "5", "awakeState": "0"}
    row.update(extra or {})
    return row


def first_goals(root, count=3):
    """The sample's first main goals, none done yet: the task list that step 76 shows is not empty."""
    goals = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))["result"]["goals"]
    return {gid: {"id": gid, "num": 0, "tag": ""} for gid in sorted(goals, key=int)[:count]}


# The account "novice46": a player who has done the tutorial's first half (the fire habitat with
# its evolved fire pet, the farm, the hatchery) and resumes at the breeding pool. It holds an earth
# pet of level 8 for the first parent slot, the fire pet for the second, room for the pool on the
# grid cell the tutorial places it on, and what the campaign's first gate asks. Its pet book
# already holds the pool's egg (3011), so the bred egg brings no new-egg popup (the new player's
# run, "novice", takes the popup's way).
def novice46_login(root):
    items = {
        "1": {"buildid": "1001", "id": "1", "mapid": "1", "x": "27", "y": "69", "ts": str(TUTORIAL_TS)},
        "10001": {"buildid": "1010", "id": "10001", "mapid": "1", "x": "21", "y": "75",
                  "ts": str(TUTORIAL_TS + 100), "basicgold": "40", "basictime": str(TUTORIAL_TS + 90000)},
        "10002": {"buildid": "1012", "id": "10002", "mapid": "1", "x": "27", "y": "75",
                  "ts": str(TUTORIAL_TS + 200), "basicgold": "0", "basictime": str(TUTORIAL_TS + 95000)},
        # The tutorial's farm, harvested; the pool's cell (35, 75) stays free.
        "10004": {"buildid": "1007", "id": "10004", "mapid": "1", "x": "35", "y": "83",
                  "ts": str(TUTORIAL_TS + 300)},
    }
    zumbras = {
        "1000001": pet("1000001", "3000", "10001", "小土", 8, 28),
        "1000003": pet("1000003", "3001", "10002", "火火", 4, 12, {"category": "2"}),
    }
    result = {
        "isNewUser": False,
        "user": {"name": "新手", "level": 6, "xp": 5200, "maxXp": 9900, "gold": 56000, "food": 3400, "cash": 120,
                 "profile_img": "img_head2.png", "completed_tutorial": 46},
        "privateState": {"armyList": [0, 0, 0, 0, 0, 0, 0, 0, 0]},
        "goalState": {"ingGoals": first_goals(root), "dailyGoals": [], "finishGoals": []},
        "achievementState": {},
        "zumbraManual": {"exp": 10, "zumbraDic": {"3000": [0], "3001": [0, 1], "3011": [0]}, "zumbraStarDic": {},
                         "rewarded": {}, "attributeSuits": {"elements": {}}, "starSuits": {"elements": {}}},
        "visitCount": 1,
        "map": {"id": "5c1e46", "maxZumbraIndex": "1000003", "isEggFull": False, "islandNumber": 1, "lands": [],
                "items": items, "zumbras": zumbras, "eggs": {},
                "store": {"zumbras": [], "items": {}, "stones": {}, "timeStone": [], "adultpets": {}},
                "expansions": [{"mapid": "1", "island": [{"islandid": "1", "shandow": ["1", "2", "3"]}]}],
                "ownedDragons": {"3000": 1, "3001": 1}},
    }
    return (json.dumps({"err": 0, "result": result}, ensure_ascii=False) + "\n").encode()


# The highest player level. The sample's global parameters lack it, and a cap of 0 drops every
# experience gain, so a tutorial player's bar would never move.
TUTORIAL_MAX_LEVEL = "60"


def with_level_cap(tables):
    """The tables with the player's level cap among the global parameters."""
    tables["globalparam"] = dict(tables["globalparam"], User_MaxLevel=TUTORIAL_MAX_LEVEL)
    return tables


def novice46_config(root):
    """The battle configuration (pets with fighting strength, the campaign's stamina) with a
    breeding pool that takes earth and fire parents and is built in 3 s (the tutorial waits for it
    with the blocker up), and a level cap."""
    from fightgen import battle_tables  # noqa: E402
    tables = with_level_cap(open_breeding(battle_tables(root), build_time="3"))
    return packed_reply(tables, "1.0.0.1-novice46")


# Catalog entries the steps pick by id: build mall (fire habitat, small farm, breeding pool),
# shop (fire pet), crop list (cactus).
TUTORIAL_ITEMS = ("5001", "5014", "5005", "3001")
TUTORIAL_CROP = "2"
# Seconds of construction for the buildings the tutorial waits on.
TUTORIAL_BUILD_SECONDS = "3"


def novice_config(root):
    """The new player's configuration: the battle tables (the tutorial's second half plays the
    campaign's first gate) with a breeding pool open to every pair of elements and short constructions
    for the tutorial."""
    from fightgen import battle_tables  # noqa: E402
    tables = open_breeding(battle_tables(root))
    items, builds = tables["gameitem"], dict(tables["builditems"])
    for rid in TUTORIAL_ITEMS:
        if rid not in items:
            raise SystemExit("the sample lacks the tutorial's catalog entry %s" % rid)
    if TUTORIAL_CROP not in tables["farmplant"]:
        raise SystemExit("the sample lacks the tutorial's crop %s" % TUTORIAL_CROP)
    # The level-1 fire habitat is sold in the build mall, beside the farm and the pool.
    items = dict(items)
    items["5001"] = dict(items["5001"], shopFist="3")
    tables["gameitem"] = items
    # A new player is level 1: the three buildings are open to it, two of them built quickly.
    for rid in ("5001", "5014", "5005"):
        for bid in json.loads(items[rid]["content"]):
            row = dict(builds[bid], minLevel="1")
            if rid != "5014":
                row["build_time"] = TUTORIAL_BUILD_SECONDS
            builds[bid] = row
    tables["builditems"] = builds
    return packed_reply(with_level_cap(tables), "1.0.0.1-novice")


def novice_register(root):
    """The new player's registration reply: a level-1 player on its first island with an earth
    habitat and its pet (one of the tutorial's breeding parents) and the sample's first main goals
    in progress (the task list of step 76); a taken name and a banned word are refused."""
    result = {
        "user": {"name": "新玩家", "level": 1, "xp": 0, "maxXp": 150, "gold": 5000, "food": 200, "cash": 10,
                 "profile_img": "img_head1.png", "completed_tutorial": 1},
        "privateState": {},
        "goalState": {"ingGoals": first_goals(root), "dailyGoals": [], "finishGoals": []},
        "achievementState": {},
        "zumbraManual": {},
        "visitCount": 0,
        "map": {"id": "5c1e0b", "maxZumbraIndex": "1000000", "islandNumber": 1,
                "items": {
                    "1": {"buildid": "1001", "id": "1", "mapid": "1", "x": "27", "y": "69", "ts": str(TUTORIAL_TS)},
                    # The earth habitat the player starts with (the tutorial's breeding takes its pet).
                    "10001": {"buildid": "1010", "id": "10001", "mapid": "1", "x": "21", "y": "75",
                              "ts": str(TUTORIAL_TS + 100), "basicgold": "40",
                              "basictime": str(TUTORIAL_TS + 90000)},
                    "10002": {"buildid": "1041", "id": "10002", "mapid": "1", "x": "33", "y": "78"},
                    "10003": {"buildid": "1045", "id": "10003", "mapid": "1", "x": "38", "y": "72"},
                },
                "zumbras": {"1000000": pet("1000000", "3000", "10001", "小土", 8, 28)}, "eggs": {}, "store": {},
                "expansions": [{"mapid": "1", "island": [{"islandid": "1", "shandow": ["1"]}]}],
                "ownedDragons": {"3000": 1}},
    }
    reply = {"fromArguments": {"user/name": 0, "user/profile_img": 2},
             "byFirstArgument": {"已有主人": {"err": 0, "result": False},
                                 "服务器禁词": {"err": 5, "result": None}},
             "err": 0, "result": result}
    return (json.dumps(reply, indent=1, ensure_ascii=False) + "\n").encode()


FIXTURES = {
    "6002@novice.json": novice_config,
    "6006@novice.json": novice_register,
    "6001@novice46.json": novice46_login,
    "6002@novice46.json": novice46_config,
}


def write_fixtures(args):
    """With --fixtures in args, writes the tutorial accounts' fixtures into devserver/fixtures/
    (rewritten, not checked: the configuration follows the sample); gives the other arguments."""
    rest = [a for a in args if a != "--fixtures"]
    if "--fixtures" in args:
        paths = [a for a in rest if a != "--check"]
        root = Path(paths[0] if paths else Path(__file__).resolve().parents[2])
        for name, make in FIXTURES.items():
            (root / "devserver" / "fixtures" / name).write_bytes(make(root))
    return rest


def main(args):
    """noviceskins.py [--check] [--fixtures] [ROOT]"""
    return write_pictures(PICTURES, "novice", write_fixtures(args))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
