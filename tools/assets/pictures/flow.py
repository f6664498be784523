"""Pictures of the line-connect game: the board and its pieces (game_online/), the bar
above the board (gamemenulayer/), the pause button and dialog (overlayer/), the size
screen (selectsection/, hallScene/) and the level screen (selectlevel/).

Board pieces are 87 x 87, one 5 x 5 cell; smaller boards show them at 5/N. They are drawn
for rotation 0: the end piece runs from the centre down, the straight piece is vertical,
the corner joins the top and right sides. Every ball carries a white mark of its own, so
colours are told apart without seeing the hue.
"""
import math

from assetlib.registry import atlas, picture
from assetlib import icons, lang, shapes, sizes, text, widgets as w
from assetlib.colour import alpha, darken, lighten
from palettes import FLOW as P

CELL = 87
LINE = 30  # width of a path, pixels of a 5 x 5 cell
GAME = "game_online"
MENU = "gamemenulayer"
OVER = "overlayer"
SECTION = "selectsection"
LEVEL = "selectlevel"
HALL = "hallScene"
SIZE_WORDS = ["5×5", "6×6", "7×7", "8×8", "9×9"]


def pair(stem, width, height, draw, *args, **kwargs):
    """A menu item's normal picture STEM.png and its pressed picture STEM_1.png."""
    picture(f"{stem}.png", width, height, draw, *args, **kwargs)
    picture(f"{stem}_1.png", width, height, draw, *args, pressed=True, **kwargs)


# ---- the board ------------------------------------------------------------------------

picture(f"{GAME}/bg.jpg", *sizes.LAYOUT, w.background, P.bg_top, P.bg_bottom,
        bubbles=P.balls[:5], seed=12, count=12)

def board(c, W, H, n):
    """The board plate: dark, nearly flat, with thin lines between the cells and a soft rim."""
    plate = shapes.rounded_rect(1, 1, W - 2, H - 2, W * 0.025)
    shapes.fill(c, plate, shapes.vertical_gradient(0, H, [(0, lighten(P.board, 0.08)), (1, P.board)]))
    c.save()
    plate(c)
    c.clip()
    step = W / float(n)
    c.set_line_width(max(1.0, W / 260.0))
    c.set_source_rgba(*alpha(P.grid_line, 0.55))
    for i in range(1, n):
        c.move_to(i * step, 0)
        c.line_to(i * step, H)
        c.move_to(0, i * step)
        c.line_to(W, i * step)
    c.stroke()
    c.restore()
    shapes.outline(c, plate, P.grid_line, max(2.0, W / 150.0))


# Each grid picture covers the 435-unit board at its drawing scale.
for n, scale in zip(range(5, 10), [0.82, 0.688, 0.68, 0.68, 0.71]):
    side = sizes.px(435, scale)
    picture(f"{GAME}/grid_{n}.png", side, side, board, n)


def _mark(c, name, cx, cy, r):
    """The white sign on a ball, one shape per colour."""
    if name == "dot":
        path = shapes.circle(cx, cy, r * 0.55)
    elif name == "triangle":
        path = shapes.polygon([(cx, cy - r * 0.75), (cx + r * 0.7, cy + r * 0.5), (cx - r * 0.7, cy + r * 0.5)])
    elif name == "square":
        path = shapes.rounded_rect(cx - r * 0.55, cy - r * 0.55, r * 1.1, r * 1.1, r * 0.12)
    elif name == "diamond":
        path = shapes.polygon([(cx, cy - r * 0.8), (cx + r * 0.6, cy), (cx, cy + r * 0.8), (cx - r * 0.6, cy)])
    elif name == "star":
        path = shapes.star(cx, cy, r * 0.8, r * 0.36)
    elif name == "plus":
        a, b = r * 0.75, r * 0.24
        path = shapes.polygon([(cx - b, cy - a), (cx + b, cy - a), (cx + b, cy - b), (cx + a, cy - b),
                               (cx + a, cy + b), (cx + b, cy + b), (cx + b, cy + a), (cx - b, cy + a),
                               (cx - b, cy + b), (cx - a, cy + b), (cx - a, cy - b), (cx - b, cy - b)])
    elif name == "ring":
        c.new_path()
        c.arc(cx, cy, r * 0.52, 0, 2 * math.pi)
        c.set_line_width(r * 0.26)
        c.set_source_rgba(1, 1, 1, 0.95)
        c.stroke()
        return
    elif name == "heart":
        c.new_path()
        s = r * 0.72
        c.move_to(cx, cy + s * 0.85)
        c.curve_to(cx - s * 1.3, cy - s * 0.05, cx - s * 0.6, cy - s * 1.05, cx, cy - s * 0.4)
        c.curve_to(cx + s * 0.6, cy - s * 1.05, cx + s * 1.3, cy - s * 0.05, cx, cy + s * 0.85)
        c.close_path()
        c.set_source_rgba(1, 1, 1, 0.95)
        c.fill()
        return
    else:  # "bar"
        path = shapes.rounded_rect(cx - r * 0.7, cy - r * 0.2, r * 1.4, r * 0.4, r * 0.18)
    shapes.fill(c, path, (1, 1, 1, 0.95))
    shapes.outline(c, path, (0, 0, 0, 0.25), max(1.0, r * 0.06))


def ball_with_mark(c, W, H, colour, mark):
    inset = (W - 72) / 2.0
    c.save()
    c.translate(inset, inset)
    w.ball(c, 72, 72, colour)
    c.restore()
    _mark(c, mark, W / 2.0, H / 2.0 + 1, 72 * 0.3)


def square(c, W, H, colour):
    """The tint of a cell on a path: the colour, see-through, a hair inside the cell."""
    m = 3
    body = shapes.rounded_rect(m, m, W - 2 * m, H - 2 * m, 10)
    shapes.fill(c, body, alpha(colour, 0.42))
    shapes.outline(c, body, alpha(lighten(colour, 0.2), 0.7), 2)


def _stroke(c, colour, draw_path):
    """A path stroke with a darker border and a light centre line, round ends."""
    c.set_line_cap(1)  # round
    c.set_line_join(1)
    for width, paint in ((LINE + 4, darken(colour, 0.35)), (LINE, colour), (LINE * 0.3, lighten(colour, 0.4))):
        c.new_path()
        draw_path(c)
        c.set_line_width(width)
        c.set_source_rgba(*alpha(paint, 1.0 if width >= LINE else 0.55))
        c.stroke()


def straight_piece(c, W, H, colour):
    # Vertical, from the top side to the bottom side; butt ends meet the next cell's piece.
    c.save()
    c.rectangle(0, 0, W, H)
    c.clip()
    _stroke(c, colour, lambda c: (c.move_to(W / 2.0, -LINE), c.line_to(W / 2.0, H + LINE)))
    c.restore()


def corner_piece(c, W, H, colour):
    # Joins the top side and the right side through the centre.
    c.save()
    c.rectangle(0, 0, W, H)
    c.clip()
    r = W / 2.0

    def path(c):
        c.move_to(W / 2.0, -LINE)
        c.line_to(W / 2.0, 0)
        c.arc_negative(W, 0, r, math.pi, math.pi / 2)
        c.line_to(W + LINE, H / 2.0)

    _stroke(c, colour, path)
    c.restore()


def end_piece(c, W, H, colour):
    # From the centre down to the bottom side, with a round knob at the centre.
    c.save()
    c.rectangle(0, 0, W, H)
    c.clip()
    _stroke(c, colour, lambda c: (c.move_to(W / 2.0, H / 2.0), c.line_to(W / 2.0, H + LINE)))
    shapes.fill(c, shapes.circle(W / 2.0, H / 2.0, LINE * 0.75), colour)
    shapes.outline(c, shapes.circle(W / 2.0, H / 2.0, LINE * 0.75), darken(colour, 0.35), 2)
    c.restore()


for k, (colour, mark) in enumerate(zip(P.balls, P.marks)):
    picture(f"{GAME}/ball{k}.png", CELL, CELL, ball_with_mark, colour, mark)
    picture(f"{GAME}/rect{k}.png", CELL, CELL, square, colour)
    picture(f"{GAME}/line{k}_0.png", CELL, CELL, straight_piece, colour)
    picture(f"{GAME}/line{k}_1.png", CELL, CELL, corner_piece, colour)
    picture(f"{GAME}/line{k}_2.png", CELL, CELL, end_piece, colour)


# ---- the bar above the board -----------------------------------------------------------

@picture(f"{MENU}/sign_bg.png", 600, 110)
def sign_plate(c, W, H):
    plate = shapes.rounded_rect(4, 4, W - 8, H - 8, 40)
    shapes.blob(c, plate, darken(P.bg_top, 0.2), 4, H - 4, edge=P.grid_line, edge_width=3, shadow_blur=4,
                shadow_dy=2, shine=0.15)
    # "第 N 关" around the number the game writes at about 0.72 of the width; English
    # reads "Level N", one word before it.
    if lang.spoken() == lang.SOURCE:
        text.label(c, ("before the level number", "第"), W * 0.6, H / 2.0, 40, P.cream)
        text.label(c, "关", W * 0.93, H / 2.0, 40, P.cream)
    else:
        text.label(c, ("before the level number", "第"), W * 0.55, H / 2.0, 40, P.cream)


for i, word in enumerate(SIZE_WORDS):
    picture(f"{MENU}/sign{i + 1}.png", 200, 80, w.button, P.sizes[i], word, face="round")


@picture(f"{MENU}/fugai_logo.png", 260, 70)
def coverage_plate(c, W, H):
    plate = shapes.rounded_rect(3, 3, W - 6, H - 6, 30)
    shapes.blob(c, plate, darken(P.bg_top, 0.25), 3, H - 3, edge=P.grid_line, edge_width=2, shine=0.1)
    text.label(c, "%", W - 28, H / 2.0, 34, P.cream, face="round")


@picture(f"{MENU}/time_bg.png", 180, 70)
def clock_plate(c, W, H):
    """The plate under the clock, like the coverage plate: white digits need a dark ground."""
    plate = shapes.rounded_rect(3, 3, W - 6, H - 6, 30)
    shapes.blob(c, plate, darken(P.bg_top, 0.25), 3, H - 3, edge=P.grid_line, edge_width=2, shine=0.1)


@picture(f"{MENU}/fugailv.png", 104, 44)
def coverage_word(c, W, H):
    text.label(c, "覆盖率", W / 2.0, H / 2.0, 30, P.accent)


pair(f"{OVER}/zanting", 92, 92, w.round_button, P.button, "pause")


# ---- the pause dialog -----------------------------------------------------------------

@picture(f"{OVER}/black_bg.png", 600, 900)
def pause_box(c, W, H):
    box = shapes.rounded_rect(10, 10, W - 20, H - 20, 48)
    shapes.shadow(c, box, dy=6, blur=12, strength=0.35)
    shapes.fill(c, box, alpha(P.ink, 0.9))
    shapes.outline(c, box, P.grid_line, 4)
    text.label(c, "暂停", W / 2.0, 120, 64, P.cream)
    icons.icon(c, "pause", W / 2.0, 220, 70, P.accent)


pair(f"{OVER}/back", 340, 80, w.button, P.sizes[3], "选关", icon="menu")
pair(f"{OVER}/again", 340, 80, w.button, P.sizes[2], "重玩", icon="refresh")
pair(f"{OVER}/continue", 340, 80, w.button, P.button, "继续", icon="play")


# ---- the size screen ------------------------------------------------------------------

picture(f"{SECTION}/bg.jpg", *sizes.LAYOUT, w.background, P.bg_top, P.bg_bottom,
        bubbles=P.balls[:6], seed=31, count=14)


@picture(f"{SECTION}/logo.png", 440, 200)
def logo(c, W, H):
    # Two joined balls either side of the title.
    for k, x in ((0, 45), (3, W - 45)):
        c.save()
        c.translate(x - 40, H / 2.0 - 40)
        w.ball(c, 80, 80, P.balls[k])
        c.restore()
    c.set_line_width(18)
    c.set_line_cap(1)
    c.set_source_rgba(*alpha(P.balls[0], 0.9))
    c.move_to(85, H / 2.0 + 40)
    c.line_to(W / 2.0, H / 2.0 + 40)
    c.stroke()
    c.set_source_rgba(*alpha(P.balls[3], 0.9))
    c.move_to(W / 2.0, H / 2.0 + 40)
    c.line_to(W - 85, H / 2.0 + 40)
    c.stroke()
    text.label(c, "一笔连线", W / 2.0, H / 2.0 - 20, 72, P.cream, edge=P.ink, max_width=W - 180)


def size_button(c, W, H, colour, word, n, slash_dx, *, pressed=False):
    """A size button: a small board and its size on the left, "/" between the progress
    labels the screen puts on the right (reached level, then 80)."""
    w.button(c, W, H, colour, pressed=pressed, radius=0.35)
    down = 6 if pressed else 0
    cy = H / 2.0 - 8 + down
    grid = 84
    c.save()
    c.translate(50, cy - grid / 2.0)
    w.grid(c, grid, grid, n, darken(colour, 0.35), line=P.white)
    c.restore()
    text.label(c, word, 210, cy, 54, P.white, face="round", edge=darken(colour, 0.5))
    text.label(c, "/", W / 2.0 + slash_dx, cy, 46, P.white, face="round", edge=darken(colour, 0.5))


# The progress labels sit 30 and 90 units right of the middle on every size; the menu is
# drawn at 0.75, so their "/" is 80 pixels right of centre.
for i, word in enumerate(SIZE_WORDS):
    pair(f"{SECTION}/but{i + 1}", 560, 180, size_button, P.sizes[i], word, i + 5, 80)


@picture(f"{SECTION}/jieshao.png", 600, 660)
def rules_card(c, W, H):
    """The rules: a small solved board under the title, the four rules right below it."""
    w.panel(c, W, H, P.cream, border=P.button, title="玩法")
    side, top = 216, 132
    left = W / 2.0 - side / 2.0
    c.save()
    c.translate(left, top)
    w.grid(c, side, side, 3, P.board, line=P.grid_line)
    c.restore()
    inset = side * 0.02  # the plate's margin in w.grid
    cell = (side - 2 * inset) / 3.0

    def centre(col, row):
        return left + inset + cell * (col + 0.5), top + inset + cell * (row + 0.5)

    c.set_line_width(22)
    c.set_line_cap(1)
    c.set_line_join(1)
    for colour, cells in ((P.balls[0], [(0, 0), (0, 1), (0, 2), (1, 2), (2, 2)]),
                          (P.balls[3], [(1, 0), (2, 0), (2, 1), (1, 1)])):
        c.set_source_rgba(*alpha(colour, 1))
        for k, (col, row) in enumerate(cells):
            (c.move_to if k == 0 else c.line_to)(*centre(col, row))
        c.stroke()
    rules = ("· 从一个球拖出线，连到同色的球\n"
             "· 线不能交叉，也不能重叠\n"
             "· 铺满所有格子就过关\n"
             "· 点一下线，可以从那里重画")
    text.label(c, rules, W / 2.0, 472, 32, P.ink, shadow=False, edge_width=0, max_width=W - 110)


# The hall's buttons are numbered: each pressed picture is the next number.
for normal, colour, icon in ((4, P.sizes[3], "back"), (8, P.sizes[2], "question"), (2, P.sizes[0], "close")):
    picture(f"{HALL}/hall_{normal}.png", 100, 100, w.round_button, colour, icon)
    picture(f"{HALL}/hall_{normal + 1}.png", 100, 100, w.round_button, colour, icon, pressed=True)


# ---- the level screen -------------------------------------------------------------------

picture(f"{LEVEL}/bg.jpg", *sizes.LAYOUT, w.background, P.bg_top, P.bg_bottom,
        bubbles=P.balls[5:], seed=44, count=12)
atlas(f"{LEVEL}/num.png", "0123456789", 26, 43, P.white, face="round", edge=P.ink)
picture(f"{LEVEL}/item1.png", 96, 80, w.tile, P.open_level)


@picture(f"{LEVEL}/item2.png", 96, 80)
def locked_level(c, W, H):
    w.tile(c, W, H, P.locked)
    icons.icon(c, "lock", W - 20, H - 20, 22, alpha(P.ink, 0.7))


@picture(f"{LEVEL}/new.png", 40, 40)
def new_mark(c, W, H):
    c.save()
    w.badge(c, W, H, P.balls[0])
    c.restore()
    text.label(c, "新", W / 2.0, H / 2.0, 20, P.white, max_width=W * 0.72)
