# pelmora makes a new shell for every shell of a file with N shells, then
# 4N (N at least one million for the timings), the list ascending.
n=$MB  # megabytes of N shells
if [ "$MODE" = time ] && [ "$n" -lt 115 ]; then n=115; fi
for scale in $SCALES; do
  shells="$WORK/shells-$(scaled "$scale" "$n").k"
  generate shells "$(scaled "$scale" "$n")" "$shells"
  compare "pelmora, $scale shells" "$shells" out.k -- \
    "$BIN/pelmora" "$shells" "$shells.ascending.nodes" -o out.k -- \
    "$GEN/ref_pelmora" "$shells" "$shells.ascending.nodes" out.k
done
timeRatio "pelmora, time 4N / N" "pelmora, N shells" "pelmora, 4N shells"
