# varnoth: three layers on three quarters of a grid of shells, at two sizes
# (N and 4N) for the growth of time, with the peak memory of each run beside
# what the node table and the three layer arrays take (128 bytes a node).
for size in $(( (MB + 3) / 4 )) "$MB"; do
  model="$WORK/layers-$size.k"
  generate layers "$size" "$model"
  vtk="$WORK/layers-$size.vtk"
  list="$WORK/layers-$size.nodes"
  nodes=$(awk '/^POINT_DATA/ { print $2; exit }' "$vtk")
  run=("$BIN/varnoth" "$model" "$vtk" "$list" -node "$nodes" -num 3 -o "$WORK/solids.k"
       -nodeFile "$WORK/solids.nodes")
  measure "varnoth -num 3, $nodes nodes" "$model" -- "${run[@]}"
  # Three solids for every selected shell.
  selected=$(awk -F- 'NR > 1 { s += $2 - $1 + 1 } END { print s }' "$list")
  [ "$(awk -F, 'NF == 10' "$WORK/solids.k" | wc -l)" -eq $(( 3 * selected )) ] &&
    echo "  output complete: $selected shells selected" || echo "  OUTPUT INCOMPLETE"
  if [ -x /usr/bin/time ]; then
    rss=$(cd "$WORK" && /usr/bin/time -f %M "${run[@]}" 2>&1 >/dev/null | tail -1)
    awk -v k="$rss" -v n="$nodes" 'BEGIN {
      printf "  max RSS %.1f MB; node table and layers %.1f MB\n", k / 1024, n * 128 / 1048576 }'
  fi
  rm -f "$WORK/solids.k" "$WORK/solids.nodes"
done
