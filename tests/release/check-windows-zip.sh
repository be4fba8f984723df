#!/usr/bin/env bash
# Usage: check-windows-zip.sh BUILD
# Makes the Windows release zip in BUILD (a MinGW-w64 build folder), unpacks
# it in a new folder and checks it as a user would find it: its files (the
# programs, the manual pages as HTML with their index, the README, licence
# and change log with CR LF line ends, the examples); then, under Wine in a
# console, that run-examples.cmd runs every program and ends with its
# summary line and no failed step, and that the failure test the README
# shows catches a failing program's negative status and stays quiet after
# the README's own example.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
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
programs=(varnoth pelmora quendle wendimar fennarik bevalin lumbrax droskel halvesk jorvatin skellion)
failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}

expected=(README.txt LICENSE.txt CHANGELOG.txt run-examples.cmd examples/plate.k manual/index.html)
for program in "${programs[@]}"; do
  expected+=("bin/$program.exe" "manual/$program.html")
  grep -q "href=\"$program.html\"" "$top/manual/index.html" 2>/dev/null ||
    fail "manual/index.html does not link $program.html"
done
for file in "${expected[@]}"; do
  [ -s "$top/$file" ] || fail "the zip lacks $file, or it is empty"
done
# Text for Windows' own editors: every line ends in CR LF.
for file in README.txt LICENSE.txt CHANGELOG.txt run-examples.cmd; do
  [ -f "$top/$file" ] || continue
  [ "$(grep -c $'\r$' "$top/$file")" -eq "$(wc -l <"$top/$file")" ] ||
    fail "$file has lines that do not end in CR LF"
done
[ "$(tr -d '\r' <"$top/LICENSE.txt")" = "$(cat "$source_dir/LICENSE")" ] ||
  fail "LICENSE.txt is not the suite's LICENSE"
[ "$failures" -eq 0 ] || exit 1

# run-examples.cmd: every program run, and its last line counts every step
# of the script with none failed.
log="$unpacked/run-examples.log"
status=0
(cd "$top" && WINEDEBUG=-all wine cmd /c run-examples.cmd) >"$log" 2>&1 || status=$?
steps=$(grep -c '^call :run ' "$top/run-examples.cmd")
summary=$(tr -d '\r' <"$log" | tail -n 1)
not_run=()
for program in "${programs[@]}"; do
  grep -q "^\\$ $program " "$log" || not_run+=("$program")
done
if [ "$status" -ne 0 ] || [ "$summary" != "$steps steps, 0 failed" ] || [ ${#not_run[@]} -ne 0 ]; then
  tr -d '\r' <"$log"
  echo "run-examples.cmd ended with status $status and '$summary' (not '$steps steps, 0 failed');" \
    "programs not run: ${not_run[*]:-none}"
  exit 1
fi
echo "run-examples.cmd ran all ${#programs[@]} programs and ended with '$summary'"

# The README's failure test, after a run that fails (-13: no such file) and
# after the README's own example, which must succeed and write its output.
readme_line() { tr -d '\r' <"$top/README.txt" | sed -n "s/^ *\\($1\\)\$/\\1/p" | head -n 1; }
test_line=$(readme_line 'if %errorlevel% neq 0 .*')
example=$(readme_line 'bin\\wendimar\.exe examples\\[^ ]* .*')
[ -n "$test_line" ] && [ -n "$example" ] ||
  { echo "README.txt shows no 'if %errorlevel% neq 0' test or no bin\\wendimar.exe example"; exit 1; }
printf '@echo off\r\nbin\\wendimar.exe nofile.k >nul\r\n%s\r\necho ---\r\n%s >nul\r\n%s\r\n' \
  "$test_line" "$example" "$test_line" >"$top/probe.cmd"
probe=$(cd "$top" && WINEDEBUG=-all wine cmd /c probe.cmd 2>&1 | tr -d '\r')
after_failure=$(sed -n '/^---$/q;p' <<<"$probe")
after_example=$(sed -n '/^---$/,$p' <<<"$probe" | tail -n +2)
output=$(sed -n 's/.* -o \([^ ]*\).*/\1/p' <<<"$example")
if [[ "$after_failure" != *-13* ]] || [ -n "$after_example" ] || [ ! -s "$top/$output" ]; then
  echo "the README's test '$test_line' printed, after a failing wendimar:"
  echo "${after_failure:-(nothing)}"
  echo "and after its example '$example' (which should write $output):"
  echo "${after_example:-(nothing)}"
  exit 1
fi
echo "the README's '$test_line' catches status -13 and passes its example"
