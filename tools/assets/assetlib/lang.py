"""The language pictures are drawn in, and the catalogue their words come from.

Every picture is drawn in Chinese, the game's own language. A picture that drew Chinese
words is drawn once more for each other language, with its words looked up in that
language's catalogue (po/<lang>.po, compiled by msgfmt), and installed under
assets/lang/<lang>/ at the same path; the game picks that copy first.

A text is a string, or (context, string) for a word that means two things ("关": a level,
or "off" on a switch). A word missing from the catalogue, or an English word that does not
fit where its picture has room, fails the build: it is never drawn in Chinese instead or
shrunk until it cannot be read.
"""
import gettext
import io
import os
import re
import subprocess

SOURCE = "zh"
OTHERS = ("en",)
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
PO_DIR = os.path.join(ROOT, "po")

# A translated word may be drawn this much smaller than the size asked for, no smaller: the
# size is the Chinese text's, and Latin letters at 0.6 of it still read at 540 x 960.
MIN_SHRINK = 0.6

_CJK = re.compile("[\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\ufe30-\ufe4f\uff00-\uffef]")

_state = {"lang": SOURCE, "catalogues": {}, "drawn": []}


def holds_cjk(text):
    return bool(_CJK.search(text))


def split(text):
    """(context or None, string) of a text."""
    if isinstance(text, tuple):
        context, string = text
        return context, string
    return None, text


def compile_catalogue(lang, po=None):
    """The bytes of lang's compiled catalogue (po/<lang>.po unless po names another file);
    msgfmt --check refuses a bad one (bad formats, a broken header), and every entry must be
    translated and not fuzzy."""
    po = po or os.path.join(PO_DIR, f"{lang}.po")
    # msgfmt's own messages in English, whatever the locale, so they can be read here.
    env = dict(os.environ, LC_ALL="C", LANGUAGE="")
    run = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "-", po],
                         capture_output=True, env=env)
    report = run.stderr.decode("utf-8", "replace").strip()
    if run.returncode != 0:
        raise ValueError(f"po/{lang}.po: msgfmt --check failed: {report}")
    if "fuzzy" in report or "untranslated" in report:
        raise ValueError(f"po/{lang}.po: every text needs a checked translation ({report})")
    return run.stdout


def load(lang, mo_bytes):
    _state["catalogues"][lang] = gettext.GNUTranslations(io.BytesIO(mo_bytes))


def begin(lang):
    """Draw in lang from now on; forgets the texts drawn so far."""
    if lang != SOURCE and lang not in _state["catalogues"]:
        raise ValueError(f"no catalogue loaded for {lang!r}")
    _state["lang"] = lang
    _state["drawn"] = []


def spoken():
    return _state["lang"]


def drawn():
    """The (context, string) of every Chinese text drawn since begin()."""
    return list(_state["drawn"])


def peek(text):
    """The string of text in the language spoken, without recording it as drawn: for
    measuring a sibling's words (a row of buttons sharing one label size)."""
    context, string = split(text)
    lang = _state["lang"]
    if not holds_cjk(string) or lang == SOURCE:
        return string
    cat = _state["catalogues"][lang]
    return cat.pgettext(context, string) if context else cat.gettext(string)


def translate(text):
    """The string of text in the language spoken; records Chinese texts as drawn."""
    context, string = split(text)
    if not holds_cjk(string):
        return string
    _state["drawn"].append((context, string))
    lang = _state["lang"]
    if lang == SOURCE:
        return string
    cat = _state["catalogues"][lang]
    out = cat.pgettext(context, string) if context else cat.gettext(string)
    if out == string:
        where = f" (context {context!r})" if context else ""
        raise ValueError(f"no {lang} text for {string!r}{where} in po/{lang}.po")
    return out
