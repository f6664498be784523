#!/usr/bin/python3
"""Writes the line-connect level screen's layout, assets/selectlevel/selectLevelNode.csb.

  select_level_layout.py            write the layout
  select_level_layout.py --check    exit 1 when the file in assets/ differs from what this makes

Drawn in the 720 x 1280 layout space (y up, origin bottom left), loaded at scale 0.75.
The screen puts the 80 level buttons into "panel_1" at x = 80 + 110 * column, y = 1430 -
90 * row, so the panel is 1500 high and scrolls inside "ScrollView_1"; one of the titles
"Text_1" ... "Text_5" (hidden here) names the board size.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layouts"))
from csb import main, node, sprite, text  # noqa: E402


W, H = 720, 1280
CREAM = [255, 247, 232]
SIZE_WORDS = ["5×5", "6×6", "7×7", "8×8", "9×9"]


def layout():
    titles = [text(f"Text_{i + 1}", f"{word}  选择关卡", (360, 1190), 56, CREAM, visible=False)
              for i, word in enumerate(SIZE_WORDS)]
    # Five columns of 96-pixel buttons 110 apart span 536 pixels: the panel is centred.
    panel = node("Panel", "panel_1", (52, 0), size=[616, 1500])
    view = node("ScrollView", "ScrollView_1", (0, 60), anchor=[0, 0], size=[W, 1060], innerSize=[W, 1500],
                scrollDirection="vertical", scrollBar=False, children=[panel])
    return node("Node", "selectLevelNode", (0, 0), size=[W, H], children=[
        sprite("bg_1", "selectlevel/bg.jpg", (360, 640)),
        view,
    ] + titles)


if __name__ == "__main__":
    sys.exit(main("selectlevel/selectLevelNode.csb", layout(), __file__, sys.argv[1:]))
