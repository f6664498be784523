"""Text drawn into pictures: labels (Chinese through the system face, English through a Latin
one, words from the catalogue: assetlib/lang.py) and glyph atlas strips."""
import cairo

from . import fontmap, lang, shapes
from .colour import darken, set_source


def set_face(c, face, size, bold=None):
    family, face_bold = fontmap.face(face)
    bold = face_bold if bold is None else bold
    c.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                       cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    c.set_font_size(size)
    options = cairo.FontOptions()
    # Unhinted outlines with grey antialiasing: the same pixels whatever the screen settings.
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    c.set_font_options(options)


def ink_box(c, text):
    """(x, y, w, h) of the ink of one line at the origin, baseline at y = 0."""
    xb, yb, w, h, _, _ = c.text_extents(text)
    return xb, yb, w, h


def _paint_text(c, lines, colour, edge, edge_width, shadow_dy):
    """lines: [(text, x, baseline y)]. Shadow, then outline, then a soft-gradient body."""
    def path(cc):
        for text, x, y in lines:
            cc.move_to(x, y)
            cc.text_path(text)

    c.new_path()
    path(c)
    x0, y0, x1, y1 = c.path_extents()
    if shadow_dy:
        c.save()
        c.translate(0, shadow_dy)
        c.new_path()
        path(c)
        set_source(c, (0.08, 0.04, 0.16, 0.35))
        if edge_width:
            c.set_line_width(edge_width)
            c.set_line_join(cairo.LINE_JOIN_ROUND)
            c.stroke_preserve()
        c.fill()
        c.restore()
    if edge_width:
        shapes.outline(c, path, edge, edge_width)
    shapes.fill(c, path, shapes.soft_gradient(colour, y0, y1, 0.9))
    c.new_path()


def _in_language(text, face, bold):
    """(words, whether they are a translation, face) of a text in the language spoken: the
    system face's translated words are drawn in the Latin face."""
    source = lang.split(text)[1]
    words = lang.translate(text)
    translated = words != source
    if translated and face == "system":
        face = "latin-bold" if (bold if bold is not None else fontmap.FACES[face][1]) else "latin"
    return words, translated, face


def fits(c, text, size, max_width, *, face="system", bold=None):
    """Whether text, in the language spoken, fits max_width at size (shrunk by no more than
    lang.MIN_SHRINK when it is translated); draws nothing."""
    words, translated, face = _in_language(text, face, bold)
    c.save()
    set_face(c, face, size, bold)
    widest = max(ink_box(c, line)[2] for line in words.split("\n"))
    c.restore()
    return widest <= max_width or (translated and widest * lang.MIN_SHRINK <= max_width)


def label(c, text, cx, cy, size, colour="#ffffff", *, face="system", bold=None,
          edge=None, edge_width=None, shadow=True, max_width=None, line_gap=1.25):
    """Text centred on (cx, cy); '\\n' starts a new line. Shrinks to max_width if given.

    text is Chinese, or (context, Chinese); in another language it is that language's
    words, which must fit: shrunk by no more than lang.MIN_SHRINK, and inside the picture."""
    text, translated, face = _in_language(text, face, bold)
    lines = text.split("\n")
    set_face(c, face, size, bold)
    if max_width:
        widest = max(ink_box(c, line)[2] for line in lines)
        if widest > max_width:
            if translated and max_width / widest < lang.MIN_SHRINK:
                raise ValueError(f"the {lang.spoken()} text {text!r} is {widest:.0f} px wide at size "
                                 f"{size:.0f}; the picture has room for {max_width:.0f} px "
                                 f"(shorten it in po/{lang.spoken()}.po)")
            size = size * max_width / widest
            set_face(c, face, size, bold)
    if edge_width is None:
        edge_width = size * 0.16 if edge is not None else 0
    if edge is None:
        edge = darken(colour, 0.55)
    step = size * line_gap
    boxes = [ink_box(c, line) for line in lines]
    # Vertical centring by the ink of all lines together keeps Chinese and digits on one axis.
    top = boxes[0][1]
    bottom = (len(lines) - 1) * step + boxes[-1][1] + boxes[-1][3]
    first_baseline = cy - (top + bottom) / 2.0
    placed = []
    for i, (line, (xb, _, w, _)) in enumerate(zip(lines, boxes)):
        placed.append((line, cx - xb - w / 2.0, first_baseline + i * step))
    if translated:
        _check_inside(c, text, placed, boxes)
    _paint_text(c, placed, colour, edge, edge_width, size * 0.06 if shadow else 0)


def _check_inside(c, text, placed, boxes):
    """A translated text's ink must lie inside the picture (a word cut off at its edge
    cannot be read)."""
    surface = c.get_target()
    W, H = surface.get_width(), surface.get_height()
    for (line, x, y), (xb, yb, w, h) in zip(placed, boxes):
        for px, py in ((x + xb, y + yb), (x + xb + w, y + yb + h)):
            dx, dy = c.user_to_device(px, py)
            if dx < -0.5 or dy < -0.5 or dx > W + 0.5 or dy > H + 0.5:
                raise ValueError(f"the {lang.spoken()} text {text!r} runs out of the {W} x {H} "
                                 f"picture (line {line!r}; shorten it in po/{lang.spoken()}.po)")


def glyph_strip(c, chars, cell_w, cell_h, colour, *, face="marker", edge=None,
                edge_width=None, shadow=True, pad=None):
    """One glyph per cell, left to right, each centred in its cell and clipped to it.

    The size is chosen so the largest glyph, with its outline and shadow, fits every cell,
    and all glyphs share one baseline so a number reads level.
    """
    if edge is None:
        edge = darken(colour, 0.55)
    pad = max(1.0, round(cell_h * 0.05)) if pad is None else pad
    set_face(c, face, 100)
    boxes = [ink_box(c, ch) for ch in chars]
    widest = max(b[2] for b in boxes)
    top = min(b[1] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    # Outline and shadow grow with the size, so solve for the size with them included.
    edge_ratio = 0.12 if edge_width is None else edge_width / 100.0
    shadow_ratio = 0.05 if shadow else 0.0
    size = 100 * min((cell_w - 2 * pad) / (widest + 100 * edge_ratio),
                     (cell_h - 2 * pad) / (bottom - top + 100 * (edge_ratio + shadow_ratio)))
    set_face(c, face, size)
    scale = size / 100.0
    e = edge_ratio * size if edge_width is None else edge_width * scale
    sh = shadow_ratio * size
    ink_h = (bottom - top) * scale
    baseline = (cell_h - ink_h - sh) / 2.0 - top * scale
    for i, ch in enumerate(chars):
        xb, _, w, _ = ink_box(c, ch)
        x0 = i * cell_w
        c.save()
        c.rectangle(x0, 0, cell_w, cell_h)
        c.clip()
        _paint_text(c, [(ch, x0 + (cell_w - w) / 2.0 - xb, baseline)], colour, edge, e, sh)
        c.restore()


def glyph_strip_size(chars, cell_w, cell_h):
    return len(chars) * cell_w, cell_h

