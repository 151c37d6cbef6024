#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the Debian packages: a Release tree for the prefix /usr in
# build-release/ (everything, tests included, so that the optimiser's
# warnings show), the packages in build-release/packages/ (libtglink1,
# libtglink-dev, tagstamper-panel, printer-driver-tagstamper,
# tagstamper-tools), then checks them (packaging/check-packages.sh: lintian,
# contents, each program's --help, --version and man page, the example C
# program against the packaged library).
#
#   tools/package.sh [CMAKE_OPTION]...    e.g. -DTG_WERROR=ON
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr "$@"
cmake --build "$build" -j "$(nproc)"
rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -B "$build/packages" -G DEB >"$build/cpack.log" ||
  { cat "$build/cpack.log"; exit 1; }
bash packaging/check-packages.sh "$build"
ls "$build"/packages/*.deb
