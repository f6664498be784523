#!/usr/bin/env bash
# What each game's still screens cost: starhall started as a new player under
# Xvfb (1080 x 1920, so a 972 x 1728 window), walked to each screen with
# xdotool clicks, then left alone for 10 s; per screen the % of one core, the
# process's wake-ups a second (context switches of all its threads), and its
# resident and proportional memory (MB) at the end of the 10 s. A screen that
# only waits for the player should show 0 and 0; a clock that ticks once a
# second, a few.
#
#   bench/still_screens.sh [STARHALL]      (default build/bench/app/starhall)
#
# Needs xvfb-run and xdotool (apt-get install xvfb xdotool).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

if [[ "${1:-}" == "--walk" ]]; then
  # On the display we are given: one walk, its steps after the binary.
  #   click X Y    at X/1000 and Y/1000 of the window     wait S
  #   measure NAME 10 s left alone, one line of figures
  shift
  bin=$1
  shift
  data=$(mktemp -d)
  if [[ "${1:-}" == last-pair ]]; then
    # A saved pop-star game of 100 stars where only the top left pair can go:
    # taking it ends the level with 98 left (the pass screen after the sweep).
    for c in 0 1 2 3 4 5 6 7 8 9; do
      for r in 0 1 2 3 4 5 6 7 8 9; do
        colour=$(((c + 2 * r) % 5))
        [[ $r -eq 9 && $c -le 1 ]] && colour=4
        echo "set row${c}${r}_col int $colour"
      done
    done >"$data/prepare"
    echo "set isArchive bool true" >>"$data/prepare"
    "$bin" --assets "$root/assets" --data-dir "$data" --headless --script "$data/prepare" >/dev/null 2>&1
    shift
  fi
  "$bin" --assets "$root/assets" --data-dir "$data" >"$data/log" 2>&1 &
  pid=$!
  sleep 3
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$win")"
  hz=$(getconf CLK_TCK)
  ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  switches() {
    cat /proc/"$pid"/task/*/status | awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s + 0}'
  }
  while (($#)); do
    case $1 in
      click)
        xdotool mousemove $((X + WIDTH * $2 / 1000)) $((Y + HEIGHT * $3 / 1000)) click 1
        shift 3
        ;;
      wait)
        sleep "$2"
        shift 2
        ;;
      measure)
        t0=$(ticks) w0=$(switches)
        sleep 10
        t1=$(ticks) w1=$(switches)
        rss=$(awk '/^Rss:/ {print $2 / 1024}' "/proc/$pid/smaps_rollup")
        pss=$(awk '/^Pss:/ {print $2 / 1024}' "/proc/$pid/smaps_rollup")
        awk -v n="$2" -v a="$t0" -v b="$t1" -v c="$w0" -v d="$w1" -v hz="$hz" -v rss="$rss" -v pss="$pss" \
          'BEGIN {printf "%-28s %6.2f %9.1f %7.1f %7.1f\n", n, (b - a) * 100 / hz / 10, (d - c) / 10, rss, pss}'
        shift 2
        ;;
      *)
        echo "unknown step $1" >&2
        exit 1
        ;;
    esac
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$data"
  exit 0
fi

bin=${1:-$root/build/bench/app/starhall}
[[ -x "$bin" ]] || { echo "no starhall at $bin (build the starhall target first)" >&2; exit 1; }
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "needs xvfb-run and xdotool" >&2; exit 1; }

# A new player first sees the rules over the hub: its button opens the main
# game, its cross shows the hub's buttons for the other games.
close="click 889 172 wait 1"
walks=(
  "measure hub-rules-popup click 500 717 wait 4 measure main-game-resting click 76 31 wait 2 measure main-game-pause"
  "$close click 379 777 wait 3 measure popstar-hall click 500 350 wait 5 measure popstar-resting click 68 42 wait 3 measure popstar-pause"
  "$close click 145 777 wait 3 measure fallingblocks-hall click 500 320 wait 2 click 924 56 wait 3 measure fallingblocks-paused"
  "$close click 610 777 wait 3 measure lineconnect-hall click 500 257 wait 3 measure lineconnect-levels click 180 180 wait 4 measure lineconnect-level-1"
  "$close click 855 777 wait 3 measure sudoku-hall click 274 410 wait 3 click 220 195 wait 4 measure sudoku-level-1"
  # The saved game goes on from the hall; the pair's tap ends the level.
  "last-pair $close click 379 777 wait 3 click 500 490 wait 4 click 50 356 wait 8 measure popstar-pass-screen"
)
printf "%-28s %6s %9s %7s %7s\n" screen "cpu %" "wakes/s" "rss MB" "pss MB"
for walk in "${walks[@]}"; do
  # shellcheck disable=SC2086  # the walk's words are its steps
  first=${walk%% *}
  prepare=()
  [[ $first == last-pair ]] && prepare=(last-pair) && walk=${walk#last-pair }
  xvfb-run -a -s "-screen 0 1080x1920x24" "$here/still_screens.sh" --walk "$bin" "${prepare[@]}" wait 1 $walk
done
