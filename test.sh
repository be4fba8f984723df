#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, builds
# the suite with warnings as errors and runs every test: the Windows build
# (cross-compiled with MinGW-w64) under Wine and the aarch64 Linux build
# (cross-compiled with Debian's aarch64 GCC) under qemu-aarch64, their
# command-line cases from the Linux build's case runner; the release packages
# (the Windows zip, the Linux tar.gz and .deb); then the same tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, in the x86-64 build
# with the portable blocks (no SSE2) and in the build made with clang++;
# then the fuzz targets.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-missing.sh" --tests --fuzz
if ! command -v wine >/dev/null || ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "The MinGW-w64 cross compiler or Wine is not installed: the Windows build cannot be tested." >&2
  exit 1
fi
if ! command -v qemu-aarch64 >/dev/null || ! command -v aarch64-linux-gnu-g++ >/dev/null; then
  echo "The aarch64 cross compiler or qemu-aarch64 is not installed: the aarch64 build cannot be tested." >&2
  exit 1
fi

jobs=$(nproc)
windows="$root/build-test-windows"
echo "== windows build"
cmake -S "$root" -B "$windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DSUITE_WERROR=ON -DSUITE_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$windows" -j"$jobs"

# The aarch64 Linux build: its programs are linked statically and run under
# qemu-aarch64, its unit tests through ctest, its cases from the Linux build.
aarch64="$root/build-test-aarch64"
echo "== aarch64 build"
cmake -S "$root" -B "$aarch64" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DSUITE_WERROR=ON -DSUITE_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$aarch64" -j"$jobs"

# One Wine prefix for the run, made before any test, and one wineserver that
# stays up for every Windows program the tests start. Wine's own background
# processes are started here, away from the tests' output pipes, which they
# would otherwise hold open.
export WINEPREFIX="$windows/wine-prefix" WINEDEBUG=-all
startWine() {
  wineboot --init >/dev/null 2>&1 && wineserver --wait && wineserver --persistent &&
    wine cmd /c exit </dev/null >/dev/null 2>&1
}
# Now and then the first start in a prefix that the build's test discovery
# has just made fails (status 66 seen once): a second start follows a clean
# stop of the server.
startWine || { wineserver --kill || true; wineserver --wait || true; startWine; }
trap 'wineserver --kill || true' EXIT

for variant in release asan; do
  build="$root/build-test-$variant"
  flags=(-DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON -DSUITE_WINDOWS_PROGRAMS="$windows/bin"
         -DSUITE_AARCH64_PROGRAMS="$aarch64/bin")
  [ "$variant" = asan ] && flags=(-DCMAKE_BUILD_TYPE=Debug -DSUITE_WERROR=ON -DSUITE_SANITIZE=ON)
  echo "== $variant build"
  cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
  cmake --build "$build" -j"$jobs"
  if [ "$variant" = release ]; then
    echo "== windows unit tests (under Wine)"
    # Now and then the host's dynamic loader fails an assertion as a Wine
    # process ends ("Inconsistency detected by ld.so"): a failed test runs
    # once more, so only a test that fails twice fails the run.
    ctest --test-dir "$windows" -j"$jobs" --output-on-failure --repeat until-pass:2
    echo "== aarch64 unit tests (under qemu)"
    ctest --test-dir "$aarch64" -j"$jobs" --output-on-failure
    echo "== windows release zip: run-examples.cmd under Wine"
    "$root/tests/release/check-windows-zip.sh" "$windows"
    echo "== linux release packages: the tar.gz and the .deb, unpacked"
    "$root/tests/release/check-linux-packages.sh" "$build"
  fi
  echo "== $variant tests"
  # A failed allocation must reach the program as a null pointer, as it does
  # without the sanitizer, so the out-of-memory paths can be tested.
  ASAN_OPTIONS=allocator_may_return_null=1 ctest --test-dir "$build" -j"$jobs" --output-on-failure \
    -E '^(windows|aarch64)[.]'
  if [ "$variant" = release ]; then
    echo "== windows cases (under Wine)"
    # Now and then a Windows program under Wine ends at once with status 1,
    # before its first line of output: as for the unit tests, a failed case
    # runs once more, so only a case that fails twice fails the run.
    ctest --test-dir "$build" -j"$jobs" --output-on-failure -R '^windows[.]' --repeat until-pass:2
    echo "== aarch64 cases (under qemu)"
    ctest --test-dir "$build" -j"$jobs" --output-on-failure -R '^aarch64[.]'
  fi
done

# Every test again on two more builds of the release configuration: on
# x86-64 with the portable byte-parallel blocks that other processors use in
# place of SSE2, and made with clang++.
for variant in portable clang; do
  build="$root/build-test-$variant"
  flags=(-DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON)
  [ "$variant" = portable ] && flags+=(-DSUITE_PORTABLE_BLOCKS=ON)
  [ "$variant" = clang ] && flags+=(-DCMAKE_CXX_COMPILER=clang++)
  echo "== $variant build"
  cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
  cmake --build "$build" -j"$jobs"
  echo "== $variant tests"
  ctest --test-dir "$build" -j"$jobs" --output-on-failure
done

# The fuzz targets, built with clang: every input of the kept corpus and every
# past finding run once, then each target fuzzes for a few seconds.
fuzzbuild="$root/build-test-fuzz"
echo "== fuzz build"
cmake -S "$root" -B "$fuzzbuild" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DSUITE_WERROR=ON -DSUITE_TESTS=OFF -DSUITE_FUZZ=ON >/dev/null
cmake --build "$fuzzbuild" -j"$jobs"
echo "== fuzz tests"
ctest --test-dir "$fuzzbuild" -j"$jobs" --output-on-failure
