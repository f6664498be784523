"""Pictures of the main block game: the blocks in four skins, the board, the teeth, the
props, the combo banners, the score digits, and the boxes and buttons of its layouts."""
import math

from assetlib.registry import atlas, picture
from assetlib import icons, shapes, sizes, text, widgets as w
from assetlib.colour import alpha, darken, lighten, mix
from palettes import MALLOW as P

KINDS = ["one", "two", "three", "four"]
FLASH = 5  # colour 5 is the flash block: pale gold with a bolt

# ---------------------------------------------------------------- board geometry
# The board's cells in design units: cell (row, col) has its bottom-left corner at
# (73 + 50 col, 285 + 50 row); 10 rows of 8 columns.
CELL = 50
BOARD_X, BOARD_Y = 73, 285
BOARD_W, BOARD_H = 8 * CELL, 10 * CELL

# The grid picture is drawn at (270, 540), scale 0.8.
GRID_SCALE = 0.8
GRID_W, GRID_H = 540, 680  # pixels
GRID_LEFT = 270 - GRID_W * GRID_SCALE / 2   # design x of the picture's left edge
GRID_TOP = 540 + GRID_H * GRID_SCALE / 2    # design y of its top edge


def grid_px(x, y):
    """Design point -> pixel of the grid picture (y down)."""
    return (x - GRID_LEFT) / GRID_SCALE, (GRID_TOP - y) / GRID_SCALE


# ---------------------------------------------------------------- blocks
def _face(c, cx, cy, s, colour):
    """A sleepy marshmallow face: two eyes and a small smile, centred on (cx, cy)."""
    ink = darken(colour, 0.62)
    for dx in (-0.2, 0.2):
        shapes.fill(c, shapes.ellipse(cx + dx * s, cy - 0.02 * s, 0.055 * s, 0.07 * s), ink)
        shapes.fill(c, shapes.circle(cx + dx * s - 0.015 * s, cy - 0.045 * s, 0.02 * s), (1, 1, 1, 0.9))
    c.new_path()
    c.arc(cx, cy + 0.06 * s, 0.09 * s, 0.15 * math.pi, 0.85 * math.pi)
    c.set_source_rgba(*alpha(ink, 1.0))
    c.set_line_width(0.035 * s)
    c.set_line_cap(1)
    c.stroke()
    for dx in (-0.33, 0.33):
        shapes.fill(c, shapes.ellipse(cx + dx * s, cy + 0.1 * s, 0.07 * s, 0.04 * s), alpha("#ff8fb0", 0.55))


def _bolt(c, W, H, colour):
    """The flash mark: a bolt in the middle of every cell."""
    cells = max(1, round(W / H))
    for i in range(cells):
        cx = (i + 0.5) * W / cells
        icons.icon(c, "bolt", cx, H * 0.47 + H * 0.02, H * 0.62, (0, 0, 0, 0.2))
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            icons.icon(c, "bolt", cx + dx * H * 0.025, H * 0.47 + dy * H * 0.025, H * 0.58, darken(P.blocks[1], 0.4))
        icons.icon(c, "bolt", cx, H * 0.47, H * 0.58, P.blocks[1])


def candy(c, W, H, colour, flash):
    """Skin 0: a glossy candy tile with a sleepy face."""
    w.tile(c, W, H, colour)
    if flash:
        _bolt(c, W, H, colour)
    else:
        _face(c, W / 2.0, H * 0.47, H, colour)


def jelly(c, W, H, colour, flash):
    """Skin 1: a wobbly jelly, see-through at the rim, with bubbles inside."""
    m = H * 0.06
    r = H * 0.36
    body = shapes.rounded_rect(m, m, W - 2 * m, H - 2 * m, r)
    shapes.fill(c, body, shapes.vertical_gradient(m, H - m, [
        (0.0, alpha(lighten(colour, 0.45), 0.95)), (0.6, alpha(colour, 0.92)), (1.0, darken(colour, 0.18))]))
    inner = shapes.rounded_rect(m + H * 0.1, m + H * 0.1, W - 2 * m - H * 0.2, H - 2 * m - H * 0.25, r * 0.7)
    shapes.fill(c, inner, alpha(lighten(colour, 0.25), 0.45))
    shapes.gloss(c, body, m, H - m, 0.55)
    cells = max(1, round(W / H))
    for i in range(cells):
        x0 = i * W / cells
        for bx, by, br in ((0.3, 0.62, 0.07), (0.68, 0.7, 0.05), (0.55, 0.35, 0.04)):
            shapes.fill(c, shapes.circle(x0 + bx * H, by * H, br * H), (1, 1, 1, 0.45))
    shapes.outline(c, body, darken(colour, 0.4), max(1.0, H * 0.035))
    if flash:
        _bolt(c, W, H, colour)


def puff(c, W, H, colour, flash):
    """Skin 2: a soft pastel marshmallow with a stitched seam and a smile."""
    soft = mix(colour, "#ffffff", 0.35)
    m = H * 0.05
    r = H * 0.42
    body = shapes.rounded_rect(m, m, W - 2 * m, H - 2 * m, r)
    shapes.blob(c, body, soft, m, H - m, edge=darken(colour, 0.25), edge_width=max(1.0, H * 0.03), shine=0.5)
    # Dashed stitching just inside the rim.
    c.save()
    c.new_path()
    shapes.rounded_rect(m + H * 0.1, m + H * 0.1, W - 2 * m - H * 0.2, H - 2 * m - H * 0.2, r * 0.75)(c)
    c.set_dash([H * 0.07, H * 0.06])
    c.set_source_rgba(*alpha("#ffffff", 0.85))
    c.set_line_width(max(1.0, H * 0.03))
    c.stroke()
    c.restore()
    if flash:
        _bolt(c, W, H, colour)
    else:
        _face(c, W / 2.0, H * 0.5, H * 0.9, colour)


def gem(c, W, H, colour, flash):
    """Skin 3: a cut gem with a bevelled rim and a bright table."""
    m = H * 0.05
    b = H * 0.2
    outer = shapes.rounded_rect(m, m, W - 2 * m, H - 2 * m, H * 0.14)
    shapes.fill(c, outer, darken(colour, 0.3))
    x0, y0, x1, y1 = m, m, W - m, H - m
    ix0, iy0, ix1, iy1 = m + b, m + b, W - m - b, H - m - b
    facets = [
        ([(x0, y0), (x1, y0), (ix1, iy0), (ix0, iy0)], lighten(colour, 0.45)),  # top
        ([(x0, y1), (x1, y1), (ix1, iy1), (ix0, iy1)], darken(colour, 0.2)),    # bottom
        ([(x0, y0), (ix0, iy0), (ix0, iy1), (x0, y1)], lighten(colour, 0.2)),   # left
        ([(x1, y0), (ix1, iy0), (ix1, iy1), (x1, y1)], darken(colour, 0.05)),   # right
    ]
    c.save()
    outer(c)
    c.clip()
    for pts, col in facets:
        shapes.fill(c, shapes.polygon(pts), col)
    table = shapes.polygon([(ix0, iy0), (ix1, iy0), (ix1, iy1), (ix0, iy1)])
    shapes.fill(c, table, shapes.soft_gradient(colour, iy0, iy1))
    shapes.gloss(c, table, iy0, iy1, 0.4)
    c.restore()
    shapes.outline(c, outer, darken(colour, 0.45), max(1.0, H * 0.03))
    w.sparkle(c, ix0 + H * 0.1, iy0 + H * 0.08, H * 0.1)
    if flash:
        _bolt(c, W, H, colour)


SKINS = [candy, jelly, puff, gem]

for skin, draw in enumerate(SKINS):
    for n, word in enumerate(KINDS, 1):
        for k, colour in enumerate(P.blocks):
            picture(f"mallowBlock/block_{skin}/{word}_{k}.png", *sizes.block(n), draw, colour, k == FLASH)

# The start-place shadow's first picture (it takes the grabbed block's picture at once).
picture("mallowBlock/block_1.png", *sizes.block(1), w.tile, P.white)

# ---------------------------------------------------------------- board
picture("mallowBlock/game/bg.png", *sizes.DESIGN, w.background, P.bg_top, P.bg_bottom,
        bubbles=[P.white, P.blocks[0], P.blocks[3]], seed=11, count=16, floor=P.blocks[4])


@picture("mallowBlock/game/grid.png", GRID_W, GRID_H)
def board_grid(c, W, H):
    # A deep plate around the cells, each cell a soft rounded well.
    pad = 9
    x0, y0 = grid_px(BOARD_X - pad, BOARD_Y + BOARD_H + pad)
    x1, y1 = grid_px(BOARD_X + BOARD_W + pad, BOARD_Y - pad)
    plate = shapes.rounded_rect(x0, y0, x1 - x0, y1 - y0, 26)
    shapes.shadow(c, plate, dy=6, blur=10, strength=0.35)
    shapes.fill(c, plate, shapes.vertical_gradient(y0, y1, [(0.0, lighten(P.board, 0.12)), (1.0, P.board)]))
    shapes.outline(c, plate, lighten(P.bg_top, 0.35), 4)
    for row in range(10):
        for col in range(8):
            cx0, cy0 = grid_px(BOARD_X + col * CELL + 2, BOARD_Y + (row + 1) * CELL - 2)
            cx1, cy1 = grid_px(BOARD_X + (col + 1) * CELL - 2, BOARD_Y + row * CELL + 2)
            well = shapes.rounded_rect(cx0, cy0, cx1 - cx0, cy1 - cy0, 9)
            tint = lighten(P.board, 0.1 if (row + col) % 2 == 0 else 0.06)
            shapes.fill(c, well, shapes.vertical_gradient(cy0, cy1, [(0.0, darken(tint, 0.12)), (1.0, tint)]))
    # The top row is the danger line: a faint warm glow along it.
    tx0, ty0 = grid_px(BOARD_X, BOARD_Y + BOARD_H)
    tx1, ty1 = grid_px(BOARD_X + BOARD_W, BOARD_Y + BOARD_H - CELL)
    shapes.fill(c, shapes.rounded_rect(tx0, ty0, tx1 - tx0, ty1 - ty0, 9), alpha(P.blocks[0], 0.12))


# The column highlight: 1..4 cells wide, the board's height, shown at scale 0.8.
for n in range(1, 5):
    @picture(f"mallowBlock/game/light_{n}.png", sizes.px(CELL * n, 0.8), sizes.px(BOARD_H, 0.8))
    def light(c, W, H):
        body = shapes.rounded_rect(3, 3, W - 6, H - 6, 14)
        shapes.fill(c, body, shapes.vertical_gradient(0, H, [
            (0.0, alpha(P.white, 0.05)), (0.5, alpha(P.white, 0.16)), (1.0, alpha(P.white, 0.28))]))
        shapes.outline(c, body, alpha(P.white, 0.35), 2)


# ---------------------------------------------------------------- teeth
TOOTH_W, TOOTH_H = 200, 60


def _jaw(c, W, H, upper, open_):
    """A friendly monster's jaw: a plum gum and round white teeth meeting in the middle."""
    gum = darken(P.blocks[4], 0.1)
    teeth = 5
    tw = (W - 24) / teeth
    if upper:
        lift = -12 if open_ else 0
        band = shapes.rounded_rect(6, 4 + lift, W - 12, 24, 12)
        for i in range(teeth):
            x = 12 + i * tw
            tooth = shapes.rounded_rect(x + 2, 16 + lift, tw - 4, H - 20, tw * 0.35)
            shapes.blob(c, tooth, P.cream, 16 + lift, H - 4 + lift, edge=darken(P.cream, 0.35),
                        edge_width=1.5, shine=0.3)
        shapes.blob(c, band, gum, 4 + lift, 28 + lift, edge_width=2, shine=0.35)
    else:
        drop = 12 if open_ else 0
        band = shapes.rounded_rect(6, H - 28 + drop, W - 12, 24, 12)
        for i in range(teeth):
            x = 12 + (i + 0.5) * tw - tw * 0.5 + (tw * 0.5 if i < teeth - 1 else 0)
            if i == teeth - 1:
                continue
            tooth = shapes.rounded_rect(x + 2, 6 + drop, tw - 4, H - 20, tw * 0.35)
            shapes.blob(c, tooth, P.cream, 6 + drop, H - 14 + drop, edge=darken(P.cream, 0.35),
                        edge_width=1.5, shine=0.3)
        shapes.blob(c, band, gum, H - 28 + drop, H - 4 + drop, edge_width=2, shine=0.35)


picture("mallowBlock/game/game_11.png", TOOTH_W, TOOTH_H, _jaw, True, False)
picture("mallowBlock/game/game_12.png", TOOTH_W, TOOTH_H, _jaw, False, False)
picture("mallowBlock/game/game_13.png", TOOTH_W, TOOTH_H, _jaw, True, True)
picture("mallowBlock/game/game_14.png", TOOTH_W, TOOTH_H, _jaw, False, True)

# ---------------------------------------------------------------- props and banners
PROP_COLOURS = {"flash": P.gold, "color": P.blocks[4], "hammer": P.blocks[1]}


@picture("mallowBlock/game/flash.png", 100, 100)
def flash_ball(c, W, H):
    # A glowing ball of lightning; its sparkles sit at its middle (50, 50).
    shapes.fill(c, shapes.circle(50, 50, 48), shapes.radial(50, 50, 48, [
        (0.0, alpha(P.white, 0.95)), (0.45, alpha(P.gold, 0.8)), (1.0, alpha(P.gold, 0.0))]))
    w.icon_only(c, W, H, P.gold, "bolt")


@picture("mallowBlock/game/color.png", 100, 100)
def rainbow_ball(c, W, H):
    # A ball of the five block colours, turning as it flies.
    for i, colour in enumerate(P.blocks[:5]):
        a0 = -math.pi / 2 + i * 2 * math.pi / 5
        shapes.fill(c, lambda cc, a0=a0: (cc.move_to(50, 50), cc.arc(50, 50, 44, a0, a0 + 2 * math.pi / 5),
                                         cc.close_path()), colour)
    body = shapes.circle(50, 50, 44)
    shapes.gloss(c, body, 6, 94, 0.6)
    shapes.outline(c, body, darken(P.ink, 0.1), 3)
    w.sparkle(c, 34, 32, 9)


picture("mallowBlock/game/hammer.png", 100, 100, w.icon_only, P.blocks[1], "hammer")

picture("mallowBlock/game/tips_1.png", 360, 120, w.ribbon_banner, P.blocks[0], "真棒!")
picture("mallowBlock/game/tips_2.png", 360, 120, w.ribbon_banner, P.blocks[1], "太厉害了!")
picture("mallowBlock/game/tips_3.png", 400, 130, w.ribbon_banner, P.blocks[4], "不可思议!")

# Score digits: a text-atlas strip of 50 x 70 cells from "0".
atlas("mallowBlock/num.png", "0123456789", 50, 70, P.gold, face="round")

# ---------------------------------------------------------------- game layout
picture("mallowBlock/game/top_bar.png", 720, 92, lambda c, W, H: shapes.fill(
    c, shapes.rounded_rect(-20, -30, W + 40, H + 30, 30),
    shapes.vertical_gradient(0, H, [(0.0, alpha(P.ink, 0.55)), (1.0, alpha(P.ink, 0.15))])))
picture("mallowBlock/game/btn_pause.png", 80, 80, w.round_button, P.blocks[3], "pause")
picture("mallowBlock/game/btn_pause_p.png", 80, 80, w.round_button, P.blocks[3], "pause", pressed=True)
picture("mallowBlock/game/btn_add.png", 56, 56, w.round_button, P.blocks[2], "plus")
picture("mallowBlock/game/btn_add_p.png", 56, 56, w.round_button, P.blocks[2], "plus", pressed=True)


def plate(c, W, H, colour, label=None, icon=None):
    """A rounded counter plate: a coloured tag on the left, room for a number on the right."""
    body = shapes.rounded_rect(3, 3, W - 6, H - 6, (H - 6) / 2.0)
    shapes.fill(c, body, alpha(P.cream, 0.95))
    shapes.outline(c, body, darken(colour, 0.25), 3)
    tag = shapes.rounded_rect(6, 6, H * 1.25, H - 12, (H - 12) / 2.0)
    shapes.blob(c, tag, colour, 6, H - 6, edge_width=2)
    if label:
        text.label(c, label, 6 + H * 0.625, H / 2.0, H * 0.36, P.white, bold=True,
                   edge=darken(colour, 0.5), max_width=H * 1.1)
    if icon:
        icons.icon(c, icon, 6 + H * 0.625, H / 2.0, H * 0.55, P.white)


picture("mallowBlock/game/plate_level.png", 180, 64, plate, P.blocks[0], "关卡")
picture("mallowBlock/game/plate_aim.png", 190, 64, plate, P.blocks[1], "目标")
picture("mallowBlock/game/plate_jewel.png", 180, 64, plate, P.blocks[3], icon="diamond")


def prop_button(c, W, H, colour, name, pressed=False):
    w.round_button(c, W, H, colour, name, pressed=pressed)


for prop, icon in (("flash", "bolt"), ("color", "star"), ("hammer", "hammer")):
    picture(f"mallowBlock/game/prop_{prop}.png", 104, 104, prop_button, PROP_COLOURS[prop], icon)
    picture(f"mallowBlock/game/prop_{prop}_p.png", 104, 104, prop_button, PROP_COLOURS[prop], icon, True)
picture("mallowBlock/game/prop_badge.png", 40, 40, w.badge, P.blocks[0])


@picture("mallowBlock/game/prop_add.png", 40, 40)
def prop_add(c, W, H):
    w.badge(c, W, H, P.blocks[2])
    icons.icon(c, "plus", W / 2.0, H / 2.0, W * 0.5, P.white)


# ---------------------------------------------------------------- popups
BOX_W, BOX_H = 600, 540
for name, title, border in (("pause", "暂停", P.blocks[3]), ("pass", "恭喜过关", P.blocks[2]),
                            ("over", "游戏结束", P.blocks[0]), ("flash", "闪电道具", P.gold),
                            ("color", "彩虹道具", P.blocks[4]), ("hammer", "锤子道具", P.blocks[1]),
                            ("revive", "复活", P.blocks[0])):
    picture(f"mallowBlock/popup/box_{name}.png", BOX_W, BOX_H, w.panel, P.cream, border=border, title=title)


@picture("mallowBlock/popup/pass_small.png", 520, 260)
def pass_small(c, W, H):
    w.panel(c, W, H, P.cream, border=P.blocks[2], title="过关!")
    w.sparkle(c, 40, 40, 16, P.gold)
    w.sparkle(c, W - 44, 52, 12, P.gold)


BUTTONS = {
    "continue": (P.blocks[2], "继续", "play"),
    "restart": (P.blocks[1], "重玩", "refresh"),
    "home": (P.blocks[3], "主页", "home"),
    "next": (P.blocks[2], "下一关", "play"),
    "again": (P.blocks[1], "再来", "refresh"),
    "buy": (P.blocks[2], "购买", "diamond"),
    "revive": (P.blocks[0], "20", "diamond"),
    "video": (P.blocks[3], "看视频", "play"),
}
for name, (colour, label, icon) in BUTTONS.items():
    picture(f"mallowBlock/popup/btn_{name}.png", 240, 88, w.button, colour, label, icon=icon)
    picture(f"mallowBlock/popup/btn_{name}_p.png", 240, 88, w.button, colour, label, icon=icon, pressed=True)
for name, colour, icon in (("close", P.blocks[0], "close"), ("music_on", P.blocks[4], "music"),
                           ("music_off", darken(P.blocks[4], 0.35), "mute"),
                           ("sound_on", P.blocks[3], "sound"), ("sound_off", darken(P.blocks[3], 0.35), "mute")):
    size = 72 if name == "close" else 104
    picture(f"mallowBlock/popup/btn_{name}.png", size, size, w.round_button, colour, icon)
    picture(f"mallowBlock/popup/btn_{name}_p.png", size, size, w.round_button, colour, icon, pressed=True)
picture("mallowBlock/popup/icon_diamond.png", 56, 56, w.icon_only, P.blocks[3], "diamond")
picture("mallowBlock/popup/icon_heart.png", 120, 120, w.icon_only, P.blocks[0], "heart")
