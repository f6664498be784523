"""The font map: the names the game uses, files that exist and cover the game's Chinese."""
import os
import subprocess
import unittest

from tests import support  # noqa: F401
from assetlib import fontmap

# Texts the game shows in the system font.
CHINESE = ["您暂时还没有存档,\n来一局新游戏吧", "请选择你的操作~", "四宫六宫九宫X数独",
           "亲,您已完成所有关卡,更多\n新关卡敬请期待..."]


def charset(path):
    """Code points of face 0 of a font file, from fontconfig's own reading of it."""
    text = subprocess.run(["fc-query", "-i", "0", "-f", "%{charset}", path], check=True,
                          capture_output=True, text=True).stdout
    points = set()
    for part in text.split():
        lo, _, hi = part.partition("-")
        points.update(range(int(lo, 16), int(hi or lo, 16) + 1))
    return points


class FontMapTest(unittest.TestCase):
    def test_every_named_font_is_mapped_to_an_existing_file(self):
        names = [name for name, _ in fontmap.GAME_FONTS]
        self.assertEqual(names, ["Marker Felt.ttf", "fonts/Marker Felt.ttf", "Arial", "Courier",
                                 "system", "system[en]"])
        for name, path in fontmap.GAME_FONTS:
            with self.subTest(name):
                self.assertTrue(os.path.isfile(path), path)

    def test_map_file_lines_parse_back_to_the_table(self):
        parsed = []
        for line in fontmap.fonts_map_text().splitlines():
            if line and not line.startswith("#"):
                name, _, path = line.partition("=")
                parsed.append((name.strip(), path.strip()))
        self.assertEqual(parsed, fontmap.GAME_FONTS)

    def test_system_font_covers_the_games_chinese(self):
        path = dict(fontmap.GAME_FONTS)["system"]
        have = charset(path)
        missing = sorted({ch for text in CHINESE for ch in text if ch != "\n" and ord(ch) not in have})
        self.assertEqual(missing, [])

    def test_every_picture_face_resolves_to_its_file(self):
        for key in fontmap.FACES:
            with self.subTest(key):
                fontmap.face(key)

    def test_a_face_resolving_elsewhere_stops_the_build(self):
        saved = dict(fontmap.FACES)
        try:
            fontmap.FACES["odd"] = ("Liberation Sans", False, "/nowhere/Other.ttf")
            with self.assertRaises(RuntimeError):
                fontmap.face("odd")
        finally:
            fontmap.FACES.clear()
            fontmap.FACES.update(saved)


if __name__ == "__main__":
    unittest.main()
