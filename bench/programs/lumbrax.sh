# lumbrax on an Amira surface file: the vertex lines go through the vertex
# buffer (written, then read back) before the OFF file gets them.
generate surf "$MB" "$WORK/surface.surf"
measure "lumbrax (with vertex buffer)" "$WORK/surface.surf" -- "$BIN/lumbrax" "$WORK/surface.surf" -o "$WORK/surface.off"
# Two header lines, then one line per vertex and per triangle; the vertex
# buffer holds the vertex lines.
read -r vertices triangles _ < <(sed -n 2p "$WORK/surface.off")
[ "$(wc -l < "$WORK/surface.off")" -eq $((2 + vertices + triangles)) ] &&
  [ "$(wc -l < "$WORK/buffer.txt")" -eq "$vertices" ] &&
  echo "  output complete" || echo "  OUTPUT INCOMPLETE"
# Peak memory on a tenth of the input and on the whole: it must not grow with the file.
generate surf $(( MB / 10 )) "$WORK/surface-small.surf"
memoryAtTwoSizes "$WORK/surface-small.surf" "$WORK/surface.surf" -- "$BIN/lumbrax" {} -o "$WORK/surface.off"
rm -f "$WORK/surface.off" "$WORK/buffer.txt"
