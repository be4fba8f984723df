# skellion on a VTK file whose normals take half of it.
generate vtk "$MB" "$WORK/normals.vtk"
measure "skellion" "$WORK/normals.vtk" -- "$BIN/skellion" "$WORK/normals.vtk" "$WORK/normals.txt"
# One line per point of the file.
[ "$(wc -l < "$WORK/normals.txt")" -eq "$(awk '/^POINT_DATA/ { print $2 }' "$WORK/normals.vtk")" ] &&
  echo "  output complete" || echo "  OUTPUT INCOMPLETE"
rm -f "$WORK/normals.txt"
