#!/usr/bin/env python3
"""Writes the pictures of the mail box, the system message strip, the paid broadcast, the login
bonus, the newcomer gift and the announcements into res/skins/mail/ and lists them in
res/skins/manifest.json, the catalog pictures of gold, food, diamonds and their bundles
(res/items/gameitem/), and the game announcement's picture into the development server's
picture folder (devserver/www/download/swf/img/img_gonggao.png). Pure drawing, no randomness.

With --fixtures it also writes the configurations of the accounts "mailer" and "chainplayer"
(devserver/fixtures/6002@mailer.json, 6002@chainplayer.json): the sample with the catalog items the
mail's popup reads (yuanbao "7", diamonds "2"), the broadcast's fee, the newcomer gift's days and
the announcements' switches and texts. They follow the sample, so they are written again, not
checked.

mailskins.py [--check] [--fixtures] [ROOT]"""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from breedskins import packed_reply  # noqa: E402
from controlskins import disc, png, rounded, star, write_files, write_fixture, write_pictures  # noqa: E402


def frames(width, height, draws):
    """Frames stacked top to bottom, one drawing each."""
    def pixel(x, y):
        frame, y = divmod(y, height)
        return draws[frame](x, y)
    return pixel


def tab(width, height):
    faces = [(170, 110, 50, 255), (190, 130, 60, 255), (250, 215, 140, 255)]
    rims = [(110, 60, 20, 255), (110, 60, 20, 255), (200, 140, 30, 255)]
    return frames(width, height, [rounded(width, height, 12, f, r, 2) for f, r in zip(faces, rims)])


def envelope(size):
    """A cream envelope with a red seal."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if not (0.08 < px < 0.92 and 0.22 < py < 0.8):
            return (0, 0, 0, 0)
        if math.hypot(px - 0.5, py - 0.5) < 0.09:
            return (200, 40, 40, 255)
        edge = min(px - 0.08, 0.92 - px, py - 0.22, 0.8 - py) < 0.03
        flap = abs((py - 0.22) - 0.6 * (0.42 - abs(px - 0.5))) < 0.025 and py < 0.5
        return (120, 80, 40, 255) if edge or flap else (250, 240, 210, 255)
    return pixel


def gift(size):
    """A red box with a gold ribbon and bow."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        bow = math.hypot(px - 0.38, py - 0.24) < 0.1 or math.hypot(px - 0.62, py - 0.24) < 0.1
        if bow:
            return (240, 190, 40, 255)
        if not (0.14 < px < 0.86 and 0.3 < py < 0.88):
            return (0, 0, 0, 0)
        if abs(px - 0.5) < 0.07 or abs(py - 0.45) < 0.05:
            return (240, 190, 40, 255)
        return (200, 50, 50, 255) if py > 0.45 else (225, 70, 60, 255)
    return pixel


def raid(size):
    """Two dark footprints: somebody sneaked in."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        for fx, fy in ((0.36, 0.62), (0.64, 0.36)):
            if ((px - fx) / 0.11) ** 2 + ((py - fy) / 0.17) ** 2 < 1:
                return (70, 50, 90, 255)
            for t in range(4):
                tx, ty = fx - 0.09 + t * 0.06, fy - 0.22
                if math.hypot(px - tx, py - ty) < 0.035:
                    return (70, 50, 90, 255)
        if math.hypot(px - 0.5, py - 0.5) < 0.48:
            return (235, 225, 245, 255) if math.hypot(px - 0.5, py - 0.5) < 0.45 else (120, 100, 150, 255)
        return (0, 0, 0, 0)
    return pixel


def bonus_card(width, height):
    fills = [(255, 236, 170, 255), (215, 215, 215, 255), (245, 240, 228, 255)]
    rims = [(220, 150, 30, 255), (140, 140, 140, 255), (190, 175, 150, 255)]
    return frames(width, height, [rounded(width, height, 12, f, r, 3) for f, r in zip(fills, rims)])


def tag(width, height):
    return rounded(width, height, 10, (70, 170, 70, 255), (30, 110, 30, 255), 2)


def tick(size):
    """A green disc with a white tick: taken."""
    base = disc(size, (60, 160, 60, 230), (20, 100, 20, 255))

    def pixel(x, y):
        c = base(x, y)
        if c[3] == 0:
            return c
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if abs(py - (0.52 + (px - 0.3))) < 0.07 and 0.24 < px < 0.44:
            return (255, 255, 255, 255)
        if abs(py - (0.72 - (px - 0.44) * 1.3)) < 0.07 and 0.42 < px < 0.76:
            return (255, 255, 255, 255)
        return c
    return pixel


def day_box(size):
    fills = [(210, 200, 185, 255), (255, 220, 120, 255), (245, 240, 228, 255)]
    rims = [(150, 135, 115, 255), (220, 130, 20, 255), (190, 175, 150, 255)]
    return frames(size, size, [rounded(size, size, 14, f, r, 3) for f, r in zip(fills, rims)])


def ring(size):
    def pixel(x, y):
        cx = min(max(x + 0.5, 16), size - 16)
        cy = min(max(y + 0.5, 16), size - 16)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        return (255, 200, 40, 255) if 11 < d <= 16 else (0, 0, 0, 0)
    return pixel


def hero(width, height):
    """A smiling guide in a blue robe."""
    def pixel(x, y):
        px, py = (x + 0.5) / width, (y + 0.5) / height
        head = math.hypot((px - 0.5) * width, (py - 0.25) * height) < width * 0.2
        if head:
            eye = any(math.hypot((px - ex) * width, (py - 0.23) * height) < 3 for ex in (0.42, 0.58))
            smile = abs(math.hypot((px - 0.5) * width, (py - 0.25) * height) - width * 0.1) < 1.5 and py > 0.27
            return (40, 30, 30, 255) if eye or smile else (250, 215, 180, 255)
        if py > 0.4 and abs(px - 0.5) < 0.1 + (py - 0.4) * 0.6:
            return (60, 110, 200, 255) if abs(px - 0.5) > 0.04 else (240, 200, 60, 255)
        return (0, 0, 0, 0)
    return pixel


def strip(width, height):
    return rounded(width, height, 14, (20, 30, 50, 190), (240, 200, 90, 230), 2)


def loudspeaker(size):
    """A gold loudspeaker with sound waves."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if 0.12 < px < 0.3 and 0.38 < py < 0.62:
            return (240, 190, 50, 255)
        if 0.3 <= px < 0.58 and abs(py - 0.5) < 0.12 + (px - 0.3) * 1.0:
            return (250, 210, 70, 255)
        d = math.hypot(px - 0.5, py - 0.5)
        if px > 0.62 and (abs(d - 0.3) < 0.035 or abs(d - 0.42) < 0.035) and abs(py - 0.5) < 0.3:
            return (255, 240, 200, 255)
        return (0, 0, 0, 0)
    return pixel


def ingot(size):
    """A gold yuanbao ingot."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if ((px - 0.5) / 0.44) ** 2 + ((py - 0.66) / 0.2) ** 2 < 1 and py > 0.5:
            return (230, 170, 30, 255)
        if ((px - 0.5) / 0.2) ** 2 + ((py - 0.45) / 0.2) ** 2 < 1:
            return (255, 215, 70, 255)
        if ((px - 0.5) / 0.46) ** 2 + ((py - 0.5) / 0.1) ** 2 < 1:
            return (250, 200, 50, 255)
        return (0, 0, 0, 0)
    return pixel


def announcement(width, height):
    """The announcement's picture: a sunny sea with an island, a rainbow and a gold star."""
    sun = star(90, (255, 220, 60, 255), (230, 150, 20, 255))

    def pixel(x, y):
        px, py = (x + 0.5) / width, (y + 0.5) / height
        if 20 <= x - (width - 130) < 90 + 20 and 20 <= y < 110:
            c = sun(x - (width - 130) - 20, y - 20) if x - (width - 130) - 20 < 90 else (0, 0, 0, 0)
            if c[3]:
                return c
        r = math.hypot(px - 0.35, (py - 0.95) * height / width)
        bands = [(230, 70, 60), (240, 160, 50), (240, 220, 70), (90, 190, 90), (70, 130, 220), (140, 90, 200)]
        if 0.3 < r < 0.42 and py < 0.7:
            return bands[int((r - 0.3) / 0.02)] + (255,)
        if py > 0.7:
            island = ((px - 0.35) / 0.22) ** 2 + ((py - 0.75) / 0.12) ** 2 < 1
            if island:
                return (120, 180, 80, 255) if py < 0.76 else (220, 200, 140, 255)
            wave = int((px * 24 + py * 8)) % 2
            return (40, 120, 200, 255) if wave else (50, 140, 215, 255)
        return (int(120 + 100 * py), int(190 + 50 * py), 250, 255)
    return pixel


TAB_W, TAB_H = 140, 44
PICTURES = {
    "png.mail.tab": ("tab.png", TAB_W, TAB_H * 3, tab(TAB_W, TAB_H)),
    "png.mail.row": ("row.png", 48, 48, rounded(48, 48, 12, (255, 248, 228, 255), (190, 150, 100, 255), 2)),
    "png.mail.cell": ("cell.png", 48, 48, rounded(48, 48, 10, (255, 244, 220, 255), (150, 100, 50, 255), 2)),
    "png.mail.email": ("email.png", 56, 56, envelope(56)),
    "png.mail.gift": ("gift.png", 56, 56, gift(56)),
    "png.mail.raid": ("raid.png", 56, 56, raid(56)),
    "png.mail.bonuscard": ("bonuscard.png", 90, 170 * 3, bonus_card(90, 170)),
    "png.mail.canget": ("canget.png", 50, 24, tag(50, 24)),
    "png.mail.taken": ("taken.png", 48, 48, tick(48)),
    "png.mail.daybox": ("daybox.png", 84, 84 * 3, day_box(84)),
    "png.mail.dayselect": ("dayselect.png", 92, 92, ring(92)),
    "png.mail.hero": ("hero.png", 120, 150, hero(120, 150)),
    "png.mail.ticker": ("ticker.png", 48, 36, strip(48, 36)),
    "png.mail.laba": ("laba.png", 28, 28, loudspeaker(28)),
    "png.mail.yuanbao": ("yuanbao.png", 34, 34, ingot(34)),
}


def coin(size):
    base = disc(size, (250, 200, 50, 255), (190, 130, 20, 255))

    def pixel(x, y):
        c = base(x, y)
        if c[3] and abs(x + 0.5 - size / 2) < size * 0.12 and abs(y + 0.5 - size / 2) < size * 0.22:
            return (200, 140, 20, 255)
        return c
    return pixel


def apple(size):
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if abs(px - 0.52) < 0.04 and 0.1 < py < 0.3:
            return (110, 70, 30, 255)
        if ((px - 0.64) / 0.14) ** 2 + ((py - 0.2) / 0.07) ** 2 < 1:
            return (70, 170, 60, 255)
        if ((px - 0.5) / 0.38) ** 2 + ((py - 0.58) / 0.34) ** 2 < 1:
            return (240, 90, 80, 255) if math.hypot(px - 0.38, py - 0.45) < 0.08 else (210, 40, 40, 255)
        return (0, 0, 0, 0)
    return pixel


def diamond(size):
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if 0.2 < py < 0.4 and abs(px - 0.5) < 0.38 - (0.4 - py) * 0.6:
            return (150, 220, 255, 255)
        if 0.4 <= py < 0.85 and abs(px - 0.5) < 0.38 * (0.85 - py) / 0.45:
            return (70, 160, 240, 255) if px < 0.5 else (40, 120, 210, 255)
        return (0, 0, 0, 0)
    return pixel


def sack(size, fill, mark):
    """A tied sack of a resource with its mark on the front."""
    def pixel(x, y):
        px, py = (x + 0.5) / size, (y + 0.5) / size
        if abs(px - 0.5) < 0.12 and 0.12 < py < 0.26:
            return (150, 100, 50, 255)
        if ((px - 0.5) / 0.4) ** 2 + ((py - 0.6) / 0.34) ** 2 < 1:
            if math.hypot(px - 0.5, py - 0.62) < 0.14:
                return mark
            return fill
        return (0, 0, 0, 0)
    return pixel


def announcement_files(root):
    path = root / "devserver" / "www" / "download" / "swf" / "img" / "img_gonggao.png"
    items = root / "res" / "items" / "gameitem"
    return {path: png(560, 290, announcement(560, 290)),
            items / "80001_bag_1.png": png(60, 60, coin(60)),
            items / "80011_bag_1.png": png(60, 60, apple(60)),
            items / "80021_bag_5.png": png(60, 60, diamond(60))}


def account_tables(root, extra_params):
    sample = json.loads((root / "res/config/GameConfigObj.json").read_text(encoding="utf-8"))
    tables = dict(sample["result"])
    items = dict(tables["gameitem"])
    base = dict(items["8046"])
    for iid, name, content, img in (("7", "元宝", {"7": 1}, "gameitem/80031_bag_1"),
                                    ("2", "钻石", {"2": 1}, "gameitem/80021_bag_5")):
        row = dict(base)
        row.update({"id": iid, "name": name, "type": "1", "content": json.dumps(content), "itemImg": img})
        items[iid] = row
    tables["gameitem"] = items
    params = dict(tables["globalparam"])
    params.update(extra_params)
    tables["globalparam"] = params
    return tables


COMMON = {"SystemMessage_UserSnedToMyZone_Cost": "50",
          "Active_Newer7Gift": json.dumps({str(d): i for d, i in zip(range(1, 8), ["8046", "8062", "8064", "8049",
                                                                                  "8066", "8046", "8062"])})}
CHAIN = dict(COMMON, **{
    "GameAnnouncement_Img_IsOpen": "1",
    "GameAnnouncement_HtmlContent": ("<p><font color='#b04a00' size='20'>亲爱的岛主：</font></p>"
                                     "<p>新版本已经上线：神兽图鉴新增三种神兽，种植大赛本周开启。</p>"
                                     "<p>连续登录即可领取每日奖励，祝您游戏愉快！</p>"),
    "BREV_GameAnnouncement_IsOpen": "1",
    "BREV_GameAnnouncement_HtmlContent": ("<p>官方论坛已经开放，</p><p>攻略、活动和问题反馈都可以在论坛找到。</p>"),
    "BREV_GameAnnouncement_URL": "https://127.0.0.1:8443/forum/brev",
    "ondrel_GameAnnouncement_URL": "https://127.0.0.1:8443/forum/ondrel",
    "Lomba_GameAnnouncement_URL": "https://127.0.0.1:8443/forum/lomba",
})


def mailer_config(root):
    return packed_reply(account_tables(root, COMMON), "1.0.0.1-mailer")


def chain_config(root):
    return packed_reply(account_tables(root, CHAIN), "1.0.0.1-chainplayer")


def main(args):
    rest = write_fixture(args, "6002@mailer.json", mailer_config)
    rest = write_fixture(rest + (["--fixtures"] if "--fixtures" in args else []), "6002@chainplayer.json",
                         chain_config)
    stale = write_pictures(PICTURES, "mail", rest)
    return stale | write_files(announcement_files, rest)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
