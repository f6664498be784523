#!/usr/bin/python3
"""Writes the main hall's layout, assets/mallowBlock/mallowHall/hallNode.csb.

  hall_layout.py            write the layout
  hall_layout.py --check    exit 1 when the file in assets/ differs from what this makes

The layout is drawn in the 720 x 1280 layout space (y up, origin bottom left) and loaded at
scale 0.75. "Panel_1" holds the hub itself; the four panels are its siblings, so the main
game can borrow this file, hide "Panel_1" and show "Panel_lingqu" alone. Panels start hidden,
dim what lies behind them and take every touch that begins on them.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "layouts"))
from csb import main, node, sprite  # noqa: E402

HALL = "mallowBlock/mallowHall"
POPUP = f"{HALL}/popup"
W, H = 720, 1280
INK = [36, 24, 79]
WHITE = [255, 255, 255]
DIM = [42, 31, 102, 185]


def button(name, picture, pos, **props):
    """A button with NAME.png as its normal and NAME_down.png as its pressed picture."""
    return node("Button", name, pos, normal=f"{picture}.png", pressed=f"{picture}_down.png", **props)


def text(name, words, pos, size, colour=INK, **props):
    return node("Text", name, pos, text=words, fontSize=size, textColor=colour, **props)


def panel(name, children):
    return node("Panel", name, (0, 0), size=[W, H], fill="solid", fillColor=DIM, visible=False,
                touchEnabled=True, children=children)


def hub():
    cards = [button(game, f"{HALL}/game_{game}", (105 + 170 * i, 330))
             for i, game in enumerate(["elsfk", "star", "lianxian", "sudu"])]
    return node("Panel", "Panel_1", (0, 0), size=[W, H], background=f"{HALL}/bg.jpg", children=[
        sprite("jewel_bar", f"{HALL}/jewel_bar.png", (160, 1222)),
        text("Text_1", "0", (192, 1222), 36, WHITE, area=[160, 56]),
        button("set", f"{HALL}/set", (650, 1222)),
        sprite("logo", f"{HALL}/logo.png", (360, 1010)),
        button("start", f"{HALL}/start", (360, 775)),
        button("continue", f"{HALL}/continue", (360, 640), visible=False),
        button("jieshao", f"{HALL}/jieshao", (145, 630)),
        button("pifu", f"{HALL}/pifu", (360, 630)),
        button("get", f"{HALL}/get", (575, 630)),
        sprite("more", f"{HALL}/more.png", (360, 480)),
    ] + cards)


def close(name, pos):
    return button(name, f"{POPUP}/close", pos)


def intro():
    rules = ("· 左右拖动方块，让它滑进空位\n"
             "· 填满一整行，就能消除得分\n"
             "· 一次消除多行，连击分数更高\n"
             "· 每走一步，底部升起新的一行\n"
             "· 方块顶到最上面，游戏结束")
    return panel("Panel_jieshao", [
        sprite("jieshao_box", f"{POPUP}/intro_box.png", (360, 660)),
        close("jieshao_back", (640, 1060)),
        sprite("jieshao_demo", f"{POPUP}/intro_demo.png", (360, 815)),
        text("jieshao_rules", rules, (360, 555), 31, area=[520, 250], hAlign="left"),
        button("jieshao_start", f"{POPUP}/intro_start", (360, 360)),
    ])


# The four skin cards: a plate showing the skin's own blocks, its name and its button.
SKIN_NAMES = ["糖果", "果冻", "棉花糖", "宝石"]
SKIN_ROWS = [(["two", "one", "one"], [2, 1, 1], [0, 2, 3]), (["one", "three"], [1, 3], [1, 4])]
LOCKED = [f"{POPUP}/select", f"{POPUP}/buy_150", f"{POPUP}/buy_200", f"{POPUP}/buy_300"]


def skin_card(i, cx, cy):
    cell = 52  # a 78-pixel block picture at scale 2/3
    kids = [sprite(f"skin_plate_{i + 1}", f"{POPUP}/skin_plate.png", (cx, cy + 40)),
            text(f"skin_name_{i + 1}", SKIN_NAMES[i], (cx, cy + 160), 34, WHITE)]
    for r, (words, cells, colours) in enumerate(SKIN_ROWS):
        x = cx - 2 * cell
        for word, n, colour in zip(words, cells, colours):
            kids.append(sprite(f"skin_block_{i + 1}", f"mallowBlock/block_{i}/{word}_{colour}.png",
                               (x, cy + 20 + (1 - r) * cell), anchor=[0, 0], scale=2 / 3))
            x += n * cell
    if i == 0:
        kids.append(node("Button", "pifu_1", (cx, cy - 70), normal=f"{POPUP}/select.png",
                         pressed=f"{POPUP}/select.png"))
    else:
        kids.append(button(f"pifu_{i + 1}", LOCKED[i], (cx, cy - 70)))
    return kids


def skins():
    kids = [sprite("pifu_box", f"{POPUP}/skin_box.png", (360, 640)), close("pifu_back", (650, 1070))]
    for i, (cx, cy) in enumerate([(210, 755), (510, 755), (210, 420), (510, 420)]):
        kids += skin_card(i, cx, cy)
    kids.append(text("tips", "钻石不足，领取每日奖励吧！", (360, 250), 30, [214, 40, 92], visible=False,
                     opacity=0))
    return panel("Panel_pifu", kids)


def reward():
    return panel("Panel_lingqu", [
        sprite("lingqu_box", f"{POPUP}/reward_box.png", (360, 660)),
        close("lingqu_back", (610, 960)),
        sprite("lingqu_gems", f"{POPUP}/reward_gems.png", (360, 790)),
        text("lingqu_info", "每天都能领取 30 钻石", (360, 650), 32),
        sprite("lingqu_text", f"{POPUP}/lingqu_tip.png", (360, 570), visible=False),
        button("lingqu", f"{POPUP}/lingqu", (360, 450)),
    ])


def sound():
    kids = [sprite("music_box", f"{POPUP}/music_box.png", (360, 660)), close("music_back", (610, 910))]
    for y, kind, word, on, off in ((740, "music", "音乐", "bg_on", "bg_off"),
                                   (570, "sound", "音效", "yinxiao_on", "yinxiao_off")):
        kids += [sprite(f"{kind}_icon", f"{POPUP}/icon_{kind}.png", (180, y)),
                 text(f"{kind}_label", word, (290, y), 40),
                 button(on, f"{POPUP}/{kind}_on", (480, y)),
                 button(off, f"{POPUP}/{kind}_off", (480, y), visible=False)]
    return panel("Panel_music", kids)


def layout():
    return node("Node", "hallNode", (0, 0), size=[W, H],
                children=[hub(), intro(), skins(), reward(), sound()])


if __name__ == "__main__":
    sys.exit(main("mallowBlock/mallowHall/hallNode.csb", layout(), __file__, sys.argv[1:]))
