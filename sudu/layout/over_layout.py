#!/usr/bin/python3
"""Writes the win panel that sudoku and line-connect share, assets/blockgoOver/overNode.csb.

  over_layout.py            write the layout
  over_layout.py --check    exit 1 when the file in assets/ differs from what this makes

Drawn in the 720 x 1280 layout space (y up, origin bottom left), loaded at scale 0.75.
Everything the games look up is a direct child of "panel_over", so a game placing its
progress bar at "Image_1"'s position places it in the panel's own space: the texts "level"
and "usetime", the bar's track "Image_1", the hidden text "Text_2" and the buttons
"over_back", "over_again" and "over_next". The panel dims the board below and takes every
touch that begins on it. Nodes are only ever added to this file: both games read it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layouts"))
from csb import main, node, sprite, text  # noqa: E402

OVER = "blockgoOver"
W, H = 720, 1280
INK = [33, 64, 107]
ACCENT = [255, 159, 67]
DIM = [20, 40, 70, 150]


def button(name, pos):
    return node("Button", name, pos, normal=f"{OVER}/{name}.png", pressed=f"{OVER}/{name}_1.png")


def panel():
    return node("Panel", "panel_over", (0, 0), size=[W, H], fill="solid", fillColor=DIM,
                touchEnabled=True, children=[
        sprite("over_box", f"{OVER}/over_box.png", (360, 620)),
        sprite("over_trophy", f"{OVER}/over_trophy.png", (360, 812)),
        sprite("level_line", f"{OVER}/over_line.png", (360, 712)),
        text("level_tip", "关卡", (240, 712), 36, INK),
        text("level", "1", (440, 712), 44, ACCENT, area=[200, 60]),
        sprite("usetime_line", f"{OVER}/over_line.png", (360, 622)),
        text("usetime_tip", "用时", (240, 622), 36, INK),
        text("usetime", "00:00", (440, 622), 44, ACCENT, area=[200, 60]),
        text("bar_tip", "新过 10 关，奖励 20 金币", (360, 552), 28, INK),
        node("ImageView", "Image_1", (340, 495), picture=f"{OVER}/over_track.png"),
        sprite("bar_coin", f"{OVER}/over_coin.png", (600, 495)),
        text("Text_2", "金币 +20", (360, 440), 30, ACCENT, visible=False),
        button("over_back", (165, 365)),
        button("over_again", (360, 365)),
        button("over_next", (555, 365)),
    ])


def layout():
    return node("Node", "overNode", (0, 0), size=[W, H], children=[panel()])


if __name__ == "__main__":
    sys.exit(main("blockgoOver/overNode.csb", layout(), __file__, sys.argv[1:]))
