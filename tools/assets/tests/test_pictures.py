"""Pictures: byte-for-byte repeatable, glyph atlases whole inside their cells, JPEGs opaque."""
import subprocess
import unittest

from tests.support import Pixels, png_chunk_types
from assetlib import registry, render, widgets
from assetlib.registry import Asset


def picture(name, w, h, make):
    return Asset(name, "picture", "test", make, w, h, {"quality": 90})


class PictureFileTest(unittest.TestCase):
    def test_same_source_same_bytes_and_no_time_stamp(self):
        asset = picture("t/button.png", 240, 96,
                        lambda c, w, h: widgets.button(c, w, h, "#3ddc97", "开始", icon="play"))
        first, second = render.picture_bytes(asset), render.picture_bytes(asset)
        self.assertEqual(first, second)
        kinds = png_chunk_types(first)
        self.assertNotIn("tIME", kinds)
        self.assertNotIn("tEXt", kinds)
        self.assertEqual(Pixels(first).width, 240)

    def test_jpeg_is_a_real_jpeg_flattened_on_white(self):
        # A dot on a transparent picture: JPEG has no alpha, so the corners come out white.
        asset = picture("t/dot.jpg", 64, 48, lambda c, w, h: widgets.soft_dot(c, 20, 20, "#ff0000"))
        data = render.picture_bytes(asset)
        self.assertEqual(data[:3], b"\xff\xd8\xff")
        ppm = subprocess.run(["djpeg", "-pnm"], input=data, check=True, capture_output=True).stdout
        magic, size, _depth, pixels = ppm.split(b"\n", 3)
        self.assertEqual((magic, size), (b"P6", b"64 48"))
        last = 3 * (64 * 48 - 1)
        corner = pixels[last:last + 3]
        self.assertTrue(all(v >= 250 for v in corner), corner)


class GlyphAtlasTest(unittest.TestCase):
    # Cell shapes the games ask for, plus a very narrow one that forces width-bound sizing.
    CELLS = [(24, 32), (22, 30), (44, 58), (50, 70), (27, 36), (26, 43), (12, 40)]

    def render_strip(self, chars, cw, ch, face="marker"):
        registry.clear()
        registry.begin_source("test")
        registry.atlas("t/n.png", chars, cw, ch, "#ffd23f", face=face)
        asset = registry.all_assets()[0]
        registry.clear()
        return Pixels(render.picture_bytes(asset))

    def test_every_glyph_fits_its_cell_with_nothing_cut_off(self):
        for cw, ch in self.CELLS:
            for face in ("marker", "round"):
                with self.subTest(cell=(cw, ch), face=face):
                    px = self.render_strip("0123456789:", cw, ch, face)
                    self.assertEqual((px.width, px.height), (11 * cw, ch))
                    for i in range(11):
                        x0 = i * cw
                        rows = px.ink_rows(x0, x0 + cw)
                        self.assertTrue(rows, f"glyph {i} has no ink")
                        edge = [px.alpha(x, y) for y in range(ch) for x in (x0, x0 + cw - 1)]
                        edge += [px.alpha(x, y) for x in range(x0, x0 + cw) for y in (0, ch - 1)]
                        self.assertLessEqual(max(edge), 16, f"glyph {i} touches its cell edge")

    def test_digits_sit_on_one_baseline(self):
        px = self.render_strip("0123456789", 44, 58)
        bottoms = [px.ink_rows(i * 44, (i + 1) * 44)[-1] for i in range(10)]
        self.assertLessEqual(max(bottoms) - min(bottoms), 2, bottoms)


if __name__ == "__main__":
    unittest.main()
