# bevalin on a triangle export: its counting, vertex and triangle passes.
triangles="$WORK/triangles.hmascii"
generate hmascii "$MB" "$triangles" triangle
compare bevalin "$triangles" out.off -- "$BIN/bevalin" "$triangles" -o out.off -- \
  "$GEN/ref_bevalin" "$triangles" out.off
generate hmascii $(( MB / 10 )) "$WORK/triangles-small.hmascii" triangle
memoryAtTwoSizes bevalin "$WORK/triangles-small.hmascii" -- "$BIN/bevalin" {} -o out.off
