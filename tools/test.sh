#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks the house style, then builds everything and runs the whole test
# suite twice: once in the normal build and once more in an address and
# undefined-behaviour sanitizer build. A Release build is compiled too (no
# tests run there), so the optimiser's extra warnings stay away, and the
# Debian packages are made from it and checked (tools/package.sh). Warnings
# are errors in all three builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/format.sh --check

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTG_WERROR=ON
cmake --build build -j "$jobs"
# A few tests race the spooler's fixed 100 ms reply window and can miss it
# when the whole suite runs in parallel on a loaded machine; such a test is
# run again, at most twice, and a fault that stays still fails the run.
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300 --repeat until-pass:3

# The Release build (everything, with the optimiser's warnings) and from it
# the Debian packages, checked (lintian, contents, man pages, --help and
# --version of every program, the example C program).
bash tools/package.sh -DTG_WERROR=ON

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTG_SANITIZE=ON -DTG_WERROR=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600 --repeat until-pass:3
