#!/usr/bin/env bash
# Usage: examples/run.sh [FOLDER]
# Builds the suite and runs it over the example inputs as one chain, each
# step feeding the next where the formats meet: an Amira tetra mesh with two
# components and its surface triangles, an Amira surface along both routes to
# BYU, and a shell plate with its normals, on which solid layers are grown
# and renumbered to join the tetra model. Each step prints its command and
# what its output holds, counted from the output file itself; the program's
# own messages go to a log beside the outputs. Everything is left in FOLDER
# (a new temporary folder by default), whose path it prints.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-examples"
"$root/scripts/install-missing.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
bin="$build/bin"
work=${1:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
for input in "$here"/*; do
  [ "$input" = "$here/run.sh" ] || cp "$input" "$work"/
done
cd "$work"

steps=0
failures=0
# run PROGRAM ARGS...: prints the command and runs it with its messages in a
# log; on a failure prints the log and the status.
run() {
  steps=$((steps + 1))
  local log status=0
  log=$(printf 'step-%02d-%s.log' "$steps" "$1")
  echo "\$ $*"
  "$bin/$@" >"$log" || status=$?
  [ "$status" -eq 0 ] && return 0
  cat "$log"
  echo "(status $status)"
  failures=$((failures + 1))
  return 1
}

# Lists the cards of a keyword file, "KIND NUMBER" a line, KIND being nodes,
# solids or shells (a shell's thickness line is passed over).
list_cards() {
  awk '
    /^\*/ { section = $1; pair = 0; next }
    /^\$/ || NF == 0 { next }
    {
      line = $0; sub(/^[ \t]+/, "", line); split(line, field, /[ ,]+/)
      if (section == "*NODE") print "nodes", field[1] + 0
      else if (section == "*ELEMENT_SOLID") print "solids", field[1] + 0
      else if (section ~ /^\*ELEMENT_SHELL/) {
        if (pair) { pair = 0; next }
        pair = (section == "*ELEMENT_SHELL_THICKNESS")
        print "shells", field[1] + 0
      }
    }' "$1"
}

count_cards() {  # FILE KIND
  list_cards "$1" | grep -c "^$2 " || true
}

# The number of cards of each kind in a keyword file, with the range of their numbers.
summarize_k() {
  list_cards "$1" | awk -v file="$1" '
    !($1 in count) || $2 < low[$1] { low[$1] = $2 }
    !($1 in count) || $2 > high[$1] { high[$1] = $2 }
    { count[$1]++ }
    END {
      text = ""
      split("nodes solids shells", kinds, " ")
      for (k = 1; k <= 3; k++) if (kinds[k] in count)
        text = text sprintf("%s%d %s (%d-%d)", text == "" ? "" : ", ", count[kinds[k]], kinds[k],
                            low[kinds[k]], high[kinds[k]])
      print file ": " (text == "" ? "no cards" : text)
    }'
}

# Node and element numbers used more than once in a keyword file (solids and
# shells share one set of element numbers).
count_reused_numbers() {
  list_cards "$1" | awk '{ key = ($1 == "nodes" ? "node " : "element ") $2; if (seen[key]++) reused++ }
                         END { print reused + 0 }'
}

# Counts the vertex and triangle lines of an OFF file.
summarize_off() {
  awk 'NR == 2 { v = $1 } NR > 2 && NR <= 2 + v { vertices++ }
       NR > 2 + v && $1 == 3 && NF == 4 { triangles++ }
       END { printf "%s: %d vertices, %d triangles\n", FILENAME, vertices, triangles }' "$1"
}

# Counts the vertex and polygon lines of a BYU file (a polygon ends with a negative number).
summarize_byu() {
  awk 'NR == 1 { v = $2 } NR > 2 && NR <= 2 + v && NF == 3 { vertices++ }
       NR > 2 + v && $NF < 0 { polygons++ }
       END { printf "%s: %d vertices, %d triangles\n", FILENAME, vertices, polygons }' "$1"
}

summarize_lines() {  # FILE WHAT: the number of lines, as WHAT
  echo "$1: $(wc -l <"$1") $2"
}

# The header, the part line and the polygon lines of a BYU file.
byu_without_vertices() {
  awk 'NR == 1 { v = $2 } NR <= 2 || NR > 2 + v' "$1"
}

show() { echo "  -> $*"; }

echo "== Amira tetra mesh (two components) and its outer triangles"
run fennarik block.hmascii -o block.k && show "$(summarize_k block.k)"
run bevalin block.hmascii -o block-surface.off && show "$(summarize_off block-surface.off)"
run halvesk block-surface.off -o block-surface.byu && show "$(summarize_byu block-surface.byu)"

echo "== Amira surface to BYU, directly and through OFF"
run droskel torus.surf -o torus.byu && show "$(summarize_byu torus.byu)"
run lumbrax torus.surf -o torus.off && show "$(summarize_off torus.off)"
run halvesk torus.off -o torus-via-off.byu && show "$(summarize_byu torus-via-off.byu)"
if [ -f torus.byu ] && [ -f torus-via-off.byu ] &&
   cmp -s <(byu_without_vertices torus.byu) <(byu_without_vertices torus-via-off.byu); then
  show "torus.byu and torus-via-off.byu: the same header, part and polygon lines"
else
  show "torus.byu and torus-via-off.byu: header, part or polygon lines DIFFER"
  failures=$((failures + 1))
fi

echo "== Shell plate: its normals, three solid layers against them, its shells and nodes"
run skellion plate-normals.vtk plate-normals.txt && show "$(summarize_lines plate-normals.txt normals)"
nodes=$(count_cards plate.k nodes)
run varnoth plate.k plate-normals.vtk plate.nodes -copy -num 3 -node "$nodes" -thick 0.3 \
    -enum 81 -eval 3 -o plate-layers.k -nodeFile plate-layers.nodes &&
  show "$(summarize_k plate-layers.k)" &&
  show "plate-layers.nodes: $(grep -v '^\$' plate-layers.nodes | tr ', ' '\n\n' | grep -c .) outer-layer nodes"
run pelmora plate.k plate.nodes -copy -num 81 -val 2 -t 0.05 -o plate-coated.k &&
  show "$(summarize_k plate-coated.k)"
run quendle plate.k plate.nodes -v 2 -t 0.2 -o plate-edited.k &&
  show "plate-edited.k: $(awk '/^\*ELEMENT_SHELL/ { s = 1; next } s && /^ *[0-9]+ +2 /' plate-edited.k | wc -l) shells now part 2, $(grep -c '^ *0\.20000000 ' plate-edited.k) thickness lines now 0.2"
run jorvatin plate.k -o plate.nike && show "$(summarize_lines plate.nike 'NIKE node cards')"

echo "== Layers renumbered to follow the tetra model, and the two joined"
block_nodes=$(count_cards block.k nodes)
block_solids=$(count_cards block.k solids)
layer_solids=$(count_cards plate-layers.k solids)
run wendimar plate-layers.k -nnum "$block_nodes" -enum $((block_solids + 1)) \
    -snum $((block_solids + layer_solids + 1)) -sval 2 -o plate-layers-renumbered.k &&
  show "$(summarize_k plate-layers-renumbered.k)"
echo "\$ { head -n 1 plate-layers-renumbered.k; cat block.k; tail -n +2 plate-layers-renumbered.k; } >model.k"
{ head -n 1 plate-layers-renumbered.k; cat block.k; tail -n +2 plate-layers-renumbered.k; } >model.k
show "$(summarize_k model.k); numbers used twice: $(count_reused_numbers model.k)"
[ "$(count_reused_numbers model.k)" -eq 0 ] || failures=$((failures + 1))

echo
echo "Outputs are in $work"
if [ "$failures" -ne 0 ]; then
  echo "$failures of the checks and steps failed"
  exit 1
fi
