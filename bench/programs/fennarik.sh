# fennarik on a tetra export with one component block per layer of cells.
tetra="$WORK/tetra.hmascii"
generate hmascii "$MB" "$tetra" tetra
compare fennarik "$tetra" out.k -- "$BIN/fennarik" "$tetra" -o out.k -- \
  "$GEN/ref_fennarik" "$tetra" out.k
generate hmascii $(( MB / 10 )) "$WORK/tetra-small.hmascii" tetra
memoryAtTwoSizes fennarik "$WORK/tetra-small.hmascii" -- "$BIN/fennarik" {} -o out.k
