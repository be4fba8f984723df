#!/usr/bin/env bash
# Builds the suite and runs every program on the example data, one after
# another as a user would, in a scratch folder whose path it prints.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-examples"
"$root/scripts/install-missing.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
bin="$build/bin"
work=$(mktemp -d)
cp "$here"/* "$work"/
rm -f "$work/run.sh"
cd "$work"

run() {
  echo "\$ $*"
  "$bin/$@" || echo "(status $?)"
}

# Amira imports: a tetra mesh to a keyword file, triangles and a surface to OFF and BYU.
run fennarik tetra.hmascii -o tetra.k
run bevalin triangles.hmascii -o triangles.off
run lumbrax surface.surf -o surface.off
run droskel surface.surf -o surface.byu
# Keyword tools: renumber the tetra mesh, then work on the shells of a plate.
run wendimar tetra.k -nnum 1000 -enum 500 -eval 2 -o tetra-renumbered.k
run pelmora plate.k plate.nodes -num 10 -t 0.2 -val 3 -o new-shells.k
run quendle plate.k plate.nodes -v 7 -t 0.3 -o plate-edited.k
run varnoth plate.k plate-normals.vtk plate.nodes -num 2 -node 6 -thick 0.5 -o layers.k -nodeFile layers.nodes
# Converters: OFF to BYU, keyword nodes to NIKE, VTK normals to a list.
run halvesk triangles.off -o triangles.byu
run jorvatin nodes.k -o nodes.nike
run skellion normals.vtk normals.txt

echo
echo "Outputs are in $work:"
ls -l "$work"
