#!/usr/bin/python3
"""Writes the two layouts of the main block game (our JSON node format, docs/layouts.md):

  assets/mallowBlock/game/gameNode.csb      the top bar and the prop buttons
  assets/mallowBlock/popup/gamePopNode.csb  every popup and panel of the game, all hidden

Layouts are drawn in a 720 x 1280 space and loaded at scale 0.75. The game finds each
node by its name. Run without arguments to rewrite the files, --check to compare only.
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
G = "mallowBlock/game"
POP = "mallowBlock/popup"

INK = [36, 24, 79]
WHITE = [255, 255, 255]
RED = [230, 57, 70]


def node(kind, name="", **props):
    n = {"type": kind}
    if name:
        n["name"] = name
    children = props.pop("children", None)
    n.update(props)
    if children:
        n["children"] = children
    return n


def sprite(name, picture, x, y, **props):
    return node("Sprite", name, picture=picture, position=[x, y], **props)


def button(name, picture, x, y, **props):
    base = picture[:-4]
    return node("Button", name, normal=picture, pressed=base + "_p.png", position=[x, y], **props)


def text(name, value, x, y, size, colour=INK, **props):
    return node("Text", name, text=value, fontSize=size, textColor=colour, position=[x, y], **props)


# ---------------------------------------------------------------- the game's own layout
# Prop buttons sit where the props start their flight: design (237, 188), (326, 188) and
# (416, 188), that is layout (316, 251), (434, 251) and (555, 251).
PROPS = [("1", "flash", 316), ("2", "color", 434), ("3", "hammer", 555)]


def prop_button(num, kind, x):
    y = 251
    badge = node("Text", f"prop{num}_num", text="0", fontSize=24, textColor=WHITE, area=[40, 40],
                 position=[x + 36, y + 36], z=2,
                 children=[sprite("", f"{G}/prop_badge.png", 20, 20, z=-1)])
    plus = sprite(f"prop{num}_add", f"{G}/prop_add.png", x + 36, y + 36, z=2, visible=False)
    return [button(f"prop_{num}", f"{G}/prop_{kind}.png", x, y), badge, plus]


def game_layout():
    top = 1240
    children = [
        sprite("top_bar", f"{G}/top_bar.png", 360, 1234),
        button("stop", f"{G}/btn_pause.png", 56, top),
        sprite("level_plate", f"{G}/plate_level.png", 200, top),
        text("level", "1", 250, top, 32),
        sprite("aim_plate", f"{G}/plate_aim.png", 396, top),
        text("aim", "80", 450, top, 30),
        sprite("jewel_plate", f"{G}/plate_jewel.png", 588, top),
        # Between the diamond on the plate and the "+" button: the frame of the balance.
        text("jewel", "0", 617, top, 30, area=[62, 44]),
        button("get_jewel", f"{G}/btn_add.png", 676, top),
    ]
    for num, kind, x in PROPS:
        children += prop_button(num, kind, x)
    return node("Node", "gameNode", size=[720, 1280], children=children)


# ---------------------------------------------------------------- the popups
BOX_X, BOX_Y = 360, 660  # every box in the middle of the screen (600 x 540)


def modal(name, box, children):
    """A full-screen panel that dims the game and takes every touch while it is shown."""
    return node("Panel", name, size=[720, 1280], fill="solid", fillColor=[20, 10, 50, 150],
                touchEnabled=True, visible=False,
                children=[sprite(f"{name}_box", f"{POP}/box_{box}.png", BOX_X, BOX_Y)] + children)


def close(name):
    return button(name, f"{POP}/btn_close.png", 632, 905)


def figures(prefix_aim, prefix_score, y=740):
    """The target and the score of a game, as label and number pairs."""
    return [
        text("", "目标", 250, y, 34), text(prefix_aim, "0", 430, y, 40, RED),
        text("", "得分", 250, y - 70, 34), text(prefix_score, "0", 430, y - 70, 40, RED),
    ]


def notice(name, words, y):
    """A shortage notice: hidden until a purchase falls short, then it rises 60 design units."""
    return text(name, words, 360, y, 32, RED, visible=False)


def pause_panel():
    return modal("stop", "pause", [
        close("stop_close"),
        button("music_on", f"{POP}/btn_music_on.png", 270, 780),
        button("music_off", f"{POP}/btn_music_off.png", 270, 780, visible=False),
        button("sound_on", f"{POP}/btn_sound_on.png", 450, 780),
        button("sound_off", f"{POP}/btn_sound_off.png", 450, 780, visible=False),
        button("stop_continue", f"{POP}/btn_continue.png", 360, 650),
        button("stop_new", f"{POP}/btn_restart.png", 235, 540),
        button("stop_back", f"{POP}/btn_home.png", 485, 540),
    ])


def pass_short():
    # The short level popup lets play go on: it takes no touch and goes by itself.
    return node("Panel", "pass_1", size=[720, 1280], visible=False, children=[
        sprite("pass_1_box", f"{POP}/pass_small.png", 360, 700),
        text("", "目标", 250, 720, 30), text("pass_aim", "0", 430, 720, 36, RED),
        text("", "得分", 250, 660, 30), text("pass_score", "0", 430, 660, 36, RED),
    ])


def pass_long():
    return modal("pass_2", "pass", [
        close("pass2_close"),
        *figures("pass2_aim", "pass2_score"),
        button("pass2_back", f"{POP}/btn_home.png", 235, 500),
        button("pass2_next", f"{POP}/btn_next.png", 485, 500),
    ])


def game_over():
    return modal("over", "over", [
        *figures("over_aim", "over_score", 770),
        sprite("", f"{POP}/icon_diamond.png", 250, 630),
        text("over_jewel", "0", 430, 630, 40, RED),
        button("over_back", f"{POP}/btn_home.png", 235, 500),
        button("over_again", f"{POP}/btn_again.png", 485, 500),
    ])


def shop(kind, icon, words, price):
    return modal(kind, kind, [
        close(f"{kind}_close"),
        sprite("", icon, 360, 785),
        text("", words, 360, 700, 32),
        sprite("", f"{POP}/icon_diamond.png", 320, 645),
        text("", str(price), 390, 645, 36, RED),
        notice(f"{kind}_text", "钻石不够啦", 540),
        button(f"{kind}_use", f"{POP}/btn_buy.png", 360, 462),
    ])


def revive_panel():
    return modal("revive", "revive", [
        close("revive_close"),
        sprite("", f"{POP}/icon_heart.png", 360, 780),
        text("", "清掉底部五行, 继续游戏", 360, 680, 30),
        notice("revive_text", "钻石不够啦", 560),
        button("revive_use", f"{POP}/btn_revive.png", 235, 470),
        button("revive_shiping", f"{POP}/btn_video.png", 485, 470),
    ])


def popup_layout():
    return node("Node", "gamePopNode", size=[720, 1280], children=[
        pause_panel(), pass_short(), pass_long(), game_over(),
        shop("flash", f"{G}/flash.png", "3个闪电: 随机点亮一块", 60),
        shop("color", f"{G}/color.png", "3个彩虹: 消除最多的颜色", 90),
        shop("hammer", f"{G}/hammer.png", "3个锤子: 敲碎长方块", 120),
        revive_panel(),
    ])


FILES = {
    ASSETS / G / "gameNode.csb": game_layout,
    ASSETS / POP / "gamePopNode.csb": popup_layout,
}


def render(make):
    return json.dumps(make(), ensure_ascii=False, indent=1) + "\n"


def main(argv):
    check = argv[1:] == ["--check"]
    stale = []
    for path, make in FILES.items():
        content = render(make)
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                stale.append(str(path))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")
    for p in stale:
        print(f"{p} is not what tools/mallow/make_layouts.py writes; run it", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
