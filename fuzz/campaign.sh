#!/usr/bin/env bash
# Fuzzing campaign: fuzz/campaign.sh SECONDS [TARGET...]
# Fuzzes each target (all of them when none is named) for SECONDS on
# FUZZ_JOBS processes (default: every core), one target after the other,
# starting from the kept corpus and seeds drawn from the command-line cases
# (a function-level target from its kept corpus alone).
# Prints per target the CPU time used (fuzzer and forked processes), executions, coverage features and findings.
# Afterwards the kept corpus fuzz/corpus/TARGET is the minimized union of
# the old one and what the campaign found, inputs of up to FUZZ_KEPT_MAX
# bytes only (FUZZ_KEEP=0 leaves it alone).
# Findings stay in BUILD/campaign/TARGET/findings.
# The targets are those built in FUZZ_BUILD (default build-fuzz at the root):
#   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF
#   cmake --build build-fuzz -j
set -euo pipefail
fuzzdir=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$fuzzdir")
build=$(cd "${FUZZ_BUILD:-$root/build-fuzz}" && pwd)
jobs=${FUZZ_JOBS:-$(nproc)}
source "$fuzzdir/limits.sh"

[ $# -ge 1 ] || { echo "usage: fuzz/campaign.sh SECONDS [TARGET...]"; exit 2; }
seconds=$1
shift
list=$build/fuzz-targets.txt
[ -f "$list" ] || { echo "no fuzz targets in $build (configure with -DSUITE_FUZZ=ON)"; exit 2; }
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(cut -d' ' -f1 "$list")

summary=()
for name in "${targets[@]}"; do
  read -r _ program case input < <(grep "^$name " "$list") ||
    { echo "unknown target $name"; exit 2; }
  work=$build/campaign/$name
  rm -rf "$work/corpus" "$work/seeds"
  mkdir -p "$work/corpus" "$work/seeds" "$work/findings" "$fuzzdir/corpus/$name"
  # A function-level target (case "-") has no case to draw seeds from.
  if [ "$case" != - ]; then
    "$build/bin/fuzz_seeds" "$root/tests/cases" "$program" "$case" "$input" "$work/seeds" >/dev/null
  fi
  echo "== $name: ${seconds}s on $jobs processes"
  # The CPU time of the fuzzer and the processes it forked, as the shell measures it.
  cpu=$({ TIMEFORMAT='%U %S'; time "$build/bin/fuzz_$name" "${FUZZ_LIMITS[@]}" -fork="$jobs" \
    -ignore_crashes=1 -max_total_time="$seconds" -artifact_prefix="$work/findings/" \
    "$work/corpus" "$fuzzdir/corpus/$name" "$work/seeds" >"$work/log" 2>&1 || true; } 2>&1 |
    awk '{ printf "%d", $1 + $2 }')
  # Fork mode's progress lines: "#RUNS: cov: C ft: F corp: ... oom/timeout/crash: O/T/C ..."
  stats=$(grep -E '^#[0-9]+: cov:' "$work/log" | tail -1 || true)
  runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$stats")
  features=$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<<"$stats")
  failures=$(sed -E 's/.*oom\/timeout\/crash: ([0-9\/]+).*/\1/' <<<"$stats")
  found=$(find "$work/findings" -type f | wc -l)
  if [ "${FUZZ_KEEP:-1}" = 1 ]; then
    # Only small inputs are kept, so the corpus stays small in the repository.
    rm -rf "$work/small" "$work/merged"
    mkdir "$work/small" "$work/merged"
    find "$fuzzdir/corpus/$name" "$work/corpus" -type f -size -$((FUZZ_KEPT_MAX + 1))c \
      -exec cp -t "$work/small" {} +
    "$build/bin/fuzz_$name" "${FUZZ_LIMITS[@]}" -merge=1 "$work/merged" "$work/small" \
      >"$work/merge.log" 2>&1
    rm -rf "$fuzzdir/corpus/$name"
    mv "$work/merged" "$fuzzdir/corpus/$name"
  fi
  summary+=("$(printf '%-26s %8ss %12s %8s %14s %8s' "$name" "$cpu" "${runs:-?}" \
    "${features:-?}" "${failures:-?}" "$found")")
done

printf '%-26s %9s %12s %8s %14s %8s\n' target cpu-time executions features oom/tmo/crash findings
printf '%s\n' "${summary[@]}"
printf '%s\n' "${summary[@]}" >>"$build/campaign/summary.txt"
