"""Particle system files: a small JSON format of our own, checked field by field.

Numbers given as [low, high] are ranges each particle draws from; a plain number is both.
Coordinates follow the game's: units, y up, angles in degrees counter-clockwise from +x.
"""
import json

from .colour import rgba

FORMAT = 1

# field -> (kind, default, low, high); kind "range" is [low, high], "rgba" four 0..1 values.
FIELDS = {
    "texture": ("path", None, None, None),      # a picture under assets/
    "count": ("int", 50, 1, 2000),              # most particles alive at once
    "duration": ("number", -1.0, -1.0, 600.0),  # seconds the emitter runs; -1 for ever
    "rate": ("number", 0.0, 0.0, 10000.0),      # births per second; 0 means count / mean life
    "life": ("range", [0.5, 1.0], 0.0, 60.0),
    "angle": ("range", [0.0, 360.0], -720.0, 720.0),
    "speed": ("range", [50.0, 100.0], 0.0, 5000.0),
    "gravity": ("vec", [0.0, 0.0], -10000.0, 10000.0),
    "spread": ("vec", [0.0, 0.0], 0.0, 2000.0),  # half-size of the birth area around the origin
    "size_start": ("range", [16.0, 24.0], 0.0, 1024.0),
    "size_end": ("range", [4.0, 8.0], 0.0, 1024.0),
    "spin": ("range", [0.0, 0.0], -7200.0, 7200.0),
    # Colours: "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
    "colour_start": ("rgba", [1.0, 1.0, 1.0, 1.0], 0.0, 1.0),
    "colour_end": ("rgba", [1.0, 1.0, 1.0, 0.0], 0.0, 1.0),
    "blend": ("choice", "add", ("add", "normal"), None),
}


class ParticleError(ValueError):
    pass


def _num(name, v, lo, hi):
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        raise ParticleError(f"{name}: {v!r} is not a number")
    if not lo <= v <= hi:
        raise ParticleError(f"{name}: {v} is outside {lo}..{hi}")
    return float(v)


def normalise(fields, pictures=()):
    """The complete, checked record for a declaration; unknown fields are refused."""
    unknown = sorted(set(fields) - set(FIELDS))
    if unknown:
        raise ParticleError(f"unknown particle field(s): {', '.join(unknown)}")
    out = {"format": FORMAT}
    for name, (kind, default, lo, hi) in FIELDS.items():
        v = fields.get(name, default)
        if kind == "path":
            if not isinstance(v, str) or not v:
                raise ParticleError(f"{name}: a particle system needs a texture picture")
            if pictures and v not in pictures:
                raise ParticleError(f"{name}: {v!r} is not a picture the pipeline makes")
        elif kind == "int":
            if isinstance(v, bool) or not isinstance(v, int) or not lo <= v <= hi:
                raise ParticleError(f"{name}: {v!r} is not a whole number in {lo}..{hi}")
        elif kind == "number":
            v = _num(name, v, lo, hi)
        elif kind == "range":
            pair = [v, v] if isinstance(v, (int, float)) and not isinstance(v, bool) else v
            if not isinstance(pair, (list, tuple)) or len(pair) != 2:
                raise ParticleError(f"{name}: {v!r} is not a number or [low, high]")
            pair = [_num(name, x, lo, hi) for x in pair]
            if pair[0] > pair[1]:
                raise ParticleError(f"{name}: low {pair[0]} is above high {pair[1]}")
            v = pair
        elif kind == "vec":
            if not isinstance(v, (list, tuple)) or len(v) != 2:
                raise ParticleError(f"{name}: {v!r} is not [x, y]")
            v = [_num(name, x, lo, hi) for x in v]
        elif kind == "rgba":
            if isinstance(v, str):
                try:
                    v = [round(x, 4) for x in rgba(v)]
                except ValueError as e:
                    raise ParticleError(f"{name}: {e}") from None
            if not isinstance(v, (list, tuple)) or len(v) != 4:
                raise ParticleError(f"{name}: {v!r} is not [r, g, b, a]")
            v = [_num(name, x, lo, hi) for x in v]
        elif kind == "choice":
            if v not in lo:
                raise ParticleError(f"{name}: {v!r} is not one of {', '.join(lo)}")
        out[name] = v
    return out


def to_json(record):
    """One field a line, in name order, so a diff of two versions reads field by field."""
    rows = [f"  {json.dumps(k)}: {json.dumps(record[k], ensure_ascii=False)}" for k in sorted(record)]
    return "{\n" + ",\n".join(rows) + "\n}\n"
