#!/usr/bin/env bash
# Makes the Windows release zip in BUILD (a MinGW-w64 build folder), unpacks
# it in a new folder and runs its run-examples.cmd under Wine as a user would
# in a console: every program must end with status 0.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
zip="$build/meshprep-$version-windows-x64.zip"
rm -f "$zip"
(cd "$build" && cpack -G ZIP >/dev/null)
[ -f "$zip" ] || { echo "no $zip was made"; exit 1; }

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")
top="$unpacked/meshprep-$version-windows-x64"
for file in README.md QUICKSTART-windows.txt run-examples.cmd examples/plate.k; do
  [ -f "$top/$file" ] || { echo "the zip lacks $file"; exit 1; }
done
programs=(varnoth pelmora quendle wendimar fennarik bevalin lumbrax droskel halvesk jorvatin skellion)
for program in "${programs[@]}"; do
  [ -f "$top/bin/$program.exe" ] || { echo "the zip lacks bin/$program.exe"; exit 1; }
done

log="$unpacked/run-examples.log"
status=0
(cd "$top" && WINEDEBUG=-all wine cmd /c run-examples.cmd) >"$log" 2>&1 || status=$?
tr -d '\r' <"$log"
ran=$(grep -c '^\$ ' "$log" || true)
if [ "$status" -ne 0 ] || grep -q '^(status' "$log" || [ "$ran" -ne ${#programs[@]} ]; then
  echo "run-examples.cmd ended with status $status after $ran of ${#programs[@]} programs"
  exit 1
fi
echo "run-examples.cmd ran all ${#programs[@]} programs, each ending with status 0"
