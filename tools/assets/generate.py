#!/usr/bin/python3
"""Makes every generated asset from the sources beside this file.

  generate.py --assets DIR           regenerate into DIR (normally assets/)
  generate.py --assets DIR --check   regenerate into a temp dir; exit 1 if DIR differs

Sources: pictures/*.py, sounds/*.py, particles/*.py (one per game), plus the font map and
the compiled catalogue of each language other than Chinese (po/<lang>.po). A picture that
draws Chinese words is made once more per language, at lang/<lang>/<its path>.
generated.txt lists every file made with its SHA-256, so a file whose source is gone is
removed by the next build and reported by --check.
"""
import argparse
import concurrent.futures
import importlib.util
import multiprocessing
import os
import shutil
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from assetlib import fontmap, lang, registry, render  # noqa: E402

MANIFEST = os.path.join(HERE, "generated.txt")
SOURCE_DIRS = ("pictures", "sounds", "particles")


def load_sources(root=HERE, languages=lang.OTHERS):
    """Imports every source file in a fixed order; returns the declared assets."""
    registry.clear()
    _jobs["languages"] = languages
    registry.begin_source("assetlib/fontmap.py")
    registry.text_file("fonts/fonts.map", fontmap.fonts_map_text())
    for other in languages:
        registry.begin_source(f"po/{other}.po")
        mo = lang.compile_catalogue(other)
        lang.load(other, mo)
        registry.data_file(f"lang/{other}/texts.mo", mo)
    for sub in SOURCE_DIRS:
        folder = os.path.join(root, sub)
        if not os.path.isdir(folder):
            continue
        for fname in sorted(os.listdir(folder)):
            if not fname.endswith(".py") or fname.startswith("_"):
                continue
            rel = f"{sub}/{fname}"
            registry.begin_source(rel)
            source = importlib.util.spec_from_file_location(f"src_{sub}_{fname[:-3]}",
                                                            os.path.join(folder, fname))
            module = importlib.util.module_from_spec(source)
            source.loader.exec_module(module)
    return registry.all_assets()


_jobs = {}


class BuildError(Exception):
    pass


def _where(error):
    """The innermost line of a source file in the traceback, else the innermost line."""
    frames = traceback.extract_tb(error.__traceback__)
    ours = [f for f in frames if os.path.basename(os.path.dirname(f.filename)) in SOURCE_DIRS]
    f = (ours or frames)[-1]
    return f"{os.path.relpath(f.filename, HERE)}:{f.lineno}"


def _make_one(name):
    """[(path, sha256)] of the files made for one asset, and the Chinese texts it drew."""
    asset = _jobs["assets"][name]
    made = []
    try:
        lang.begin(lang.SOURCE)
        made.append((name, render.asset_bytes(asset, _jobs["pictures"])))
        texts = lang.drawn()
        if asset.kind == "picture" and texts:
            for other in _jobs.get("languages", lang.OTHERS):
                lang.begin(other)
                made.append((f"lang/{other}/{name}", render.asset_bytes(asset, _jobs["pictures"])))
    except Exception as e:  # one clear line per broken asset instead of a worker traceback
        where = "" if lang.spoken() == lang.SOURCE else f" in {lang.spoken()}"
        return None, f"{name}{where} (declared at {asset.source}:{asset.line}): " \
                     f"{type(e).__name__}: {e} [raised at {_where(e)}]"
    for path_name, data in made:
        path = os.path.join(_jobs["out"], path_name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    return [(n, render.digest(d)) for n, d in made], [(name, t) for t in texts]


def make_all(assets, out, jobs, texts=None):
    """Renders every asset into out/; returns {path: sha256}. texts, when given, receives
    (picture, (context, Chinese text)) for every text a picture draws."""
    _jobs["assets"] = {a.name: a for a in assets}
    _jobs["pictures"] = frozenset(a.name for a in assets if a.kind == "picture")
    _jobs["out"] = out
    names = [a.name for a in assets]
    if jobs <= 1:
        results = [_make_one(n) for n in names]
    else:
        # Forked workers inherit the declarations; each file is made by one worker on its
        # own, so the bytes do not depend on the number of workers or their order.
        ctx = multiprocessing.get_context("fork")
        with concurrent.futures.ProcessPoolExecutor(jobs, mp_context=ctx) as pool:
            results = list(pool.map(_make_one, names))
    # Every broken asset is named, not only the first.
    broken = [drawn for made, drawn in results if made is None]
    if broken:
        raise BuildError("\nassets: ".join(broken))
    digests = {}
    for made, drawn in results:
        digests.update(made)
        if texts is not None:
            texts.extend(drawn)
    return digests


def sources_of(assets):
    """{path: source} for every file the assets may make, their other languages' too."""
    sources = {a.name: a.source for a in assets}
    for a in assets:
        for other in lang.OTHERS:
            sources[f"lang/{other}/{a.name}"] = a.source
    return sources


def manifest_text(digests, sources):
    lines = ["# Files made by tools/assets/build: sha256, path under assets/, source. Do not edit."]
    lines += [f"{digests[n]}  {n}  {sources[n]}" for n in sorted(digests)]
    return "\n".join(lines) + "\n"


def read_manifest(path=MANIFEST):
    names = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                parts = line.rstrip("\n").split("  ")
                if len(parts) >= 2:
                    names[parts[1]] = parts[0]
    return names


def _same(a, b):
    if not os.path.isfile(b):
        return False
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def check(staging, assets_dir, digests, manifest_now, manifest_path=MANIFEST):
    problems = []
    for name in sorted(digests):
        dest = os.path.join(assets_dir, name)
        if not os.path.isfile(dest):
            problems.append(f"missing: {name}")
        elif not _same(os.path.join(staging, name), dest):
            problems.append(f"differs from its source: {name}")
    listed = read_manifest(manifest_path)
    for name in sorted(set(listed) - set(digests)):
        if os.path.exists(os.path.join(assets_dir, name)):
            problems.append(f"stale (no source makes it any more): {name}")
    current = open(manifest_path, encoding="utf-8").read() if os.path.exists(manifest_path) else ""
    if current != manifest_now:
        problems.append(f"out of date: {os.path.relpath(manifest_path, HERE)}")
    return problems


def install(staging, assets_dir, digests, manifest_now, manifest_path=MANIFEST):
    """Copies changed files into assets/, removes files whose source is gone, and refuses to
    overwrite a file the pipeline did not make."""
    listed = read_manifest(manifest_path)
    foreign = [n for n in sorted(digests) if n not in listed
               and os.path.exists(os.path.join(assets_dir, n))
               and not _same(os.path.join(staging, n), os.path.join(assets_dir, n))]
    if foreign:
        raise SystemExit("assets: not overwriting files the pipeline did not make "
                         "(remove them or the source):\n  " + "\n  ".join(foreign))
    changed = 0
    for name in sorted(digests):
        src, dest = os.path.join(staging, name), os.path.join(assets_dir, name)
        if _same(src, dest):
            continue
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        tmp = dest + ".tmp"
        shutil.copyfile(src, tmp)
        os.replace(tmp, dest)
        changed += 1
    removed = []
    for name in sorted(set(listed) - set(digests)):
        dest = os.path.join(assets_dir, name)
        if os.path.exists(dest):
            os.remove(dest)
            removed.append(name)
    with open(manifest_path, "w", encoding="utf-8") as f:
        f.write(manifest_now)
    return changed, removed


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--assets", required=True, help="the assets/ directory")
    ap.add_argument("--check", action="store_true", help="compare instead of writing")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    ap.add_argument("--manifest", default=MANIFEST, help=argparse.SUPPRESS)
    ap.add_argument("--texts", metavar="FILE",
                    help="only write the Chinese texts pictures draw (JSON), for the catalogue")
    args = ap.parse_args(argv)
    start = time.monotonic()
    try:
        # Collecting the texts needs no catalogue: that is what they are collected for.
        assets = load_sources(languages=() if args.texts else lang.OTHERS)
    except (registry.SourceError, ValueError, OSError) as e:
        print(f"assets: {e}", file=sys.stderr)
        return 2
    sources = sources_of(assets)
    with tempfile.TemporaryDirectory(prefix="star-assets-") as staging:
        texts = []
        try:
            digests = make_all(assets, staging, args.jobs, texts)
        except BuildError as e:
            print(f"assets: {e}", file=sys.stderr)
            return 2
        if args.texts:
            import json
            with open(args.texts, "w", encoding="utf-8") as f:
                json.dump(sorted(set((p, c or "", t) for p, (c, t) in texts)), f, ensure_ascii=False, indent=0)
            return 0
        manifest_now = manifest_text(digests, sources)
        if args.check:
            problems = check(staging, args.assets, digests, manifest_now, args.manifest)
            for p in problems:
                print(f"assets: {p}", file=sys.stderr)
            if problems:
                print("assets: run tools/assets/build to regenerate", file=sys.stderr)
                return 1
            print(f"assets: {len(digests)} files match their sources "
                  f"({time.monotonic() - start:.1f} s)")
            return 0
        changed, removed = install(staging, args.assets, digests, manifest_now, args.manifest)
    for name in removed:
        print(f"assets: removed {name} (its source is gone)")
    print(f"assets: {len(digests)} files, {changed} written, {len(removed)} removed "
          f"({time.monotonic() - start:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
