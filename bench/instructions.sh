#!/usr/bin/env bash
# Instructions per input byte of every program and of its yardstick, counted
# by callgrind (Debian package "valgrind"): stable where wall time is noisy.
# Usage: bench/instructions.sh [MB] [program...]   (default 3 MB, every program)
# BIN=folder: count the programs of another build.
MODE=instructions exec "$(dirname "$0")/run.sh" "$@"
