#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks the house style, then builds everything and runs the whole test
# suite twice: once in the normal build and once more in an address and
# undefined-behaviour sanitizer build. A Release build is compiled too (no
# tests), so the optimiser's extra warnings stay away. Warnings are errors
# in all three builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/format.sh --check

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTG_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

# The Debian package builds, its dependencies worked out from the binaries.
rm -f build/tagstamper_*.deb
(cd build && cpack -G DEB)
package=$(ls build/tagstamper_*.deb)
# The listings are captured whole: grep -q would stop reading early and, with
# pipefail, dpkg-deb's broken pipe would count as a failure.
depends=$(dpkg-deb --field "$package" Depends)
contents=$(dpkg-deb --contents "$package")
grep -q 'libqt6widgets6' <<<"$depends" || { echo "no Qt dependency in $package"; exit 1; }
# libcups is loaded at run time, so no binary names it: the package must.
grep -q 'libcups2' <<<"$depends" || { echo "no libcups2 dependency in $package"; exit 1; }
grep -q ' ./usr/bin/tgpanel$' <<<"$contents" || { echo "no tgpanel in $package"; exit 1; }

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTG_WERROR=ON
cmake --build build-release -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTG_SANITIZE=ON -DTG_WERROR=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
