# halvesk on a triangle OFF file of a grid surface.
off="$WORK/surface.off"
generate off "$MB" "$off"
compare halvesk "$off" out.byu -- "$BIN/halvesk" "$off" -o out.byu -- \
  "$GEN/ref_halvesk" "$off" out.byu
generate off $(( MB / 10 )) "$WORK/surface-small.off"
memoryAtTwoSizes halvesk "$WORK/surface-small.off" -- "$BIN/halvesk" {} -o out.byu
