#!/usr/bin/env bash
# Times every program of the suite against its plain stdio yardstick and cp
# of the same generated input, and prints one table.
# Usage: bench/run.sh [MB] [program...]   (default 200 MB, every program)
# ROUNDS=n: timed rounds after the warm-up (default 5).
# BIN=folder: time the programs of another build (the generators and the
# yardsticks still come from this tree).
# MODE=instructions: instructions per input byte under callgrind instead of
# times (default 3 MB; bench/instructions.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-bench"
MODE=${MODE:-time}
if [ "$MODE" = instructions ]; then MB=${1:-3}; else MB=${1:-200}; fi
shift || true
ROUNDS=${ROUNDS:-5}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF -DSUITE_BENCH=ON >/dev/null
if [ -n "${BIN:-}" ]; then
  BIN=$(cd "$BIN" && pwd)
  targets=()
  for source in "$here"/generators/*.cpp "$here"/reference/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
  cmake --build "$build" -j4 --target "${targets[@]}" >/dev/null
else
  cmake --build "$build" -j4 >/dev/null
  BIN="$build/bin"
fi
GEN="$build/bench-bin"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/suite" "$WORK/ref"
touch "$WORK/results.txt"
export BIN GEN WORK MB ROUNDS MODE
source "$here/lib.sh"

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for script in "$here"/programs/*.sh; do programs+=("$(basename "$script" .sh)"); done
fi
if [ "$MODE" = instructions ]; then
  echo "suite: $BIN; instructions per input byte (callgrind), of the suite and of the yardstick"
else
  echo "suite: $BIN; median of $ROUNDS rounds after a warm-up; t/ref and t/cp: time ratios;" \
    "thru: throughput multiple over the yardstick"
fi
tableHeader
for program in "${programs[@]}"; do
  source "$here/programs/$program.sh"
done
[ -e "$WORK/notes.txt" ] && { echo; cat "$WORK/notes.txt"; }
exit 0
