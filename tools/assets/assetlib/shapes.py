"""Paths and fills: rounded rectangles, circles, stars, soft gradients, outlines and shadows.

A "path function" is a callable taking the context and drawing one closed path, so the same
shape can be filled, outlined and used for its own shadow.
"""
import math

import cairo

from .colour import darken, lighten, mix, rgba, set_source


def rounded_rect(x, y, w, h, r):
    """Path function for a rectangle with corners of radius r (clamped to fit)."""
    r = max(0.0, min(r, w / 2.0, h / 2.0))

    def path(c):
        c.new_sub_path()
        c.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        c.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        c.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
        c.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        c.close_path()
    return path


def circle(cx, cy, r):
    def path(c):
        c.new_sub_path()
        c.arc(cx, cy, r, 0, 2 * math.pi)
        c.close_path()
    return path


def ellipse(cx, cy, rx, ry):
    def path(c):
        c.save()
        c.translate(cx, cy)
        c.scale(rx, ry)
        c.new_sub_path()
        c.arc(0, 0, 1, 0, 2 * math.pi)
        c.close_path()
        c.restore()
    return path


def polygon(points):
    def path(c):
        c.move_to(*points[0])
        for p in points[1:]:
            c.line_to(*p)
        c.close_path()
    return path


def star_points(cx, cy, r_out, r_in, points=5, rotation=-90.0):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180.0 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, r_out, r_in=None, points=5, rotation=-90.0, roundness=0.0):
    """Path function for a star; roundness (0..1) softens the tips with curves."""
    pts = star_points(cx, cy, r_out, r_in if r_in is not None else r_out * 0.5, points, rotation)
    if roundness <= 0:
        return polygon(pts)

    def path(c):
        n = len(pts)
        # Each corner is cut at `roundness` of the way along its edges and joined by a curve
        # through the corner itself, so tips and notches both come out soft.
        def towards(p, q, t):
            return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
        t = roundness * 0.5
        start = towards(pts[0], pts[1], t)
        c.move_to(*start)
        for i in range(1, n + 1):
            cur, prev, nxt = pts[i % n], pts[i - 1], pts[(i + 1) % n]
            a = towards(cur, prev, t)
            b = towards(cur, nxt, t)
            c.line_to(*a)
            c.curve_to(cur[0], cur[1], cur[0], cur[1], *b)
        c.close_path()
    return path


def vertical_gradient(y0, y1, stops):
    """stops: [(offset 0..1, colour), ...]."""
    g = cairo.LinearGradient(0, y0, 0, y1)
    for offset, colour in stops:
        g.add_color_stop_rgba(offset, *rgba(colour))
    return g


def soft_gradient(colour, y0, y1, strength=1.0):
    """The house gradient: a lighter top fading into the colour and a slightly deeper bottom."""
    return vertical_gradient(y0, y1, [
        (0.0, lighten(colour, 0.28 * strength)),
        (0.55, colour),
        (1.0, darken(colour, 0.10 * strength)),
    ])


def radial(cx, cy, r, stops, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, 0, cx, cy, r)
    for offset, colour in stops:
        g.add_color_stop_rgba(offset, *rgba(colour))
    return g


def shadow(c, path, dx=0.0, dy=4.0, blur=6.0, strength=0.28, colour="#1a1030"):
    """A soft drop shadow: the shape drawn many times, each a little wider and fainter."""
    steps = max(1, int(round(blur)))
    base = rgba(colour)
    c.save()
    c.translate(dx, dy)
    for i in range(steps, 0, -1):
        c.new_path()
        path(c)
        c.set_source_rgba(base[0], base[1], base[2], strength / steps)
        c.set_line_join(cairo.LINE_JOIN_ROUND)
        c.set_line_width(2.0 * i * blur / steps)
        c.stroke_preserve()
        c.fill()
    c.new_path()
    path(c)
    c.set_source_rgba(base[0], base[1], base[2], strength / steps)
    c.fill()
    c.restore()


def fill(c, path, source):
    c.new_path()
    path(c)
    if isinstance(source, cairo.Pattern):
        c.set_source(source)
    else:
        set_source(c, source)
    c.fill()


def outline(c, path, colour, width):
    c.new_path()
    path(c)
    set_source(c, colour)
    c.set_line_width(width)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.stroke()


def gloss(c, path, y0, y1, strength=0.45):
    """A white sheen over the top of a shape, fading out by its middle."""
    c.save()
    c.new_path()
    path(c)
    c.clip()
    g = vertical_gradient(y0, y0 + (y1 - y0) * 0.55, [
        (0.0, (1, 1, 1, strength)),
        (1.0, (1, 1, 1, 0.0)),
    ])
    c.set_source(g)
    c.paint()
    c.restore()


def blob(c, path, colour, y0, y1, *, edge=None, edge_width=0.0, shadow_blur=0.0,
         shadow_dy=0.0, shine=0.4, strength=1.0):
    """The house look for any shape: soft shadow, gradient body, sheen, darker outline."""
    if shadow_blur > 0:
        shadow(c, path, dy=shadow_dy, blur=shadow_blur)
    fill(c, path, soft_gradient(colour, y0, y1, strength))
    if shine > 0:
        gloss(c, path, y0, y1, shine)
    if edge_width > 0:
        outline(c, path, edge if edge is not None else darken(colour, 0.35), edge_width)


def inset(colour, t=0.18):
    """The colour of a pressed-in area."""
    return mix(colour, darken(colour, 0.6), t)
