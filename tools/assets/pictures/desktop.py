"""The desktop icon of the whole game (desktop/icons/), in the hicolor sizes a menu asks for.

It is the hub in small: a violet tile holding a row of the main game's candy blocks and a
pop-star on top. Below 32 pixels the detail would blur, so the small sizes keep only one
block and the star. Installed under share/icons, not with the game's assets.
"""
from assetlib.registry import picture
from assetlib import shapes, widgets as w
from assetlib.colour import darken, lighten
from palettes import MALLOW as P, STAR as S

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
PINK, AMBER, MINT, BLUE, GRAPE, LEMON = P.blocks


def icon(c, W, H):
    s = float(W)
    m = s * 0.04
    tile = shapes.rounded_rect(m, m, s - 2 * m, s - 2 * m, s * 0.22)
    shapes.fill(c, tile, shapes.vertical_gradient(m, s - m, [
        (0.0, lighten(P.bg_top, 0.12)), (1.0, P.bg_bottom)]))
    shapes.gloss(c, tile, m, s - m, 0.25)
    shapes.outline(c, tile, darken(P.bg_bottom, 0.45), max(1.0, s * 0.03))
    cell = s * 0.26
    row_y = s * 0.62
    if s >= 32:
        for k, (x, n, colour) in enumerate(((0.12, 1, PINK), (0.38, 1, MINT), (0.64, 1, BLUE))):
            c.save()
            c.translate(s * x, row_y)
            w.tile(c, n * cell, cell, colour, edge=s >= 48)
            c.restore()
    else:
        c.save()
        c.translate(s * 0.5 - cell * 0.9, row_y)
        w.tile(c, cell * 1.8, cell, MINT, edge=False)
        c.restore()
    c.save()
    star = s * 0.5
    c.translate(s * 0.5 - star / 2, s * 0.1)
    w.star_sprite(c, star, star, S.stars[1], edge=s >= 48)
    c.restore()


for size in SIZES:
    picture(f"desktop/icons/starhall-{size}.png", size, size, icon)
