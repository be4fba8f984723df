# jorvatin on keyword files with one large node section: fixed-column
# six-field cards (negative values touching the field before them), then
# space-form cards.
for form in fixed space; do
  nodes="$WORK/nodes-$form.k"
  generate nodes "$MB" "$nodes" "$form"
  compare "jorvatin, $form cards" "$nodes" out.nike -- "$BIN/jorvatin" "$nodes" -o out.nike -- \
    "$GEN/ref_jorvatin" "$nodes" out.nike
done
generate nodes $(( MB / 10 )) "$WORK/nodes-small.k" fixed
memoryAtTwoSizes "jorvatin, fixed cards" "$WORK/nodes-small.k" -- "$BIN/jorvatin" {} -o out.nike
