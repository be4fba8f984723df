#!/usr/bin/env bash
# The CI check of one fuzz target.
#   check-target.sh replay TARGET FUZZ_DIR NAME WORK
#     runs every input of the kept corpus (FUZZ_DIR/corpus/NAME) and every
#     past finding (FUZZ_DIR/findings/NAME/*) once;
#   check-target.sh brief TARGET FUZZ_DIR NAME WORK
#     fuzzes for FUZZ_BRIEF_SECONDS (default 4) from the kept corpus; new
#     inputs and findings go to WORK, never to the kept corpus.
# Exits non-zero on any crash, sanitizer report, leak, timeout or exit.
set -euo pipefail
mode=$1 target=$2 fuzzdir=$3 name=$4 work=$5
source "$(dirname "$0")/limits.sh"
corpus=$fuzzdir/corpus/$name
[ -d "$corpus" ] || { echo "no kept corpus $corpus"; exit 1; }
rm -rf "$work/$mode"
mkdir -p "$work/$mode/new" "$work/$mode/artifacts"
limits=("${FUZZ_LIMITS[@]}" -artifact_prefix="$work/$mode/artifacts/")
case $mode in
  replay)
    "$target" "${limits[@]}" -runs=0 "$corpus"
    shopt -s nullglob
    findings=("$fuzzdir/findings/$name"/*)
    if [ ${#findings[@]} -gt 0 ]; then
      "$target" "${limits[@]}" "${findings[@]}"
    fi
    ;;
  brief)
    "$target" "${limits[@]}" -max_total_time="${FUZZ_BRIEF_SECONDS:-4}" -print_final_stats=1 \
      "$work/$mode/new" "$corpus"
    ;;
  *)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
