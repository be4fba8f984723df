#!/usr/bin/env bash
# Usage: check-linux-packages.sh BUILD
# Makes the Linux release packages in BUILD (a native build folder), the
# .tar.gz and the .deb, and checks them without installing anything: their
# lists of files, the .deb's control fields, the compression of the manual
# pages, and, unpacked in a new folder, that every program runs and prints
# the same usage text as the build's own and that every page reads with man.
set -euo pipefail
build=$(cd "$1" && pwd)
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
# Every file a package must hold, below its prefix.
expected_files() {
  for program in "${programs[@]}"; do
    echo "bin/$program"
    echo "share/man/man1/$program.1.gz"
  done
  echo share/doc/meshprep/README.md
  echo share/doc/meshprep/copyright
}

top=$(basename "$tarball" .tar.gz)
tar_files=$(tar tzf "$tarball" | grep -v '/$' | sed "s|^$top/||" | sort)
[ "$tar_files" = "$(expected_files | sort)" ] ||
  fail "the tar.gz holds:"$'\n'"$tar_files"
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
[ "$deb_files" = "$(expected_files | sort)" ] ||
  fail "the .deb holds, below /usr:"$'\n'"$deb_files"

version=$(sed -n 's/^project(meshprep_suite VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = meshprep ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
for library in libc6 libstdc++6; do
  [[ ", $(field Depends)" == *", $library ("* ]] || fail "Depends: $(field Depends) lacks $library"
done
[ "$(field Description | wc -l)" -gt 1 ] || fail "Description has no long text"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked" "$log"' EXIT
dpkg-deb -x "$deb" "$unpacked"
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
echo "both packages hold the ${#programs[@]} programs, their manual pages, the README and the copyright"
