# quendle gives every shell of a file with N shells, then 4N (N at least one
# million), a new part number and thickness in place, the index list
# ascending and descending. Both programs edit their own copy of the file;
# every timed round makes the edits of the warm-up round again, byte for byte.
n=$(( MB < 115 ? 115 : MB ))  # megabytes of N shells
for scale in N 4N; do
  factor=${scale%N}
  shells="$WORK/shells-$(( ${factor:-1} * n )).k"
  generate shells $(( ${factor:-1} * n )) "$shells"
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
