#!/usr/bin/env bash
# Usage: check-manual-pages.sh BUILD PROGRAM...
# Installs BUILD into a new folder and checks the manual page of every
# PROGRAM there: it is installed in share/man/man1, man finds it, it renders
# without a warning, its NAME line names the program, its OPTIONS are exactly
# the options of the program's usage text with the same numeric and file
# defaults, and its EXIT STATUS lists every status the program's main returns.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
command -v man >/dev/null || { echo "man (Debian package man-db) is not installed"; exit 1; }

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cmake --install "$build" --prefix "$tree" >/dev/null

failures=0
fail() {
  echo "$program: $*"
  failures=$((failures + 1))
}

# The text of one section of a rendered page, without its heading.
section() {
  awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' "$rendered"
}

for program in "$@"; do
  page="$tree/share/man/man1/$program.1.gz"
  [ -f "$page" ] || page="$tree/share/man/man1/$program.1"
  if [ ! -f "$page" ]; then
    fail "no manual page in share/man/man1"
    continue
  fi
  found=$(man -M "$tree/share/man" -w "$program" 2>&1) || true
  [ "$found" = "$page" ] || fail "man -w finds '$found', not $page"

  rendered="$tree/$program.txt"
  warnings=$(MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >"$rendered") || fail "man -l failed"
  [ -z "$warnings" ] || fail "renders with warnings: $warnings"
  name_line=$(section NAME | sed -n '1s/^ *//p')
  [[ "$name_line" == "$program - "* ]] || fail "NAME line reads '$name_line'"

  # Options: the usage text's lines "  -name ... default 'value'" against the
  # page's option headings and their "Default:" texts.
  usage=$("$build/bin/$program" </dev/null || true)
  usage_options=$(sed -n 's/^  \(-[A-Za-z]*\).*/\1/p' <<<"$usage" | sort)
  page_options=$(section OPTIONS | sed -n 's/^       \(-[A-Za-z]*\).*/\1/p' | sort)
  [ "$usage_options" = "$page_options" ] ||
    fail "options of the usage text ($(echo $usage_options)) differ from the page's ($(echo $page_options))"
  while IFS=$'\t' read -r option value; do
    item=$(section OPTIONS | awk -v option="$option" '
      /^       -/ { inside = ($1 == option) } inside' | tr -s ' \n' ' ')
    [[ "$item" =~ "Default: $value"[^0-9A-Za-z] ]] ||
      fail "$option: the page does not give its default '$value'"
  done < <(sed -n "s/^  \(-[A-Za-z]*\).*defa[lu]*t '\([0-9.]*\|out\.[a-z]*\)'.*/\1\t\2/p" <<<"$usage")

  # Exit statuses: every "return -N" and "exit(-N)" of the program's main.
  statuses=$(section "EXIT STATUS")
  for status in $(grep -oE '(return|exit\() ?-[0-9]+' "$source_dir/$program/main.cpp" |
                  grep -oE '[0-9]+$' | sort -un); do
    grep -qE "^       -$status \($((256 - status))\)" <<<"$statuses" ||
      fail "EXIT STATUS does not list -$status"
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "manual pages of $# programs checked"
