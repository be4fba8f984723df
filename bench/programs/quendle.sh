# quendle gives every shell of a file with N shells, then 4N (N at least one
# million for the timings), a new part number and thickness in place, the
# index list ascending and descending, and one shell in ten on the N file.
# Both programs edit their own copy of the file; every timed round makes the
# edits of the warm-up round again, byte for byte.
n=$MB  # megabytes of N shells
if [ "$MODE" = time ] && [ "$n" -lt 115 ]; then n=115; fi
for scale in $SCALES; do
  shells="$WORK/shells-$(scaled "$scale" "$n").k"
  generate shells "$(scaled "$scale" "$n")" "$shells"
  for order in ascending descending; do
    cp "$shells" "$WORK/suite/edited.k"
    cp "$shells" "$WORK/ref/edited.k"
    compare "quendle -v -t, $scale, $order" "$shells" edited.k -- \
      "$BIN/quendle" edited.k "$shells.$order.nodes" -v 5 -t 2.5 -- \
      "$GEN/ref_quendle" edited.k "$shells.$order.nodes" 5 2.5
  done
  timeRatio "quendle $scale, time descending / ascending" "quendle -v -t, $scale, ascending" \
    "quendle -v -t, $scale, descending"
done
for order in ascending descending; do
  timeRatio "quendle $order, time 4N / N" "quendle -v -t, N, $order" "quendle -v -t, 4N, $order"
done
# One listed shell in ten, on the N file: most of the pass then only reads.
awk 'NR == 1 || NR % 10 == 2' "$WORK/shells-$n.k.ascending.nodes" > "$WORK/tenth.nodes"
cp "$WORK/shells-$n.k" "$WORK/suite/edited.k"
cp "$WORK/shells-$n.k" "$WORK/ref/edited.k"
compare "quendle -v -t, N, one in ten" "$WORK/shells-$n.k" edited.k -- \
  "$BIN/quendle" edited.k "$WORK/tenth.nodes" -v 5 -t 2.5 -- \
  "$GEN/ref_quendle" edited.k "$WORK/tenth.nodes" 5 2.5
# The peak memory with a list of a thousand shells on the N and the 4N file:
# it should grow with the list, not with the file.
if [ "$MODE" = time ]; then
  head -n 1001 "$WORK/shells-$n.k.ascending.nodes" > "$WORK/thousand.nodes"
  for scale in $SCALES; do
    cp "$WORK/shells-$(scaled "$scale" "$n").k" "$WORK/suite/edited.k"
    peak=$(timedRun "$WORK/suite" "$BIN/quendle" edited.k "$WORK/thousand.nodes" -v 5 -t 2.5 |
      cut -d' ' -f2)
    note "$(awk -v s="$scale" -v k="$peak" 'BEGIN {
      printf "quendle %s, a thousand listed shells: peak memory %.1f MB", s, k / 1024 }')"
    clearRuns
  done
fi
