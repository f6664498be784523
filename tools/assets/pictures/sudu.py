"""Pictures of the sudoku game: its hall and level list (suduHall/), the game screen
(suduGame/) and the background both share (hallScene/hall_bg.png).

Sprites the game places at scale 0.75, and everything in its layouts, are drawn at 4/3 of
the design units they cover. The cell backgrounds are 160 pixels square for every kind
(docs/assets.md). Digits drawn by the game are white glyphs it tints.
"""
import math

import cairo

from assetlib.registry import atlas, picture
from assetlib import icons, shapes, sizes, text, widgets as w
from assetlib.colour import alpha, darken, lighten
from palettes import SUDU as P

GAME = "suduGame"
HALL = "suduHall"
KINDS = [("four", 4, 2, "四宫"), ("six", 6, 3, "六宫"), ("nine", 9, 3, "九宫"), ("x", 9, 3, "X数独")]


def pair(name, width, height, draw, *args, pressed_suffix="_1", **kwargs):
    """A button's normal picture NAME.png and its pressed picture NAME_1.png (or the suffix given)."""
    picture(f"{name}.png", width, height, draw, *args, **kwargs)
    picture(f"{name}{pressed_suffix}.png", width, height, draw, *args, pressed=True, **kwargs)


# ---------------------------------------------------------------- the shared background

@picture("hallScene/hall_bg.png", *sizes.LAYOUT)
def hall_background(c, W, H):
    w.background(c, W, H, P.bg_top, P.bg_bottom, bubbles=[P.white, P.select], seed=44, count=10,
                 clouds=3)
    # Faint digits drifting in the sky, like pencil notes on paper.
    for i, (x, y, d, size, turn) in enumerate([(90, 210, "3", 70, -12), (640, 330, "7", 84, 10),
                                               (560, 1130, "1", 64, -8), (120, 1030, "9", 78, 14),
                                               (660, 760, "5", 60, -16), (60, 640, "2", 58, 8)]):
        c.save()
        c.translate(x, y)
        c.rotate(math.radians(turn))
        text.label(c, d, 0, 0, size, alpha(P.white, 0.55), face="round", shadow=False)
        c.restore()
    # A strip of paper cells along the floor.
    cell = 72
    for k in range(11):
        x = k * cell - 20
        for row in range(2):
            tile = shapes.rounded_rect(x + 3, H - 150 + row * cell + 3, cell - 6, cell - 6, 12)
            shapes.fill(c, tile, alpha(P.white, 0.55 if (k + row) % 2 else 0.4))


# ---------------------------------------------------------------- game screen

@picture(f"{GAME}/game_logo.png", 400, 90)
def game_logo(c, W, H):
    text.label(c, "数独挑战", W / 2, H / 2, 64, P.white, bold=True, edge=P.digits, edge_width=10,
               max_width=W - 60)
    w.sparkle(c, 26, 28, 14, P.select)
    w.sparkle(c, W - 24, H - 28, 10, P.select)


@picture(f"{GAME}/bg.png", 700, 700)
def board_frame(c, W, H):
    plate = shapes.rounded_rect(8, 8, W - 16, H - 16, 34)
    shapes.shadow(c, plate, dy=6, blur=10, strength=0.25)
    shapes.fill(c, plate, shapes.vertical_gradient(8, H - 8, [(0.0, lighten(P.digits, 0.15)),
                                                             (1.0, darken(P.digits, 0.1))]))
    inner = shapes.rounded_rect(22, 22, W - 44, H - 44, 24)
    shapes.fill(c, inner, alpha(P.white, 0.85))
    shapes.outline(c, plate, darken(P.ink, 0.2), 4)


def _cell(c, W, H, colour, *, ring=None):
    body = shapes.rounded_rect(6, 6, W - 12, H - 12, 26)
    shapes.fill(c, body, darken(colour, 0.12))
    face = shapes.rounded_rect(6, 6, W - 12, H - 22, 26)
    shapes.fill(c, face, shapes.soft_gradient(colour, 6, H - 16, strength=0.5))
    shapes.gloss(c, face, 6, H - 16, 0.25)
    shapes.outline(c, body, ring or darken(colour, 0.3), 5)


picture(f"{GAME}/numBg.png", 160, 160, _cell, P.given)
picture(f"{GAME}/select.png", 160, 160, _cell, P.cell)
picture(f"{GAME}/bg_1.png", 160, 160, _cell, lighten(P.accent, 0.62))
picture(f"{GAME}/red.png", 160, 160, _cell, P.conflict, ring=darken(P.conflict, 0.45))
# The selection in mint: apart from the peach of the X diagonals and the red of a conflict.
picture(f"{GAME}/select1.png", 160, 160, _cell, lighten(P.mint, 0.45), ring=darken(P.mint, 0.35))


@picture(f"{GAME}/red_falg.png", 48, 48)
def pencil_flag(c, W, H):
    c.set_source_rgba(*alpha(P.ink, 1))
    c.rectangle(10, 6, 5, 38)
    c.fill()
    flag = shapes.polygon([(15, 6), (42, 14), (15, 24)])
    shapes.blob(c, flag, P.pink, 6, 24, edge_width=2)


atlas(f"{GAME}/9gong.png", "0123456789", 22, 30, P.white, face="round", edge=P.ink)
atlas(f"{GAME}/0-9time.png", "0123456789", 44, 58, P.white, face="round", edge=P.digits)


def _digit_button(c, W, H, digit, *, pressed=False):
    down = 4 if pressed else 0
    body = shapes.rounded_rect(5, 5, W - 10, H - 10, 20)
    shapes.shadow(c, body, dy=2, blur=3, strength=0.22)
    shapes.fill(c, body, darken(P.digits, 0.3))
    face = shapes.rounded_rect(5, 5 + down, W - 10, H - 18, 20)
    base = darken(P.digits, 0.12) if pressed else P.digits
    shapes.fill(c, face, shapes.soft_gradient(base, 5 + down, H - 13 + down))
    shapes.gloss(c, face, 5 + down, H - 13 + down, 0.3 if pressed else 0.45)
    shapes.outline(c, body, darken(P.digits, 0.5), 3)
    text.label(c, str(digit), W / 2, (H - 8) / 2 + down, H * 0.56, P.white, face="round",
               edge=darken(P.digits, 0.55), edge_width=4)


for d in range(1, 10):
    pair(f"{GAME}/{d}", 80, 80, _digit_button, d)


def _pencil(c, cx, cy, s, colour):
    """A pencil lying at 45 degrees, point down to the left."""
    c.save()
    c.translate(cx, cy)
    c.rotate(math.radians(-45))
    body = shapes.rounded_rect(-s * 0.28, -s * 0.11, s * 0.62, s * 0.22, s * 0.05)
    shapes.fill(c, body, colour)
    tip = shapes.polygon([(-s * 0.28, -s * 0.11), (-s * 0.5, 0), (-s * 0.28, s * 0.11)])
    shapes.fill(c, tip, lighten(colour, 0.4))
    shapes.fill(c, shapes.circle(-s * 0.46, 0, s * 0.035), P.ink)
    shapes.fill(c, shapes.rounded_rect(s * 0.26, -s * 0.11, s * 0.1, s * 0.22, s * 0.04), P.pink)
    c.restore()


def _round(c, W, H, colour, icon, *, pressed=False):
    w.round_button(c, W, H, colour, icon, pressed=pressed)


def _pencil_button(c, W, H, *, pressed=False):
    w.round_button(c, W, H, P.accent, "plus", pressed=pressed, icon_colour=(0, 0, 0, 0))
    _pencil(c, W / 2, H / 2 - 2 + (3 if pressed else 0), W * 0.62, P.white)


pair(f"{GAME}/tishi", 100, 100, _round, P.select, "bulb")
picture(f"{GAME}/red_dot.png", 44, 44, w.badge, P.cream)
pair(f"{GAME}/rule", 100, 100, _round, P.digits, "question")
pair(f"{GAME}/yes", 100, 100, _round, P.mint, "check")
pair(f"{GAME}/esc", 100, 100, _round, P.pink, "close")
pair(f"{GAME}/sign", 100, 100, _pencil_button)
pair(f"{GAME}/close", 80, 80, _round, P.pink, "close")
def _eraser(c, cx, cy, s):
    """A block eraser lying at an angle, its rubber end down to the left."""
    c.save()
    c.translate(cx, cy)
    c.rotate(math.radians(-35))
    rubber = shapes.rounded_rect(-s * 0.42, -s * 0.15, s * 0.4, s * 0.3, s * 0.07)
    sleeve = shapes.rounded_rect(-s * 0.06, -s * 0.17, s * 0.48, s * 0.34, s * 0.07)
    shapes.fill(c, rubber, P.pink)
    shapes.outline(c, rubber, darken(P.pink, 0.45), s * 0.035)
    shapes.fill(c, sleeve, P.white)
    shapes.outline(c, sleeve, darken(P.digits, 0.2), s * 0.035)
    shapes.fill(c, shapes.rounded_rect(s * 0.02, -s * 0.05, s * 0.32, s * 0.1, s * 0.04), lighten(P.digits, 0.35))
    c.restore()


def _eraser_button(c, W, H, *, pressed=False):
    w.round_button(c, W, H, P.gold, None, pressed=pressed)
    _eraser(c, W / 2, H / 2 - 3 + (3 if pressed else 0), W * 0.62)


# Erasing a digit: an eraser, never the arrow that means "back".
pair(f"{GAME}/click", 100, 100, _eraser_button)


@picture(f"{GAME}/level_tag.png", 150, 56)
def level_tag(c, W, H):
    pill = shapes.rounded_rect(4, 4, W - 8, H - 8, (H - 8) / 2)
    shapes.blob(c, pill, P.accent, 4, H - 4, edge_width=3, shadow_blur=2, shadow_dy=1)


def _cross(c, lo, hi, width, opacity):
    """The two diagonals of the X board, from (lo, lo) to (hi, hi) and across."""
    c.set_source_rgba(*alpha(P.accent, opacity))
    c.set_line_width(width)
    c.move_to(lo, lo)
    c.line_to(hi, hi)
    c.move_to(hi, lo)
    c.line_to(lo, hi)
    c.stroke()


def _kind_logo(c, W, H, n, groups, label, *, diagonal=False):
    c.save()
    c.translate(6, 6)
    w.grid(c, W - 12, H - 12, min(n, 6) if n < 9 else 3, P.digits, groups=0)
    c.restore()
    if diagonal:
        _cross(c, 16, W - 16, 6, 0.9)
    text.label(c, label, W / 2, H / 2, H * 0.48, P.white, face="round", edge=P.ink, edge_width=5)


for name, n, groups, _ in KINDS:
    picture(f"{GAME}/{name}_logo.png", 96, 96, _kind_logo, n, groups, "X" if name == "x" else str(n),
            diagonal=name == "x")


RULES = ("· 每行、每列、每宫都填满 1 到 N\n"
         "· 同一行、列、宫里数字不重复\n"
         "· X 数独的两条对角线也不重复\n"
         "· 重复的数字会变红\n"
         "· 用提示可以填出一格答案")


@picture(f"{GAME}/rule_bg.png", 620, 640)
def rule_panel(c, W, H):
    w.panel(c, W, H, P.cream, border=P.digits, title="游戏规则")
    # Inside the panel's border, with room to spare.
    text.label(c, RULES, W / 2, H / 2 + 25, 30, P.ink, max_width=W - 120, shadow=False)


@picture(f"{GAME}/sign_logo.png", 560, 420)
def pencil_help(c, W, H):
    w.panel(c, W, H, P.cream, border=P.accent, title="铅笔模式")
    _pencil(c, 90, H / 2 + 40, 110, P.accent)
    text.label(c, "先用铅笔试填数字\n绿色按钮：保留\n红色按钮：清除", W / 2 + 50, H / 2 + 50, 30, P.ink,
               max_width=W - 190, shadow=False)


# The refill popup (layout suduGame/tipsNode.csb).
picture(f"{GAME}/tips_box.png", 600, 640, w.panel, P.cream, border=P.accent, title="提示用完了")
pair(f"{GAME}/tips_coin", 240, 100, w.button, P.gold, "20 金币", icon="coin")
pair(f"{GAME}/tips_shiping", 240, 100, w.button, P.mint, "看视频", icon="play")


@picture(f"{GAME}/tips_bulb.png", 140, 140)
def tips_bulb(c, W, H):
    disc = shapes.circle(W / 2, H / 2, W / 2 - 8)
    shapes.blob(c, disc, P.select, 8, H - 8, edge_width=3, shadow_blur=3, shadow_dy=2)
    icons.icon(c, "bulb", W / 2, H / 2, W * 0.6, P.accent)


# ---------------------------------------------------------------- hall and level list

@picture(f"{HALL}/hall_title.png", 600, 220)
def hall_title(c, W, H):
    c.save()
    c.translate(W / 2 - 60, 8)
    w.grid(c, 120, 120, 3, P.digits)
    c.restore()
    for gx, gy, d in ((0, 0, "5"), (2, 1, "3"), (1, 2, "8")):
        text.label(c, d, W / 2 - 60 + 20 + gx * 39, 28 + gy * 39, 28, P.white, face="round", edge=P.ink,
                   edge_width=3)
    text.label(c, "数独挑战", W / 2, 170, 84, P.white, bold=True, edge=P.digits, edge_width=12,
               max_width=W - 40)


def _kind_card(c, W, H, n, label, colour, *, diagonal=False, pressed=False):
    down = 6 if pressed else 0
    outer = shapes.rounded_rect(8, 8, W - 16, H - 16, 34)
    shapes.shadow(c, outer, dy=4, blur=6, strength=0.25)
    shapes.fill(c, outer, darken(colour, 0.32))
    face = shapes.rounded_rect(8, 8 + down, W - 16, H - 30, 34)
    base = darken(colour, 0.12) if pressed else colour
    shapes.fill(c, face, shapes.soft_gradient(base, 8 + down, H - 22 + down))
    shapes.gloss(c, face, 8 + down, H - 22 + down, 0.3 if pressed else 0.45)
    shapes.outline(c, outer, darken(colour, 0.5), 4)
    s = W * 0.5
    c.save()
    c.translate(W / 2 - s / 2, 30 + down)
    # A six box is three cells wide and two high on screen.
    w.grid(c, s, s, n, P.white, line=darken(colour, 0.2), groups=3 if n == 9 else 2 if n == 4 else (3, 2))
    if diagonal:
        _cross(c, 6, s - 6, 5, 0.85)
    c.restore()
    text.label(c, label, W / 2, H - 66 + down, 48, P.white, bold=True, edge=darken(colour, 0.55),
               edge_width=6, max_width=W - 40)


CARD_COLOURS = [P.mint, P.accent, P.digits, P.pink]
for (name, n, _, label), colour in zip(KINDS, CARD_COLOURS):
    pair(f"{HALL}/card_{name}", 300, 320, _kind_card, n, label, colour, diagonal=name == "x")

picture(f"{HALL}/lock.png", 90, 90, w.icon_only, P.gold, "lock")
pair(f"{HALL}/hall_back", 96, 96, _round, P.digits, "home")
pair(f"{HALL}/lel_back", 96, 96, _round, P.digits, "back")
pair(f"{HALL}/hall_jieshao", 260, 104, w.button, P.accent, "玩法介绍", icon="question")
picture(f"{HALL}/jieshao_box.png", 640, 820, w.panel, P.cream, border=P.digits, title="玩法介绍")
pair(f"{HALL}/jieshao_back", 96, 96, _round, P.pink, "close")




def _level_item(c, W, H, colour):
    w.tile(c, W, H, colour, radius=0.26, rim=0.1)


picture(f"{HALL}/sudulel_item1.png", 84, 84, _level_item, P.accent)
picture(f"{HALL}/sudulel_item2.png", 84, 84, _level_item, "#b8c4d6")


@picture(f"{HALL}/sudulel_hall_1.png", 40, 40)
def newest_mark(c, W, H):
    star = shapes.star(W / 2, H / 2 + 1, W / 2 - 2, W / 4 - 1, roundness=0.25)
    shapes.blob(c, star, P.gold, 2, H - 2, edge_width=2)


atlas(f"{HALL}/num.png", "0123456789", 26, 43, P.white, face="round", edge=P.ink)

@picture(f"{HALL}/continue_bg.png", 760, 560)
def continue_box(c, W, H):
    w.panel(c, W, H, P.cream, border=P.accent, title="继续游戏")
    text.label(c, "这一关有保存的进度\n接着玩，还是重新开始？", W / 2, H / 2 - 10, 40, P.ink, max_width=W - 120,
               shadow=False)
pair(f"{HALL}/continue_back", 96, 96, _round, P.pink, "close", pressed_suffix="1")
pair(f"{HALL}/continue_new", 230, 110, w.button, P.accent, "新游戏", icon="refresh", pressed_suffix="1")
pair(f"{HALL}/continue_jixu", 230, 110, w.button, P.mint, "继续", icon="play", pressed_suffix="1")
