# bevalin on a triangle export: its counting, vertex and triangle passes.
generate hmascii "$MB" "$WORK/triangles.hmascii" triangle
measure "bevalin (three passes)" "$WORK/triangles.hmascii" -- "$BIN/bevalin" "$WORK/triangles.hmascii" -o "$WORK/triangles.off"
# Two header lines, then one line per node and per triangle record.
[ "$(wc -l < "$WORK/triangles.off")" -eq $(( 2 + $(grep -c -e '^\*node' -e '^\*tria3' "$WORK/triangles.hmascii") )) ] &&
  echo "  output complete" || echo "  OUTPUT INCOMPLETE"
# Peak memory on a tenth of the input and on the whole: it must not grow with the file.
generate hmascii $(( MB / 10 )) "$WORK/triangles-small.hmascii" triangle
memoryAtTwoSizes "$WORK/triangles-small.hmascii" "$WORK/triangles.hmascii" -- "$BIN/bevalin" {} -o "$WORK/triangles.off"
rm -f "$WORK/triangles.off"
