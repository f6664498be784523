#!/usr/bin/env bash
# The phone's drawing path beside ours, on this machine: starhall drawn by
# SDL's GLES2 renderer (on the phone, its only path) and by the software
# renderer, each started as a new user would under Xvfb on a 1080 x 1920
# screen, interleaved over several rounds. The figures are those of
# bench/desktop_vs_peers.sh --one: the first drawn frame (ms), resident and
# proportional memory 3 s in (MB), % of one core over 10 s of the still hub
# and wake-ups a second, and % of one core over 10 s of play (clicks and keys,
# so the screens animate). Here Mesa draws GLES2 on the CPU (llvmpipe): what a
# phone's GPU makes of it only a phone can tell.
#
#   bench/phone_paths.sh [ROUNDS]     (default 3)
#   STARHALL=path/to/starhall   the binary to measure (default build/bench/app/starhall)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
rounds=${1:-3}
starhall=${STARHALL:-$root/build/bench/app/starhall}
[[ -x "$starhall" ]] || { echo "no starhall at $starhall (build it, or set STARHALL)" >&2; exit 2; }
for tool in xvfb-run xdotool dbus-run-session cc; do
  command -v "$tool" >/dev/null || { echo "needs $tool (bench/desktop_vs_peers.sh installs it)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/probe" "$here/first_frame_probe.c" -lX11

results=$work/results
: >"$results"
paths=(opengles2 software)
for ((r = 0; r < rounds; r++)); do
  for ((k = 0; k < ${#paths[@]}; k++)); do
    path=${paths[$(((k + r) % ${#paths[@]}))]}
    home=$work/home.$r.$path
    mkdir -p "$home"
    line=$(env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$home/run" SDL_RENDER_DRIVER="$path" \
      bash -c "mkdir -m 700 -p \$XDG_RUNTIME_DIR; exec xvfb-run -a -s '-screen 0 1080x1920x24' \
        dbus-run-session -- '$here/desktop_vs_peers.sh' --one $path '$work/probe' \
        '$starhall' --assets '$root/assets' --data-dir '$home/starhall'" 2>/dev/null | tail -n 1)
    echo "round $((r + 1)): $line"
    echo "$r $line" >>"$results"
  done
done

python3 - "$results" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1]) if l.strip()]
cols = ["first ms", "rss MB", "pss MB", "still %", "wakes/s", "play %"]
data = {}
for r, name, *figs in rows:
    data.setdefault(name, []).append([None if f == "none" else float(f) for f in figs])
def med(xs):
    xs = [x for x in xs if x is not None]
    return statistics.median(xs) if xs else None
fmt = lambda v: "-" if v is None else f"{v:.2f}" if v < 10 else f"{v:.0f}"
print(f"\nmedian over {len({r[0] for r in rows})} rounds")
print(f"{'renderer':<12}" + "".join(f"{c:>10}" for c in cols))
for name, figs in data.items():
    print(f"{name:<12}" + "".join(f"{fmt(med([f[i] for f in figs])):>10}" for i in range(len(cols))))
PY
