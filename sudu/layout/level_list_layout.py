#!/usr/bin/python3
"""Writes the level list, assets/suduHall/suduLelLayer.csb.

  level_list_layout.py            write the layout
  level_list_layout.py --check    exit 1 when the file in assets/ differs from what this makes

Drawn in the 720 x 1280 layout space, loaded at scale 0.75. The list fills "Panel_4", the
container inside the scroll view "ScrollView_2", with five columns at x = 50 ... 450 and rows
from y = 2830 down in steps of 90: the panel is placed so those columns sit in the middle,
and the game shortens the container for kinds with fewer rows. The titles "Text_1" ...
"Text_4" (four, six, nine, X) start hidden; the game shows its kind's. "lel_back" goes back.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layouts"))
from csb import button, main, node, sprite, text  # noqa: E402

HALL = "suduHall"
W, H = 720, 1280
WHITE = [255, 255, 255]
INK = [33, 64, 107]
VIEW_Y, VIEW_H = 60, 1040
TITLES = ["四宫数独", "六宫数独", "九宫数独", "X数独"]


def layout():
    titles = [text(f"Text_{i + 1}", t, (360, 1185), 52, WHITE, visible=False) for i, t in enumerate(TITLES)]
    return node("Node", "suduLelLayer", (0, 0), size=[W, H], children=[
        sprite("hall_bg_1", "hallScene/hall_bg.png", (360, 640)),
        node("Panel", "title_bar", (60, 1130), size=[600, 110], fill="solid", fillColor=INK + [120]),
    ] + titles + [
        button("lel_back", f"{HALL}/lel_back.png", f"{HALL}/lel_back_1.png", (70, 1185)),
        node("ScrollView", "ScrollView_2", (0, VIEW_Y), size=[W, VIEW_H], innerSize=[W, 2900],
             scrollDirection="vertical", clipping=True, scrollBar=False, children=[
                 node("Panel", "Panel_4", (110, 0), size=[500, 2900]),
             ]),
    ])


if __name__ == "__main__":
    sys.exit(main("suduHall/suduLelLayer.csb", layout(), __file__, sys.argv[1:]))
