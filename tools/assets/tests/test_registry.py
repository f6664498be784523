"""Declarations the pipeline must refuse, and the ones it must keep apart."""
import unittest

from tests import support  # noqa: F401  (sets the import path)
from assetlib import registry
from assetlib.registry import SourceError


def draw_nothing(c, w, h):
    pass


class DeclarationTest(unittest.TestCase):
    def setUp(self):
        registry.clear()
        registry.begin_source("pictures/test.py")

    def tearDown(self):
        registry.clear()

    def test_bad_declarations_are_refused(self):
        cases = [
            ("absolute path", lambda: registry.picture("/demo/a.png", 8, 8, draw_nothing)),
            ("escapes assets/", lambda: registry.picture("../a.png", 8, 8, draw_nothing)),
            ("not normalised", lambda: registry.picture("demo//a.png", 8, 8, draw_nothing)),
            ("backslash", lambda: registry.picture("demo\\a.png", 8, 8, draw_nothing)),
            ("picture type", lambda: registry.picture("demo/a.gif", 8, 8, draw_nothing)),
            ("zero size", lambda: registry.picture("demo/a.png", 0, 8, draw_nothing)),
            ("fractional size", lambda: registry.picture("demo/a.png", 7.5, 8, draw_nothing)),
            ("sound type", lambda: registry.sound("demo/a.flac", lambda: [0.1])),
            ("too loud", lambda: registry.sound("demo/a.mp3", lambda: [0.1], peak_db=0.0)),
            ("particle type", lambda: registry.particle("demo/a.json", texture="x.png")),
            ("atlas gap", lambda: registry.atlas("demo/n.png", "0134", 10, 10, "#fff")),
            ("atlas repeat", lambda: registry.atlas("demo/n.png", "00", 10, 10, "#fff")),
            ("atlas empty", lambda: registry.atlas("demo/n.png", "", 10, 10, "#fff")),
        ]
        for what, declare in cases:
            with self.subTest(what):
                with self.assertRaises(SourceError):
                    declare()
        self.assertEqual(registry.all_assets(), [])

    def test_a_path_declared_twice_names_both_sources(self):
        registry.picture("demo/a.png", 8, 8, draw_nothing)
        registry.begin_source("sounds/other.py")
        with self.assertRaises(SourceError) as caught:
            registry.picture("demo/a.png", 8, 8, draw_nothing)
        self.assertIn("pictures/test.py", str(caught.exception))
        self.assertIn("sounds/other.py", str(caught.exception))

    def test_widget_arguments_reach_the_drawing(self):
        seen = []
        registry.picture("demo/a.png", 30, 20, lambda c, w, h, colour, label=None:
                         seen.append((w, h, colour, label)), "#ff0000", label="开始")
        registry.all_assets()[0].make(None, 30, 20)
        self.assertEqual(seen, [(30, 20, "#ff0000", "开始")])

    def test_atlas_size_is_one_cell_per_char(self):
        registry.atlas("demo/n.png", "0123456789:", 44, 58, "#ffffff")
        asset = registry.all_assets()[0]
        self.assertEqual((asset.width, asset.height), (11 * 44, 58))


if __name__ == "__main__":
    unittest.main()
