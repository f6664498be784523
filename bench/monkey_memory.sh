#!/usr/bin/env bash
# Memory over the length of a session: `starhall --headless --monkey SEED`
# for each length of virtual time, side by side, each on a fresh in-memory
# store and drawing every step twice (the screen and the stale-screen guard's
# whole redraw). Per length: the peak resident memory (GNU time's maximum
# RSS), the wall time and the monkey's summary; then each peak as a share of
# the first length's. A long session must hold what its first half hour did:
# the goal is 10^6 s within 10 % of 1,800 s.
#
#   bench/monkey_memory.sh [SEED] [SECONDS ...]    (default 5, 1800 20000 1000000)
#   STARHALL=path/to/starhall   the binary to measure (default build/bench/app/starhall)
#
# Needs GNU time (scripts/deps.sh bench). 10^6 s takes about 40 minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
starhall=${STARHALL:-$root/build/bench/app/starhall}
seed=${1:-5}
shift || true
lengths=("$@")
[[ ${#lengths[@]} -gt 0 ]] || lengths=(1800 20000 1000000)
[[ -x "$starhall" ]] || { echo "no starhall at $starhall (build the starhall target first)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs GNU time (scripts/deps.sh bench)" >&2; exit 1; }

out=$(mktemp -d /tmp/monkey-memory-XXXXXX)
pids=()
for s in "${lengths[@]}"; do
  /usr/bin/time -f "%M %e" -o "$out/$s.time" \
    "$starhall" --headless --assets "$root/assets" --monkey "$seed" --seconds "$s" >"$out/$s.out" 2>"$out/$s.log" &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "the run of ${lengths[$i]} s failed (see $out/${lengths[$i]}.log)"
    failed=1
  fi
done

first=
for s in "${lengths[@]}"; do
  read -r kb wall <"$out/$s.time" || { echo "no figures for $s s (see $out/$s.log)"; failed=1; continue; }
  summary=$(grep -m1 "^monkey seed $seed:" "$out/$s.out" || echo "no summary")
  printf '%9s s: peak RSS %6.1f MB, %7.1f s wall; %s\n' "$s" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" "$wall" "$summary"
  if [[ -z "$first" ]]; then
    first=$kb
  else
    printf '%9s s: %.3f x the peak of %s s\n' "$s" "$(awk -v k="$kb" -v f="$first" 'BEGIN { print k / f }')" "${lengths[0]}"
  fi
done
echo "(outputs in $out)"
exit "$failed"
