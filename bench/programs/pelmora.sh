# pelmora makes a new shell for every shell of a file with N shells, then
# 4N (N at least one million), the list ascending.
n=$(( MB < 115 ? 115 : MB ))  # megabytes of N shells
for scale in N 4N; do
  factor=${scale%N}
  shells="$WORK/shells-$(( ${factor:-1} * n )).k"
  generate shells $(( ${factor:-1} * n )) "$shells"
  compare "pelmora, $scale shells" "$shells" out.k -- \
    "$BIN/pelmora" "$shells" "$shells.ascending.nodes" -o out.k -- \
    "$GEN/ref_pelmora" "$shells" "$shells.ascending.nodes" out.k
done
timeRatio "pelmora, time 4N / N" "pelmora, N shells" "pelmora, 4N shells"
