"""Simple flat icons drawn into a square of side `size` centred on (cx, cy).

Icons carry the meaning of a button for players who do not read the label, so each is a
plain, chunky silhouette that still reads at 24 pixels.
"""
import math

import cairo

from . import shapes
from .colour import set_source


def _fill(c, colour):
    set_source(c, colour)
    c.fill()


def _stroke(c, colour, width):
    set_source(c, colour)
    c.set_line_width(width)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.stroke()


def _soft_fill(c, colour, width):
    """Fills the path and strokes its edge with round joins, which rounds its corners."""
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    set_source(c, colour)
    c.set_line_width(width)
    c.stroke_preserve()
    c.fill()


def _holed(c, colour, outer, hole):
    """Fills outer minus hole, leaving what lies beneath visible through the hole."""
    c.save()
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    outer(c)
    hole(c)
    _fill(c, colour)
    c.restore()


def _play(c, s, colour):
    c.move_to(-0.28 * s, -0.36 * s)
    c.line_to(0.38 * s, 0)
    c.line_to(-0.28 * s, 0.36 * s)
    c.close_path()
    _soft_fill(c, colour, 0.12 * s)


def _pause(c, s, colour):
    for x in (-0.2 * s, 0.2 * s):
        shapes.rounded_rect(x - 0.1 * s, -0.36 * s, 0.2 * s, 0.72 * s, 0.06 * s)(c)
    _fill(c, colour)


def _back(c, s, colour):
    c.move_to(0.34 * s, 0)
    c.line_to(-0.3 * s, 0)
    c.move_to(-0.04 * s, -0.3 * s)
    c.line_to(-0.34 * s, 0)
    c.line_to(-0.04 * s, 0.3 * s)
    _stroke(c, colour, 0.16 * s)


def _home(c, s, colour):
    c.move_to(0, -0.42 * s)
    c.line_to(0.42 * s, -0.02 * s)
    c.line_to(0.28 * s, -0.02 * s)
    c.line_to(0.28 * s, 0.38 * s)
    c.line_to(0.08 * s, 0.38 * s)
    c.line_to(0.08 * s, 0.14 * s)
    c.line_to(-0.08 * s, 0.14 * s)
    c.line_to(-0.08 * s, 0.38 * s)
    c.line_to(-0.28 * s, 0.38 * s)
    c.line_to(-0.28 * s, -0.02 * s)
    c.line_to(-0.42 * s, -0.02 * s)
    c.close_path()
    _soft_fill(c, colour, 0.06 * s)


def _close(c, s, colour):
    d = 0.3 * s
    c.move_to(-d, -d)
    c.line_to(d, d)
    c.move_to(d, -d)
    c.line_to(-d, d)
    _stroke(c, colour, 0.17 * s)


def _check(c, s, colour):
    c.move_to(-0.34 * s, 0.02 * s)
    c.line_to(-0.1 * s, 0.28 * s)
    c.line_to(0.36 * s, -0.26 * s)
    _stroke(c, colour, 0.17 * s)


def _plus(c, s, colour):
    d = 0.34 * s
    c.move_to(-d, 0)
    c.line_to(d, 0)
    c.move_to(0, -d)
    c.line_to(0, d)
    _stroke(c, colour, 0.17 * s)


def _music(c, s, colour):
    # Two beamed quavers.
    for x in (-0.22 * s, 0.26 * s):
        shapes.ellipse(x - 0.08 * s, 0.28 * s, 0.13 * s, 0.1 * s)(c)
    _fill(c, colour)
    c.move_to(-0.17 * s, 0.28 * s)
    c.line_to(-0.17 * s, -0.3 * s)
    c.line_to(0.31 * s, -0.4 * s)
    c.line_to(0.31 * s, 0.28 * s)
    _stroke(c, colour, 0.08 * s)
    c.move_to(-0.17 * s, -0.3 * s)
    c.line_to(0.31 * s, -0.4 * s)
    _stroke(c, colour, 0.16 * s)


def _sound(c, s, colour, muted=False):
    c.move_to(-0.4 * s, -0.13 * s)
    c.line_to(-0.2 * s, -0.13 * s)
    c.line_to(0.02 * s, -0.34 * s)
    c.line_to(0.02 * s, 0.34 * s)
    c.line_to(-0.2 * s, 0.13 * s)
    c.line_to(-0.4 * s, 0.13 * s)
    c.close_path()
    _soft_fill(c, colour, 0.06 * s)
    if muted:
        c.move_to(0.16 * s, -0.14 * s)
        c.line_to(0.42 * s, 0.14 * s)
        c.move_to(0.42 * s, -0.14 * s)
        c.line_to(0.16 * s, 0.14 * s)
        _stroke(c, colour, 0.08 * s)
        return
    for r in (0.2 * s, 0.34 * s):
        c.new_sub_path()
        c.arc(0.04 * s, 0, r, -0.9, 0.9)
        _stroke(c, colour, 0.07 * s)


def _mute(c, s, colour):
    _sound(c, s, colour, muted=True)


def _lock(c, s, colour):
    c.new_sub_path()
    c.arc(0, -0.1 * s, 0.2 * s, math.pi, 2 * math.pi)
    c.line_to(0.2 * s, 0.0)
    c.move_to(-0.2 * s, 0.0)
    c.line_to(-0.2 * s, -0.1 * s)
    _stroke(c, colour, 0.09 * s)
    shapes.rounded_rect(-0.32 * s, -0.04 * s, 0.64 * s, 0.46 * s, 0.08 * s)(c)
    _fill(c, colour)


def _refresh(c, s, colour):
    c.new_sub_path()
    c.arc(0, 0, 0.3 * s, -0.35 * math.pi, 1.25 * math.pi)
    _stroke(c, colour, 0.13 * s)
    a = -0.35 * math.pi
    tip = (0.3 * s * math.cos(a), 0.3 * s * math.sin(a))
    c.move_to(tip[0] + 0.2 * s, tip[1] - 0.02 * s)
    c.line_to(tip[0] - 0.1 * s, tip[1] - 0.16 * s)
    c.line_to(tip[0] - 0.04 * s, tip[1] + 0.16 * s)
    c.close_path()
    _fill(c, colour)


def _question(c, s, colour):
    c.new_sub_path()
    c.arc(0, -0.14 * s, 0.2 * s, math.pi * 1.05, math.pi * 2.3)
    c.line_to(0, 0.14 * s)
    _stroke(c, colour, 0.13 * s)
    shapes.circle(0, 0.34 * s, 0.08 * s)(c)
    _fill(c, colour)


def _star(c, s, colour):
    shapes.star(0, 0.03 * s, 0.46 * s, 0.22 * s, roundness=0.25)(c)
    _fill(c, colour)


def _heart(c, s, colour):
    c.move_to(0, 0.38 * s)
    c.curve_to(-0.6 * s, -0.02 * s, -0.3 * s, -0.56 * s, 0, -0.2 * s)
    c.curve_to(0.3 * s, -0.56 * s, 0.6 * s, -0.02 * s, 0, 0.38 * s)
    c.close_path()
    _fill(c, colour)


def _gear(c, s, colour):
    teeth = 8
    for i in range(teeth):
        c.save()
        c.rotate(2 * math.pi * i / teeth)
        shapes.rounded_rect(-0.08 * s, -0.44 * s, 0.16 * s, 0.2 * s, 0.04 * s)(c)
        c.restore()
    _fill(c, colour)
    _holed(c, colour, shapes.circle(0, 0, 0.3 * s), shapes.circle(0, 0, 0.12 * s))


def _coin(c, s, colour):
    _holed(c, colour, shapes.circle(0, 0, 0.42 * s),
           shapes.rounded_rect(-0.06 * s, -0.22 * s, 0.12 * s, 0.44 * s, 0.05 * s))


def _diamond(c, s, colour):
    shapes.polygon([(-0.42 * s, -0.12 * s), (-0.22 * s, -0.36 * s), (0.22 * s, -0.36 * s),
                    (0.42 * s, -0.12 * s), (0, 0.42 * s)])(c)
    _fill(c, colour)


def _bulb(c, s, colour):
    c.new_sub_path()
    c.arc(0, -0.1 * s, 0.3 * s, 0.8 * math.pi, 2.2 * math.pi)
    c.line_to(0.12 * s, 0.2 * s)
    c.line_to(-0.12 * s, 0.2 * s)
    c.close_path()
    _fill(c, colour)
    shapes.rounded_rect(-0.13 * s, 0.26 * s, 0.26 * s, 0.16 * s, 0.05 * s)(c)
    _fill(c, colour)


def _menu(c, s, colour):
    for y in (-0.26 * s, 0, 0.26 * s):
        c.move_to(-0.32 * s, y)
        c.line_to(0.32 * s, y)
    _stroke(c, colour, 0.13 * s)


def _hammer(c, s, colour):
    c.save()
    c.rotate(math.radians(-40))
    shapes.rounded_rect(-0.06 * s, -0.12 * s, 0.12 * s, 0.56 * s, 0.05 * s)(c)
    _fill(c, colour)
    shapes.rounded_rect(-0.3 * s, -0.36 * s, 0.6 * s, 0.26 * s, 0.07 * s)(c)
    _fill(c, colour)
    c.restore()


def _bolt(c, s, colour):
    shapes.polygon([(0.08 * s, -0.44 * s), (-0.26 * s, 0.06 * s), (-0.02 * s, 0.06 * s),
                    (-0.1 * s, 0.44 * s), (0.26 * s, -0.08 * s), (0.02 * s, -0.08 * s)])(c)
    _soft_fill(c, colour, 0.05 * s)


def _bomb(c, s, colour):
    shapes.circle(-0.04 * s, 0.08 * s, 0.32 * s)(c)
    _fill(c, colour)
    c.move_to(0.16 * s, -0.18 * s)
    c.curve_to(0.24 * s, -0.34 * s, 0.34 * s, -0.34 * s, 0.4 * s, -0.26 * s)
    _stroke(c, colour, 0.07 * s)


ICONS = {
    "play": _play, "pause": _pause, "back": _back, "home": _home, "close": _close,
    "check": _check, "plus": _plus, "music": _music, "sound": _sound, "mute": _mute,
    "lock": _lock, "refresh": _refresh, "question": _question, "star": _star,
    "heart": _heart, "gear": _gear, "coin": _coin, "diamond": _diamond, "bulb": _bulb,
    "menu": _menu, "hammer": _hammer, "bolt": _bolt, "bomb": _bomb,
}


def icon(c, name, cx, cy, size, colour):
    """Draws the named icon; an unknown name is a source error and stops the build."""
    if name not in ICONS:
        raise ValueError(f"unknown icon {name!r}; known: {', '.join(sorted(ICONS))}")
    c.save()
    c.new_path()
    c.translate(cx, cy)
    ICONS[name](c, float(size), colour)
    c.new_path()
    c.restore()
