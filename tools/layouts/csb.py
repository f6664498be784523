"""What the layout scripts share: node builders in the JSON node format of docs/layouts.md
and the write-or-check step every script ends with.

A script builds its tree, then calls `main(OUT, tree, __file__, argv)` (or, for several files,
`main_many({OUT: make_tree, ...}, __file__, argv)`):

  script.py            write the layout
  script.py --check    exit 1 when the file in assets/ differs from what the script makes
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def node(kind, name, pos, **props):
    n = {"type": kind, "name": name, "position": list(pos)}
    n.update(props)
    return n


def sprite(name, picture, pos, **props):
    return node("Sprite", name, pos, picture=picture, **props)


def button(name, normal, pressed, pos, **props):
    return node("Button", name, pos, normal=normal, pressed=pressed, **props)


def text(name, words, pos, size, colour, **props):
    return node("Text", name, pos, text=words, fontSize=size, textColor=colour, **props)


def render(tree):
    return json.dumps(tree, ensure_ascii=False, indent=1) + "\n"


def main(out, tree, script, argv):
    """Writes `tree` to `out` (a path under assets/), or with --check compares only."""
    return main_many({out: lambda: tree}, script, argv)


def main_many(outputs, script, argv):
    """Writes each layout of `outputs` (a path under assets/ -> a function making its tree), or
    with --check compares them only, naming every file that differs."""
    stale = []
    for out, make in outputs.items():
        path = os.path.join(ASSETS, out)
        data = render(make())
        if "--check" in argv:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(out)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(data)
    for out in stale:
        print(f"assets/{out} is not what {os.path.relpath(script, ROOT)} makes; run it", file=sys.stderr)
    return 1 if stale else 0
