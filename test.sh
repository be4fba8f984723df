#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, builds the
# suite with warnings as errors, runs every test, then builds and runs the same
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-missing.sh" --tests

jobs=$(nproc)
for variant in release asan; do
  build="$root/build-test-$variant"
  flags=(-DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON)
  [ "$variant" = asan ] && flags=(-DCMAKE_BUILD_TYPE=Debug -DSUITE_WERROR=ON -DSUITE_SANITIZE=ON)
  echo "== $variant build"
  cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
  cmake --build "$build" -j"$jobs"
  echo "== $variant tests"
  # A failed allocation must reach the program as a null pointer, as it does
  # without the sanitizer, so the out-of-memory paths can be tested.
  ASAN_OPTIONS=allocator_may_return_null=1 ctest --test-dir "$build" -j"$jobs" --output-on-failure
done

# The fuzz targets, built with clang: every input of the kept corpus and every
# past finding run once, then each target fuzzes for a few seconds.
"$root/scripts/install-missing.sh" --fuzz
fuzzbuild="$root/build-test-fuzz"
echo "== fuzz build"
cmake -S "$root" -B "$fuzzbuild" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DSUITE_WERROR=ON -DSUITE_TESTS=OFF -DSUITE_FUZZ=ON >/dev/null
cmake --build "$fuzzbuild" -j"$jobs"
echo "== fuzz tests"
ctest --test-dir "$fuzzbuild" -j"$jobs" --output-on-failure
