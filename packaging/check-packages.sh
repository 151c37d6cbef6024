#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks the Debian packages that tools/package.sh built:
# - lintian finds no error (warnings are fixed or overridden with a reason in
#   packaging/debian/*.lintian-overrides),
# - together they hold exactly what cmake --install installs, each package
#   its copyright and changelog,
# - the dependencies that no binary names are there,
# - every program has --help, --version, status 64 on an unknown option and
#   a man page (tests/install/program_interface_test.sh),
# - the example C program of libtglink-dev builds against the packaged
#   library with pkg-config and reads the simulated printer.
#
#   check-packages.sh BUILD_DIR      (the packages are in BUILD_DIR/packages)
set -euo pipefail
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/lib/scratch.sh
source "$top/tools/lib/scratch.sh"
scratch_folder tg-packages

version=$(sed -n 's/^CPACK_PACKAGE_VERSION:.*=//p; s/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' \
  "$build/CPackConfig.cmake" | head -n1)
mapfile -t packages < <(ls "$build"/packages/*.deb)
[ "${#packages[@]}" -eq 5 ] || fail "expected 5 packages, found ${#packages[@]}"
for name in libtglink1 libtglink-dev tagstamper-panel printer-driver-tagstamper tagstamper-tools; do
  [ -e "$build/packages/${name}_${version}_$(dpkg --print-architecture).deb" ] || fail "no package $name $version"
done

echo "== lintian"
if command -v lintian >/dev/null; then
  # The whole report is shown; errors fail the check.
  lintian --info --display-level '>=pedantic' --fail-on error "${packages[@]}" || fail "lintian reports errors"
else
  fail "lintian is not installed (tools/setup.sh installs it)"
fi

echo "== Contents"
root=$work/root
for package in "${packages[@]}"; do
  dpkg-deb -x "$package" "$root"
  name=$(dpkg-deb --field "$package" Package)
  contents=$(dpkg-deb --contents "$package")
  for file in copyright changelog.gz; do
    grep -q " ./usr/share/doc/$name/$file\$" <<<"$contents" || fail "$name has no usr/share/doc/$name/$file"
  done
done
DESTDIR=$work/installed cmake --install "$build" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
(cd "$work/installed" && find . ! -type d | sort) >"$work/installed.list"
(cd "$root" && find . ! -type d | sort) >"$work/packaged.list"
diff -u "$work/installed.list" "$work/packaged.list" || fail "the packages do not hold exactly what cmake --install installs"

depends() { dpkg-deb --field "$build/packages/${1}_${version}_$(dpkg --print-architecture).deb" Depends; }
for need in "tagstamper-panel:libqt6widgets6" "tagstamper-panel:libcups2" "tagstamper-panel:libtglink1 (= $version)" \
  "tagstamper-panel:qt6-qpa-plugins" "tagstamper-panel:fonts-ipafont-gothic" "libtglink-dev:libtglink1 (= $version)" \
  "tagstamper-tools:libcups2"; do
  grep -qF "${need#*:}" <<<"$(depends "${need%%:*}")" || fail "${need%%:*} does not depend on ${need#*:}"
done

echo "== Programs"
bash "$top/tests/install/program_interface_test.sh" "$root" "$version"

echo "== The example of libtglink-dev against the packaged library"
pc=$(find "$root/usr/lib" -name tglink.pc)
libdir=$(dirname "$(dirname "$pc")")
flags=$(PKG_CONFIG_LIBDIR=$(dirname "$pc") PKG_CONFIG_SYSROOT_DIR=$root pkg-config --cflags --libs tglink)
# shellcheck disable=SC2086  # the flags are words each
cc -std=c11 -D_POSIX_C_SOURCE=200809L -Wall -Wextra -Werror -o "$work/tglink-demo" \
  "$root/usr/share/doc/libtglink-dev/examples/tglink_demo.c" $flags -ldl || fail "the example does not build"
start_simulator sim "$root/usr/bin/t410-sim"
LD_LIBRARY_PATH=$libdir "$work/tglink-demo" 127.0.0.1 "$sim_port" >"$work/demo.log" 2>&1 ||
  { cat "$work/demo.log"; fail "the example could not read and change the simulated printer"; }
echo PASS
