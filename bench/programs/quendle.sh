# quendle gives every shell of a file with N shells, then 4N, a new part
# number and thickness in place, with the index list ascending and
# descending (N is at least one million). Each timed run edits the file anew.
quendle_mb=$(( MB < 115 ? 115 : MB ))
for size in "$quendle_mb" $(( 4 * quendle_mb )); do
  shells_k="$WORK/shells-$size.k"
  generate shells "$size" "$shells_k"
  count=$(grep -c '\.[0-9]\{8\}$' "$shells_k")
  for order in ascending descending; do
    measure "quendle -v -t, $count shells, $order" "$shells_k" -- \
      "$BIN/quendle" "$shells_k" "$shells_k.$order.nodes" -v 5 -t 2.5
  done
  # The search keeps the place of every listed shell: memory grows with the
  # list, here one that names every shell.
  [ -x /usr/bin/time ] && echo "  peak memory $(peakMemory "$BIN/quendle" "$shells_k" \
    "$shells_k.descending.nodes" -v 5 -t 2.5) KB"
  edited=$(grep -c -x '      2.50000000      2.50000000      2.50000000      2.50000000' "$shells_k")
  [ "$edited" -eq "$count" ] && echo "  every shell edited" || echo "  EDITED $edited OF $count SHELLS"
done
