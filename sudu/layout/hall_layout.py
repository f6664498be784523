#!/usr/bin/python3
"""Writes the sudoku hall, assets/suduHall/suduHallNode.csb.

  hall_layout.py            write the layout
  hall_layout.py --check    exit 1 when the file in assets/ differs from what this makes

Drawn in the 720 x 1280 layout space, loaded at scale 0.75. Four kind cards "Button_1" ...
"Button_4" (four, six, nine, X), each with the highest level reached in "Text_1" ...
"Text_4"; the lock "lock_1_1" over the X card, which the hall keeps hidden; "hall_back",
"hall_jieshao" and the introduction panel "panel_jieshao" with its "jieshao_back".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layouts"))
from csb import button, main, node, sprite, text  # noqa: E402

HALL = "suduHall"
W, H = 720, 1280
INK = [33, 64, 107]
WHITE = [255, 255, 255]
DIM = [20, 40, 70, 150]
KINDS = ["four", "six", "nine", "x"]
INTRO = ("· 选择棋盘：四宫、六宫、九宫或 X 数独\n"
         "· 点一个空格，再点下面的数字填进去\n"
         "· 每行、每列、每宫的数字都不能重复\n"
         "· X 数独的两条对角线也不能重复\n"
         "· 九宫和 X 数独可以用铅笔试填\n"
         "· 卡住了就用提示，新过 10 关奖励金币")


def pair(name, picture, pos, **props):
    return button(name, f"{HALL}/{picture}.png", f"{HALL}/{picture}_1.png", pos, **props)


def card(i, x, y):
    kids = [pair(f"Button_{i + 1}", f"card_{KINDS[i]}", (x, y)),
            sprite(f"level_plate_{i + 1}", f"{HALL}/sudulel_item1.png", (x + 100, y + 120), scale=0.8),
            text(f"Text_{i + 1}", "1", (x + 100, y + 120), 30, WHITE)]
    if i == 3:
        kids.append(sprite("lock_1_1", f"{HALL}/lock.png", (x - 100, y + 120)))
    return kids


def layout():
    cards = []
    for i, (x, y) in enumerate([(200, 760), (520, 760), (200, 410), (520, 410)]):
        cards += card(i, x, y)
    intro = node("Panel", "panel_jieshao", (0, 0), size=[W, H], fill="solid", fillColor=DIM, visible=False,
                 touchEnabled=True, children=[
                     sprite("jieshao_box", f"{HALL}/jieshao_box.png", (360, 640)),
                     # Inset from the box's rim, each line on a line of its own.
                     text("jieshao_text", INTRO, (370, 610), 28, INK, area=[500, 480], hAlign="left"),
                     pair("jieshao_back", "jieshao_back", (640, 1000)),
                 ])
    return node("Node", "suduHallNode", (0, 0), size=[W, H], children=[
        sprite("hall_bg_1", "hallScene/hall_bg.png", (360, 640)),
        sprite("hall_title", f"{HALL}/hall_title.png", (360, 1090)),
        pair("hall_back", "hall_back", (70, 1215)),
    ] + cards + [
        pair("hall_jieshao", "hall_jieshao", (360, 170)),
        intro,
    ])


if __name__ == "__main__":
    sys.exit(main("suduHall/suduHallNode.csb", layout(), __file__, sys.argv[1:]))
