# jorvatin on keyword files with one large node section: fixed-column
# six-field cards, then space-form cards.
generate nodes "$MB" "$WORK/nodes-fixed.k"
generate nodes "$MB" "$WORK/nodes-space.k" space
for form in fixed space; do
  measure "jorvatin, $form cards" "$WORK/nodes-$form.k" -- "$BIN/jorvatin" "$WORK/nodes-$form.k" -o "$WORK/nodes.nike"
  # One NIKE card per node card.
  [ "$(wc -l < "$WORK/nodes.nike")" -eq "$(grep -c '^ *[0-9]' "$WORK/nodes-$form.k")" ] &&
    echo "  output complete" || echo "  OUTPUT INCOMPLETE"
  rm -f "$WORK/nodes.nike"
done
