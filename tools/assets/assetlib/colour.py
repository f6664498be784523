"""Colours as (r, g, b, a) floats in 0..1, written in sources as "#rrggbb" or "#rrggbbaa"."""


def rgba(colour):
    """Accepts "#rgb", "#rrggbb", "#rrggbbaa", or a 3/4-tuple of floats (0..1) or ints (0..255)."""
    if isinstance(colour, str):
        text = colour.lstrip("#")
        if len(text) == 3:
            text = "".join(ch * 2 for ch in text)
        if len(text) not in (6, 8):
            raise ValueError(f"bad colour {colour!r}")
        parts = [int(text[i:i + 2], 16) / 255.0 for i in range(0, len(text), 2)]
        if len(parts) == 3:
            parts.append(1.0)
        return tuple(parts)
    values = tuple(colour)
    if len(values) not in (3, 4):
        raise ValueError(f"bad colour {colour!r}")
    if any(isinstance(v, int) and not isinstance(v, bool) for v in values) and max(values) > 1:
        values = tuple(v / 255.0 for v in values)
    if len(values) == 3:
        values = values + (1.0,)
    return tuple(float(v) for v in values)


def mix(a, b, t):
    """t = 0 gives a, t = 1 gives b."""
    ca, cb = rgba(a), rgba(b)
    return tuple(x + (y - x) * t for x, y in zip(ca, cb))


def lighten(colour, t):
    r, g, b, a = rgba(colour)
    return mix((r, g, b, a), (1.0, 1.0, 1.0, a), t)


def darken(colour, t):
    r, g, b, a = rgba(colour)
    return mix((r, g, b, a), (0.0, 0.0, 0.0, a), t)


def alpha(colour, a):
    r, g, b, _ = rgba(colour)
    return (r, g, b, a)


def set_source(c, colour):
    c.set_source_rgba(*rgba(colour))
