#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The main job: builds the system, starts a simulated T410 printer on this
# machine, installs it in the print spooler stand-in twice (on a USB virtual
# printer port and on a TCP/IP port), shows the link library reading and
# changing its settings over both paths, and then runs the remote panel
# against it. With a display the panel opens as a normal window; without one
# it runs offscreen and pictures of its main window are saved.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
bash tools/setup.sh

# Only what the main job runs: the programs, the link library with its echo
# module, the simulator and panel-tour; tools/test.sh builds the tests and
# benchmarks in the same tree.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tglink tgicmp t410-sim tgspool tgspool-read tglink-demo \
  tgpanel densample panel-tour
bin=$top/build/bin

# shellcheck source=tools/lib/scratch.sh
source tools/lib/scratch.sh
scratch_folder tgpanel-run

echo "== Simulated printer"
# It starts with settings a user would have made (not the factory settings),
# so the panel has real values to show.
cat >"$work/printer.state" <<'STATE'
status 0
dip-switches 1010000110
stored.parameters 94 4a 81
stored.densities 2 -1
stored.positions 10 -5 3 0 5 -2
stored.ip-address 192.0.2.20
stored.subnet-mask 255.255.255.0
stored.gateway 192.0.2.1
stored.dhcp-bootp 1
stored.rarp 1
stored.port 12000
STATE
sed -n 's/^stored\./in-use./p' "$work/printer.state" >>"$work/printer.state"
printed=$(dirname "$bin")/printed   # kept after the run
mkdir -p "$printed"
start_simulator t410-sim "$bin/t410-sim" --device "unix:$work/t410.sock" --state "$work/printer.state" \
  --print-dir "$printed"
read -r -t 10 -u 3 _ || fail "the simulator's device endpoint did not open"
echo "t410-sim listens on $sim_address and on the device endpoint $work/t410.sock"
echo "the labels it prints (テスト印刷) are saved in $printed"

echo "== Print spooler: one printer on a USB virtual printer port, one on a TCP/IP port"
export TGSPOOL_ROOT=$work/spool
"$bin/tgspool" add-port USB001 --description "USB の仮想プリンタ ポート" --target "unix:$work/t410.sock"
"$bin/tgspool" add-printer "KVT Tagstamper T410 (USB)" --driver "KVT Tagstamper T4103" --port USB001
"$bin/tgspool" add-port "IP_127.0.0.1" --description "標準の TCP/IP ポート" --target "tcp:127.0.0.1:$sim_port"
"$bin/tgspool" add-printer "KVT Tagstamper T410 (LAN)" --driver "KVT Tagstamper T4103" --port "IP_127.0.0.1"
"$bin/tgspool" list

echo "== Link library over the network: read, change the thermal density, reset, read back"
"$bin/tglink-demo" 127.0.0.1 "$sim_port"

echo "== Link library through the spooler"
"$bin/tgspool-read" "KVT Tagstamper T410 (USB)"

echo "== Remote panel"
# The network address dialog offers what the file "SetIP" in the current
# directory holds: the simulator's address and port (8 bytes: 4 address
# bytes, port as a little-endian 32-bit integer).
cd "$work"
printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x' \
  127 0 0 1 $((sim_port & 255)) $((sim_port >> 8 & 255)) 0 0)" >SetIP

if [ -n "${DISPLAY:-}" ]; then
  "$bin/tgpanel"
else
  # No display: the panel runs offscreen as a user starts it (taking the
  # printer on the USB port) and its main window on each tab and its send
  # choice dialog are saved as pictures.
  shots=$top/build/tgpanel-screenshots
  "$bin/panel-tour" "$shots"
  echo "No display here: pictures of the remote panel are in $shots"
fi
