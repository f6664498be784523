#!/usr/bin/env bash
# The same monkey seed prints the same bytes on every run and in every time
# zone: the clock starts fixed at an instant in UTC (the games seed from it and
# read their dates in UTC) and the store starts fresh. --clock moves the start,
# and the first line says where it is.
#   monkey_replay_test.sh STARHALL [EMULATOR...]
set -uo pipefail
starhall=$1
run=("${@:2}" "$starhall")
work=$(mktemp -d /tmp/star-monkey-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "monkey replay: $*"; exit 1; }

for n in 1 2; do
  "${run[@]}" --monkey 3 --seconds 120 >"$work/$n.out" 2>"$work/$n.err" || { cat "$work/$n.err"; fail "run $n failed"; }
done
for stream in out err; do
  cmp -s "$work/1.$stream" "$work/2.$stream" ||
    { diff "$work/1.$stream" "$work/2.$stream" | head -20; fail "two runs of seed 3 print different std$stream"; }
done
[[ $(head -n 1 "$work/1.out") == "monkey seed 3 from the clock 2025-01-01T12:00:00 UTC (--clock), on a fresh store (--data-dir)" ]] ||
  fail "the first line does not name the clock: $(head -n 1 "$work/1.out")"

"${run[@]}" --monkey 3 --seconds 5 --clock 2026-02-28T23:59:30 >"$work/3.out" 2>"$work/3.err" ||
  { cat "$work/3.err"; fail "run with --clock failed"; }
[[ $(head -n 1 "$work/3.out") == "monkey seed 3 from the clock 2026-02-28T23:59:30 UTC (--clock), on a fresh store (--data-dir)" ]] ||
  fail "--clock was not taken: $(head -n 1 "$work/3.out")"

# Zones a day apart, and one a quarter of an hour off the hour: seed 5 once
# played differently in each (its clock was local time, its seeds epoch seconds).
for zone in UTC Asia/Tokyo Pacific/Chatham; do
  [[ -e /usr/share/zoneinfo/$zone ]] || fail "the time zone $zone is not installed (tzdata)"
  name=${zone//\//_}
  TZ=$zone "${run[@]}" --monkey 5 --seconds 200 >"$work/$name.out" 2>&1 || { cat "$work/$name.out"; fail "seed 5 under $zone failed"; }
done
for zone in Asia_Tokyo Pacific_Chatham; do
  cmp -s "$work/UTC.out" "$work/$zone.out" ||
    { diff "$work/UTC.out" "$work/$zone.out" | head -20; fail "seed 5 plays differently under $zone than under UTC"; }
done
# The second before 1970 is a clock like any other, in UTC and locally.
TZ=UTC "${run[@]}" --monkey 3 --seconds 1 --clock 1969-12-31T23:59:59 >"$work/5.out" 2>&1 ||
  { cat "$work/5.out"; fail "the monkey refused the clock 1969-12-31T23:59:59"; }
"${run[@]}" --monkey 3 --seconds 5 --clock 2026-13-01T00:00:00 >"$work/4.out" 2>"$work/4.err"
[[ $? -eq 2 ]] || fail "a bad --clock did not exit 2"
echo "monkey replays"
