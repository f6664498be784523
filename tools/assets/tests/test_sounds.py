"""Sounds: notes, the level they are written at, seamless loops and the encoded files."""
import array
import math
import os
import subprocess
import tempfile
import unittest
import wave

from tests import support  # noqa: F401
from assetlib import render, synth
from assetlib.registry import Asset


def decoded(data, ext):
    """Samples of an encoded file, decoded with Debian's own tools."""
    with tempfile.TemporaryDirectory() as tmp:
        src, out = os.path.join(tmp, "in" + ext), os.path.join(tmp, "out.wav")
        with open(src, "wb") as f:
            f.write(data)
        if ext == ".mp3":
            subprocess.run(["lame", "--quiet", "--decode", src, out], check=True)
        elif ext == ".wav":
            out = src
        else:
            subprocess.run(["oggdec", "-Q", "-o", out, src], check=True)
        with wave.open(out) as w:
            return array.array("h", w.readframes(w.getnframes())), w.getframerate()


def peak_db(samples):
    return 20 * math.log10(max(abs(s) for s in samples) / 32768.0)


class NoteTest(unittest.TestCase):
    def test_note_names(self):
        for note, hz in [("A4", 440.0), ("A5", 880.0), ("C4", 261.626), ("C#5", 554.365),
                         ("Bb3", 233.082), (330, 330.0)]:
            with self.subTest(note):
                self.assertAlmostEqual(synth.freq(note), hz, places=2)
        for bad in ("H4", "C", "Cx4", ""):
            with self.subTest(bad):
                with self.assertRaises(ValueError):
                    synth.freq(bad)


class LevelTest(unittest.TestCase):
    def test_every_sound_peaks_where_asked(self):
        target = round(10 ** (-12 / 20) * 32767)
        for samples in ([0.001, -0.002, 0.0005], [5.0, -20.0, 3.0], synth.chime()):
            pcm = array.array("h", render.pcm16(samples, -12.0))
            self.assertEqual(max(abs(v) for v in pcm), target)

    def test_silence_stays_silent(self):
        self.assertEqual(set(render.pcm16([0.0] * 10, -12.0)), {0})


class LoopTest(unittest.TestCase):
    def test_loop_is_exactly_its_steps_long(self):
        samples = synth.tune(120, [("C5 - E5 . | G5 - - .", "pluck", 1.0)])
        self.assertEqual(len(samples), round(8 * 0.25 * synth.RATE))

    def test_what_rings_past_the_end_comes_back_at_the_start(self):
        # Only the last step sounds; without folding, the loop would start in silence and
        # the note would be cut off with a click where it repeats.
        samples = synth.tune(120, [(". . . C5", "bell", 1.0)])
        head = samples[:int(0.05 * synth.RATE)]
        self.assertGreater(max(abs(s) for s in head), 0.05)

    def test_voices_of_different_lengths_are_refused(self):
        with self.assertRaises(ValueError):
            synth.tune(100, [("C5 D5 E5 F5", "pluck", 1), ("C3 - -", "bass", 1)])


class EncodedFileTest(unittest.TestCase):
    def test_each_name_gets_a_file_the_mixer_can_read(self):
        # ".wma" holds Ogg Vorbis: the desktop mixer recognises music by its content.
        magic = {".mp3": (b"\xff\xfb", b"ID3"), ".ogg": (b"OggS",), ".wma": (b"OggS",),
                 ".wav": (b"RIFF",)}
        source = synth.sequence(synth.pop(), synth.chime("G5", 0.5))
        for ext, starts in magic.items():
            with self.subTest(ext):
                asset = Asset("t/s" + ext, "sound", "test", lambda: source, options={"peak_db": -12.0})
                data = render.sound_bytes(asset)
                self.assertTrue(data.startswith(starts), data[:4])
                self.assertEqual(data, render.sound_bytes(asset), "encoding is not repeatable")
                pcm, rate = decoded(data, ".ogg" if ext == ".wma" else ext)
                self.assertEqual(rate, synth.RATE)
                self.assertAlmostEqual(len(pcm) / rate, len(source) / synth.RATE, delta=0.06)
                self.assertAlmostEqual(peak_db(pcm), -12.0, delta=1.5)

    def test_empty_or_broken_sounds_are_refused(self):
        for what, samples in [("empty", []), ("nan", [0.1, float("nan")])]:
            with self.subTest(what):
                asset = Asset("t/s.wav", "sound", "test", lambda s=samples: s, options={"peak_db": -12.0})
                with self.assertRaises(ValueError):
                    render.sound_bytes(asset)


if __name__ == "__main__":
    unittest.main()
