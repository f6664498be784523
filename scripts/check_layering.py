#!/usr/bin/env python3
"""Checks that every #include keeps to the layers, and that the rules
libraries link only the core.

  engine/   includes nothing of app/, a game or tools/;
  a game    includes no other game (app/ and engine/ it may);
  app/      includes a game only in the composition root (game_screens.cpp);
  rules     a game's rules library, and every project header it reaches, includes
            nothing of app/, nothing of the engine's stage, actions, audio, nodes
            and screens or a backend: only the core (log, files, clock, settings,
            lifecycle) and the plain object and geometry types; the same holds for
            the content tools under tools/;
  links     a rules library links the core, rules libraries and outside libraries
            only; no game's library or program links another game's, and the
            engine's link nothing of app/ or a game.

Usage: check_layering.py SOURCE_ROOT RULES_FILE TARGETS_FILE
RULES_FILE (written by CMake) has one line per rules library:
  target <TAB> source dir <TAB> sources (;-separated) <TAB> link libraries (;-separated)
TARGETS_FILE has one line per library or program of the tree:
  target <TAB> source dir <TAB> link libraries (;-separated)
Prints one line per broken rule and exits 1 when there is any."""
import os
import re
import sys

GAMES = ("mallow", "star", "sudu", "elsfk", "flow")
COMPOSITION_ROOT = {"app/game_screens.cpp"}
# What code without a scene may take from the engine.
RULES_ENGINE_HEADERS = {
    "engine/log.h", "engine/files.h", "engine/clock.h", "engine/settings.h", "engine/lifecycle.h",
    "engine/object.h", "engine/geometry.h",
}
# Libraries a rules library may link besides other rules libraries.
RULES_LINKS = {"star_core"}
SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cc", ".cpp")
SKIP_DIRS = {"build", ".git", "assets", "dist", "docs"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def top(path):
    return path.split("/", 1)[0]


def game_of(path):
    first = top(path)
    if first in GAMES:
        return first
    parts = path.split("/")
    if first == "tools" and len(parts) > 2 and parts[1] in GAMES:
        return parts[1]
    return None


class Tree:
    def __init__(self, root):
        self.root = root
        self.cache = {}

    def includes(self, rel):
        """(line number, included path as written, resolved path or None) of a file."""
        if rel in self.cache:
            return self.cache[rel]
        found = []
        try:
            with open(os.path.join(self.root, rel), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m:
                        found.append((number, m.group(1), self.resolve(rel, m.group(1))))
        except OSError:
            pass
        self.cache[rel] = found
        return found

    def resolve(self, including, written):
        # Includes are written from the source root; a bare name is beside the file.
        for candidate in (written, os.path.normpath(os.path.join(os.path.dirname(including), written))):
            if os.path.isfile(os.path.join(self.root, candidate)):
                return candidate.replace(os.sep, "/")
        return None

    def sources(self):
        for dirpath, dirnames, filenames in os.walk(self.root):
            rel_dir = os.path.relpath(dirpath, self.root)
            if rel_dir == ".":
                dirnames[:] = [d for d in dirnames if d not in SKIP_DIRS]
                continue
            dirnames[:] = [d for d in dirnames if not d.startswith(".")]
            for name in filenames:
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.join(rel_dir, name).replace(os.sep, "/")


def layer_problems(tree):
    problems = []
    for rel in sorted(tree.sources()):
        first, game = top(rel), game_of(rel)
        for number, written, target in tree.includes(rel):
            if not target:
                continue
            where = f"{rel}:{number}: includes {written}"
            target_game = game_of(target) if top(target) in GAMES else None
            if first == "engine" and top(target) in ("app", "tools") + GAMES:
                problems.append(f"{where}: the engine includes nothing above it")
            elif first in GAMES and target_game and target_game != game:
                problems.append(f"{where}: one game includes another")
            elif first == "app" and target_game and rel not in COMPOSITION_ROOT:
                problems.append(f"{where}: only {', '.join(sorted(COMPOSITION_ROOT))} knows the games")
    return problems


def rules_problems(tree, start, why):
    """Walks the project headers `start` reaches and names what code without a scene may not include."""
    problems, seen, queue = [], set(), [[start]]
    while queue:
        path = queue.pop()
        rel = path[-1]
        if rel in seen:
            continue
        seen.add(rel)
        for number, written, target in tree.includes(rel):
            if not target:
                continue
            where = f"{rel}:{number}: includes {written}"
            via = f" (reached from {' <- '.join(reversed(path[:-1]))})" if len(path) > 1 else ""
            if top(target) == "app":
                problems.append(f"{where}: {why} includes no part of the shell{via}")
            elif top(target) == "engine" and target not in RULES_ENGINE_HEADERS:
                problems.append(f"{where}: {why} takes only the engine's core{via}")
            elif top(target) in GAMES or top(target) == "tools":
                queue.append(path + [target])
    return problems


def link_problems(root, targets_file):
    """What a game's or the engine's library links that belongs to a layer it may not reach."""
    owners, links_of = {}, {}
    with open(targets_file, encoding="utf-8") as f:
        for line in f:
            if line.strip():
                target, source_dir, links = line.rstrip("\n").split("\t")
                owners[target] = os.path.relpath(source_dir, root).replace(os.sep, "/")
                links_of[target] = [l for l in links.split(";") if l]
    problems = []
    for target, rel in owners.items():
        game = game_of(rel + "/")
        for link in links_of[target]:
            if link not in owners:
                continue  # an outside library
            other = owners[link]
            other_game = game_of(other + "/")
            if game and other_game and other_game != game:
                problems.append(f"{target} ({rel}): links {link} of another game ({other})")
            elif top(rel) == "engine" and (top(other) == "app" or other_game):
                problems.append(f"{target} ({rel}): links {link} ({other}): the engine links nothing above it")
    return problems, len(owners)


def main():
    if len(sys.argv) != 4:
        print("usage: check_layering.py SOURCE_ROOT RULES_FILE TARGETS_FILE", file=sys.stderr)
        return 2
    root, rules_file, targets_file = sys.argv[1], sys.argv[2], sys.argv[3]
    tree = Tree(root)
    problems = layer_problems(tree)
    linked, target_count = link_problems(root, targets_file)
    problems += linked

    rules_libraries = set()
    entries = []
    with open(rules_file, encoding="utf-8") as f:
        for line in f:
            if line.strip():
                target, source_dir, sources, links = line.rstrip("\n").split("\t")
                rules_libraries.add(target)
                entries.append((target, source_dir, sources, links))
    if not entries:
        problems.append(f"{rules_file}: no rules library is listed")
    for target, source_dir, sources, links in entries:
        for link in filter(None, links.split(";")):
            if link not in RULES_LINKS and link not in rules_libraries and "::" not in link:
                problems.append(f"{target}: links {link}: a rules library links only the core")
        for source in filter(None, sources.split(";")):
            path = source if os.path.isabs(source) else os.path.join(source_dir, source)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            problems += rules_problems(tree, rel, f"the rules library {target}")
    for rel in sorted(tree.sources()):
        if top(rel) == "tools" and game_of(rel):
            problems += rules_problems(tree, rel, "a content tool")

    for p in sorted(set(problems)):
        print(p)
    if problems:
        print(f"layering: {len(set(problems))} broken rule(s)")
        return 1
    print(f"layering: {len(tree.cache)} files read, {target_count} targets and {len(entries)} rules libraries, "
          "no broken rule")
    return 0


if __name__ == "__main__":
    sys.exit(main())
