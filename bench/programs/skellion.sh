# skellion on a VTK file whose normals take half of it.
vtk="$WORK/normals.vtk"
generate vtk "$MB" "$vtk"
compare skellion "$vtk" normals.txt -- "$BIN/skellion" "$vtk" normals.txt -- \
  "$GEN/ref_skellion" "$vtk" normals.txt
generate vtk $(( MB / 10 )) "$WORK/normals-small.vtk"
memoryAtTwoSizes skellion "$WORK/normals-small.vtk" -- "$BIN/skellion" {} normals.txt
