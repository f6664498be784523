"""Pictures of the pop-star game: the five stars, the boards' night skies, the head-up
pictures and props, the level-end overlays and popups, the level map, the hall, the pause
layer and the tips. One palette (STAR); every word drawn comes with an icon or a face."""
import math
import random

from assetlib.registry import atlas, picture
from assetlib import icons, shapes, sizes, text, widgets as w
from assetlib.colour import alpha, darken, lighten, mix
from palettes import STAR as P

FULL = sizes.LAYOUT  # full-screen pictures shown at 0.75
NAMES = ["blue", "green", "purple", "red", "yellow"]


# ---------------------------------------------------------------- stars
def star_tile(c, W, H, colour):
    """A glossy rounded tile with a chubby star pressed into it: the piece of the board."""
    w.tile(c, W, H, colour, radius=0.26)
    s = W * 0.62
    path = shapes.star(W / 2.0, H * 0.47, s * 0.5, s * 0.26, roundness=0.35)
    shapes.fill(c, path, alpha(darken(colour, 0.3), 0.55))
    inner = shapes.star(W / 2.0, H * 0.45, s * 0.46, s * 0.24, roundness=0.35)
    shapes.fill(c, inner, shapes.vertical_gradient(H * 0.2, H * 0.75, [
        (0.0, lighten(colour, 0.75)), (1.0, lighten(colour, 0.35))]))
    shapes.gloss(c, inner, H * 0.2, H * 0.7, 0.5)


for k, name in enumerate(NAMES):
    picture(f"star/game/star_{name}.png", 72, 72, star_tile, P.pieces[k])


# ---------------------------------------------------------------- skies
def night_sky(c, W, H, top, bottom, seed, *, plate=False, moon=False, clouds=True):
    """A night sky: a deep gradient, a dusting of twinkles, soft glowing clouds at the foot."""
    shapes.fill(c, lambda cc: cc.rectangle(0, 0, W, H), shapes.vertical_gradient(0, H, [
        (0.0, top), (1.0, bottom)]))
    rng = random.Random(seed)
    for _ in range(90):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H * 0.9), rng.uniform(0.8, 2.6)
        shapes.fill(c, shapes.circle(x, y, r), alpha(P.white, rng.uniform(0.35, 0.9)))
    for _ in range(9):
        w.sparkle(c, rng.uniform(30, W - 30), rng.uniform(30, H * 0.55), rng.uniform(6, 13),
                  alpha(P.white, 0.85))
    if moon:
        shapes.fill(c, shapes.circle(W * 0.8, H * 0.1, 70), shapes.radial(W * 0.8, H * 0.1, 120, [
            (0.0, alpha(P.cream, 0.9)), (0.55, alpha(P.cream, 0.35)), (1.0, alpha(P.cream, 0.0))]))
        shapes.fill(c, shapes.circle(W * 0.8, H * 0.1, 46), P.cream)
        shapes.fill(c, shapes.circle(W * 0.8 + 16, H * 0.1 - 10, 40), alpha(top, 0.9))
    for i in range(5 if clouds else 0):
        w.cloud(c, W * (0.1 + 0.2 * i), H - 40 - 25 * (i % 2), 260, colour=alpha(P.dusk, 0.35), seed=seed + i)
    if plate:
        # The board: ten by ten cells from design y 105 to 645, the full width.
        y0 = (960 - 645) / 0.75
        y1 = (960 - 105) / 0.75
        board = shapes.rounded_rect(4, y0 - 8, W - 8, y1 - y0 + 16, 18)
        shapes.fill(c, board, alpha(P.night, 0.55))
        shapes.outline(c, board, alpha(P.sky, 0.35), 3)
        cell = 54 / 0.75
        for col in range(10):
            for row in range(10):
                x = col * cell + 3
                y = y1 - (row + 1) * cell + 3
                well = shapes.rounded_rect(x, y, cell - 6, cell - 6, 12)
                shapes.fill(c, well, alpha(P.white, 0.05 if (row + col) % 2 else 0.08))


picture("star/game/star1_bg.jpg", *FULL, night_sky, P.bg_top, P.bg_bottom, 3, plate=True, moon=True)
picture("star/starUI/bg2.jpg", *FULL, night_sky, P.night, P.dusk, 7, moon=True)
# The map stacks the two skies in turn, so each one's edge matches the next one's.
picture("star/level/level_bg1.jpg", *FULL, night_sky, P.bg_bottom, P.bg_top, 11, clouds=False)
picture("star/level/level_bg2.jpg", *FULL, night_sky, P.bg_top, P.bg_bottom, 13, clouds=False)


# ---------------------------------------------------------------- words and plates
def word(c, W, H, colour, label, icon=None):
    """A rounded plate with a word on it and an icon at its left end."""
    body = shapes.rounded_rect(3, 3, W - 6, H - 6, (H - 6) / 2.0)
    shapes.blob(c, body, colour, 3, H - 3, edge=darken(colour, 0.4), edge_width=2.5)
    if icon:
        icons.icon(c, icon, H * 0.55, H / 2.0, H * 0.55, P.white)
        text.label(c, label, (H * 0.9 + W - 6) / 2.0, H / 2.0, H * 0.5, P.white, bold=True,
                   edge=darken(colour, 0.5), max_width=W - H * 1.1)
    else:
        text.label(c, label, W / 2.0, H / 2.0, H * 0.5, P.white, bold=True, edge=darken(colour, 0.5),
                   max_width=W - H * 0.6)


picture("star/game/level.png", 110, 52, word, P.purple, "关卡")
picture("star/game/mubiao.png", 110, 52, word, P.orange, "目标")
picture("star/game/level_aim.png", 320, 76, word, P.purple, "闯关模式", "star")
picture("star/game/jewel_bg.png", 140, 52, lambda c, W, H: shapes.blob(
    c, shapes.rounded_rect(3, 3, W - 6, H - 6, (H - 6) / 2.0), P.cream, 3, H - 3,
    edge=P.sky, edge_width=2.5))
picture("over/aim.png", 150, 70, word, P.orange, "目标", "star")
picture("over/label_aim.png", 150, 64, word, P.orange, "目标", "star")
picture("over/label_grade.png", 150, 64, word, P.blue, "得分", "check")
picture("star/starUI/cundan.png", 130, 56, word, P.red, "存档", "check")

# Digits: score and targets in gold, the per-star points in white, the map numbers in cream.
atlas("star/game/0-9num.png", "0123456789", 44, 58, P.gold, face="round")
atlas("over/aim_num.png", "0123456789", 44, 58, P.yellow, face="round")
atlas("star/game/1-9.png", "0123456789", 22, 30, P.white, face="round")
atlas("star/level/00-9.png", "0123456789", 27, 36, P.cream, face="round")


# ---------------------------------------------------------------- banners and logos
picture("star/game/win_logo.png", 420, 150, w.ribbon_banner, P.red, "达成目标!")
picture("star/game/bonus_time.png", 420, 150, w.ribbon_banner, P.purple, "奖励时间!")
picture("star/tips/tips_1.png", 420, 140, w.ribbon_banner, P.orange, "太棒了!")
picture("star/tips/tips_2.png", 460, 150, w.ribbon_banner, P.red, "不可思议!")
picture("star/game/tips_logo.png", 320, 90, w.ribbon_banner, P.blue, "温馨提示")
picture("over/next_logo.png", 520, 160, w.ribbon_banner, P.green, "过关! 下一关")
picture("over/c_logo.png", 360, 100, w.ribbon_banner, P.orange, "继续挑战?")
picture("star/game/win.png", 480, 140, w.title, P.yellow, "过关啦!")
picture("star/game/tongguan.png", 480, 140, w.title, P.gold, "全部通关!")
picture("star/game/defeat.png", 480, 140, w.title, P.sky, "挑战失败")


@picture("star/game/land_logo.png", 80, 80)
def land_logo(c, W, H):
    # The flash of a popping star: a bright ring and a twinkle.
    shapes.fill(c, shapes.circle(40, 40, 38), shapes.radial(40, 40, 38, [
        (0.0, alpha(P.white, 0.95)), (0.5, alpha(P.cream, 0.55)), (1.0, alpha(P.cream, 0.0))]))
    w.sparkle(c, 40, 40, 26, P.white)




@picture("over/c_label.png", 460, 110)
def c_label(c, W, H):
    icons.icon(c, "heart", 50, H / 2.0, 64, P.red)
    text.label(c, "还能继续闯关\n分数回到本关开始", W / 2.0 + 30, H / 2.0, 34, P.ink, edge=P.cream,
               edge_width=2, shadow=False)


# ---------------------------------------------------------------- washes and boxes
@picture("star/game/color_bg.png", *FULL)
def colour_wash(c, W, H):
    # The level-end wash: the board dims under a violet glow.
    shapes.fill(c, lambda cc: cc.rectangle(0, 0, W, H), alpha(P.night, 0.62))
    shapes.fill(c, shapes.circle(W / 2.0, H * 0.42, W * 0.7), shapes.radial(W / 2.0, H * 0.42, W * 0.7, [
        (0.0, alpha(P.dusk, 0.45)), (1.0, alpha(P.dusk, 0.0))]))


picture("star/game/black_bg.png", *FULL, w.shade, P.night, 0.62)
picture("over/c_bg.png", 560, 460, w.panel, P.cream, border=P.orange)
picture("star/game/level_bg.png", 560, 460, w.panel, P.cream, border=P.purple)
picture("star/preson/tk_bg.png", 600, 400, w.panel, P.cream, border=P.blue)
picture("over/pass_box.png", 600, 560, w.panel, P.cream, border=P.green, title="恭喜过关")
picture("over/lose_box.png", 600, 560, w.panel, P.cream, border=P.red, title="游戏结束")
picture("star/popup/prop_box.png", 600, 560, w.panel, P.cream, border=P.purple, title="道具不足")


@picture("over/pass_stars.png", 360, 120)
def pass_stars(c, W, H):
    for i, (x, y, s) in enumerate(((80, 70, 70), (180, 55, 100), (280, 70, 70))):
        path = shapes.star(x, y, s * 0.5, s * 0.26, roundness=0.35)
        shapes.shadow(c, path, dy=3, blur=4, strength=0.3)
        shapes.fill(c, path, shapes.soft_gradient(P.gold, y - s / 2.0, y + s / 2.0))
        shapes.gloss(c, path, y - s / 2.0, y + s / 2.0, 0.5)
        shapes.outline(c, path, darken(P.gold, 0.45), 2.5)


def mascot(c, W, H, colour, happy):
    """The game's mascot: a round star with a face, beaming or in tears."""
    s = min(W, H)
    cx, cy = W / 2.0, H / 2.0 + s * 0.03
    body = shapes.star(cx, cy, s * 0.47, s * 0.3, roundness=0.5)
    shapes.shadow(c, body, dy=s * 0.02, blur=s * 0.04, strength=0.3)
    shapes.fill(c, body, shapes.soft_gradient(colour, cy - s * 0.45, cy + s * 0.4))
    shapes.gloss(c, body, cy - s * 0.45, cy + s * 0.35, 0.45)
    shapes.outline(c, body, darken(colour, 0.45), s * 0.02)
    ink = darken(colour, 0.7)
    for dx in (-0.11, 0.11):
        if happy:
            c.new_path()
            c.arc(cx + dx * s, cy + 0.0 * s, 0.045 * s, math.pi * 1.05, math.pi * 1.95)
            c.set_source_rgba(*alpha(ink, 1.0))
            c.set_line_width(0.025 * s)
            c.set_line_cap(1)
            c.stroke()
        else:
            shapes.fill(c, shapes.ellipse(cx + dx * s, cy - 0.01 * s, 0.03 * s, 0.04 * s), ink)
    c.new_path()
    if happy:
        c.arc(cx, cy + 0.08 * s, 0.09 * s, 0.1 * math.pi, 0.9 * math.pi)
    else:
        c.arc(cx, cy + 0.17 * s, 0.07 * s, 1.15 * math.pi, 1.85 * math.pi)
    c.set_source_rgba(*alpha(ink, 1.0))
    c.set_line_width(0.028 * s)
    c.stroke()
    for dx in (-0.2, 0.2):
        shapes.fill(c, shapes.ellipse(cx + dx * s, cy + 0.09 * s, 0.05 * s, 0.028 * s), alpha(P.pink, 0.7))


picture("star/game/animal.png", 240, 240, mascot, P.yellow, True)
picture("star/game/cry.png", 240, 240, mascot, P.sky, False)
picture("over/lose_face.png", 180, 180, mascot, P.sky, False)


def rays(c, W, H, colour, strength):
    cx, cy = W / 2.0, H / 2.0
    for i in range(12):
        a0 = i * math.pi / 6
        shapes.fill(c, lambda cc, a0=a0: (cc.move_to(cx, cy), cc.arc(cx, cy, W / 2.0, a0, a0 + math.pi / 12),
                                         cc.close_path()), shapes.radial(cx, cy, W / 2.0, [
                                             (0.0, alpha(colour, strength)), (1.0, alpha(colour, 0.0))]))


picture("star/game/level_light.png", 600, 600, rays, P.gold, 0.75)
picture("star/game/level_unlight.png", 600, 600, rays, P.grey, 0.45)


def tear(c, W, H, flip):
    path = lambda cc: (cc.move_to(W / 2.0, 2), cc.curve_to(W * 0.95, H * 0.55, W * 0.85, H - 2, W / 2.0, H - 2),
                       cc.curve_to(W * 0.15, H - 2, W * 0.05, H * 0.55, W / 2.0, 2), cc.close_path())
    shapes.fill(c, path, shapes.vertical_gradient(0, H, [(0.0, lighten(P.sky, 0.5)), (1.0, P.sky)]))
    shapes.outline(c, path, darken(P.sky, 0.3), 1.5)
    shapes.fill(c, shapes.ellipse(W * (0.62 if flip else 0.38), H * 0.62, W * 0.1, H * 0.12), alpha(P.white, 0.8))


picture("star/game/tear.png", 30, 42, tear, False)
picture("star/game/tear1.png", 30, 42, tear, True)


# ---------------------------------------------------------------- buttons
def pair(name, pressed_name, wpx, hpx, draw, *args, **kwargs):
    picture(name, wpx, hpx, draw, *args, **kwargs)
    picture(pressed_name, wpx, hpx, draw, *args, pressed=True, **kwargs)


pair("star/game/moreclick.png", "star/game/moreclick1.png", 80, 80, w.round_button, P.purple, "pause")
# The way back of the hall and the level map, in the place and style of the game's pause button.
pair("star/starUI/back.png", "star/starUI/back1.png", 80, 80, w.round_button, P.purple, "back")
pair("star/game/back_click.png", "star/game/back_click1.png", 64, 64, w.round_button, P.red, "close")
pair("star/game/yes.png", "star/game/yes1.png", 220, 84, w.button, P.green, "确定", icon="check")
pair("star/game/again.png", "star/game/again1.png", 260, 88, w.button, P.orange, "再试一次", icon="refresh")
pair("over/continue.png", "over/continue_1.png", 280, 92, w.button, P.green, "继续", icon="play")
pair("over/close.png", "over/close_1.png", 72, 72, w.round_button, P.red, "close")
# The buttons of one popup share one word size, so the longer "下一关" is not set smaller.
LEVEL_END = w.row_label_size(162, 80, ["下一关", "地图", "重玩"])
pair("over/next.png", "over/next_1.png", 162, 80, w.button, P.green, "下一关", icon="play", label_size=LEVEL_END)
pair("over/back.png", "over/back_1.png", 162, 80, w.button, P.blue, "地图", icon="home", label_size=LEVEL_END)
pair("over/again.png", "over/again_1.png", 162, 80, w.button, P.orange, "重玩", icon="refresh", label_size=LEVEL_END)
pair("over/cls.png", "over/cls1.png", 80, 80, w.round_button, P.red, "close")
ENDLESS_END = w.row_label_size(240, 96, ["返回", "下一关", "再来"])
pair("over/btn_home.png", "over/btn_home_1.png", 240, 96, w.button, P.blue, "返回", icon="home", label_size=ENDLESS_END)
pair("over/btn_next.png", "over/btn_next_1.png", 240, 96, w.button, P.green, "下一关", icon="play",
     label_size=ENDLESS_END)
pair("over/btn_again.png", "over/btn_again_1.png", 240, 96, w.button, P.orange, "再来", icon="refresh",
     label_size=ENDLESS_END)
pair("star/popup/btn_video.png", "star/popup/btn_video_1.png", 320, 96, w.button, P.green, "看视频领取", icon="play")
pair("star/popup/btn_close.png", "star/popup/btn_close_1.png", 72, 72, w.round_button, P.red, "close")
pair("star/starUI/but1.png", "star/starUI/but1_1.png", 380, 116, w.button, P.orange, "开始游戏", icon="play")
pair("star/starUI/but2.png", "star/starUI/but2_2.png", 380, 116, w.button, P.blue, "继续游戏", icon="refresh")
pair("star/starUI/but3.png", "star/starUI/but3_3.png", 380, 116, w.button, P.purple, "闯关模式", icon="star")
pair("star/starUI/but5.png", "star/starUI/but5_5.png", 380, 116, w.button, P.green, "无尽模式", icon="heart")
pair("star/pausegame/continue.png", "star/pausegame/continue1.png", 380, 116, w.button, P.green, "继续游戏",
     icon="play")
pair("star/pausegame/exit.png", "star/pausegame/exit1.png", 380, 116, w.button, P.red, "退出", icon="home")
pair("star/pausegame/musicon.png", "star/pausegame/musicon1.png", 380, 116, w.button, P.blue, "音乐: 开",
     icon="music")
pair("star/pausegame/musicoff.png", "star/pausegame/musicoff1.png", 380, 116, w.button, P.grey, "音乐: 关",
     icon="mute")


def prop(c, W, H, colour, kind, pressed=False):
    """A prop button: a round button with the prop's mark."""
    if kind in ("bomb", "refresh"):
        w.round_button(c, W, H, colour, kind, pressed=pressed)
        return
    # The single recolour: a magic wand tipped with a star.
    w.round_button(c, W, H, colour, "star", pressed=pressed, icon_colour=alpha(P.white, 0.0))
    down = 3 if pressed else 0
    c.new_path()
    c.move_to(W * 0.3, H * 0.72 + down)
    c.line_to(W * 0.58, H * 0.42 + down)
    c.set_source_rgba(*alpha(P.cream, 1.0))
    c.set_line_width(W * 0.09)
    c.set_line_cap(1)
    c.stroke()
    path = shapes.star(W * 0.63, H * 0.36 + down, W * 0.2, W * 0.1, roundness=0.3)
    shapes.fill(c, path, P.yellow)
    shapes.outline(c, path, darken(P.yellow, 0.45), 2)


# The single recolour wears the stick picture, the recolour all the transform one.
pair("star/game/props_boom.png", "star/game/props_boom1.png", 88, 88, prop, P.red, "bomb")
pair("star/game/props_stick.png", "star/game/props_stick1.png", 88, 88, prop, P.purple, "wand")
pair("star/game/props_trans.png", "star/game/props_trans1.png", 88, 88, prop, P.blue, "refresh")
picture("star/game/red_dot.png", 32, 32, w.badge, P.red)


@picture("star/game/menu_Text1.png", 360, 64)
def palette_bar(c, W, H):
    # The bar the five colours and the cancel button sit on; its pointer is a
    # picture of its own, hung over the star being repainted.
    body = shapes.rounded_rect(3, 3, W - 6, H - 6, 22)
    shapes.shadow(c, body, dy=3, blur=5, strength=0.35)
    shapes.fill(c, body, shapes.vertical_gradient(0, H, [(0.0, lighten(P.cream, 0.3)), (1.0, P.cream)]))
    shapes.outline(c, body, darken(P.purple, 0.2), 3)


@picture("star/game/menu_tip.png", 30, 18)
def palette_pointer(c, W, H):
    tip = shapes.polygon([(2, 0), (W - 2, 0), (W / 2.0, H - 2)])
    shapes.fill(c, tip, P.cream)
    shapes.outline(c, tip, darken(P.purple, 0.2), 2.5)
    # The bar's own edge is not drawn across the pointer's root.
    c.rectangle(3, 0, W - 6, 2.5)
    c.set_source_rgba(*alpha(P.cream, 1.0))
    c.fill()


def ring(c, W, H, colour, width):
    """A glowing ring: the mark of an armed prop, or of the star about to be repainted."""
    r = min(W, H) / 2.0 - width
    shapes.fill(c, shapes.circle(W / 2.0, H / 2.0, r + width), shapes.radial(W / 2.0, H / 2.0, r + width, [
        (0.0, alpha(colour, 0.0)), (0.7, alpha(colour, 0.0)), (0.85, alpha(colour, 0.55)), (1.0, alpha(colour, 0.0))]))
    c.new_path()
    c.arc(W / 2.0, H / 2.0, r, 0, 2 * math.pi)
    c.set_source_rgba(*alpha(colour, 1.0))
    c.set_line_width(width * 0.6)
    c.stroke()
    c.new_path()
    c.arc(W / 2.0, H / 2.0, r, 0, 2 * math.pi)
    c.set_source_rgba(*alpha(P.white, 0.9))
    c.set_line_width(width * 0.22)
    c.stroke()


picture("star/game/prop_armed.png", 120, 120, ring, P.gold, 10)
picture("star/game/trans_target.png", 96, 96, ring, P.gold, 9)


# ---------------------------------------------------------------- level map
@picture("star/level/button1.png", 96, 96)
def map_button(c, W, H, pressed=False):
    w.round_button(c, W, H, P.orange, "star", pressed=pressed, icon_colour=alpha(P.yellow, 0.35))


picture("star/level/button1_1.png", 96, 96, map_button, pressed=True)


@picture("star/level/sprite1.png", 64, 64)
def marker(c, W, H):
    # The "you are here" pin over the highest unlocked level.
    pin = lambda cc: (cc.move_to(W / 2.0, H - 3), cc.curve_to(W * 0.05, H * 0.45, W * 0.15, 3, W / 2.0, 3),
                      cc.curve_to(W * 0.85, 3, W * 0.95, H * 0.45, W / 2.0, H - 3), cc.close_path())
    shapes.blob(c, pin, P.red, 3, H - 3, edge=darken(P.red, 0.45), edge_width=2)
    shapes.fill(c, shapes.circle(W / 2.0, H * 0.36, W * 0.16), P.white)


def avatar(c, W, H, hair, shirt, girl):
    cx = W / 2.0
    shapes.blob(c, shapes.ellipse(cx, H * 0.86, W * 0.34, H * 0.2), shirt, H * 0.66, H - 2,
                edge=darken(shirt, 0.4), edge_width=2)
    shapes.blob(c, shapes.circle(cx, H * 0.42, W * 0.3), "#ffd9b8", H * 0.12, H * 0.72,
                edge=darken("#ffd9b8", 0.35), edge_width=2)
    c.save()
    c.new_path()
    c.arc(cx, H * 0.4, W * 0.32, math.pi, 2 * math.pi)
    c.close_path()
    c.set_source_rgba(*alpha(hair, 1.0))
    c.fill()
    c.restore()
    if girl:
        for dx in (-1, 1):
            shapes.fill(c, shapes.ellipse(cx + dx * W * 0.3, H * 0.5, W * 0.08, H * 0.18), hair)
    for dx in (-0.1, 0.1):
        shapes.fill(c, shapes.circle(cx + dx * W, H * 0.45, W * 0.035), P.ink)
    c.new_path()
    c.arc(cx, H * 0.52, W * 0.08, 0.15 * math.pi, 0.85 * math.pi)
    c.set_source_rgba(*alpha(P.ink, 1.0))
    c.set_line_width(2)
    c.stroke()


picture("star/level/man.png", 90, 90, avatar, "#5a3a22", P.blue, False)
picture("star/level/wuman.png", 90, 90, avatar, "#7a3b2a", P.pink, True)
picture("star/level/zuanshi.png", 48, 48, w.icon_only, P.sky, "diamond")


# ---------------------------------------------------------------- hall
@picture("star/starUI/logo.png", 560, 260)
def logo(c, W, H):
    for x, y, s, k in ((70, 70, 70, 3), (490, 60, 80, 0), (110, 200, 56, 4), (450, 205, 60, 1)):
        path = shapes.star(x, y, s * 0.5, s * 0.26, roundness=0.35)
        shapes.fill(c, path, shapes.soft_gradient(P.pieces[k], y - s / 2.0, y + s / 2.0))
        shapes.outline(c, path, darken(P.pieces[k], 0.45), 2.5)
    text.label(c, "星星消除", W / 2.0, H * 0.5, 104, P.yellow, bold=True, edge=darken(P.purple, 0.35),
               edge_width=10)


@picture("star/starUI/deng.png", 80, 80)
def lamp(c, W, H):
    shapes.fill(c, shapes.circle(40, 40, 38), shapes.radial(40, 40, 38, [
        (0.0, alpha(P.white, 1.0)), (0.35, alpha(P.yellow, 0.85)), (1.0, alpha(P.yellow, 0.0))]))
    w.sparkle(c, 40, 40, 20, P.white)


# ---------------------------------------------------------------- pause layer
def pause_bg(c, W, H, title, seed):
    night_sky(c, W, H, P.night, P.bg_bottom, seed)
    box = shapes.rounded_rect(90, 300, W - 180, 680, 40)
    shapes.shadow(c, box, dy=8, blur=14, strength=0.4)
    shapes.fill(c, box, alpha(P.cream, 0.96))
    shapes.outline(c, box, P.purple, 8)
    ribbon = shapes.rounded_rect(W / 2.0 - 170, 262, 340, 84, 36)
    shapes.blob(c, ribbon, P.purple, 262, 346, edge_width=2)
    icons.icon(c, "pause", W / 2.0 - 110, 304, 44, P.white)
    text.label(c, title, W / 2.0 + 20, 304, 44, P.white, bold=True, edge=darken(P.purple, 0.5))


picture("star/pausegame/p_bg1.jpg", *FULL, pause_bg, "无尽暂停", 21)
picture("star/pausegame/p_bg2.jpg", *FULL, pause_bg, "闯关暂停", 23)


@picture("star/popup/prop_gift.png", 160, 160)
def gift(c, W, H):
    box = shapes.rounded_rect(20, 60, 120, 90, 14)
    shapes.blob(c, box, P.red, 60, 150, edge=darken(P.red, 0.4), edge_width=3)
    lid = shapes.rounded_rect(12, 40, 136, 34, 12)
    shapes.blob(c, lid, lighten(P.red, 0.1), 40, 74, edge=darken(P.red, 0.4), edge_width=3)
    shapes.fill(c, lambda cc: cc.rectangle(70, 40, 20, 110), P.yellow)
    for dx in (-1, 1):
        shapes.fill(c, shapes.ellipse(80 + dx * 24, 30, 24, 14), P.yellow)
