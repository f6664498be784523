"""Pictures in each language: words from the catalogue, a copy only where words are drawn,
and a build that fails rather than draw a word missing, cut off or shrunk unreadably."""
import os
import tempfile
import unittest

from tests.support import Pixels
import generate
from assetlib import lang, text, widgets
from assetlib.registry import Asset

PO = r'''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: en\n"

msgid "开始"
msgstr "Start"

msgctxt "switch"
msgid "关"
msgstr "Off"

msgid "关"
msgstr "Level"

msgid "确定"
msgstr "A far longer word than any button holds"
'''


def picture(name, w, h, make):
    return Asset(name, "picture", "test", make, w, h, {"quality": 90})


class LanguageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="star-lang-test-")
        po = os.path.join(cls.tmp.name, "en.po")
        with open(po, "w", encoding="utf-8") as f:
            f.write(PO)
        lang.load("en", lang.compile_catalogue("en", po))

    @classmethod
    def tearDownClass(cls):
        lang.load("en", lang.compile_catalogue("en"))
        lang.begin(lang.SOURCE)
        cls.tmp.cleanup()

    def make(self, *assets):
        out = tempfile.mkdtemp(dir=self.tmp.name)
        generate._jobs["languages"] = ("en",)
        digests = generate.make_all(list(assets), out, 1)
        return out, digests

    def test_only_pictures_with_words_get_a_copy_per_language(self):
        out, digests = self.make(
            picture("t/start.png", 240, 96, lambda c, w, h: widgets.button(c, w, h, "#3ddc97", "开始")),
            picture("t/off.png", 240, 96,
                    lambda c, w, h: widgets.button(c, w, h, "#3ddc97", ("switch", "关"))),
            picture("t/plain.png", 96, 96, lambda c, w, h: widgets.round_button(c, w, h, "#3ddc97", "play")),
            picture("t/digits.png", 96, 96, lambda c, w, h: text.label(c, "12", 48, 48, 40)))
        self.assertEqual(sorted(digests), ["lang/en/t/off.png", "lang/en/t/start.png", "t/digits.png",
                                           "t/off.png", "t/plain.png", "t/start.png"])
        for name in ("t/start.png", "t/off.png"):
            chinese = Pixels(open(os.path.join(out, name), "rb").read())
            english = Pixels(open(os.path.join(out, "lang/en", name), "rb").read())
            self.assertEqual((english.width, english.height), (chinese.width, chinese.height))
            self.assertNotEqual(digests[name], digests["lang/en/" + name])

    def test_the_context_tells_one_word_from_another(self):
        lang.begin("en")
        self.assertEqual(lang.translate(("switch", "关")), "Off")
        self.assertEqual(lang.translate("关"), "Level")
        self.assertEqual(lang.translate("12:30"), "12:30")
        drawn = lang.drawn()
        lang.begin(lang.SOURCE)
        self.assertEqual(drawn, [("switch", "关"), (None, "关")])

    def test_words_that_cannot_be_drawn_fail_the_build_naming_the_picture(self):
        cases = [
            ("a word missing from the catalogue", "t/missing.png",
             lambda c, w, h: widgets.button(c, w, h, "#3ddc97", "退出"), "no en text for '退出'"),
            ("a word too long for its button", "t/long.png",
             lambda c, w, h: widgets.button(c, w, h, "#3ddc97", "确定"), "room for"),
            ("a word running out of the picture", "t/out.png",
             lambda c, w, h: text.label(c, "开始", w - 4, h / 2, 40), "runs out of the 200 x 80 picture"),
        ]
        for what, name, make, message in cases:
            with self.subTest(what):
                with self.assertRaises(generate.BuildError) as e:
                    self.make(picture(name, 200, 80, make))
                self.assertIn(name + " in en", str(e.exception))
                self.assertIn(message, str(e.exception))

    def test_rows_of_buttons_read_as_large_in_english_as_in_chinese(self):
        # Sibling buttons share the size at which their longest word fits: one long
        # English word would shrink every word of its row.
        rows = [(190, 100, ["返回", "重玩", "下一关"], 0.3),
                (162, 80, ["下一关", "地图", "重玩"], None),
                (240, 96, ["返回", "下一关", "再来"], None)]
        lang.load("en", lang.compile_catalogue("en"))
        try:
            lang.begin("en")
            for w, h, words, radius in rows:
                english = [lang.peek(word) for word in words]
                with self.subTest(english):
                    chinese_size = widgets.row_label_size(w, h, words, radius=radius)
                    english_size = widgets.row_label_size(w, h, english, radius=radius)
                    self.assertGreaterEqual(english_size, 0.85 * chinese_size)
        finally:
            lang.begin(lang.SOURCE)
            lang.load("en", lang.compile_catalogue("en", os.path.join(self.tmp.name, "en.po")))

    def test_a_catalogue_with_fuzzy_or_untranslated_texts_is_refused(self):
        for what, extra in (("fuzzy", '#, fuzzy\nmsgid "再来"\nmsgstr "Again"\n'),
                            ("untranslated", 'msgid "再来"\nmsgstr ""\n'),
                            ("a format with other values", '#, c-format\nmsgid "%d关"\nmsgstr "Level %s"\n')):
            with self.subTest(what):
                po = os.path.join(self.tmp.name, "bad.po")
                with open(po, "w", encoding="utf-8") as f:
                    f.write(PO + "\n" + extra)
                with self.assertRaises(ValueError):
                    lang.compile_catalogue("en", po)


if __name__ == "__main__":
    unittest.main()
