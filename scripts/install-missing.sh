#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing:
# a C++ compiler, make and CMake; with --tests also GoogleTest; with --fuzz
# also clang and its libFuzzer and sanitizer runtimes.
set -euo pipefail
missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
command -v make >/dev/null || missing+=(make)
for wanted in "$@"; do
  case $wanted in
    --tests) [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev) ;;
    --fuzz)
      command -v clang++ >/dev/null || missing+=(clang)
      dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || missing+=(libclang-rt-14-dev)
      ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update
$sudo apt-get install -y "${missing[@]}"
