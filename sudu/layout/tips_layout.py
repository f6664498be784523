#!/usr/bin/python3
"""Writes the hint refill popup of the game screen, assets/suduGame/tipsNode.csb.

  tips_layout.py            write the layout
  tips_layout.py --check    exit 1 when the file in assets/ differs from what this makes

Drawn in the 720 x 1280 layout space, loaded at scale 0.75. The game looks up the buttons
"tips_back", "tips_coin" and "tips_shiping" and the texts "Text_1" (not enough coins) and
"Text_2" (no advertisement hints left), which it keeps hidden until a refill fails.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layouts"))
from csb import button, main, node, sprite, text  # noqa: E402

GAME = "suduGame"
W, H = 720, 1280
INK = [33, 64, 107]
PINK = [230, 70, 110]
DIM = [20, 40, 70, 150]


def pair(name, picture, pos):
    return button(name, f"{GAME}/{picture}.png", f"{GAME}/{picture}_1.png", pos)


def layout():
    return node("Node", "tipsNode", (0, 0), size=[W, H], children=[
        node("Panel", "tips_panel", (0, 0), size=[W, H], fill="solid", fillColor=DIM, touchEnabled=True,
             children=[
                 sprite("tips_box", f"{GAME}/tips_box.png", (360, 660)),
                 sprite("tips_bulb", f"{GAME}/tips_bulb.png", (360, 812)),
                 text("tips_info", "用 20 金币换一个提示，\n或者看一段视频免费领取", (360, 700), 30, INK,
                      area=[500, 100]),
                 pair("tips_coin", "tips_coin", (225, 590)),
                 pair("tips_shiping", "tips_shiping", (495, 590)),
                 pair("tips_back", "close", (610, 920)),
                 text("Text_1", "金币不足", (225, 450), 30, PINK, visible=False),
                 text("Text_2", "视频提示已用完", (495, 450), 30, PINK, visible=False),
             ]),
    ])


if __name__ == "__main__":
    sys.exit(main("suduGame/tipsNode.csb", layout(), __file__, sys.argv[1:]))
