# halvesk on a triangle OFF file of a grid surface.
generate off "$MB" "$WORK/surface.off"
measure "halvesk" "$WORK/surface.off" -- "$BIN/halvesk" "$WORK/surface.off" -o "$WORK/surface.byu"
# The BYU file holds its two header lines, one line per vertex and per face.
read -r vertices faces _ < <(sed -n 2p "$WORK/surface.off")
[ "$(wc -l < "$WORK/surface.byu")" -eq $((2 + vertices + faces)) ] &&
  echo "  output complete" || echo "  OUTPUT INCOMPLETE"
rm -f "$WORK/surface.byu"
