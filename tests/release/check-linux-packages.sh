#!/usr/bin/env bash
# Usage: check-linux-packages.sh BUILD
# Makes the Linux release packages in BUILD (a native build folder), the
# .tar.gz and the .deb, and checks them without installing anything: their
# lists of files, the .deb's control fields, lintian's verdict on the .deb
# (no error, no warning), the licence in both (LICENSE in the tar.gz, the
# copyright file in Debian's format in the .deb), the .deb's change log in
# Debian's format made from CHANGELOG.md, the compression of the manual
# pages, and, unpacked in a new folder, that every program runs and prints
# the same usage text as the build's own and that every page reads with man.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
programs=(varnoth pelmora quendle wendimar fennarik bevalin lumbrax droskel halvesk jorvatin skellion)
rm -f "$build"/meshprep-*-linux-x64.tar.gz "$build"/meshprep_*.deb
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for generator in TGZ DEB; do
  (cd "$build" && cpack -G "$generator") >"$log" 2>&1 || { cat "$log"; exit 1; }
done
tarballs=("$build"/meshprep-*-linux-x64.tar.gz)
debs=("$build"/meshprep_*.deb)
[ -f "${tarballs[0]}" ] || { echo "no meshprep-<version>-linux-x64.tar.gz was made in $build"; exit 1; }
[ -f "${debs[0]}" ] || { echo "no meshprep_<version>_<architecture>.deb was made in $build"; exit 1; }
tarball=${tarballs[0]}
deb=${debs[0]}
echo "made $(basename "$tarball") and $(basename "$deb")"

failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}
# Every file a package must hold, below its prefix: those of both, then the
# tar.gz's licence and change log as the suite has them, or the .deb's
# copyright and change log in Debian's formats.
expected_files() {
  for program in "${programs[@]}"; do
    echo "bin/$program"
    echo "share/man/man1/$program.1.gz"
  done
  echo share/doc/meshprep/README.md
  if [ "$1" = tar.gz ]; then
    echo share/doc/meshprep/LICENSE
    echo share/doc/meshprep/CHANGELOG.md
  else
    echo share/doc/meshprep/copyright
    echo share/doc/meshprep/changelog.Debian.gz
  fi
}

top=$(basename "$tarball" .tar.gz)
tar_files=$(tar tzf "$tarball" | grep -v '/$' | sed "s|^$top/||" | sort)
[ "$tar_files" = "$(expected_files tar.gz | sort)" ] ||
  fail "the tar.gz holds:"$'\n'"$tar_files"
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
[ "$deb_files" = "$(expected_files deb | sort)" ] ||
  fail "the .deb holds, below /usr:"$'\n'"$deb_files"

version=$(sed -n 's/^project(meshprep_suite VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = meshprep ] || fail "Package: $(field Package)"
[[ "$(field Version)" =~ ^"$version"-[0-9]+$ ]] ||
  fail "Version: $(field Version), not $version with a Debian revision"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
for library in libc6 libstdc++6; do
  [[ ", $(field Depends)" == *", $library ("* ]] || fail "Depends: $(field Depends) lacks $library"
done
[ "$(field Description | wc -l)" -gt 1 ] || fail "Description has no long text"

# lintian, as Debian checks its own packages: no error and no warning (its
# tags for information, shown with -I, are not looked at).
lintian_status=0
verdict=$(lintian "$deb" 2>&1) || lintian_status=$?
if [ "$lintian_status" -ne 0 ] || grep -qE '^[EW]: ' <<<"$verdict"; then
  fail "lintian ends with $lintian_status and finds:"$'\n'"$verdict"
fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked" "$log"' EXIT
dpkg-deb -x "$deb" "$unpacked"
tar xzf "$tarball" -C "$unpacked"
doc="$unpacked/usr/share/doc/meshprep"

# The licence: the tar.gz's LICENSE is the suite's; the .deb's copyright is
# in Debian's format and states the same terms as the licence of every file.
cmp -s "$unpacked/$top/share/doc/meshprep/LICENSE" "$source_dir/LICENSE" ||
  fail "the tar.gz's LICENSE is not the suite's LICENSE"
[ "$(head -n 1 "$doc/copyright")" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in Debian's machine-readable format"
grep -qx 'Files: \*' "$doc/copyright" || fail "the copyright file names no licence for every file"
terms=$(sed -n '/^License: Expat$/,$p' "$doc/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//')
[ "$terms" = "$(sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE")" ] ||
  fail "the copyright file's Expat (MIT) terms are not those of LICENSE"

# The change log: compressed as the pages are, in Debian's format, one entry
# for each release of CHANGELOG.md, the newest the package's own version.
[ -f "$doc/changelog.Debian.gz" ] || { fail "the .deb has no changelog.Debian.gz"; exit 1; }
header=$(od -An -tx1 -N10 "$doc/changelog.Debian.gz" | tr -d ' \n')
[ "$header" = 1f8b0800000000000203 ] || fail "changelog.Debian.gz has the gzip header $header"
changelog="$unpacked/changelog.Debian"
gzip -dc "$doc/changelog.Debian.gz" >"$changelog"
newest=$(dpkg-parsechangelog -l "$changelog" -S Version 2>&1) || fail "dpkg-parsechangelog: $newest"
[ "$newest" = "$(field Version)" ] ||
  fail "the change log's newest entry is $newest, the package $(field Version)"
entries=$(dpkg-parsechangelog -l "$changelog" --format rfc822 --all | grep -c '^Version: ')
releases=$(grep -c '^## ' "$source_dir/CHANGELOG.md")
[ "$entries" -eq "$releases" ] ||
  fail "the change log has $entries entries, CHANGELOG.md $releases releases"
for program in "${programs[@]}"; do
  page="$unpacked/usr/share/man/man1/$program.1.gz"
  # gzip -9n: maximum compression flag, no file name, no time stamp.
  header=$(od -An -tx1 -N10 "$page" | tr -d ' \n')
  [ "$header" = 1f8b0800000000000203 ] || fail "$program.1.gz has the gzip header $header"
  warnings=$(man --warnings=w -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$program.1.gz renders with warnings: $warnings"
  status=0
  packaged=$("$unpacked/usr/bin/$program" </dev/null) || status=$?
  built=$("$build/bin/$program" </dev/null) || true
  [ "$status" -eq 255 ] && [ "$packaged" = "$built" ] ||
    fail "the packaged $program ends with $status and prints:"$'\n'"$packaged"
done
[ "$failures" -eq 0 ] || exit 1
echo "both packages hold the ${#programs[@]} programs, their manual pages, the README, the licence" \
  "and the change log; lintian finds no error and no warning in the .deb"
