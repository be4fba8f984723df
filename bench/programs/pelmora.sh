# pelmora makes a new shell for every shell of a file with N shells, then
# 4N (N at least one million), the list ascending; alone and with -copy.
pelmora_mb=$(( MB < 115 ? 115 : MB ))
for size in "$pelmora_mb" $(( 4 * pelmora_mb )); do
  shells_k="$WORK/shells-$size.k"
  generate shells "$size" "$shells_k"
  count=$(grep -c '\.[0-9]\{8\}$' "$shells_k")
  measure "pelmora, $count shells" "$shells_k" -- \
    "$BIN/pelmora" "$shells_k" "$shells_k.ascending.nodes" -o "$WORK/new.k"
  [ "$(wc -l < "$WORK/new.k")" -eq $(( 2 * count )) ] && echo "  a new shell for every shell" ||
    echo "  NEW SHELLS MISSING"
  measure "pelmora -copy, $count shells" "$shells_k" -- \
    "$BIN/pelmora" "$shells_k" "$shells_k.ascending.nodes" -copy -o "$WORK/new.k"
  [ -x /usr/bin/time ] && echo "  peak memory $(peakMemory "$BIN/pelmora" "$shells_k" \
    "$shells_k.ascending.nodes" -copy -o "$WORK/new.k") KB"
  rm -f "$WORK/new.k"
done
