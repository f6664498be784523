"""Pictures of the falling-blocks playfield: the five block colours the pieces and the
locked cells use, the special block of the level layouts and the gray landing shadow.

Each is one cell, scaled by the board to exactly one cell of about 42 screen units, so
the pictures are 42 x 42 and fill the cell nearly to its edge: neighbouring blocks of a
stack read as separate bricks with a thin seam between them."""
from assetlib.registry import picture
from assetlib import icons, shapes
from assetlib.colour import alpha, darken, lighten
from palettes import ELSFK as P

CELL = 42
COLOURS = [("red", P.red), ("blue", P.blue), ("yellow", P.yellow), ("green", P.green),
           ("purple", P.purple)]


def brick(c, W, H, colour):
    """A bevelled brick: light top and left edges, deeper bottom and right, a soft face
    with a sheen and a glint, and a dark outline of its own hue."""
    m = 1.0
    b = W * 0.16  # bevel width
    r = W * 0.12
    outer = shapes.rounded_rect(m, m, W - 2 * m, H - 2 * m, r)
    x0, y0, x1, y1 = m, m, W - m, H - m
    ix0, iy0, ix1, iy1 = x0 + b, y0 + b, x1 - b, y1 - b
    c.save()
    outer(c)
    c.clip()
    bevels = [
        ([(x0, y0), (x1, y0), (ix1, iy0), (ix0, iy0)], lighten(colour, 0.42)),  # top
        ([(x0, y0), (ix0, iy0), (ix0, iy1), (x0, y1)], lighten(colour, 0.2)),   # left
        ([(x1, y0), (x1, y1), (ix1, iy1), (ix1, iy0)], darken(colour, 0.22)),   # right
        ([(x0, y1), (ix0, iy1), (ix1, iy1), (x1, y1)], darken(colour, 0.34)),   # bottom
    ]
    for points, shade in bevels:
        shapes.fill(c, shapes.polygon(points), shade)
    face = shapes.rounded_rect(ix0, iy0, ix1 - ix0, iy1 - iy0, r * 0.5)
    shapes.fill(c, face, shapes.soft_gradient(colour, iy0, iy1))
    shapes.gloss(c, face, iy0, iy1, 0.4)
    c.restore()
    shapes.fill(c, shapes.ellipse(ix0 + W * 0.12, iy0 + H * 0.09, W * 0.08, H * 0.045), (1, 1, 1, 0.7))
    shapes.outline(c, outer, darken(colour, 0.5), 1.4)


for name, colour in COLOURS:
    picture(f"gameScene/{name}.png", CELL, CELL, brick, colour)


@picture("gameScene/334.png", CELL, CELL)
def special_block(c, W, H):
    """The special block of the level layouts: an orange brick carrying a white star,
    so the blocks a level asks for stand out among the plain ones."""
    brick(c, W, H, P.special)
    icons.icon(c, "star", W / 2.0, H / 2.0 + 1.0, W * 0.56, alpha(darken(P.special, 0.55), 0.5))
    icons.icon(c, "star", W / 2.0, H / 2.0, W * 0.52, P.white)


@picture("gray.png", CELL, CELL)
def landing_shadow(c, W, H):
    """Where the falling piece will land: a see-through gray cell with a clear rim, light
    enough that the stack and the grid show through it."""
    m = 2.0
    cell = shapes.rounded_rect(m, m, W - 2 * m, H - 2 * m, W * 0.14)
    shapes.fill(c, cell, alpha(P.gray, 0.35))
    shapes.gloss(c, cell, m, H - m, 0.18)
    shapes.outline(c, cell, alpha(lighten(P.gray, 0.4), 0.9), 2.0)
