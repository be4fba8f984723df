# varnoth: three layers on three quarters of a grid of shells, at N and 4N,
# with the peak memory beside what its node table takes (49 bytes a node:
# coordinates, normal and a used flag).
for scale in $SCALES; do
  model="$WORK/layers-$(scaled "$scale" "$MB").k"
  generate layers "$(scaled "$scale" "$MB")" "$model"
  vtk="${model%.k}.vtk"
  list="${model%.k}.nodes"
  nodes=$(awk '/^POINT_DATA/ { print $2; exit }' "$vtk")
  compare "varnoth -num 3, $scale" "$model" "out.k out.nodes" -- \
    "$BIN/varnoth" "$model" "$vtk" "$list" -node "$nodes" -num 3 -o out.k -nodeFile out.nodes -- \
    "$GEN/ref_varnoth" "$model" "$vtk" "$list" "$nodes" 3 out.k out.nodes
  note "$(awk -v n="$nodes" -v k="$(result "varnoth -num 3, $scale" 3)" -v s="$scale" 'BEGIN {
    printf "varnoth %s: %d nodes; peak memory %.1f MB, node table %.1f MB", s, n, k / 1024, n * 49 / 1048576 }')"
done
timeRatio "varnoth, time 4N / N" "varnoth -num 3, N" "varnoth -num 3, 4N"
