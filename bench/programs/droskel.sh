# droskel on an Amira surface file: the vertex lines go through the vertex
# buffer and are read back as single-precision numbers.
surface="$WORK/surface.surf"
generate surf "$MB" "$surface"
compare droskel "$surface" "out.byu buffer.txt" -- "$BIN/droskel" "$surface" -o out.byu -- \
  "$GEN/ref_droskel" "$surface" out.byu
generate surf $(( MB / 10 )) "$WORK/surface-small.surf"
memoryAtTwoSizes droskel "$WORK/surface-small.surf" -- "$BIN/droskel" {} -o out.byu
