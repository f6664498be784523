#!/usr/bin/env bash
# The same monkey seed prints the same bytes on every run: the clock starts
# fixed (the games seed from it) and the store starts fresh. --clock moves the
# start, and the first line says where it is.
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
[[ $(head -n 1 "$work/1.out") == "monkey seed 3 from the clock 2025-01-01T12:00:00 (--clock), on a fresh store (--data-dir)" ]] ||
  fail "the first line does not name the clock: $(head -n 1 "$work/1.out")"

"${run[@]}" --monkey 3 --seconds 5 --clock 2026-02-28T23:59:30 >"$work/3.out" 2>"$work/3.err" ||
  { cat "$work/3.err"; fail "run with --clock failed"; }
[[ $(head -n 1 "$work/3.out") == "monkey seed 3 from the clock 2026-02-28T23:59:30 (--clock), on a fresh store (--data-dir)" ]] ||
  fail "--clock was not taken: $(head -n 1 "$work/3.out")"
"${run[@]}" --monkey 3 --seconds 5 --clock 2026-13-01T00:00:00 >"$work/4.out" 2>"$work/4.err"
[[ $? -eq 2 ]] || fail "a bad --clock did not exit 2"
echo "monkey replays"
