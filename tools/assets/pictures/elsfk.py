"""Pictures of the falling-blocks game: its cells, game screens, popups, hall and level map.

Two drawing scales are in use (see elsfk/layout/elsfk_layouts.py):
- the game screens, their pause popup, the result screens and the task popup are shown
  unscaled, so a picture there is as many pixels as the design units it covers;
- the hall, the endgame/challenge screen's own parts, the small popups and the level map are
  shown at 0.75, so their pictures are drawn in the 720 x 1280 layout space.
"""
import math
import random

from assetlib.registry import atlas, picture
from assetlib import icons, shapes, sizes, text, widgets as w
from assetlib.colour import alpha, darken, lighten
from palettes import ELSFK as P

CELLS = [P.red, P.blue, P.yellow, P.green, P.purple]


def pair(name, width, height, draw, *args, **kwargs):
    """A button's normal picture NAME.png and its pressed picture NAME_down.png."""
    picture(f"{name}.png", width, height, draw, *args, **kwargs)
    picture(f"{name}_down.png", width, height, draw, *args, pressed=True, **kwargs)


# The board's cells ("gameScene/red.png" ... "gray.png") are drawn with the board, in
# pictures/elsfk_board.py.


# ---- the game screens -----------------------------------------------------------------

def _stack(c, W, H, rows, cell, seed):
    """Faint blocks stacked from the bottom edge: the backdrop's floor."""
    rng = random.Random(seed)
    for r in range(rows):
        for x in range(0, W, cell):
            if rng.random() < 0.55 - r * 0.12:
                c.save()
                c.translate(x, H - (r + 1) * cell)
                c.push_group()
                w.tile(c, cell, cell, CELLS[rng.randrange(5)])
                c.pop_group_to_source()
                c.paint_with_alpha(0.22)
                c.restore()


@picture("gameScene/bg.jpg", *sizes.DESIGN)
def game_background(c, W, H):
    w.background(c, W, H, P.bg_top, P.bg_bottom, bubbles=[P.white, P.yellow, P.blue], seed=11)
    _stack(c, W, H, 3, 36, 4)


@picture("gameScene/grid.png", 426, 847)
def board_plate(c, W, H):
    plate = shapes.rounded_rect(1, 1, W - 2, H - 2, 12)
    shapes.fill(c, plate, shapes.vertical_gradient(0, H, [(0, darken(P.bg_top, 0.45)),
                                                          (1, darken(P.bg_top, 0.25))]))
    shapes.outline(c, plate, lighten(P.bg_bottom, 0.3), 3)
    cw, ch = 418 / 10, 839 / 20
    c.set_source_rgba(1, 1, 1, 0.07)
    c.set_line_width(1)
    for i in range(1, 10):
        c.move_to(4 + i * cw, 4)
        c.line_to(4 + i * cw, H - 4)
    for j in range(1, 20):
        c.move_to(4, 4 + j * ch)
        c.line_to(W - 4, 4 + j * ch)
    c.stroke()


@picture("gameScene/top_bar.png", 540, 112)
def top_bar(c, W, H):
    bar = shapes.rounded_rect(4, 4, W - 8, H - 10, 18)
    shapes.blob(c, bar, darken(P.bg_top, 0.2), 4, H - 6, edge_width=2, shadow_blur=4, shadow_dy=2,
                shine=0.2)


@picture("gameScene/next_box.png", 110, 120)
def next_box(c, W, H):
    box = shapes.rounded_rect(3, 3, W - 6, H - 6, 14)
    shapes.fill(c, box, alpha(darken(P.bg_top, 0.4), 0.85))
    shapes.outline(c, box, lighten(P.bg_bottom, 0.35), 3)


def arrow_button(c, W, H, colour, direction, *, pressed=False):
    """A square-ish button carrying a fat arrow (left, right or down) or the turn icon."""
    w.button(c, W, H, colour, pressed=pressed, radius=0.3)
    cx, cy = W / 2, H / 2 - H * 0.03 + (H * 0.05 if pressed else 0)
    s = min(W, H) * 0.24
    if direction == "rotate":
        icons.icon(c, "refresh", cx, cy, s * 2.3, P.white)
        return
    pts = {"left": [(cx - s, cy), (cx + s * 0.6, cy - s), (cx + s * 0.6, cy + s)],
           "right": [(cx + s, cy), (cx - s * 0.6, cy - s), (cx - s * 0.6, cy + s)],
           "down": [(cx, cy + s), (cx - s * 1.1, cy - s * 0.6), (cx + s * 1.1, cy - s * 0.6)]}
    path = shapes.polygon(pts[direction])
    shapes.fill(c, path, P.white)
    shapes.outline(c, path, darken(colour, 0.45), 2)


pair("gameScene/btn_rotate", 108, 80, arrow_button, P.purple, "rotate")
pair("gameScene/btn_left", 54, 80, arrow_button, P.blue, "left")
pair("gameScene/btn_right", 54, 80, arrow_button, P.blue, "right")
pair("gameScene/btn_down", 108, 80, arrow_button, P.green, "down")
pair("gameScene/btn_stop", 64, 64, w.round_button, P.yellow, "pause")
# The way back of the hall and the level map, in the style of the game screen's pause button.
pair("elsHallScene/back", 64, 64, w.round_button, P.yellow, "back")
pair("gameScene/btn_undo", 104, 60, w.button, P.red, "撤销", icon="back")
picture("gameScene/btn_undo_off.png", 104, 60, w.button, P.gray, "撤销", icon="back")
picture("gameScene/badge.png", 30, 30, w.badge, P.red)


@picture("gameScene/speed_up.png", 160, 64)
def speed_up(c, W, H):
    w.ribbon_banner(c, W, H, P.red, "加速!")


# ---- level mode ----------------------------------------------------------------------

atlas("TheGame/step_num.png", "-./0123456789", 20, 28, P.yellow)
picture("TheGame/progress_bg.png", 220, 22, w.bar, darken(P.bg_top, 0.35))
picture("TheGame/progress.png", 220, 22, w.bar, P.yellow)
picture("TheGame/star_dim.png", 30, 30, w.star_sprite, P.gray)
picture("TheGame/star_lit.png", 30, 30, w.star_sprite, P.yellow)


@picture("TheGame/bonus_time.png", 420, 150)
def bonus_time(c, W, H):
    w.ribbon_banner(c, W, H, P.red, "步数奖励")


# ---- endgame and challenge screen (layout space) -------------------------------------

@picture("elsNewGame/bg.jpg", *sizes.LAYOUT)
def endgame_background(c, W, H):
    w.background(c, W, H, darken(P.bg_top, 0.1), P.bg_bottom, bubbles=[P.white, P.purple],
                 seed=12)
    _stack(c, W, H, 3, 48, 6)


@picture("elsNewGame/top_bar.png", 720, 150)
def endgame_top_bar(c, W, H):
    top_bar(c, W, H)


@picture("elsNewGame/level_sp.png", 130, 110)
def level_badge(c, W, H):
    # The badge centres itself by moving the origin; the word is centred on the picture.
    c.save()
    w.badge(c, W, H, P.purple)
    c.restore()
    text.label(c, "关", W / 2, H * 0.3, 26, P.cream, bold=True, max_width=W * 0.36)


picture("elsNewGame/com_aim.png", 60, 60, w.icon_only, P.green, "check")
pair("elsNewGame/rule", 80, 80, w.round_button, P.blue, "question")


@picture("elsNewGame/extra.png", 300, 120)
def extra(c, W, H):
    w.ribbon_banner(c, W, H, P.yellow, "高度奖励", text_colour=P.ink)


@picture("elsNewGame/countdown.png", 300, 220)
def countdown(c, W, H):
    box = shapes.rounded_rect(6, 6, W - 12, H - 12, 28)
    shapes.blob(c, box, darken(P.bg_top, 0.1), 6, H - 6, edge_width=3, shadow_blur=5, shadow_dy=3)


picture("elsNewGame/kaishi.png", 260, 260, w.badge, P.red)


@picture("elsNewGame/xian.png", 540, 12)
def line(c, W, H):
    shapes.fill(c, shapes.rounded_rect(0, 2, W, H - 4, 4), alpha(P.yellow, 0.9))


# The five challenges: the pattern each one shows ("wh_%d") and its curtain ("m_%d").
PATTERNS = [
    ["0110", "1111", "1111", "0110"],   # a round gem
    ["1001", "1001", "1001", "1111"],   # a cup
    ["0110", "1001", "1001", "0110"],   # a ring
    ["1111", "0110", "0110", "0110"],   # a tee
    ["1010", "0101", "1010", "0101"],   # a chequer
]
CHALLENGE_NAMES = ["挑战一", "挑战二", "挑战三", "挑战四", "挑战五"]


def _pattern(c, x, y, cell, rows, colour):
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == "1":
                c.save()
                c.translate(x + i * cell, y + j * cell)
                w.tile(c, cell, cell, colour)
                c.restore()


for k, rows in enumerate(PATTERNS, 1):
    colour = CELLS[(k - 1) % 5]

    @picture(f"elsNewGame/wh_{k}.png", 130, 130)
    def pattern_icon(c, W, H, rows=rows, colour=colour):
        w.badge(c, W, H, P.cream)
        _pattern(c, W / 2 - 36, H / 2 - 36, 18, rows, colour)

    @picture(f"elsNewGame/m_{k}.png", 500, 700)
    def curtain(c, W, H, rows=rows, colour=colour, k=k):
        box = shapes.rounded_rect(8, 8, W - 16, H - 16, 30)
        shapes.blob(c, box, alpha(darken(P.bg_top, 0.2), 0.92), 8, H - 8, edge_width=3)
        text.label(c, CHALLENGE_NAMES[k - 1], W / 2, 90, 56, P.yellow, bold=True)
        _pattern(c, W / 2 - 160, 200, 80, rows, colour)


picture("elsNewGame/pop/panel.png", 600, 800, w.panel, P.cream, border=P.blue)
pair("elsNewGame/pop/continue", 300, 90, w.button, P.green, "继续", icon="play")
pair("elsNewGame/pop/back", 300, 90, w.button, P.red, "退出", icon="home")
picture("elsNewGame/pop/music_slot.png", 96, 96, w.badge, P.gray)
picture("elsNewGame/pop/music.png", 90, 90, w.round_button, P.green, "music")
picture("elsNewGame/pop/mucis.png", 90, 90, w.round_button, P.gray, "mute")


# ---- popups of the game screen --------------------------------------------------------

picture("Elsfk_isContinue/box.png", 420, 450, w.panel, P.cream, border=P.blue)
pair("Elsfk_isContinue/no", 240, 66, w.button, P.green, "继续游戏", icon="play")
pair("Elsfk_isContinue/rect", 240, 66, w.button, P.yellow, "重新开始", icon="refresh")
pair("Elsfk_isContinue/back", 240, 66, w.button, P.red, "返回", icon="home")

picture("newPopup/box.png", 560, 440, w.panel, P.cream, border=P.yellow)
pair("newPopup/lingqu", 280, 90, w.button, P.green, "领取", icon="check")
pair("newPopup/continue", 280, 90, w.button, P.green, "继续", icon="play")
pair("newPopup/close", 80, 80, w.round_button, P.red, "close")

# Tall enough that the lowest button stays inside the border (the top stays where it was).
picture("elsPopup/box.png", 600, 800, w.panel, P.cream, border=P.purple)
pair("elsPopup/revive", 320, 96, w.button, P.green, "继续", icon="heart")
pair("elsPopup/giveup", 320, 96, w.button, P.gray, "放弃", icon="close")
pair("elsPopup/next", 320, 96, w.button, P.green, "下一关", icon="play")
pair("elsPopup/again", 320, 96, w.button, P.yellow, "再来", icon="refresh")
pair("elsPopup/home", 320, 96, w.button, P.red, "返回", icon="home")


# ---- result screens and the task popup (design space) ---------------------------------

# Tall enough that the lowest row of buttons stays inside the border (the top as before).
picture("gameOver/box.png", 440, 540, w.panel, P.cream, border=P.blue)
picture("gameOver/star_slot.png", 84, 84, w.star_sprite, alpha(P.gray, 0.6))
picture("gameOver/star.png", 84, 84, w.star_sprite, P.yellow)
pair("gameOver/next", 200, 64, w.button, P.green, "下一关", icon="play")
pair("gameOver/new_game", 200, 64, w.button, P.green, "新一局", icon="play")
pair("gameOver/rect", 160, 60, w.button, P.yellow, "重玩", icon="refresh")
pair("gameOver/back", 160, 60, w.button, P.red, "返回", icon="home")


@picture("gameOver/new_best.png", 110, 110)
def new_best(c, W, H):
    w.badge(c, W, H, P.red)
    text.label(c, "新纪录", W / 2, H / 2, 26, P.white, bold=True, max_width=W * 0.8)


@picture("gameOver/keep_going.png", 240, 60)
def keep_going(c, W, H):
    w.ribbon_banner(c, W, H, P.blue, "再接再厉")


@picture("gameOver/fail.png", 120, 120)
def fail_face(c, W, H):
    w.badge(c, W, H, P.gray)
    shapes.fill(c, shapes.circle(W * 0.36, H * 0.42, 6), P.ink)
    shapes.fill(c, shapes.circle(W * 0.64, H * 0.42, 6), P.ink)
    c.set_source_rgb(0.05, 0.15, 0.2)
    c.set_line_width(5)
    c.arc(W / 2, H * 0.78, W * 0.18, math.pi * 1.15, math.pi * 1.85)
    c.stroke()


picture("task/box.png", 440, 440, w.panel, P.cream, border=P.green, title="任务")
pair("task/start", 220, 66, w.button, P.green, "开始", icon="play")
pair("task/close", 56, 56, w.round_button, P.red, "close")


@picture("task/rows.png", 70, 40)
def rows_icon(c, W, H):
    for j in range(2):
        for i in range(5):
            c.save()
            c.translate(i * 14, 6 + j * 14)
            w.tile(c, 14, 14, CELLS[(i + j) % 5])
            c.restore()


picture("task/block.png", 40, 40, w.tile, P.special)


# ---- the hall (layout space) ----------------------------------------------------------

@picture("elsHallScene/bg.jpg", *sizes.LAYOUT)
def hall_background(c, W, H):
    w.background(c, W, H, P.bg_top, P.bg_bottom, bubbles=[P.white, P.yellow, P.red], seed=17,
                 count=18)
    _stack(c, W, H, 4, 60, 9)


@picture("elsHallScene/logo.png", 560, 230)
def logo(c, W, H):
    shapes_ = [(0, 0, P.red), (1, 0, P.red), (2, 0, P.red), (1, 1, P.red),
               (4, 0, P.blue), (4, 1, P.blue), (5, 1, P.blue), (6, 1, P.blue)]
    for i, j, colour in shapes_:
        c.save()
        c.translate(70 + i * 56, 164 - j * 56)
        w.tile(c, 56, 56, colour)
        c.restore()
    text.label(c, "经典方块", W / 2, 50, 64, P.yellow, bold=True, edge=P.ink)


MODES = [("jingdian", "经典模式", P.green, "play"), ("level", "闯关模式", P.blue, "star"),
         ("canju", "残局模式", P.purple, "bolt"), ("manda", "限时挑战", P.red, "heart")]
for name, label, colour, icon in MODES:
    pair(f"elsHallScene/{name}", 440, 110, w.button, colour, label, icon=icon)
for name, icon in [("star", "star"), ("lianxian", "plus"), ("jfcz", "gear"), ("shudu", "menu")]:
    pair(f"elsHallScene/{name}", 100, 100, w.round_button, P.yellow, icon)


@picture("elsHallScene/cundan.png", 110, 60)
def saved_run(c, W, H):
    w.ribbon_banner(c, W, H, P.yellow, "存档", text_colour=P.ink)


picture("elsHallScene/panel.png", 620, 760, w.panel, P.cream, border=P.purple)
pair("elsHallScene/new_start", 380, 100, w.button, P.green, "新的开始", icon="play")
pair("elsHallScene/continue", 380, 100, w.button, P.blue, "继续残局", icon="refresh")
# Shown while there is no saved run to go on with.
picture("elsHallScene/continue_off.png", 380, 100, w.button, P.gray, "继续残局", icon="refresh")
pair("elsHallScene/close", 80, 80, w.round_button, P.red, "close")
for k, label in enumerate(CHALLENGE_NAMES, 1):
    pair(f"elsHallScene/but_{k}", 200, 96, w.button, CELLS[k - 1], label, icon="star")
picture("elsElsfkHallScene/hall_18.png", 90, 90, w.round_button, P.green, "music")
picture("elsElsfkHallScene/hall_19.png", 90, 90, w.round_button, P.gray, "mute")


# ---- the level map and the finish popup (layout space) --------------------------------

@picture("picture/level/level_bg1.jpg", *sizes.LAYOUT)
def map_background_1(c, W, H):
    _map_background(c, W, H, 21, P.bg_bottom, P.bg_top)


@picture("picture/level/level_bg2.jpg", *sizes.LAYOUT)
def map_background_2(c, W, H):
    _map_background(c, W, H, 22, P.bg_top, P.bg_bottom)


def _map_background(c, W, H, seed, top, bottom):
    # The two pictures alternate up the map: each one's top colour is the other's bottom,
    # so the seams do not show.
    c.rectangle(0, 0, W, H)
    c.set_source(shapes.vertical_gradient(0, H, [(0, top), (1, bottom)]))
    c.fill()
    rng = random.Random(seed)
    for _ in range(14):
        x, y, s = rng.uniform(0, W), rng.uniform(0, H), rng.choice([40, 56, 72])
        c.save()
        c.translate(x, y)
        c.rotate(math.radians(rng.uniform(-30, 30)))
        c.push_group()
        w.tile(c, s, s, CELLS[rng.randrange(5)])
        c.pop_group_to_source()
        c.paint_with_alpha(0.18)
        c.restore()


def level_plate(c, W, H, pressed=False):
    """A round plate for a level number (the number is a label on top of it)."""
    colour = darken(P.yellow, 0.12) if pressed else P.yellow
    r = W / 2 - 5
    shapes.shadow(c, shapes.circle(W / 2, H / 2 + 2, r), dy=2, blur=3)
    shapes.blob(c, shapes.circle(W / 2, H / 2, r), colour, 5, H - 5, edge_width=3)
    shapes.fill(c, shapes.circle(W / 2, H / 2 + 3, r * 0.72), alpha(darken(P.yellow, 0.3), 0.35))


picture("picture/level/button1.png", 96, 96, level_plate)
picture("picture/level/button1_1.png", 96, 96, level_plate, pressed=True)


@picture("picture/level/button_lock.png", 96, 96)
def locked_plate(c, W, H):
    """A level not yet playable: a grey plate with a small lock under its number."""
    r = W / 2 - 5
    shapes.shadow(c, shapes.circle(W / 2, H / 2 + 2, r), dy=2, blur=3)
    shapes.blob(c, shapes.circle(W / 2, H / 2, r), P.gray, 5, H - 5, edge_width=3)
    shapes.fill(c, shapes.circle(W / 2, H / 2 + 3, r * 0.72), alpha(darken(P.gray, 0.3), 0.35))
    icons.icon(c, "lock", W - 22, H - 22, 26, alpha(P.ink, 0.75))
atlas("picture/level/00-9.png", "0123456789", 27, 36, P.white)


@picture("picture/level/sprite1.png", 80, 60)
def marker(c, W, H):
    shapes.fill(c, shapes.ellipse(W / 2, H * 0.6, W * 0.45, H * 0.3), alpha(P.yellow, 0.6))
    shapes.outline(c, shapes.ellipse(W / 2, H * 0.6, W * 0.45, H * 0.3), P.yellow, 4)


def figure(c, W, H, colour, hair):
    shapes.fill(c, shapes.rounded_rect(W * 0.28, H * 0.45, W * 0.44, H * 0.5, 14), colour)
    shapes.fill(c, shapes.circle(W / 2, H * 0.3, W * 0.22), "#ffd9b3")
    shapes.fill(c, shapes.ellipse(W / 2, H * 0.17, W * 0.23, H * 0.1), hair)
    shapes.fill(c, shapes.circle(W * 0.42, H * 0.3, 3), P.ink)
    shapes.fill(c, shapes.circle(W * 0.58, H * 0.3, 3), P.ink)


@picture("picture/level/man.png", 80, 120)
def man(c, W, H):
    figure(c, W, H, P.blue, "#4a2c1a")


@picture("picture/level/wuman.png", 80, 120)
def woman(c, W, H):
    figure(c, W, H, P.red, "#7a3b12")
    shapes.fill(c, shapes.ellipse(W * 0.3, H * 0.33, W * 0.08, H * 0.14), "#7a3b12")
    shapes.fill(c, shapes.ellipse(W * 0.7, H * 0.33, W * 0.08, H * 0.14), "#7a3b12")


picture("picture/level/un_star.png", 36, 36, w.star_sprite, alpha(P.gray, 0.8))
picture("picture/level/star.png", 36, 36, w.star_sprite, P.yellow)

picture("PersonalInformation/black.png", *sizes.DESIGN, w.shade)
picture("PersonalInformation/tk_bg.png", 560, 480, w.panel, P.cream, border=P.blue)
picture("PersonalInformation/qd_logo.png", 100, 100, w.star_sprite, P.yellow)
picture("PersonalInformation/yes.png", 220, 80, w.button, P.green, "确定", icon="check")
picture("PersonalInformation/yes1.png", 220, 80, w.button, P.green, "确定", icon="check",
        pressed=True)
