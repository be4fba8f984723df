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
small=$(cd "$WORK" && /usr/bin/time -f %M "$BIN/lumbrax" "$WORK/surface-small.surf" -o "$WORK/surface.off" 2>&1 >/dev/null)
large=$(cd "$WORK" && /usr/bin/time -f %M "$BIN/lumbrax" "$WORK/surface.surf" -o "$WORK/surface.off" 2>&1 >/dev/null)
echo "  peak memory: ${small} KB at $(( MB / 10 )) MB, ${large} KB at $MB MB"
rm -f "$WORK/surface.off" "$WORK/buffer.txt"
