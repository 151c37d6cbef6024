#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The installed system: installs the build into a temporary DESTDIR with
# prefix /usr and checks what lands where; builds a small C program against
# the installed link library through pkg-config and through
# find_package(tglink) and runs both against the installed simulator; starts
# the installed panel offscreen against the simulated printer on a spooler
# port until it has read the printer.
#
#   installed_system_test.sh BUILD_DIR [CFLAGS]
# CFLAGS go to the C programs (the sanitizer build's library needs its
# runtime in them).
set -euo pipefail
build=$1
cflags=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/lib/scratch.sh
source "$here/../../tools/lib/scratch.sh"
scratch_folder tg-installed
root=$work/root

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log"
  fail "cmake --install"
}
usr=$root/usr
libdir=$(sed -n 's/^libdir=\${prefix}\///p' "$(find "$usr" -name tglink.pc)")
echo "library folder: usr/$libdir"

echo "== What is installed where"
for file in bin/tgpanel bin/densample bin/tgspool bin/t410-sim include/tglink.h \
  "$libdir/libtglink.so.1.0.0" "$libdir/libtglink.so.1" "$libdir/libtglink.so" \
  "$libdir/tglink/libtgicmp.so" "$libdir/pkgconfig/tglink.pc" \
  "$libdir/cmake/tglink/tglinkConfig.cmake" "$libdir/cmake/tglink/tglinkConfigVersion.cmake" \
  share/applications/tgpanel.desktop share/icons/hicolor/32x32/apps/tgpanel.xpm share/tgpanel/TGPANEL.html \
  share/applications/densample.desktop share/icons/hicolor/32x32/apps/densample.xpm \
  share/icons/hicolor/16x16/apps/densample.xpm \
  share/doc/tagstamper-panel/README.md share/doc/libtglink-dev/examples/tglink_demo.c \
  share/doc/libtglink1/copyright share/man/man1/tgpanel.1.gz share/man/man8/tg410.8.gz; do
  [ -e "$usr/$file" ] || fail "usr/$file is missing"
done
[ "$(readlink "$usr/$libdir/libtglink.so.1")" = libtglink.so.1.0.0 ] || fail "libtglink.so.1 link"
[ "$(readlink "$usr/$libdir/libtglink.so")" = libtglink.so.1 ] || fail "libtglink.so link"
soname=$(objdump -p "$usr/$libdir/libtglink.so.1.0.0" | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = libtglink.so.1 ] || fail "SONAME is '$soname'"
[ ! -e "$usr/bin/tglink-demo" ] || fail "tglink-demo is an example, not a program to install"
if objdump -p "$usr/bin/tgpanel" | grep -qE 'R(UN)?PATH'; then fail "tgpanel keeps a build RPATH"; fi
for entry in "$usr"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "${entry#"$root"/} is not a valid desktop entry"
done

echo "== The installed simulator"
start_simulator sim "$usr/bin/t410-sim" --device "unix:$work/t410.sock"
port=$sim_port
read -r -t 10 -u 3 device || fail "the simulator's device endpoint did not open"
echo "listening on $sim_address; $device"

echo "== A C program built through pkg-config"
export PKG_CONFIG_PATH=$usr/$libdir/pkgconfig PKG_CONFIG_SYSROOT_DIR=$root
flags=$(pkg-config --cflags --libs tglink) || fail "pkg-config --cflags --libs tglink"
echo "pkg-config: $flags"
# shellcheck disable=SC2086  # the flags are words each
cc -std=c11 -Wall -Wextra -Werror $cflags -o "$work/client" "$here/tglink_client.c" $flags || fail "building the pkg-config client"
# The library is found on the library path; its echo module beside it, in
# its private folder.
LD_LIBRARY_PATH=$usr/$libdir "$work/client" "$port" || fail "the pkg-config client could not read the printer"

echo "== A C program built through find_package(tglink)"
mkdir "$work/cmake-client"
cat >"$work/cmake-client/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(tglink_client LANGUAGES C)
find_package(tglink 1 REQUIRED)
add_executable(client "$here/tglink_client.c")
target_link_libraries(client PRIVATE tglink::tglink)
CMAKE
cmake -S "$work/cmake-client" -B "$work/cmake-client/build" -G Ninja -DCMAKE_PREFIX_PATH="$usr" -DCMAKE_C_FLAGS="$cflags" \
  >"$work/cmake-client.log" 2>&1 && cmake --build "$work/cmake-client/build" >>"$work/cmake-client.log" 2>&1 ||
  { cat "$work/cmake-client.log"; fail "building the find_package client"; }
LD_LIBRARY_PATH=$usr/$libdir "$work/cmake-client/build/client" "$port" ||
  fail "the find_package client could not read the printer"

echo "== The installed panel and densample, offscreen, against the printer on a USB virtual printer port"
export TGSPOOL_ROOT=$work/spool
"$usr/bin/tgspool" add-port USB001 --description "USB の仮想プリンタ ポート" --target "unix:$work/t410.sock"
# densample's fixed printer; the panel takes the only printer without asking.
"$usr/bin/tgspool" add-printer "KVT Tagstamper T4103" --driver "KVT Tagstamper T4103" --port USB001
mkdir -m 700 "$work/runtime"

device_reads() { grep -c "^t410-sim: device#[0-9]* parameter-request" "$work/sim.log" || true; }
# Starts an installed program offscreen and waits until the simulator has
# answered a parameter read on its device endpoint since the start; then
# ends the program. Fails when the program ends first or nothing is read
# within 30 s.
reads_printer() {
  local program=$1 before pid
  before=$(device_reads)
  (cd "$work" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime exec "$usr/bin/$program") \
    >"$work/$program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 300); do
    if [ "$(device_reads)" -gt "$before" ]; then
      kill "$pid"
      echo "$program read the printer"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$work/$program.log"
  return 1
}

reads_printer densample || fail "the installed densample did not read the printer"
reads_printer tgpanel || fail "the installed panel did not read the printer"
echo PASS
