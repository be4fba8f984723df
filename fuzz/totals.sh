#!/usr/bin/env bash
# Totals of every campaign run in a fuzz build (FUZZ_BUILD, default
# build-fuzz at the root), per program: CPU time, executions and findings
# of all its targets, from the tables that campaign.sh appended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
summary=${FUZZ_BUILD:-$root/build-fuzz}/campaign/summary.txt
[ -f "$summary" ] || { echo "no campaign has run in ${FUZZ_BUILD:-build-fuzz}"; exit 2; }
printf "%-10s %12s %14s %9s\n" program cpu-minutes executions findings
awk '{
  program = $1; sub(/_.*/, "", program)
  cpu[program] += $2 + 0; runs[program] += $3; found[program] += $6
} END {
  for (p in cpu) printf "%-10s %12.1f %14d %9d\n", p, cpu[p] / 60, runs[p], found[p]
}' "$summary" | sort
