"""Pictures of the win panel that sudoku and line-connect share (blockgoOver/), and the
fill of its coin progress bar (over/over_loading1.png).

The panel sits in the layout blockgoOver/overNode.csb, drawn in the 720 x 1280 layout space
and shown at 0.75, so a picture's pixel size is the layout area it covers. The progress bar
is placed by the game over the track "Image_1" and filled from the left.
"""
from assetlib.registry import picture
from assetlib import icons, lang, shapes, text, widgets as w
from assetlib.colour import alpha, darken, lighten
from palettes import SUDU as P

OVER = "blockgoOver"
TRACK_W, TRACK_H = 460, 60
FILL_W, FILL_H = 440, 40


def pair(name, width, height, draw, *args, **kwargs):
    """A button's normal picture NAME.png and its pressed picture NAME_1.png."""
    picture(f"{name}.png", width, height, draw, *args, **kwargs)
    picture(f"{name}_1.png", width, height, draw, *args, pressed=True, **kwargs)


# Tall enough that the row of buttons at its foot stays inside its border.
picture(f"{OVER}/over_box.png", 660, 820, w.panel, P.cream, border=P.accent, title="恭喜过关")


@picture(f"{OVER}/over_trophy.png", 220, 180)
def trophy(c, W, H):
    """A gold cup with two sparkles: the panel's emblem above the level and time."""
    cup = shapes.polygon([(W / 2 - 62, 22), (W / 2 + 62, 22), (W / 2 + 44, 104), (W / 2 - 44, 104)])
    shapes.blob(c, cup, P.accent, 22, 104, edge_width=3, shadow_blur=3, shadow_dy=2)
    stem = shapes.rounded_rect(W / 2 - 12, 100, 24, 34, 6)
    shapes.blob(c, stem, darken(P.accent, 0.1), 100, 134, edge_width=3)
    base = shapes.rounded_rect(W / 2 - 46, 130, 92, 28, 10)
    shapes.blob(c, base, darken(P.accent, 0.15), 130, 158, edge_width=3, shadow_blur=3, shadow_dy=2)
    icons.icon(c, "star", W / 2, 58, 54, P.white)
    w.sparkle(c, 30, 40, 16, P.select)
    w.sparkle(c, W - 34, 66, 12, P.select)


@picture(f"{OVER}/over_line.png", 440, 80)
def info_line(c, W, H):
    """The soft plate behind "level" and "usetime"."""
    plate = shapes.rounded_rect(4, 6, W - 8, H - 12, (H - 12) / 2)
    shapes.fill(c, plate, alpha(P.bg_top, 0.35))
    shapes.outline(c, plate, alpha(P.ink, 0.25), 2)


@picture(f"{OVER}/over_track.png", TRACK_W, TRACK_H)
def bar_track(c, W, H):
    """The empty groove the coin progress bar fills."""
    groove = shapes.rounded_rect(2, 2, W - 4, H - 4, (H - 4) / 2)
    shapes.fill(c, groove, shapes.vertical_gradient(2, H - 2, [
        (0.0, darken(P.bg_top, 0.35)), (1.0, darken(P.bg_top, 0.2))]))
    shapes.outline(c, groove, darken(P.ink, 0.1), 3)


picture("over/over_loading1.png", FILL_W, FILL_H, w.bar, P.accent)


@picture(f"{OVER}/over_coin.png", 72, 72)
def coin(c, W, H):
    disc = shapes.circle(W / 2, H / 2, W / 2 - 5)
    shapes.blob(c, disc, P.gold, 5, H - 5, edge_width=3, shadow_blur=3, shadow_dy=2)
    icons.icon(c, "coin", W / 2, H / 2, W * 0.5, lighten(P.gold, 0.5))


# The three buttons share one label size in every language, so "下一关" (or its
# translation) reads as large as its siblings.
BUTTON_W, BUTTON_H, BUTTON_RADIUS = 190, 100, 0.3
BUTTONS = (("over_back", P.digits, "返回", "home"), ("over_again", P.accent, "重玩", "refresh"),
           ("over_next", P.mint, "下一关", "play"))


def row_button(c, W, H, colour, words, icon, *, pressed=False):
    siblings = [lang.peek(label) for _, _, label, _ in BUTTONS]
    size = w.row_label_size(W, H, siblings, radius=BUTTON_RADIUS)
    w.button(c, W, H, colour, words, icon=icon, radius=BUTTON_RADIUS, label_size=size, pressed=pressed)


for stem, colour, words, icon in BUTTONS:
    pair(f"{OVER}/{stem}", BUTTON_W, BUTTON_H, row_button, colour, words, icon)
