#!/usr/bin/python3
"""Writes the pop-star game's two popup layouts:

  assets/over/overNode.csb        the level-passed popup (Panel_1) and the final lose popup (Panel_2)
  assets/star/popup/propNode.csb  the popup that refills a prop that ran out (Panel_1)

  star_layouts.py            write the layouts
  star_layouts.py --check    exit 1 when a file in assets/ differs from what this makes

Drawn in the 720 x 1280 layout space (y up, origin bottom left) and loaded at scale 0.75.
Each panel covers the whole screen, dims what lies behind it and takes every touch, so the
board below takes none while it is up. The game shows the panel it needs.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layouts"))
import csb  # noqa: E402
from csb import node, sprite  # noqa: E402

W, H = 720, 1280
DIM = [20, 14, 52, 170]
INK = [27, 20, 64]


def button(name, picture, pos, **props):
    """A button with NAME.png as its normal and NAME_1.png as its pressed picture."""
    return csb.button(name, f"{picture}.png", f"{picture}_1.png", pos, **props)


def digits(name, pos):
    return node("TextAtlas", name, pos, text="0", picture="over/aim_num.png", glyphWidth=44, glyphHeight=58,
                first="0", anchor=[0, 0.5])


def panel(name, children):
    return node("Panel", name, (0, 0), size=[W, H], fill="solid", fillColor=DIM, visible=False,
                touchEnabled=True, children=children)


def scores():
    """The target and the score, as the popups of both outcomes show them."""
    return node("Node", "aim_grade_2", (0, 0), children=[
        sprite("aim_label", "over/label_aim.png", (250, 700)),
        digits("aim_grade", (330, 700)),
        sprite("grade_label", "over/label_grade.png", (250, 600)),
        digits("grade", (330, 600)),
    ])


def over_node():
    passed = panel("Panel_1", [
        sprite("pass_box", "over/pass_box.png", (360, 660)),
        sprite("pass_stars", "over/pass_stars.png", (360, 1000)),
        scores(),
        button("over_back", "over/btn_home", (220, 440)),
        button("over_next", "over/btn_next", (500, 440)),
    ])
    lost = panel("Panel_2", [
        sprite("lose_box", "over/lose_box.png", (360, 660)),
        sprite("lose_face", "over/lose_face.png", (360, 1030)),
        scores(),
        button("over_back", "over/btn_home", (220, 440)),
        button("over_again", "over/btn_again", (500, 440)),
    ])
    return node("Node", "overNode", (0, 0), size=[W, H], children=[passed, lost])


def prop_node():
    return node("Node", "propNode", (0, 0), size=[W, H], children=[
        node("Panel", "Panel_1", (0, 0), size=[W, H], fill="solid", fillColor=DIM, touchEnabled=True, children=[
            sprite("prop_box", "star/popup/prop_box.png", (360, 660)),
            sprite("prop_gift", "star/popup/prop_gift.png", (360, 760)),
            node("Text", "prop_text", (360, 610), text="道具用完啦!\n看一段视频, 免费领取 3 个", fontSize=32,
                 textColor=INK),
            button("Button_1", "star/popup/btn_video", (360, 470)),
            button("Button_2", "star/popup/btn_close", (590, 880)),
        ]),
    ])


OUTPUTS = {
    "over/overNode.csb": over_node,
    "star/popup/propNode.csb": prop_node,
}


if __name__ == "__main__":
    sys.exit(csb.main_many(OUTPUTS, __file__, sys.argv[1:]))
