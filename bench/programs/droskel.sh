# droskel on an Amira surface file: the vertex lines go through the vertex
# buffer and are read back as single-precision numbers.
generate surf "$MB" "$WORK/surface.surf"
measure "droskel (with vertex buffer)" "$WORK/surface.surf" -- "$BIN/droskel" "$WORK/surface.surf" -o "$WORK/surface.byu"
# Two header lines, then one line per vertex and per triangle; the vertex
# buffer holds the vertex lines.
read -r _ vertices triangles _ < <(sed -n 1p "$WORK/surface.byu")
[ "$(wc -l < "$WORK/surface.byu")" -eq $((2 + vertices + triangles)) ] &&
  [ "$(wc -l < "$WORK/buffer.txt")" -eq "$vertices" ] &&
  echo "  output complete" || echo "  OUTPUT INCOMPLETE"
# Peak memory on a tenth of the input and on the whole: it must not grow with the file.
generate surf $(( MB / 10 )) "$WORK/surface-small.surf"
memoryAtTwoSizes "$WORK/surface-small.surf" "$WORK/surface.surf" -- "$BIN/droskel" {} -o "$WORK/surface.byu"
rm -f "$WORK/surface.byu" "$WORK/buffer.txt"
