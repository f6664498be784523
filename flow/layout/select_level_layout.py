#!/usr/bin/python3
"""Writes the line-connect level screen's layout, assets/selectlevel/selectLevelNode.csb.

  select_level_layout.py            write the layout
  select_level_layout.py --check    exit 1 when the file in assets/ differs from what this makes

Drawn in the 720 x 1280 layout space (y up, origin bottom left), loaded at scale 0.75.
The screen puts the 80 level buttons into "panel_1" at x = 80 + 110 * column, y = 1430 -
90 * row, so the panel is 1500 high and scrolls inside "ScrollView_1"; one of the titles
"Text_1" ... "Text_5" (hidden here) names the board size.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import layout_file  # noqa: E402

OUT = os.path.join(ROOT, "assets", "selectlevel", "selectLevelNode.csb")

W, H = 720, 1280
CREAM = [255, 247, 232]
SIZE_WORDS = ["5×5", "6×6", "7×7", "8×8", "9×9"]


def node(kind, name, pos, **props):
    n = {"type": kind, "name": name, "position": list(pos)}
    n.update(props)
    return n


def layout():
    titles = [node("Text", f"Text_{i + 1}", (360, 1190), text=f"{word}  选择关卡", fontSize=56,
                   textColor=CREAM, visible=False)
              for i, word in enumerate(SIZE_WORDS)]
    # Five columns of 96-pixel buttons 110 apart span 536 pixels: the panel is centred.
    panel = node("Panel", "panel_1", (52, 0), size=[616, 1500])
    view = node("ScrollView", "ScrollView_1", (0, 60), anchor=[0, 0], size=[W, 1060], innerSize=[W, 1500],
                scrollDirection="vertical", scrollBar=False, children=[panel])
    return node("Node", "selectLevelNode", (0, 0), size=[W, H], children=[
        node("Sprite", "bg_1", (360, 640), picture="selectlevel/bg.jpg"),
        view,
    ] + titles)


def render():
    return json.dumps(layout(), ensure_ascii=False, indent=1) + "\n"


if __name__ == "__main__":
    sys.exit(layout_file.main(OUT, render(), sys.argv[1:]))
