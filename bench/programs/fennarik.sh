# fennarik on a tetra export with one component block per layer of cells.
generate hmascii "$MB" "$WORK/tetra.hmascii" tetra
measure "fennarik" "$WORK/tetra.hmascii" -- "$BIN/fennarik" "$WORK/tetra.hmascii" -o "$WORK/tetra.k"
# One card per node and tetra record, "*NODE" and the four lines of the solid header.
[ "$(wc -l < "$WORK/tetra.k")" -eq $(( 5 + $(grep -c -e '^\*node' -e '^\*tetra' "$WORK/tetra.hmascii") )) ] &&
  echo "  output complete" || echo "  OUTPUT INCOMPLETE"
# Peak memory on a tenth of the input and on the whole: it must not grow with the file.
generate hmascii $(( MB / 10 )) "$WORK/tetra-small.hmascii" tetra
memoryAtTwoSizes "$WORK/tetra-small.hmascii" "$WORK/tetra.hmascii" -- "$BIN/fennarik" {} -o "$WORK/tetra.k"
rm -f "$WORK/tetra.k"
