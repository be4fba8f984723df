#!/usr/bin/env bash
# Which code a target's kept corpus reaches: fuzz/coverage.sh TARGET PATTERN...
# Runs the corpus fuzz/corpus/TARGET once through BUILD/bin/fuzz_TARGET
# (FUZZ_BUILD, default build-fuzz at the root) with libFuzzer's
# -print_coverage=1 and prints, for every function defined in a source file
# whose path holds one of the PATTERNs (such as amira/TriangleRun.h), its
# edges covered out of its edges, and a line per file with the sums.
set -euo pipefail
fuzzdir=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$fuzzdir")
build=$(cd "${FUZZ_BUILD:-$root/build-fuzz}" && pwd)
[ $# -ge 2 ] || { echo "usage: fuzz/coverage.sh TARGET PATTERN..."; exit 2; }
target=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The runs write their files in the working folder; the report goes to stderr.
(cd "$work" && "$build/bin/fuzz_$target" -runs=0 -print_coverage=1 "$fuzzdir/corpus/$target" \
  >/dev/null 2>"$work/report.txt") || true
grep -E '^(UN)?COVERED_FUNC' "$work/report.txt" | awk -v patterns="$*" -v root="$root/" '
  BEGIN { n = split(patterns, wanted, " ") }
  {
    file = $NF
    sub(/:[0-9]+$/, "", file)
    if (index(file, root) == 1) file = substr(file, length(root) + 1)
    keep = 0
    for (i = 1; i <= n; i++) if (index(file, wanted[i])) keep = 1
    if (!keep) next
    split($5, edges, "/")
    # The function: the words between the edge count and the place.
    name = ""
    for (i = 6; i < NF; i++) name = name (name == "" ? "" : " ") $i
    gsub(/\(anonymous namespace\)::/, "", name)
    sub(/\(.*/, "", name)
    sub(/^.* /, "", name)
    printf "%-32s %7s edges  %s\n", file, $5, name
    covered[file] += edges[1]
    total[file] += edges[2]
  }
  END { for (f in total) printf "%s: %d of %d edges covered\n", f, covered[f], total[f] }'
