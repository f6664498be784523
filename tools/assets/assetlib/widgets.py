"""Whole pictures in the house style: each call fills a w x h picture with one thing.

Bright, friendly and flat: a soft vertical gradient, a sheen on top, a deeper rim below that
reads as thickness, rounded corners and a darker outline. Shapes keep a margin inside the
picture for their shadow, so a picture's size is the size its drawing scale calls for.
"""
import random

import cairo

from . import icons, lang, shapes, text
from .colour import alpha, darken, lighten, rgba


def tile(c, w, h, colour, *, radius=0.22, margin=0.05, rim=0.09, edge=True):
    """A candy block: rounded body, deeper rim below, sheen above. Suits board cells."""
    m = margin * min(w, h)
    r = radius * min(w, h)
    body_h = h - 2 * m
    rim_h = rim * body_h
    outer = shapes.rounded_rect(m, m, w - 2 * m, body_h, r)
    shapes.fill(c, outer, darken(colour, 0.28))
    face = shapes.rounded_rect(m, m, w - 2 * m, body_h - rim_h, r)
    shapes.fill(c, face, shapes.soft_gradient(colour, m, m + body_h - rim_h))
    shapes.gloss(c, face, m, m + body_h - rim_h, 0.5)
    # A small bright glint in the upper-left corner.
    shapes.fill(c, shapes.ellipse(m + r * 0.9, m + r * 0.75, r * 0.38, r * 0.22),
                (1, 1, 1, 0.55))
    if edge:
        shapes.outline(c, outer, darken(colour, 0.42), max(1.0, min(w, h) * 0.03))


def _button_room(w, h, icon, radius):
    """(margin, corner radius, body height, icon size, icon x, room for the label) of a button."""
    m = max(2.0, h * 0.06)
    rim_h = h * 0.1
    r = (h - 2 * m) * (0.45 if radius is None else radius)
    body_h = h - 2 * m - rim_h
    if icon:
        isz = body_h * 0.58
        ix = m + r * 0.35 + isz * 0.75
        return m, r, body_h, isz, ix, w - m - r * 0.4 - (ix + isz * 0.6) - 4
    return m, r, body_h, 0, 0, w - 2 * m - r


def row_label_size(w, h, labels, *, icon=True, face="system", radius=None):
    """One label size for sibling buttons of w x h: the largest at which every label fits,
    so no button of a row reads smaller than the others."""
    _, _, body_h, _, _, room = _button_room(w, h, icon, radius)
    scratch = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    size = body_h * 0.52
    for label in labels:
        text.set_face(scratch, face, size, True)
        width = text.ink_box(scratch, label)[2] + size * 0.12  # with its outline
        if width > room:
            size *= room / width
    return size


def button(c, w, h, colour, label=None, *, icon=None, pressed=False, face="system",
           text_colour="#ffffff", radius=None, label_size=None):
    """A pill button with a rim; the pressed picture sinks onto its rim and darkens."""
    m, r, body_h, _, _, _ = _button_room(w, h, icon, radius)
    rim_h = h * 0.1
    base = darken(colour, 0.16) if pressed else colour
    top = m + (rim_h * 0.85 if pressed else 0)
    outline_path = shapes.rounded_rect(m, m, w - 2 * m, h - 2 * m, r)
    shapes.shadow(c, outline_path, dy=m * 0.4, blur=m * 0.8, strength=0.22)
    shapes.fill(c, outline_path, darken(colour, 0.32))
    face_path = shapes.rounded_rect(m, top, w - 2 * m, body_h, r)
    shapes.fill(c, face_path, shapes.soft_gradient(base, top, top + body_h))
    shapes.gloss(c, face_path, top, top + body_h, 0.25 if pressed else 0.45)
    shapes.outline(c, outline_path, darken(colour, 0.45), max(1.5, h * 0.035))
    cy = top + body_h / 2.0
    size = label_size or body_h * 0.52
    edge = darken(colour, 0.5)
    if icon and label and lang.spoken() != lang.SOURCE:
        # Words longer than the Chinese take the icon's room when they need it.
        isz = body_h * 0.58
        ix = m + r * 0.35 + isz * 0.75
        room = w - m - r * 0.4 - (ix + isz * 0.6) - 4
        if not text.fits(c, label, size, room, face=face, bold=True):
            icon = None
    if icon and label:
        isz = body_h * 0.58
        ix = m + r * 0.35 + isz * 0.75
        icons.icon(c, icon, ix, cy + isz * 0.04, isz, (0, 0, 0, 0.18))
        icons.icon(c, icon, ix, cy, isz, text_colour)
        tx = (ix + isz * 0.6 + w - m - r * 0.4) / 2.0
        text.label(c, label, tx, cy, size, text_colour, face=face, bold=True, edge=edge,
                   edge_width=size * 0.12, max_width=w - m - r * 0.4 - (ix + isz * 0.6) - 4)
    elif icon:
        isz = body_h * 0.62
        icons.icon(c, icon, w / 2.0, cy + isz * 0.04, isz, (0, 0, 0, 0.18))
        icons.icon(c, icon, w / 2.0, cy, isz, text_colour)
    elif label:
        text.label(c, label, w / 2.0, cy, size, text_colour, face=face, bold=True, edge=edge,
                   edge_width=size * 0.12, max_width=w - 2 * m - r)


def round_button(c, w, h, colour, icon, *, pressed=False, icon_colour="#ffffff"):
    """A round button carrying one icon (back, pause, sound, close...); with icon None a
    blank face for a drawing of the caller's own."""
    size = min(w, h)
    c.translate((w - size) / 2.0, (h - size) / 2.0)
    m = max(2.0, size * 0.06)
    rim_h = size * 0.08
    d = size - 2 * m
    down = rim_h * 0.7 if pressed else 0.0
    base = darken(colour, 0.12) if pressed else colour
    outer = shapes.ellipse(size / 2.0, m + d / 2.0, d / 2.0, d / 2.0)
    shapes.shadow(c, outer, dy=m * 0.4, blur=m * 0.8, strength=0.22)
    shapes.fill(c, outer, darken(colour, 0.32))
    body = shapes.ellipse(size / 2.0, m + (d - rim_h) / 2.0 + down, d / 2.0, (d - rim_h) / 2.0)
    shapes.fill(c, body, shapes.soft_gradient(base, m + down, m + d - rim_h + down))
    shapes.gloss(c, body, m + down, m + d - rim_h + down, 0.25 if pressed else 0.45)
    shapes.outline(c, outer, darken(colour, 0.45), max(1.5, size * 0.035))
    cy = m + (d - rim_h) / 2.0 + down
    isz = d * 0.62
    if icon is None:
        return
    icons.icon(c, icon, size / 2.0, cy + isz * 0.05, isz, (0, 0, 0, 0.18))
    icons.icon(c, icon, size / 2.0, cy, isz, icon_colour)


def panel(c, w, h, colour="#fff7e8", *, border="#ffb347", title=None, title_colour=None,
          radius=0.07):
    """A popup box: cream body in a thick soft border, an optional title ribbon on top."""
    m = max(4.0, min(w, h) * 0.03)
    r = radius * min(w, h)
    outer = shapes.rounded_rect(m, m, w - 2 * m, h - 2 * m * 1.6, r)
    shapes.shadow(c, outer, dy=m * 0.6, blur=m, strength=0.3)
    shapes.fill(c, outer, shapes.soft_gradient(border, m, h - m))
    bw = max(6.0, min(w, h) * 0.035)
    inner = shapes.rounded_rect(m + bw, m + bw, w - 2 * (m + bw), h - 2 * m * 1.6 - 2 * bw,
                                max(2.0, r - bw))
    shapes.fill(c, inner, shapes.vertical_gradient(m, h - m, [
        (0.0, lighten(colour, 0.5)), (1.0, colour)]))
    shapes.outline(c, outer, darken(border, 0.35), max(1.5, bw * 0.3))
    if title:
        tc = title_colour or darken(border, 0.05)
        rh = max(28.0, h * 0.15)
        rw = min(w * 0.55, w - 4 * m)
        ribbon = shapes.rounded_rect((w - rw) / 2.0, m + bw * 0.2, rw, rh, rh * 0.45)
        shapes.blob(c, ribbon, tc, m, m + rh, edge_width=max(1.5, rh * 0.05),
                    shadow_blur=3, shadow_dy=2)
        text.label(c, title, w / 2.0, m + bw * 0.2 + rh * 0.5, rh * 0.62, "#ffffff", bold=True,
                   edge=darken(tc, 0.5), edge_width=rh * 0.08, max_width=rw * 0.85)


def badge(c, w, h, colour="#ff4d6d"):
    """A round count badge with a white ring; the count is a label the game puts on it."""
    size = min(w, h)
    c.translate((w - size) / 2.0, (h - size) / 2.0)
    m = size * 0.06
    r = size / 2.0 - m
    ring = shapes.circle(size / 2.0, size / 2.0, r)
    shapes.shadow(c, ring, dy=m * 0.5, blur=m, strength=0.25)
    shapes.fill(c, ring, "#ffffff")
    dot = shapes.circle(size / 2.0, size / 2.0, r * 0.82)
    shapes.blob(c, dot, colour, m, size - m)


def star_sprite(c, w, h, colour, *, points=5, edge=True):
    """A chubby star with soft tips, filling the picture."""
    s = min(w, h)
    cx, cy = w / 2.0, h / 2.0 + s * 0.03
    path = shapes.star(cx, cy, s * 0.47, s * 0.25, points=points, roundness=0.35)
    shapes.shadow(c, path, dy=s * 0.02, blur=s * 0.03, strength=0.25)
    shapes.fill(c, path, shapes.soft_gradient(colour, cy - s * 0.45, cy + s * 0.4))
    shapes.gloss(c, path, cy - s * 0.45, cy + s * 0.4, 0.5)
    if edge:
        shapes.outline(c, path, darken(colour, 0.4), max(1.0, s * 0.035))
    # Two friendly eyes-like glints keep it lively without a face.
    shapes.fill(c, shapes.ellipse(cx - s * 0.12, cy - s * 0.16, s * 0.05, s * 0.035),
                (1, 1, 1, 0.7))


def ball(c, w, h, colour):
    """A glossy sphere (line-connect ends, bubbles)."""
    size = min(w, h)
    c.translate((w - size) / 2.0, (h - size) / 2.0)
    m = size * 0.05
    r = size / 2.0 - m
    cx = cy = size / 2.0
    body = shapes.circle(cx, cy, r)
    shapes.shadow(c, body, dy=m * 0.4, blur=m * 0.8, strength=0.22)
    shapes.fill(c, body, shapes.radial(cx, cy, r, [
        (0.0, lighten(colour, 0.45)), (0.65, colour), (1.0, darken(colour, 0.25))],
        fx=cx - r * 0.3, fy=cy - r * 0.35))
    shapes.fill(c, shapes.ellipse(cx - r * 0.3, cy - r * 0.42, r * 0.36, r * 0.2),
                (1, 1, 1, 0.6))
    shapes.outline(c, body, darken(colour, 0.4), max(1.0, size * 0.025))


def soft_dot(c, w, h, colour="#ffffff"):
    """A round dot fading to nothing at its rim: the texture of a particle."""
    r = min(w, h) / 2.0
    col = rgba(colour)
    stops = []
    for i in range(11):
        t = i / 10.0
        # Solid in the middle, then a smooth fall to nothing at the rim.
        u = min(1.0, max(0.0, (t - 0.3) / 0.7))
        stops.append((t, (col[0], col[1], col[2], col[3] * (1 - u * u * (3 - 2 * u)))))
    shapes.fill(c, shapes.circle(w / 2.0, h / 2.0, r), shapes.radial(w / 2.0, h / 2.0, r, stops))


def background(c, w, h, top, bottom, *, bubbles=(), seed=1, count=14, floor=None, clouds=0):
    """A full-screen backdrop: vertical gradient, big soft bubbles, optional clouds and a
    floor of two rolling hills."""
    c.rectangle(0, 0, w, h)
    c.set_source(shapes.vertical_gradient(0, h, [(0.0, top), (1.0, bottom)]))
    c.fill()
    rng = random.Random(seed)
    colours = list(bubbles) or ["#ffffff"]
    for i in range(count):
        r = rng.uniform(0.05, 0.16) * w
        x = rng.uniform(-0.05, 1.05) * w
        y = rng.uniform(-0.05, 1.05) * h
        col = colours[i % len(colours)]
        a = rng.uniform(0.07, 0.16)
        shapes.fill(c, shapes.circle(x, y, r), shapes.radial(x, y, r, [
            (0.0, alpha(col, a)), (0.7, alpha(col, a * 0.8)), (1.0, alpha(col, 0.0))]))
    for i in range(clouds):
        cw = rng.uniform(0.22, 0.36) * w
        side = 0.28 if i % 2 == 0 else 0.72
        cloud(c, (side + rng.uniform(-0.12, 0.12)) * w, (0.08 + 0.5 * (i + rng.random()) / clouds) * h * 0.9,
              cw, seed=rng.randrange(1 << 30))
    if floor:
        back = _hills(w, h, h * 0.78, 0.6)
        shapes.fill(c, back, shapes.vertical_gradient(h * 0.72, h, [
            (0.0, lighten(floor, 0.35)), (1.0, lighten(floor, 0.15))]))
        front = _hills(w, h, h * 0.84, 0.0)
        shapes.fill(c, front, shapes.vertical_gradient(h * 0.8, h, [
            (0.0, lighten(floor, 0.12)), (1.0, darken(floor, 0.08))]))
        shapes.gloss(c, front, h * 0.8, h * 0.9, 0.25)


def cloud(c, cx, cy, width, *, colour="#ffffff", seed=1):
    """A puffy cloud about `width` wide, centred on (cx, cy)."""
    rng = random.Random(seed)
    puffs = [(-0.3, 0.05, 0.2), (-0.08, -0.12, 0.27), (0.18, -0.04, 0.22), (0.34, 0.08, 0.15)]

    def path(cc):
        for dx, dy, r in puffs:
            rr = r * width * rng.uniform(0.92, 1.08)
            shapes.circle(cx + dx * width, cy + dy * width, rr)(cc)
        shapes.rounded_rect(cx - 0.45 * width, cy, 0.9 * width, 0.2 * width, 0.1 * width)(cc)
    state = rng.getstate()
    shapes.fill(c, lambda cc: (rng.setstate(state), path(cc)), alpha("#5b7fbf", 0.12))
    c.save()
    c.translate(0, -width * 0.03)
    shapes.fill(c, lambda cc: (rng.setstate(state), path(cc)), alpha(colour, 0.92))
    c.restore()


def _hills(w, h, y, phase):
    def path(c):
        k = phase * w
        c.move_to(0, h)
        c.line_to(0, y)
        c.curve_to(w * 0.25 + k * 0.2, y - h * 0.05, w * 0.4 - k * 0.1, y + h * 0.02,
                   w * 0.6 + k * 0.1, y - h * 0.02)
        c.curve_to(w * 0.8, y - h * 0.05 - k * 0.03, w * 0.9, y, w, y - h * 0.03)
        c.line_to(w, h)
        c.close_path()
    return path


def sparkle(c, cx, cy, r, colour="#ffffff"):
    """A four-point twinkle, for decoration on titles and rewards."""
    path = shapes.star(cx, cy, r, r * 0.28, points=4, rotation=-90, roundness=0.2)
    shapes.fill(c, path, colour)


def ribbon_banner(c, w, h, colour, label, *, face="system", text_colour="#ffffff"):
    """A praise banner: a ribbon with notched tails and a big label (combo tips)."""
    m = h * 0.08
    body_h = h * 0.6
    y0 = (h - body_h) / 2.0 - h * 0.04
    tail = w * 0.16
    tail_path = shapes.polygon([(m + tail * 1.3, y0 + body_h * 0.3), (m, y0 + body_h * 0.3),
                                (m + tail * 0.35, y0 + body_h * 0.8), (m, y0 + body_h * 1.3),
                                (m + tail * 1.3, y0 + body_h * 1.3)])
    for mirrored in (False, True):
        c.save()
        if mirrored:
            c.translate(w, 0)
            c.scale(-1, 1)
        shapes.fill(c, tail_path, shapes.soft_gradient(darken(colour, 0.18), y0, y0 + body_h * 1.3))
        shapes.outline(c, tail_path, darken(colour, 0.45), max(1.5, h * 0.025))
        c.restore()
    body = shapes.rounded_rect(m + tail * 0.8, y0, w - 2 * (m + tail * 0.8), body_h, body_h * 0.22)
    shapes.blob(c, body, colour, y0, y0 + body_h, edge_width=max(1.5, h * 0.03),
                shadow_blur=m * 0.6, shadow_dy=m * 0.3)
    text.label(c, label, w / 2.0, y0 + body_h / 2.0, body_h * 0.62, text_colour, face=face,
               bold=True, edge=darken(colour, 0.5), edge_width=body_h * 0.09,
               max_width=w - 2 * (m + tail) - body_h * 0.3)
    for x, y, r in ((m + tail * 1.0, y0 - h * 0.01, h * 0.11), (w - m - tail * 0.7, y0 + h * 0.02, h * 0.08)):
        sparkle(c, x, y, r)


def title(c, w, h, colour, label, *, face="system", edge=None):
    """A picture that is a word or two (logos, "win", "tips"): big outlined letters that
    fill the picture."""
    size = h * 0.62
    edge = edge if edge is not None else darken(colour, 0.55)
    text.label(c, label, w / 2.0, h / 2.0, size, colour, face=face, bold=True, edge=edge,
               edge_width=size * 0.14, max_width=w * 0.9)


def icon_only(c, w, h, colour, name, *, edge=None):
    """One icon filling the picture, with a darker rim and a soft shadow (props, flags)."""
    s = min(w, h)
    ring = edge if edge is not None else darken(colour, 0.45)
    c.save()
    c.translate(0, s * 0.03)
    icons.icon(c, name, w / 2.0, h / 2.0, s, (0, 0, 0, 0.2))
    c.restore()
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        icons.icon(c, name, w / 2.0 + dx * s * 0.025, h / 2.0 + dy * s * 0.025, s, ring)
    icons.icon(c, name, w / 2.0, h / 2.0, s, colour)


def grid(c, w, h, n, colour, *, line="#ffffff", radius=0.04, groups=0):
    """A board of n x n cells on a rounded plate; every `groups`-th line is drawn bolder
    (sudoku boxes). `groups` may be a pair (across, down) for boxes that are not square:
    every across-th column line and every down-th row line."""
    m = min(w, h) * 0.02
    plate = shapes.rounded_rect(m, m, w - 2 * m, h - 2 * m, radius * min(w, h))
    shapes.blob(c, plate, colour, m, h - m, edge_width=max(1.5, m), shadow_blur=m, shadow_dy=m * 0.5,
                shine=0.15)
    c.save()
    plate(c)
    c.clip()
    cw, ch = (w - 2 * m) / n, (h - 2 * m) / n
    across, down = groups if isinstance(groups, tuple) else (groups, groups)
    for i in range(1, n):
        bolds = (bool(across) and i % across == 0, bool(down) and i % down == 0)
        # A column line and a row line of one weight go in one stroke.
        lines = [((m + i * cw, m), (m + i * cw, h - m)), ((m, m + i * ch), (w - m, m + i * ch))]
        strokes = [(bolds[0], lines)] if bolds[0] == bolds[1] else [(bolds[0], lines[:1]), (bolds[1], lines[1:])]
        for bold, segments in strokes:
            c.set_line_width(max(1.0, m * (1.2 if bold else 0.45)))
            c.set_source_rgba(*alpha(line, 0.8 if bold else 0.45))
            for start, end in segments:
                c.move_to(*start)
                c.line_to(*end)
            c.stroke()
    c.restore()


def bar(c, w, h, colour):
    """The filling of a progress bar: a rounded candy stripe the game crops from the left."""
    r = h * 0.45
    body = shapes.rounded_rect(1, 1, w - 2, h - 2, r)
    shapes.blob(c, body, colour, 1, h - 1, edge_width=max(1.0, h * 0.06), shine=0.5)
    c.save()
    body(c)
    c.clip()
    c.set_source_rgba(1, 1, 1, 0.18)
    for x in range(-h, w + h, max(4, h)):
        c.move_to(x, h)
        c.line_to(x + h * 0.5, 0)
        c.line_to(x + h, 0)
        c.line_to(x + h * 0.5, h)
        c.close_path()
    c.fill()
    c.restore()


def shade(c, w, h, colour="#000000", opacity=0.55):
    """A flat full-screen dimmer behind popups."""
    c.set_source_rgba(*alpha(colour, opacity))
    c.paint()
