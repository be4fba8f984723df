# wendimar on a keyword file with node, solid and shell sections, against a
# plain fgets/sscanf/fprintf pass of the same work.
generate keyword "$MB" "$WORK/model.k"
measure "wendimar -nnum 1000" "$WORK/model.k" -- "$BIN/wendimar" "$WORK/model.k" -nnum 1000 -o "$WORK/out.k"
measure "stdio yardstick, same pass" "$WORK/model.k" -- "$GEN/ref_wendimar" "$WORK/model.k" "$WORK/ref.k" 1000
cmp -s "$WORK/out.k" "$WORK/ref.k" && echo "  outputs identical" || echo "  OUTPUTS DIFFER"
rm -f "$WORK/out.k" "$WORK/ref.k"
