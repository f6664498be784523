#!/usr/bin/python3
"""The catalogue of the game's texts: po/starhall.pot and one translation per language.

  catalogue.py            rewrite po/starhall.pot from the sources; merge it into po/*.po
  catalogue.py --check    fail when the template is out of date, or a translation is
                          missing, fuzzy, or takes other values than its text

The texts are the game's own Chinese ones, from three places: string literals in the game's
code (eng::tr, eng::trFormat), the texts and button titles of the layouts under assets/,
and the words the asset pipeline draws into pictures. A text with printf conversions in the
code is marked c-format, so msgfmt --check holds its translation to the same values in the
same order.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PO = os.path.join(ROOT, "po")
TEMPLATE = os.path.join(PO, "starhall.pot")
CODE_DIRS = ("app", "engine", "mallow", "star", "sudu", "elsfk", "flow")
LAYOUT_TYPES = (".csb", ".ExportJson")
CJK = re.compile("[\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\ufe30-\ufe4f\uff00-\uffef]")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CONTEXT_CALL = re.compile(r'\btr\(\s*"((?:[^"\\\n]|\\.)*)"\s*,\s*"((?:[^"\\\n]|\\.)*)"')
CONVERSION = re.compile(r"%[-+ #0-9.*hlLqjzt']*[diouxXeEfFgGaAcspn]")


def c_unescape(s):
    out, i = [], 0
    simple = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}
    while i < len(s):
        if s[i] == "\\" and i + 1 < len(s) and s[i + 1] in simple:
            out.append(simple[s[i + 1]])
            i += 2
        else:
            out.append(s[i])
            i += 1
    return "".join(out)


def code_texts():
    """(context, text, reference, c_format) of every Chinese literal in the game's code;
    tests and tools are not the game's code."""
    found = []
    for top in CODE_DIRS:
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs[:] = sorted(d for d in dirs if "test" not in d and d != "layout")
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                ref = os.path.relpath(path, ROOT)
                with open(path, encoding="utf-8") as f:
                    source = f.read()
                contexts = {}
                for m in CONTEXT_CALL.finditer(source):
                    contexts[m.start(2)] = c_unescape(m.group(1))
                for m in LITERAL.finditer(source):
                    text = c_unescape(m.group(1))
                    if not CJK.search(text):
                        continue
                    context = contexts.get(m.start(1))
                    found.append((context, text, ref, bool(CONVERSION.search(text))))
    return found


def layout_texts():
    """The Chinese texts and button titles of every layout file under assets/."""
    found = []
    assets = os.path.join(ROOT, "assets")
    for folder, dirs, files in os.walk(assets):
        dirs[:] = sorted(d for d in dirs if os.path.relpath(os.path.join(folder, d), assets) != "lang")
        for name in sorted(files):
            if not name.endswith(LAYOUT_TYPES):
                continue
            path = os.path.join(folder, name)
            ref = os.path.relpath(path, ROOT)
            with open(path, encoding="utf-8") as f:
                tree = json.load(f)

            def walk(node):
                if isinstance(node, dict):
                    for key in ("text", "title"):
                        value = node.get(key)
                        if node.get("type") in ("Text", "Button") and isinstance(value, str) \
                                and CJK.search(value):
                            found.append((None, value, ref, False))
                    for child in node.values():
                        walk(child)
                elif isinstance(node, list):
                    for child in node:
                        walk(child)
            walk(tree)
    return found


def picture_texts():
    """The Chinese words the asset pipeline draws, each with the pictures drawing it."""
    with tempfile.TemporaryDirectory(prefix="star-texts-") as tmp:
        out = os.path.join(tmp, "texts.json")
        subprocess.run(["/usr/bin/python3", "-B", os.path.join(ROOT, "tools", "assets", "generate.py"),
                        "--assets", os.path.join(ROOT, "assets"), "--texts", out], check=True)
        with open(out, encoding="utf-8") as f:
            rows = json.load(f)
    return [(context or None, text, "assets/" + picture, False) for picture, context, text in rows]


def po_string(s):
    s = s.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    if "\n" not in s.rstrip("\n"):
        return '"' + s.replace("\n", "\\n") + '"'
    parts = s.split("\n")
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join(f'"{p}"' for p in lines)


def template_text(entries):
    """The template: one entry per (context, text), in the order first found, with every
    file that uses it."""
    merged = {}
    for context, text, ref, c_format in entries:
        key = (context, text)
        if key not in merged:
            merged[key] = {"refs": [], "c_format": False}
        if ref not in merged[key]["refs"]:
            merged[key]["refs"].append(ref)
        merged[key]["c_format"] |= c_format
    out = ['# The texts of Star, the game\'s own Chinese ones; made by tools/i18n/catalogue.py.',
           '# Translate them in po/LANG.po, never here.',
           'msgid ""',
           'msgstr ""',
           '"Project-Id-Version: starhall\\n"',
           '"MIME-Version: 1.0\\n"',
           '"Content-Type: text/plain; charset=UTF-8\\n"',
           '"Content-Transfer-Encoding: 8bit\\n"',
           '"Language: zh_CN\\n"',
           ""]
    for (context, text), info in merged.items():
        for ref in info["refs"]:
            out.append(f"#: {ref}")
        if info["c_format"]:
            out.append("#, c-format")
        if context:
            out.append(f"msgctxt {po_string(context)}")
        out.append(f"msgid {po_string(text)}")
        out.append('msgstr ""')
        out.append("")
    return "\n".join(out)


def languages():
    return sorted(f[:-3] for f in os.listdir(PO) if f.endswith(".po"))


def run(cmd):
    # The tools' own messages in English, whatever the locale, so they can be read here.
    r = subprocess.run(cmd, capture_output=True, text=True, env=dict(os.environ, LC_ALL="C", LANGUAGE=""))
    return r.returncode, (r.stdout + r.stderr).strip()


def check(template):
    problems = []
    current = open(TEMPLATE, encoding="utf-8").read() if os.path.exists(TEMPLATE) else ""
    if current != template:
        problems.append("po/starhall.pot is out of date with the sources (run tools/i18n/catalogue.py)")
    with tempfile.NamedTemporaryFile("w", suffix=".pot", encoding="utf-8", delete=False) as f:
        f.write(template)
        fresh = f.name
    try:
        for lang in languages():
            po = os.path.join(PO, f"{lang}.po")
            code, report = run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", po])
            print(f"po/{lang}.po: {report}")
            if code != 0:
                problems.append(f"po/{lang}.po: msgfmt --check failed")
            elif "fuzzy" in report or "untranslated" in report:
                problems.append(f"po/{lang}.po: not every text has a checked translation")
            code, report = run(["msgcmp", "--use-untranslated", po, fresh])
            if code != 0:
                problems.append(f"po/{lang}.po lacks texts of the sources: {report}")
    finally:
        os.unlink(fresh)
    return problems


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args(argv)
    template = template_text(code_texts() + layout_texts() + picture_texts())
    if args.check:
        problems = check(template)
        for p in problems:
            print(f"catalogue: {p}", file=sys.stderr)
        return 1 if problems else 0
    with open(TEMPLATE, "w", encoding="utf-8") as f:
        f.write(template)
    for lang in languages():
        po = os.path.join(PO, f"{lang}.po")
        code, report = run(["msgmerge", "--quiet", "--update", "--no-fuzzy-matching", "--backup=none",
                            "--no-wrap", po, TEMPLATE])
        if code != 0:
            print(f"catalogue: msgmerge {po}: {report}", file=sys.stderr)
            return 1
        code, report = run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", po])
        print(f"po/{lang}.po: {report}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
