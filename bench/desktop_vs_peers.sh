#!/usr/bin/env bash
# starhall beside three desktop puzzle games a player might pick instead, each
# started as a new user would (an empty home), under Xvfb on a 1080 x 1920
# screen, interleaved over several rounds (the order turns each round). For
# each program and round:
#   first   ms from the start to the first drawn frame (bench/first_frame_probe.c
#           watches the window's pixels, not its mapping)
#   rss/pss resident and proportional memory 3 s after the start (MB)
#   still   % of one core over 10 s of a still screen, and wake-ups a second
#   play    % of one core over 10 s of clicks and keys from xdotool
# then per program the median over the rounds, and the ratios starhall / peer
# per round (median and min).
#
#   bench/desktop_vs_peers.sh [ROUNDS]     (default 5)
#   STARHALL=path/to/starhall   the binary to measure (default build/bench/app/starhall)
#
# Installs what it needs with apt when it is missing (as root or with sudo).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

if [[ "${1:-}" == "--one" ]]; then
  # One program on the display we are given: prints one line of figures.
  shift
  name=$1 probe=$2
  shift 2
  ticks_per_s=$(getconf CLK_TCK)
  out=$(mktemp -d)
  "$probe" --timeout 20 -- "$@" >"$out/probe" 2>"$out/log" </dev/null || true
  started=$(date +%s.%N)
  pid=$(awk '/^pid/ {print $2}' "$out/probe")
  first=$(awk '/^first_frame_ms/ {print $2}' "$out/probe")
  [[ -n "$pid" ]] || { echo "$name none none none none none none"; exit 0; }
  ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo gone; }
  switches() {
    cat /proc/"$pid"/task/*/status 2>/dev/null |
      awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s + 0}'
  }
  wait_until() { sleep "$(awk -v s="$started" -v t="$1" -v n="$(date +%s.%N)" 'BEGIN {d = s + t - n; print (d > 0 ? d : 0)}')"; }
  wait_until 3
  rss=$(awk '/^Rss:/ {print $2 / 1024}' "/proc/$pid/smaps_rollup" 2>/dev/null || echo none)
  pss=$(awk '/^Pss:/ {print $2 / 1024}' "/proc/$pid/smaps_rollup" 2>/dev/null || echo none)
  t0=$(ticks) w0=$(switches)
  sleep 10
  t1=$(ticks) w1=$(switches)
  cpu() { awk -v a="$1" -v b="$2" -v hz="$ticks_per_s" 'BEGIN {if (a == "gone" || b == "gone") print "none"; else printf "%.2f", (b - a) * 100 / hz / 10}'; }
  still=$(cpu "$t0" "$t1")
  wakes=$(awk -v a="$w0" -v b="$w1" 'BEGIN {printf "%.1f", (b - a) / 10}')
  # Played: ten seconds of clicks over the window and arrow keys, the same
  # sequence of places (as fractions of the window) for every program.
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1 || true)
  [[ -n "$win" ]] || win=$(xdotool search --onlyvisible --name '.' 2>/dev/null | tail -n 1 || true)
  t0=$(ticks)
  play_end=$(($(date +%s) + 10))
  if [[ -n "$win" ]]; then
    eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)" || true
    # A new player first starts a game where the screen asks for it
    # (quadrapassel also ends on an arrow key before a game runs).
    if [[ $name == quadrapassel ]]; then
      xdotool mousemove $((X + WIDTH * 82 / 100)) $((Y + HEIGHT * 87 / 100)) click 1 2>/dev/null || true
      sleep 0.3
    fi
    seed=7
    while (($(date +%s) < play_end)) && [[ -e /proc/$pid ]]; do
      seed=$(((seed * 1103515245 + 12345) % 2147483648))
      x=$((X + (WIDTH * (10 + seed % 80)) / 100))
      y=$((Y + (HEIGHT * (15 + (seed / 100) % 75)) / 100))
      xdotool mousemove "$x" "$y" click 1 2>/dev/null || true
      keys=(Left Right Up Down space)
      xdotool key "${keys[$((seed % 5))]}" 2>/dev/null || true
      sleep 0.1
    done
  else
    sleep 10
  fi
  t1=$(ticks)
  play=$(cpu "$t0" "$t1")  # none: the program ended while played
  kill "$pid" 2>/dev/null || true
  sleep 0.5
  kill -9 "$pid" 2>/dev/null || true
  echo "$name ${first:-none} $rss $pss $still $wakes $play"
  rm -rf "$out"
  exit 0
fi

rounds=${1:-5}
starhall=${STARHALL:-$root/build/bench/app/starhall}
[[ -x "$starhall" ]] || { echo "no starhall at $starhall (build it, or set STARHALL)" >&2; exit 2; }

# What the run needs, installed when missing.
want=(quadrapassel gnome-sudoku swell-foop xdotool xvfb xauth dbus-daemon libx11-dev gcc)
missing=()
for p in "${want[@]}"; do
  [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/probe" "$here/first_frame_probe.c" -lX11

programs=(starhall quadrapassel gnome-sudoku swell-foop)
command_of() {
  case $1 in
    starhall) echo "$starhall --assets $root/assets --data-dir $home/starhall" ;;
    *) echo "/usr/games/$1" ;;
  esac
}

results=$work/results
: >"$results"
for ((r = 0; r < rounds; r++)); do
  for ((k = 0; k < ${#programs[@]}; k++)); do
    name=${programs[$(((k + r) % ${#programs[@]}))]}
    home=$work/home.$r.$name
    mkdir -p "$home"
    # A new user: an empty home, and a session bus as a desktop session has.
    line=$(env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$home/run" \
      bash -c "mkdir -m 700 -p \$XDG_RUNTIME_DIR; exec xvfb-run -a -s '-screen 0 1080x1920x24' \
        dbus-run-session -- '$here/desktop_vs_peers.sh' --one $name '$work/probe' $(command_of "$name")" \
      2>/dev/null | tail -n 1)
    echo "round $((r + 1)): $line"
    echo "$r $line" >>"$results"
  done
done

python3 - "$results" <<'EOF'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1]) if l.strip()]
cols = ["first ms", "rss MB", "pss MB", "still %", "wakes/s", "play %"]
data = {}  # program -> round -> figures
for r, name, *figs in rows:
    data.setdefault(name, {})[int(r)] = [None if f == "none" else float(f) for f in figs]
def med(xs):
    xs = [x for x in xs if x is not None]
    return statistics.median(xs) if xs else None
fmt = lambda v: "-" if v is None else f"{v:.2f}" if v < 10 else f"{v:.0f}"
print(f"\nmedian over {len({int(r[0]) for r in rows})} rounds")
print(f"{'program':<14}" + "".join(f"{c:>10}" for c in cols))
for name, rounds in data.items():
    print(f"{name:<14}" + "".join(f"{fmt(med([f[i] for f in rounds.values()])):>10}" for i in range(len(cols))))
print("\nstarhall / peer, per round: median (min)")
print(f"{'peer':<14}" + "".join(f"{c:>16}" for c in cols))
mine = data.get("starhall", {})
for name, rounds in data.items():
    if name == "starhall":
        continue
    cells = []
    for i in range(len(cols)):
        ratios = [mine[r][i] / f[i] for r, f in rounds.items()
                  if r in mine and mine[r][i] is not None and f[i] not in (None, 0)]
        cells.append("-" if not ratios else f"{statistics.median(ratios):.2f} ({min(ratios):.2f})")
    print(f"{name:<14}" + "".join(f"{c:>16}" for c in cells))
EOF
