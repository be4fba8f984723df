# Helpers for bench/programs/*.sh, sourced by run.sh.
# BIN: the suite's programs; GEN: generators and yardsticks; WORK: scratch folder.

# generate KIND MB PATH: writes an input of about MB megabytes with gen_KIND,
# once per run of run.sh. Generators may write companion files next to PATH.
generate() {
  local kind=$1 mb=$2 path=$3
  shift 3
  [ -e "$path" ] || "$GEN/gen_$kind" "$mb" "$path" "$@" >/dev/null
}

# seconds COMMAND...: the best wall time of three runs, in seconds.
seconds() {
  local best= start end t
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    t=$(( end - start ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# measure LABEL INPUT -- COMMAND...: runs COMMAND in WORK and prints its time
# and throughput over the size of INPUT, beside cat and cp of the same file.
measure() {
  local label=$1 input=$2
  shift 3
  local bytes t tcat tcp
  bytes=$(stat -c %s "$input")
  t=$(cd "$WORK" && seconds "$@")
  tcat=$(seconds cat "$input")
  tcp=$(seconds cp "$input" "$WORK/copy.tmp")
  rm -f "$WORK/copy.tmp"
  awk -v l="$label" -v b="$bytes" -v t="$t" -v c="$tcat" -v p="$tcp" 'BEGIN {
    mb = b / 1e6
    printf "%-34s %8.1f MB %7.3f s %8.1f MB/s | cat %6.3f s (%5.1fx) | cp %6.3f s (%5.1fx)\n",
           l, mb, t, mb / t, c, t / c, p, t / p }'
}

# peakMemory COMMAND...: the peak resident memory of one run in WORK, in KB
# (GNU time, Debian package "time").
peakMemory() {
  (cd "$WORK" && /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1)
}

# memoryAtTwoSizes SMALL LARGE -- COMMAND...: the peak memory of COMMAND on a
# small and a large input, each put where COMMAND says {}, to show whether
# memory grows with the file.
memoryAtTwoSizes() {
  local small=$1 large=$2
  shift 3
  local onSmall onLarge
  onSmall=$(peakMemory "${@//\{\}/$small}")
  onLarge=$(peakMemory "${@//\{\}/$large}")
  awk -v a="$onSmall" -v b="$onLarge" -v s="$(stat -c %s "$small")" -v l="$(stat -c %s "$large")" \
    'BEGIN { printf "  peak memory: %d KB at %.1f MB, %d KB at %.1f MB\n", a, s / 1e6, b, l / 1e6 }'
}
