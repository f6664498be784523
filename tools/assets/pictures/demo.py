"""Pictures of the demo scene and the shell; also a small gallery of the house style."""
from assetlib.registry import atlas, picture
from assetlib import icons, shapes, sizes, widgets as w
from palettes import DEMO as P

# Backdrops: one at screen size, one in layout space (720 x 1280, shown at 0.75) as a JPEG.
picture("demo/bg.png", 540, 960, w.background, P.sky_top, P.sky_bottom,
        bubbles=[P.white, P.yellow, P.pink], seed=4, floor=P.grass, clouds=3)
picture("demo/sky.jpg", *sizes.LAYOUT, w.background, P.sky_top, P.white,
        bubbles=[P.white, P.pink], seed=9, clouds=4)

# Sprites.
picture("demo/star.png", 96, 96, w.star_sprite, P.yellow)
picture("demo/block.png", *sizes.block(1), w.tile, P.coral)
picture("demo/ball.png", 72, 72, w.ball, P.grape)
picture("demo/hammer.png", 80, 80, w.icon_only, P.yellow, "hammer")
picture("demo/particle.png", 32, 32, w.soft_dot, P.white)

# Buttons and boxes.
picture("demo/button.png", 240, 96, w.button, P.mint, "开始", icon="play")
picture("demo/button_pressed.png", 240, 96, w.button, P.mint, "开始", icon="play", pressed=True)
picture("demo/next.png", 240, 96, w.button, P.mint, "下一页", icon="play")
picture("demo/next_pressed.png", 240, 96, w.button, P.mint, "下一页", icon="play", pressed=True)
picture("demo/return.png", 240, 96, w.button, P.orange, "返回", icon="back")
picture("demo/return_pressed.png", 240, 96, w.button, P.orange, "返回", icon="back", pressed=True)
picture("demo/back.png", 96, 96, w.round_button, P.orange, "back")
picture("demo/back_pressed.png", 96, 96, w.round_button, P.orange, "back", pressed=True)
picture("demo/panel.png", 420, 300, w.panel, P.cream, border=P.orange, title="提示")
picture("demo/badge.png", 40, 40, w.badge, P.coral)
picture("demo/banner.png", 400, 120, w.ribbon_banner, P.pink, "真棒!")
picture("demo/title.png", 360, 120, w.title, P.orange, "星星乐园")
picture("demo/grid.png", 400, 400, w.grid, 9, P.blue, groups=3)
picture("demo/bar.png", 300, 28, w.bar, P.mint)
picture("demo/shade.png", 8, 8, w.shade)

# Character-map digits ('0' first, 24 x 32 cells) and a text-atlas strip with ':' for clocks.
atlas("demo/digits.png", "0123456789", 24, 32, P.yellow)
atlas("demo/score.png", "0123456789:", 50, 70, P.white, face="round")


@picture("demo/icon.png", 128, 128)
def window_icon(c, W, H):
    shapes.fill(c, shapes.rounded_rect(4, 4, W - 8, H - 8, 28), shapes.soft_gradient(P.blue, 4, H - 4))
    w.star_sprite(c, W, H, P.yellow)


@picture("demo/icons.png", 48 * len(icons.ICONS), 48)
def icon_sheet(c, W, H):
    # Every icon once, to see how they read at a small size.
    for i, name in enumerate(sorted(icons.ICONS)):
        shapes.fill(c, shapes.rounded_rect(i * 48 + 2, 2, 44, 44, 10), P.blue)
        icons.icon(c, name, i * 48 + 24, 24, 34, P.white)
