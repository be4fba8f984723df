# wendimar on a keyword file with node, solid and shell sections.
model="$WORK/model.k"
generate keyword "$MB" "$model"
compare "wendimar -nnum 1000" "$model" out.k -- "$BIN/wendimar" "$model" -nnum 1000 -o out.k -- \
  "$GEN/ref_wendimar" "$model" out.k 1000
generate keyword $(( MB / 10 )) "$WORK/model-small.k"
memoryAtTwoSizes "wendimar -nnum 1000" "$WORK/model-small.k" -- \
  "$BIN/wendimar" {} -nnum 1000 -o out.k
