"""Turns one declared asset into the bytes of its file."""
import array
import hashlib
import io
import math
import os
import subprocess
import sys
import tempfile
import wave
import zlib

import cairo

from . import particles, synth


def picture_bytes(asset):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, asset.width, asset.height)
    c = cairo.Context(surface)
    asset.make(c, asset.width, asset.height)
    surface.flush()
    if asset.name.lower().endswith(".jpg"):
        return _jpeg(surface, asset)
    out = io.BytesIO()
    surface.write_to_png(out)  # cairo writes no time stamp: same pixels, same bytes
    return out.getvalue()


def _jpeg(surface, asset):
    """A real JPEG through libjpeg's cjpeg, over an opaque backdrop (JPEG has no alpha)."""
    w, h = asset.width, asset.height
    flat = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    c = cairo.Context(flat)
    c.set_source_rgb(1, 1, 1)
    c.paint()
    c.set_source_surface(surface)
    c.paint()
    flat.flush()
    if sys.byteorder != "little" or flat.get_stride() != 4 * w:
        raise RuntimeError("unexpected pixel layout for JPEG conversion")
    raw = bytes(flat.get_data())
    rgb = bytearray(w * h * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
    ppm = b"P6\n%d %d\n255\n" % (w, h) + bytes(rgb)
    quality = str(asset.options.get("quality", 90))
    return subprocess.run(["cjpeg", "-quality", quality, "-optimize"], input=ppm,
                          check=True, capture_output=True).stdout


def pcm16(samples, peak_db):
    """Scales to the wanted peak and rounds to 16-bit; silence stays silence."""
    peak = max((abs(s) for s in samples), default=0.0)
    target = 10.0 ** (peak_db / 20.0)
    g = target / peak if peak > 0 else 0.0
    scale = g * 32767.0
    out = array.array("h", (max(-32768, min(32767, int(round(s * scale)))) for s in samples))
    if sys.byteorder != "little":
        out.byteswap()
    return out.tobytes()


def wav_bytes(pcm):
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(synth.RATE)
        w.writeframes(pcm)
    return out.getvalue()


def sound_bytes(asset):
    samples = asset.make()
    if not samples:
        raise ValueError(f"{asset.name}: the sound is empty")
    if any(math.isnan(s) or math.isinf(s) for s in samples):
        raise ValueError(f"{asset.name}: the sound has NaN or infinite samples")
    wav = wav_bytes(pcm16(samples, asset.options["peak_db"]))
    ext = os.path.splitext(asset.name)[1].lower()
    if ext == ".wav":
        return wav
    with tempfile.TemporaryDirectory(prefix="star-sound-") as tmp:
        src = os.path.join(tmp, "in.wav")
        dst = os.path.join(tmp, "out" + ext)
        with open(src, "wb") as f:
            f.write(wav)
        if ext == ".mp3":
            cmd = ["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "96", src, dst]
        else:
            # Ogg Vorbis; the stream serial is random unless given, so it comes from the name.
            serial = str(zlib.crc32(asset.name.encode()) & 0x7FFFFFFF)
            cmd = ["oggenc", "-Q", "-q", "4", "--serial", serial, "-o", dst, src]
        subprocess.run(cmd, check=True)
        with open(dst, "rb") as f:
            return f.read()


def asset_bytes(asset, pictures=()):
    if asset.kind == "picture":
        return picture_bytes(asset)
    if asset.kind == "sound":
        return sound_bytes(asset)
    if asset.kind == "particle":
        return particles.to_json(particles.normalise(asset.make, pictures)).encode()
    if asset.kind == "text":
        return asset.make.encode()
    if asset.kind == "data":
        return asset.make
    raise ValueError(f"unknown asset kind {asset.kind}")


def digest(data):
    return hashlib.sha256(data).hexdigest()
