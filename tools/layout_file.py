"""Writing a layout file made by a script, or checking that the file in assets/ is what
the script makes. Each layout script ends with `sys.exit(layout_file.main(OUT, render(),
sys.argv[1:]))`:

  SCRIPT            write the layout
  SCRIPT --check    exit 1 when the file in assets/ differs from what the script makes
"""
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def main(out, data, argv):
    script = os.path.relpath(os.path.abspath(sys.argv[0]), ROOT)
    if "--check" in argv:
        try:
            with open(out, encoding="utf-8") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            print(f"{out} is not what {script} makes; run it", file=sys.stderr)
            return 1
        return 0
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write(data)
    return 0
