#!/usr/bin/env bash
# Usage: check-windows-zip.sh BUILD
# Makes the Windows release zip in BUILD (a MinGW-w64 build folder), unpacks
# it in a new folder and runs its run-examples.cmd under Wine as a user would
# in a console: every program must run and every step end with status 0.
set -euo pipefail
build=$(cd "$1" && pwd)
rm -f "$build"/meshprep-*-windows-x64.zip
(cd "$build" && cpack -G ZIP >/dev/null)
zips=("$build"/meshprep-*-windows-x64.zip)
[ -f "${zips[0]}" ] || { echo "no meshprep-<version>-windows-x64.zip was made in $build"; exit 1; }
zip=${zips[0]}
echo "made $(basename "$zip")"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")
top="$unpacked/$(basename "$zip" .zip)"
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
not_run=()
for program in "${programs[@]}"; do
  grep -q "^\\$ $program " "$log" || not_run+=("$program")
done
if [ "$status" -ne 0 ] || grep -q '^(status' "$log" || [ ${#not_run[@]} -ne 0 ]; then
  tr -d '\r' <"$log"
  echo "run-examples.cmd ended with status $status; programs not run: ${not_run[*]:-none}"
  exit 1
fi
echo "run-examples.cmd ran all ${#programs[@]} programs, every step ending with status 0"
