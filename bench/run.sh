#!/usr/bin/env bash
# Builds the suite in Release and times every program on generated large inputs.
# Usage: bench/run.sh [MB] [program...]   (default 200 MB, every program)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-bench"
MB=${1:-200}
shift || true

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF -DSUITE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
BIN="$build/bin"
GEN="$build/bench-bin"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export BIN GEN WORK MB
source "$here/lib.sh"

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for script in "$here"/programs/*.sh; do programs+=("$(basename "$script" .sh)"); done
fi
for program in "${programs[@]}"; do
  source "$here/programs/$program.sh"
done
