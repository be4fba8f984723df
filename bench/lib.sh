# Helpers for bench/programs/*.sh, sourced by run.sh.
# BIN: the suite's programs; GEN: generators and yardsticks; WORK: scratch
# folder; MB: input size; ROUNDS: timed rounds per comparison; MODE: "time"
# (the timing table) or "instructions" (instruction counts under callgrind,
# for N alone: SCALES lists the sizes a program with a growth target runs).
# A comparison runs the suite's command in WORK/suite and the yardstick's in
# WORK/ref, so both write outputs of the same names (and buffer.txt) apart.

# generate KIND MB PATH [ARG...]: writes an input of about MB megabytes with
# gen_KIND, once per run of run.sh. Generators may write companion files
# next to PATH.
generate() {
  local kind=$1 mb=$2 path=$3
  shift 3
  [ -e "$path" ] || "$GEN/gen_$kind" "$mb" "$path" "$@" >/dev/null
}

# timedRun DIR COMMAND...: runs COMMAND in DIR, its standard output and error
# discarded, and prints its wall time in nanoseconds, its peak resident
# memory in KB (GNU time, Debian package "time") and its exit status.
timedRun() {
  local dir=$1 start end status=0
  shift
  start=$(date +%s%N)
  (cd "$dir" && /usr/bin/time -f %M -o "$WORK/peak.txt" "$@" >/dev/null 2>&1) || status=$?
  end=$(date +%s%N)
  echo "$(( end - start )) $(tail -1 "$WORK/peak.txt") $status"
}

# freshRun DIR KEPT COMMAND...: timedRun of COMMAND in DIR after removing the
# files of DIR that the list KEPT (one name a line) does not hold: what the
# previous round wrote. Every run then writes new files, as cp writes its
# copy: writing over a file that was just written costs more (the system
# waits for the old pages), and would be counted against the program alone.
freshRun() {
  local dir=$1 kept=$2 file
  shift 2
  for file in "$dir"/* "$dir"/.[!.]*; do
    [ -e "$file" ] || continue
    grep -qxF "$(basename "$file")" "$kept" || rm -rf "$file"
  done
  timedRun "$dir" "$@"
}

# column N: the values of column N of the round times, sorted.
column() {
  cut -d' ' -f"$1" "$WORK/rounds.txt" | sort -n
}

median() {
  column "$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

largest() {
  column "$1" | tail -1
}

# The first exit status other than 0 in column N, or 0.
failure() {
  column "$1" | awk '$1 != 0 { print; found = 1; exit } END { if (!found) print 0 }'
}

if [ "$MODE" = instructions ]; then SCALES="N"; else SCALES="N 4N"; fi

# scaled SCALE MB: the megabytes of SCALE (N or 4N) when N is MB.
scaled() {
  local factor=${1%N}
  echo $(( ${factor:-1} * $2 ))
}

# instructions DIR COMMAND...: the instructions that COMMAND executes, run in
# DIR under callgrind.
instructions() {
  local dir=$1
  shift
  (cd "$dir" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null) |
    awk '/Collected :/ { print $NF }'
}

# verdict OUTPUTS: whether the suite's and the yardstick's files of OUTPUTS
# are the same, byte for byte.
verdict() {
  local result=identical output
  for output in $1; do
    cmp -s "$WORK/suite/$output" "$WORK/ref/$output" || result="DIFFERENT ($output)"
  done
  echo "$result"
}

# Empties the working folders of both programs.
clearRuns() {
  rm -rf "$WORK/suite" "$WORK/ref"
  mkdir -p "$WORK/suite" "$WORK/ref"
}

# compare LABEL INPUT OUTPUTS -- SUITE_COMMAND... -- YARDSTICK_COMMAND...
# Measures the suite's command against the yardstick's on INPUT and prints
# the table row; OUTPUTS names their output files (relative to the working
# folders, blank-separated), which must be the same in both.
compare() {
  local label=$1 input=$2 outputs=$3
  shift 4
  local suite=()
  while [ "$1" != -- ]; do suite+=("$1"); shift; done
  shift
  if [ "$MODE" = instructions ]; then
    countInstructions "$label" "$input" "$outputs" "${#suite[@]}" "${suite[@]}" "$@"
  else
    timeRounds "$label" "$input" "$outputs" "${#suite[@]}" "${suite[@]}" "$@"
  fi
  clearRuns
}

# countInstructions LABEL INPUT OUTPUTS COUNT SUITE_COMMAND... YARDSTICK_COMMAND...
# (the suite's command its first COUNT words): one run of each under
# callgrind, and the row of instructions per input byte.
countInstructions() {
  local label=$1 input=$2 outputs=$3 count=$4
  shift 4
  local suite=("${@:1:count}") yardstick=("${@:count+1}")
  awk -v l="$label" -v b="$(stat -c %s "$input")" -v s="$(instructions "$WORK/suite" "${suite[@]}")" \
      -v r="$(instructions "$WORK/ref" "${yardstick[@]}")" -v v="$(verdict "$outputs")" 'BEGIN {
    printf "%-34s %6.1f %12.1f %12.1f %8.2f  %s\n", l, b / 1e6, s / b, r / b, r / s, v }'
}

# timeRounds LABEL INPUT OUTPUTS COUNT SUITE_COMMAND... YARDSTICK_COMMAND...
# (the suite's command its first COUNT words): times the suite's command, the
# yardstick's, cp of INPUT and block_copy of INPUT (a plain 64 KiB read and
# write loop) in one warm-up round, then ROUNDS rounds that each run all four
# once, and prints the row: medians, throughput over INPUT's size, the
# ratios, the peak memory of both and the comparison of the outputs. The suite's median and peak go to WORK/results.txt for the notes.
timeRounds() {
  local label=$1 input=$2 outputs=$3 count=$4
  shift 4
  local suite=("${@:1:count}") yardstick=("${@:count+1}")
  : > "$WORK/rounds.txt"
  # Files in the working folders before the first run (an input that a
  # program edits in place) stay; the rest is removed before each run.
  ls -A "$WORK/suite" > "$WORK/suite-kept.txt"
  ls -A "$WORK/ref" > "$WORK/ref-kept.txt"
  local round timing
  for (( round = 0; round <= ROUNDS; ++round )); do
    timing="$(freshRun "$WORK/suite" "$WORK/suite-kept.txt" "${suite[@]}")"
    timing+=" $(freshRun "$WORK/ref" "$WORK/ref-kept.txt" "${yardstick[@]}")"
    timing+=" $(timedRun "$WORK" cp "$input" "$WORK/copy.tmp")"
    rm -f "$WORK/copy.tmp"
    timing+=" $(timedRun "$WORK" "$GEN/block_copy" "$input" "$WORK/copy.tmp")"
    rm -f "$WORK/copy.tmp"
    [ "$round" -eq 0 ] || echo "$timing" >> "$WORK/rounds.txt"
  done
  local verdict
  verdict=$(verdict "$outputs")
  [ "$(failure 6)" = 0 ] || verdict="yardstick status $(failure 6)"
  [ "$(failure 3)" = 0 ] || verdict="suite status $(failure 3)"
  local bytes suiteTime
  bytes=$(stat -c %s "$input")
  suiteTime=$(median 1)
  echo "$label|$suiteTime|$(largest 2)|$bytes" >> "$WORK/results.txt"
  awk -v l="$label" -v b="$bytes" -v t="$suiteTime" -v r="$(median 4)" -v c="$(median 7)" \
      -v io="$(median 10)" -v m="$(largest 2)" -v rm="$(largest 5)" -v v="$verdict" 'BEGIN {
    mb = b / 1e6; t /= 1e9; r /= 1e9; c /= 1e9; io /= 1e9
    printf "%-34s %6.0f %7.3f %7.1f %7.3f %6.2f %6.1fx %6.3f %6.2f %6.3f %5.2f %8.1f %8.1f  %s\n",
           l, mb, t, mb / t, r, t / r, r / t, c, t / c, io, t / io, m / 1024, rm / 1024, v }'
}

tableHeader() {
  if [ "$MODE" = instructions ]; then
    printf "%-34s %6s %12s %12s %8s  %s\n" program MB "suite i/B" "ref i/B" "ref/suite" output
    return
  fi
  printf "%-34s %6s %7s %7s %7s %6s %7s %6s %6s %6s %5s %8s %8s  %s\n" program MB "s" "MB/s" \
    "ref s" "t/ref" "thru" "cp s" "t/cp" "io s" "t/io" "peak MB" "ref MB" "output"
}

# result LABEL FIELD: the suite's median nanoseconds (FIELD 2), peak KB (3) or
# input bytes (4) of an earlier comparison.
result() {
  awk -F'|' -v l="$1" -v f="$2" '$1 == l { v = $f } END { print v }' "$WORK/results.txt"
}

# note TEXT: a line printed under the timing table.
note() {
  if [ "$MODE" = instructions ]; then return; fi
  echo "$*" >> "$WORK/notes.txt"
}

# timeRatio WHAT LABEL_A LABEL_B: notes the suite's time of B over that of A.
timeRatio() {
  if [ "$MODE" = instructions ]; then return; fi
  note "$(awk -v w="$1" -v a="$(result "$2" 2)" -v b="$(result "$3" 2)" -v la="$2" -v lb="$3" \
    'BEGIN { printf "%s: %.2f (%s: %.3f s, %s: %.3f s)", w, b / a, lb, b / 1e9, la, a / 1e9 }')"
}

# memoryAtTwoSizes LABEL SMALL -- COMMAND...: notes the peak memory of the
# suite's COMMAND with the input SMALL put where it says {}, beside that of
# the comparison LABEL, to show whether memory grows with the file.
memoryAtTwoSizes() {
  local label=$1 small=$2
  shift 3
  if [ "$MODE" = instructions ]; then return; fi
  local run
  run=$(timedRun "$WORK/suite" "${@//\{\}/$small}")
  note "$(awk -v l="$label" -v a="$(echo "$run" | cut -d' ' -f2)" -v b="$(result "$label" 3)" \
      -v s="$(stat -c %s "$small")" -v n="$(result "$label" 4)" 'BEGIN {
    printf "%s: peak memory %.1f MB at %.0f MB, %.1f MB at %.0f MB", l, a / 1024, s / 1e6, b / 1024, n / 1e6 }')"
  clearRuns
}
