#!/usr/bin/env bash
# The stale-screen guard in the real window: starhall on an Xvfb display of
# its own (1080 x 1920), with STAR_CHECK_FRAMES=1, so every frame it shows is
# compared with the same frame drawn whole and any difference ends it with
# status 4. For MINUTES minutes xdotool plays: random taps and drags over the
# window, the back key now and then, a way into one of the five games from the
# hub every half minute or so, and window events: hidden and shown again (as
# minimised and restored), resized, and partly covered by another window that
# then goes (an expose). The back key on the hub ends the game as a player's
# would: it is started again on the same store. Prints what it did and ends 0
# when starhall showed no stale frame and never failed, else 1 (with the
# frames that differed written under the output directory).
#
#   bench/window_monkey.sh [MINUTES] [SEED] [STARHALL]   (default 10, 1, build/bench/app/starhall)
#
# Needs Xvfb, xdotool and xmessage (apt-get install xvfb xdotool x11-utils).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
minutes=${1:-10}
RANDOM=${2:-1}
bin=${3:-$root/build/bench/app/starhall}
[[ -x "$bin" ]] || { echo "no starhall at $bin (build the starhall target first)" >&2; exit 1; }
for tool in Xvfb xdotool xmessage; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

out=$(mktemp -d /tmp/window-monkey-XXXXXX)
exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [[ -s "$out/display" ]] && break; sleep 0.1; done
[[ -s "$out/display" ]] || { echo "Xvfb did not start (see $out/xvfb.log)"; exit 1; }
export DISPLAY=:$(head -n 1 "$out/display")
mkdir -p "$out/frames" "$out/data"

pid= win=
launch() {
  STAR_CHECK_FRAMES=1 STAR_CHECK_FRAMES_DIR="$out/frames" \
    "$bin" --assets "$root/assets" --data-dir "$out/data" >>"$out/log" 2>&1 &
  pid=$!
  win=
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
    [[ -n "$win" ]] && return 0
    sleep 0.1
  done
  echo "no starhall window (see $out/log)"
  return 1
}
cleanup() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}
trap cleanup EXIT
launch || exit 1

geometry() { eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"; }
# At X/1000 and Y/1000 of the window.
at() { geometry && xdotool mousemove --window "$win" $((WIDTH * $1 / 1000)) $((HEIGHT * $2 / 1000)); }
tap() { at "$1" "$2" && xdotool click 1; }
declare -A did
alive() { kill -0 "$pid" 2>/dev/null; }

end=$(($(date +%s) + minutes * 60))
steps=0 restarts=0 status=0
while (($(date +%s) < end)); do
  if ! alive; then
    wait "$pid"
    status=$?
    ((status == 0)) || break
    ((restarts++))
    launch || { status=1; break; }
  fi
  ((steps++))
  roll=$((RANDOM % 100))
  if ((steps % 150 == 0)); then
    # Back to the hub and into one of the games (the rules popup's cross first, for a new player).
    for _ in 1 2 3; do xdotool key --window "$win" Escape; sleep 0.3; done
    tap 889 172
    sleep 0.5
    game=$((RANDOM % 5))
    case $game in
      0) tap 500 717 ;;
      *) tap $((145 + (game - 1) * 236)) 777 ;;
    esac
    did[game]=$((${did[game]:-0} + 1))
    sleep 2
  elif ((roll < 55)); then
    tap $((RANDOM % 1000)) $((RANDOM % 1000))
    did[tap]=$((${did[tap]:-0} + 1))
  elif ((roll < 75)); then
    at $((RANDOM % 1000)) $((RANDOM % 1000))
    xdotool mousedown 1
    for _ in 1 2 3 4; do
      xdotool mousemove_relative -- $((RANDOM % 81 - 40)) $((RANDOM % 81 - 40))
      sleep 0.03
    done
    xdotool mouseup 1
    did[drag]=$((${did[drag]:-0} + 1))
  elif ((roll < 78)); then
    xdotool key --window "$win" Escape
    did[back]=$((${did[back]:-0} + 1))
  elif ((roll < 80)); then
    # Hidden and shown again, as a minimised window is restored.
    xdotool windowunmap "$win"
    sleep 0.5
    xdotool windowmap "$win"
    did[hide-show]=$((${did[hide-show]:-0} + 1))
  elif ((roll < 82)); then
    # Another size, and back to the first now and then.
    if ((RANDOM % 3 == 0)); then
      xdotool windowsize "$win" 972 1728
    else
      xdotool windowsize "$win" $((300 + RANDOM % 700)) $((500 + RANDOM % 1300))
    fi
    did[resize]=$((${did[resize]:-0} + 1))
  elif ((roll < 84)); then
    # Partly covered by another window, which then goes: the part under it is exposed.
    xmessage -geometry 300x200+$((RANDOM % 600))+$((RANDOM % 1500)) "over the game" &
    cover=$!
    sleep 0.6
    kill "$cover" 2>/dev/null
    wait "$cover" 2>/dev/null
    did[expose]=$((${did[expose]:-0} + 1))
  fi
  sleep 0.$((RANDOM % 3 + 1))
done

summary=""
for k in "${!did[@]}"; do summary+="$k ${did[$k]}, "; done
echo "window monkey: $steps steps in $minutes min, $restarts restarts: ${summary%, }"
if ((status != 0)); then
  grep -h "stale screen" "$out/log" || tail -n 5 "$out/log"
  echo "starhall ended with status $status; frames and log in $out"
  exit 1
fi
echo "no stale frame; log in $out/log"
exit 0
