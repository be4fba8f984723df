# lumbrax on an Amira surface file: the vertex lines go through the vertex
# buffer (written, then read back) before the OFF file gets them.
surface="$WORK/surface.surf"
generate surf "$MB" "$surface"
compare lumbrax "$surface" "out.off buffer.txt" -- "$BIN/lumbrax" "$surface" -o out.off -- \
  "$GEN/ref_lumbrax" "$surface" out.off
generate surf $(( MB / 10 )) "$WORK/surface-small.surf"
memoryAtTwoSizes lumbrax "$WORK/surface-small.surf" -- "$BIN/lumbrax" {} -o out.off
