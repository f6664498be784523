"""What the sources declare: every generated file, by its path under assets/.

Sources call `picture`, `atlas`, `sound`, `particle` and `text_file` at import time. A path
may be declared once in the whole pipeline; a second declaration names both sources.
"""
import posixpath
import sys
from dataclasses import dataclass, field

PICTURE_TYPES = (".png", ".jpg")
# ".wma" cannot be decoded by the desktop mixer: such names get Ogg Vorbis data (docs/assets.md).
SOUND_TYPES = (".mp3", ".ogg", ".wav", ".wma")
PARTICLE_TYPES = (".plist",)


class SourceError(Exception):
    pass


@dataclass
class Asset:
    name: str
    kind: str
    source: str
    make: object
    width: int = 0
    height: int = 0
    options: dict = field(default_factory=dict)
    line: int = 0


_assets = {}
_source = ["(unknown)"]


def begin_source(path):
    _source[0] = path


def all_assets():
    return [_assets[k] for k in sorted(_assets)]


def clear():
    _assets.clear()


def _check_name(name, types):
    if not isinstance(name, str) or not name:
        raise SourceError(f"{_source[0]}: an asset needs a path, got {name!r}")
    norm = posixpath.normpath(name)
    if name.startswith("/") or "\\" in name or norm != name or norm.startswith(".."):
        raise SourceError(f"{_source[0]}: {name!r} is not a plain relative path under assets/")
    if types and not name.lower().endswith(types):
        raise SourceError(f"{_source[0]}: {name!r} must end with one of {', '.join(types)}")


def _declaring_line():
    """Line of the source file that declared the asset, for error messages."""
    frame = sys._getframe(1)
    while frame is not None:
        if frame.f_code.co_filename.endswith(_source[0]):
            return frame.f_lineno
        frame = frame.f_back
    return 0


def _add(asset):
    asset.line = _declaring_line()
    if asset.name in _assets:
        first = _assets[asset.name]
        raise SourceError(f"{asset.name} is declared twice: at {first.source}:{first.line} "
                          f"and at {asset.source}:{asset.line}")
    _assets[asset.name] = asset
    return asset


def _size(name, w, h):
    if not (isinstance(w, int) and isinstance(h, int)) or w <= 0 or h <= 0 or w > 4096 or h > 4096:
        raise SourceError(f"{_source[0]}: {name}: size must be whole pixels in 1..4096, got {w} x {h}")


def picture(name, width, height, draw=None, *args, jpeg_quality=90, **kwargs):
    """Declares a picture drawn by draw(context, width, height, *args, **kwargs), so a widget
    and its arguments can be given directly. Without draw it is a decorator."""
    _check_name(name, PICTURE_TYPES)
    _size(name, width, height)

    def register(fn):
        make = fn if not (args or kwargs) else (lambda c, w, h: fn(c, w, h, *args, **kwargs))
        _add(Asset(name, "picture", _source[0], make, width, height, {"quality": jpeg_quality}))
        return fn
    if draw is None:
        return register
    register(draw)
    return draw


def atlas(name, chars, cell_w, cell_h, colour, **style):
    """A glyph strip for character-map and text-atlas labels: chars[0] is the first char,
    each glyph in a cell of exactly cell_w x cell_h, left to right, one row."""
    from . import text
    if not chars or len(set(chars)) != len(chars):
        raise SourceError(f"{_source[0]}: {name}: atlas chars must be distinct, got {chars!r}")
    if any(ord(b) != ord(a) + 1 for a, b in zip(chars, chars[1:])):
        # Labels find a glyph by its code minus the first char's code.
        raise SourceError(f"{_source[0]}: {name}: atlas chars must be consecutive codes, got {chars!r}")
    w, h = text.glyph_strip_size(chars, cell_w, cell_h)
    _check_name(name, PICTURE_TYPES)
    _size(name, w, h)
    _add(Asset(name, "picture", _source[0],
               lambda c, _w, _h: text.glyph_strip(c, chars, cell_w, cell_h, colour, **style),
               w, h, {"atlas": (chars, cell_w, cell_h)}))


def sound(name, make, peak_db=-12.0):
    """Declares a sound: make() returns float samples at synth.RATE; it is scaled so its
    loudest sample sits at peak_db dBFS, then encoded as its name says."""
    _check_name(name, SOUND_TYPES)
    if not -40.0 <= peak_db <= -1.0:
        raise SourceError(f"{_source[0]}: {name}: peak_db {peak_db} is outside -40..-1")
    return _add(Asset(name, "sound", _source[0], make, options={"peak_db": peak_db}))


def particle(name, **fields):
    """Declares a particle system file (fields in docs/assets.md, checked when written)."""
    _check_name(name, PARTICLE_TYPES)
    return _add(Asset(name, "particle", _source[0], fields))


def text_file(name, content):
    _check_name(name, ())
    return _add(Asset(name, "text", _source[0], content))


def data_file(name, content):
    """A file of bytes made before the build (a compiled catalogue)."""
    _check_name(name, ())
    return _add(Asset(name, "data", _source[0], bytes(content)))
