#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing:
# a C++ compiler, make and CMake; with --tests also GoogleTest (with its
# sources, built for Windows and aarch64 too), the MinGW-w64 cross compiler,
# Wine, the aarch64 Linux cross compiler (its static C library comes with it)
# and qemu-user's qemu-aarch64 to run its programs, Python (for the bad-input
# matrix), for Debian's own python3 VTK, meshio and numpy (for the reader
# checks), man (for the manual pages), mandoc (for the Windows zip's HTML
# manual pages), dpkg-shlibdeps (for the Debian package) and lintian (to
# check it); with --fuzz also clang and its libFuzzer and sanitizer runtimes.
set -euo pipefail
missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
command -v make >/dev/null || missing+=(make)
for wanted in "$@"; do
  case $wanted in
    --tests)
      [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
      [ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
      command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64 mingw-w64)
      command -v wine >/dev/null || missing+=(wine wine64)
      command -v aarch64-linux-gnu-g++ >/dev/null || missing+=(g++-aarch64-linux-gnu)
      command -v qemu-aarch64 >/dev/null || missing+=(qemu-user)
      command -v python3 >/dev/null || missing+=(python3)
      for wanted_module in vtkmodules:python3-vtk9 meshio:python3-meshio numpy:python3-numpy; do
        /usr/bin/python3 -c "import ${wanted_module%%:*}" 2>/dev/null || missing+=("${wanted_module#*:}")
      done
      command -v man >/dev/null || missing+=(man-db)
      command -v mandoc >/dev/null || missing+=(mandoc)
      command -v dpkg-shlibdeps >/dev/null || missing+=(dpkg-dev)
      command -v lintian >/dev/null || missing+=(lintian)
      ;;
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
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
