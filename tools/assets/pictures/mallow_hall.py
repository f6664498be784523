"""Pictures of the main hall and its four panels (mallowBlock/mallowHall/).

Everything here sits in the hall layout, drawn in the 720 x 1280 layout space (shown at
0.75), so a picture's pixel size is the layout area it covers.
"""
import math
import random

import cairo

from assetlib.registry import picture
from assetlib import icons, shapes, sizes, text, widgets as w
from assetlib.colour import alpha, darken, lighten
from palettes import MALLOW as P

HALL = "mallowBlock/mallowHall"
POPUP = f"{HALL}/popup"
PINK, AMBER, MINT, BLUE, GRAPE, LEMON = P.blocks
SKY_TOP = lighten(P.bg_top, 0.22)


def pair(name, width, height, draw, *args, **kwargs):
    """A button's normal picture NAME.png and its pressed picture NAME_down.png."""
    picture(f"{name}.png", width, height, draw, *args, **kwargs)
    picture(f"{name}_down.png", width, height, draw, *args, pressed=True, **kwargs)


# ---- the hub screen ---------------------------------------------------------------------

def _block_row(c, x, y, cells, cell, colours):
    """Candy blocks side by side on one row: cells[i] cells wide in colours[i]."""
    for n, colour in zip(cells, colours):
        c.save()
        c.translate(x, y)
        w.tile(c, n * cell, cell, colour)
        c.restore()
        x += n * cell


@picture(f"{HALL}/bg.jpg", *sizes.LAYOUT)
def hall_background(c, W, H):
    w.background(c, W, H, SKY_TOP, P.bg_bottom, bubbles=[P.white, PINK, BLUE], seed=21,
                 count=16)
    # A few candy blocks drift in the sky, tilted and faint.
    rng = random.Random(5)
    for i, (x, y) in enumerate([(70, 150), (640, 110), (600, 520), (90, 620), (660, 860),
                                (40, 930)]):
        c.save()
        c.translate(x, y)
        c.rotate(math.radians(rng.uniform(-25, 25)))
        c.push_group()
        n = 1 + i % 2
        c.translate(-n * 27, -27)
        w.tile(c, n * 54, 54, P.blocks[i % 5])
        c.pop_group_to_source()
        c.paint_with_alpha(0.35)
        c.restore()
    # The floor: the top of a board, rows of blocks rising from the bottom edge.
    cell = 60
    plate = shapes.rounded_rect(-20, H - 178, W + 40, 220, 36)
    shapes.fill(c, plate, shapes.vertical_gradient(H - 178, H, [
        (0.0, lighten(P.board, 0.12)), (1.0, P.board)]))
    shapes.outline(c, plate, darken(P.board, 0.4), 4)
    rows = [([2, 1, 3, 2, 1, 3], [PINK, AMBER, MINT, BLUE, GRAPE, AMBER]),
            ([1, 3, 2, 1, 2, 1, 2], [BLUE, PINK, GRAPE, MINT, AMBER, PINK, MINT])]
    for r, (cells, colours) in enumerate(rows):
        _block_row(c, 0, H - 160 + r * cell, cells, cell, colours)


@picture(f"{HALL}/logo.png", 600, 280)
def logo(c, W, H):
    # Four blocks stacked like a tiny board above the name.
    cell = 58
    x0 = W / 2 - 2 * cell
    for k, (cx, cy, n) in enumerate([(0, 0, 2), (2, 0, 1), (3, 0, 1), (1, 1, 2)]):
        c.save()
        c.translate(x0 + cx * cell, 70 - cy * cell)
        w.tile(c, n * cell, cell, [PINK, AMBER, MINT, BLUE][k])
        c.restore()
    for sx, sy, r in ((x0 - 30, 70, 18), (x0 + 4 * cell + 34, 40, 14), (x0 + 4 * cell + 12, 118, 9)):
        w.sparkle(c, sx, sy, r, LEMON)
    text.label(c, "欢乐方块", W / 2, 200, 108, P.white, bold=True, edge=P.ink, edge_width=14,
               max_width=W - 20)


@picture(f"{HALL}/jewel_bar.png", 260, 76)
def jewel_bar(c, W, H):
    body = shapes.rounded_rect(30, 10, W - 36, H - 20, (H - 20) / 2)
    shapes.fill(c, body, alpha(P.ink, 0.55))
    shapes.outline(c, body, alpha(P.white, 0.5), 3)
    gem = shapes.circle(38, H / 2, 32)
    shapes.blob(c, gem, BLUE, H / 2 - 32, H / 2 + 32, edge_width=3, shadow_blur=3, shadow_dy=2)
    icons.icon(c, "diamond", 38, H / 2 + 2, 40, P.white)


pair(f"{HALL}/start", 460, 150, w.button, MINT, "开始游戏", icon="play")
pair(f"{HALL}/continue", 400, 120, w.button, BLUE, "继续游戏", icon="refresh")
pair(f"{HALL}/jieshao", 200, 96, w.button, AMBER, "玩法", icon="question")
pair(f"{HALL}/pifu", 200, 96, w.button, PINK, "皮肤", icon="star")
pair(f"{HALL}/get", 200, 96, w.button, BLUE, "奖励", icon="diamond")
pair(f"{HALL}/set", 100, 100, w.round_button, GRAPE, "gear")
picture(f"{HALL}/more.png", 400, 96, w.ribbon_banner, P.gold, "更多游戏")


def _card(c, W, H, colour, label, pressed, art):
    """A game card: a rounded tile with the game's emblem and its name underneath."""
    down = 5 if pressed else 0
    m = 6
    outer = shapes.rounded_rect(m, m, W - 2 * m, H - 2 * m, 26)
    shapes.shadow(c, outer, dy=3, blur=5, strength=0.25)
    shapes.fill(c, outer, darken(colour, 0.35))
    face = shapes.rounded_rect(m, m + down, W - 2 * m, H - 2 * m - 12, 26)
    base = darken(colour, 0.12) if pressed else colour
    shapes.fill(c, face, shapes.soft_gradient(base, m + down, H - m - 12 + down))
    shapes.gloss(c, face, m + down, H - m - 12 + down, 0.3 if pressed else 0.45)
    well = shapes.rounded_rect(20, 20 + down, W - 40, W - 40, 20)
    shapes.fill(c, well, alpha(P.white, 0.9))
    shapes.outline(c, outer, darken(colour, 0.5), 3)
    c.save()
    c.translate(W / 2, 20 + down + (W - 40) / 2)
    art(c, (W - 40) * 0.8)
    c.restore()
    text.label(c, label, W / 2, H - 40 + down, 28, P.white, bold=True, edge=darken(colour, 0.5),
               edge_width=4, max_width=W - 24)


def _art_blocks(c, s):
    # A falling T piece over a finished row.
    u = s / 4.2
    for gx, gy, colour in ((-1.5, -1.6, PINK), (-0.5, -1.6, PINK), (0.5, -1.6, PINK), (-0.5, -0.6, PINK),
                           (-2, 0.9, BLUE), (-1, 0.9, AMBER), (0, 0.9, MINT), (1, 0.9, BLUE)):
        c.save()
        c.translate(gx * u, gy * u)
        w.tile(c, u, u, colour)
        c.restore()


def _art_stars(c, s):
    u = s / 2
    for gx, gy, colour in ((-1, -1, PINK), (0, -1, AMBER), (-1, 0, BLUE), (0, 0, GRAPE)):
        c.save()
        c.translate(gx * u, gy * u)
        w.star_sprite(c, u, u, colour)
        c.restore()


def _art_line(c, s):
    path = [(-0.34 * s, 0.3 * s), (-0.34 * s, -0.1 * s), (0.3 * s, -0.1 * s), (0.3 * s, -0.34 * s)]
    c.new_path()
    c.move_to(*path[0])
    for p in path[1:]:
        c.line_to(*p)
    c.set_line_width(s * 0.16)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.set_source_rgba(*alpha(MINT, 1))
    c.stroke()
    for x, y in (path[0], path[-1]):
        c.save()
        c.translate(x - s * 0.17, y - s * 0.17)
        w.ball(c, s * 0.34, s * 0.34, MINT)
        c.restore()
    for x, y in ((0.3 * s, 0.3 * s), (-0.02 * s, 0.3 * s)):
        c.save()
        c.translate(x - s * 0.15, y - s * 0.15)
        w.ball(c, s * 0.3, s * 0.3, PINK)
        c.restore()


def _art_grid(c, s):
    c.save()
    c.translate(-s / 2, -s / 2)
    w.grid(c, s, s, 3, BLUE)
    c.restore()
    u = s / 3
    for gx, gy, digit in ((0, 0, "5"), (2, 0, "3"), (1, 1, "9"), (0, 2, "1"), (2, 2, "7")):
        text.label(c, digit, -s / 2 + (gx + 0.5) * u, -s / 2 + (gy + 0.5) * u, u * 0.62, P.white,
                   face="round", edge=darken(BLUE, 0.5), edge_width=3)


for game, colour, label, art in (("elsfk", BLUE, "经典方块", _art_blocks),
                                 ("star", GRAPE, "星星消除", _art_stars),
                                 ("lianxian", MINT, "趣味连线", _art_line),
                                 ("sudu", AMBER, "数独挑战", _art_grid)):
    for pressed in (False, True):
        picture(f"{HALL}/game_{game}{'_down' if pressed else ''}.png", 150, 184, _card, colour, label,
                pressed, art)


# ---- the panels ------------------------------------------------------------------------

picture(f"{POPUP}/intro_box.png", 640, 860, w.panel, P.cream, border=AMBER, title="游戏玩法")
picture(f"{POPUP}/skin_box.png", 660, 920, w.panel, P.cream, border=PINK, title="皮肤商店")
picture(f"{POPUP}/reward_box.png", 560, 660, w.panel, P.cream, border=BLUE, title="每日奖励")
picture(f"{POPUP}/music_box.png", 560, 560, w.panel, P.cream, border=GRAPE, title="设置")
pair(f"{POPUP}/close", 96, 96, w.round_button, PINK, "close")
pair(f"{POPUP}/intro_start", 360, 110, w.button, MINT, "开始游戏", icon="play")


@picture(f"{POPUP}/intro_demo.png", 480, 260)
def intro_demo(c, W, H):
    # A block slides along its row into the gap above; the full row below lights up.
    plate = shapes.rounded_rect(6, 6, W - 12, H - 12, 24)
    shapes.blob(c, plate, P.board, 6, H - 6, edge_width=3, shine=0.1)
    cell = 52
    x0 = (W - 8 * cell) / 2
    top, bottom = 74, 150
    _block_row(c, x0, top, [2], cell, [AMBER])
    _block_row(c, x0 + 4 * cell, top, [2], cell, [PINK])
    _block_row(c, x0 + 7 * cell, top, [1], cell, [GRAPE])
    ghost = shapes.rounded_rect(x0 + 2 * cell + 4, top + 4, 2 * cell - 8, cell - 8, 12)
    c.set_dash([8, 6])
    shapes.outline(c, ghost, alpha(P.white, 0.8), 3)
    c.set_dash([])
    # The arrow above the sliding block points to the gap.
    ay = top - 24
    c.new_path()
    c.move_to(x0 + 5.6 * cell, ay)
    c.line_to(x0 + 3.2 * cell, ay)
    c.set_line_width(8)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_source_rgba(*alpha(P.white, 1))
    c.stroke()
    shapes.fill(c, shapes.polygon([(x0 + 3.3 * cell, ay - 14), (x0 + 2.7 * cell, ay),
                                   (x0 + 3.3 * cell, ay + 14)]), P.white)
    lit = shapes.rounded_rect(x0 - 7, bottom - 7, 8 * cell + 14, cell + 14, 16)
    shapes.fill(c, lit, alpha(LEMON, 0.35))
    _block_row(c, x0, bottom, [1, 2, 2, 3], cell, [BLUE, PINK, AMBER, MINT])
    shapes.outline(c, lit, LEMON, 5)
    for x, y, r in ((x0 - 4, bottom - 4, 16), (x0 + 8 * cell + 4, bottom + cell + 2, 14)):
        w.sparkle(c, x, y, r, P.white)


@picture(f"{POPUP}/skin_plate.png", 280, 300)
def skin_plate(c, W, H):
    body = shapes.rounded_rect(8, 8, W - 16, H - 16, 28)
    shapes.fill(c, body, lighten(P.board, 0.1))
    shapes.gloss(c, body, 8, H - 8, 0.12)
    shapes.outline(c, body, darken(P.board, 0.4), 4)


picture(f"{POPUP}/select.png", 220, 80, w.button, BLUE, "选择")
picture(f"{POPUP}/use.png", 220, 80, w.button, MINT, "使用中", icon="check")
for price in (150, 200, 300):
    pair(f"{POPUP}/buy_{price}", 220, 80, w.button, AMBER, str(price), icon="diamond", face="round")


@picture(f"{POPUP}/reward_gems.png", 300, 220)
def reward_gems(c, W, H):
    glow = shapes.circle(W / 2, H / 2, H * 0.48)
    shapes.fill(c, glow, shapes.radial(W / 2, H / 2, H * 0.48, [
        (0.0, alpha(LEMON, 0.9)), (0.6, alpha(LEMON, 0.35)), (1.0, alpha(LEMON, 0.0))]))
    for cx, cy, size, colour in ((W / 2 - 70, H / 2 + 30, 90, GRAPE), (W / 2 + 70, H / 2 + 30, 90, PINK),
                                 (W / 2, H / 2 - 5, 130, BLUE)):
        for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3)):
            icons.icon(c, "diamond", cx + dx, cy + dy, size, darken(colour, 0.45))
        icons.icon(c, "diamond", cx, cy, size, colour)
        c.save()
        c.translate(cx, cy)
        shapes.fill(c, shapes.polygon([(-0.2 * size, -0.34 * size), (0.02 * size, -0.34 * size),
                                       (-0.14 * size, -0.12 * size), (-0.36 * size, -0.12 * size)]),
                    alpha(P.white, 0.55))
        c.restore()
    for sx, sy, r in ((40, 40, 16), (W - 40, 56, 12), (W - 60, H - 30, 14)):
        w.sparkle(c, sx, sy, r, P.white)


pair(f"{POPUP}/lingqu", 320, 110, w.button, MINT, "领取", icon="diamond")


@picture(f"{POPUP}/lingqu_tip.png", 480, 72)
def lingqu_tip(c, W, H):
    body = shapes.rounded_rect(4, 4, W - 8, H - 8, (H - 8) / 2)
    shapes.fill(c, body, alpha(P.ink, 0.85))
    text.label(c, "今天已经领过啦，明天再来！", W / 2, H / 2, 30, P.white, edge=P.ink, edge_width=2,
               max_width=W - 40)


picture(f"{POPUP}/icon_music.png", 80, 80, w.icon_only, GRAPE, "music")
picture(f"{POPUP}/icon_sound.png", 80, 80, w.icon_only, GRAPE, "sound")
for kind, on_icon in (("music", "music"), ("sound", "sound")):
    pair(f"{POPUP}/{kind}_on", 180, 84, w.button, MINT, ("switch", "开"), icon=on_icon)
    pair(f"{POPUP}/{kind}_off", 180, 84, w.button, lighten(P.ink, 0.45), ("switch", "关"), icon="mute")
