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

run=$(mktemp -d "${TMPDIR:-/tmp}/tgpanel-run.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT

# Reads the first line of FILE that starts with PREFIX, waiting at most 10 s.
await_line() {
  local file=$1 prefix=$2 line
  for _ in $(seq 100); do
    line=$(grep -m1 "^$prefix" "$file" 2>/dev/null || true)
    if [ -n "$line" ]; then printf '%s\n' "${line#"$prefix"}"; return 0; fi
    sleep 0.1
  done
  echo "run.sh: no '$prefix' line in $file" >&2
  return 1
}

echo "== Simulated printer"
# It starts with settings a user would have made (not the factory settings),
# so the panel has real values to show.
cat >"$run/printer.state" <<'STATE'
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
sed -n 's/^stored\./in-use./p' "$run/printer.state" >>"$run/printer.state"
printed=$(dirname "$bin")/printed   # kept after the run
mkdir -p "$printed"
"$bin/t410-sim" --port 0 --device "unix:$run/t410.sock" --state "$run/printer.state" \
  --print-dir "$printed" >"$run/sim.out" 2>"$run/sim.log" &
pids+=($!)
address=$(await_line "$run/sim.out" "listening on ")
await_line "$run/sim.out" "device " >/dev/null
port=${address##*:}
echo "t410-sim listens on $address and on the device endpoint $run/t410.sock"
echo "the labels it prints (テスト印刷) are saved in $printed"

echo "== Print spooler: one printer on a USB virtual printer port, one on a TCP/IP port"
export TGSPOOL_ROOT=$run/spool
"$bin/tgspool" add-port USB001 --description "USB の仮想プリンタ ポート" --target "unix:$run/t410.sock"
"$bin/tgspool" add-printer "KVT Tagstamper T410 (USB)" --driver "KVT Tagstamper T4103" --port USB001
"$bin/tgspool" add-port "IP_127.0.0.1" --description "標準の TCP/IP ポート" --target "tcp:127.0.0.1:$port"
"$bin/tgspool" add-printer "KVT Tagstamper T410 (LAN)" --driver "KVT Tagstamper T4103" --port "IP_127.0.0.1"
"$bin/tgspool" list

echo "== Link library over the network: read, change the thermal density, reset, read back"
"$bin/tglink-demo" 127.0.0.1 "$port"

echo "== Link library through the spooler"
"$bin/tgspool-read" "KVT Tagstamper T410 (USB)"

echo "== Remote panel"
# The network address dialog offers what the file "SetIP" in the current
# directory holds: the simulator's address and port (8 bytes: 4 address
# bytes, port as a little-endian 32-bit integer).
cd "$run"
printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x\\x%02x' \
  127 0 0 1 $((port & 255)) $((port >> 8 & 255)) 0 0)" >SetIP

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
