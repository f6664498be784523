"""Picture sizes from the scales the game draws them at.

A picture shown at scale s that must cover d design units is d / s pixels, rounded half up.
The screen is 540 x 960 design units; layouts are drawn in a 720 x 1280 space and loaded at
scale 0.75, and so are most sprites the game places at scale 0.75.
"""
import math

DESIGN = (540, 960)
LAYOUT = (720, 1280)
LAYOUT_SCALE = 0.75


def px(units, scale=LAYOUT_SCALE):
    """Pixels for `units` design units at `scale`: px(540) == 720."""
    return int(math.floor(units / scale + 0.5))


# Main game blocks: 50-unit cells at scale 0.64, one to four cells wide.
BLOCK_CELL = 50
BLOCK_SCALE = 0.64


def block(cells):
    """(width, height) of a main-game block picture cells wide: (78, 78) for one cell."""
    return px(BLOCK_CELL * cells, BLOCK_SCALE), px(BLOCK_CELL, BLOCK_SCALE)
