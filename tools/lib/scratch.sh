# SPDX-License-Identifier: Apache-2.0
# shellcheck shell=bash disable=SC2034  # work, pids and sim_* are for the sourcing script
# Sourced by the project's shell scripts that start simulated printers.
#
#   scratch_folder NAME     makes the scratch folder $work; when the script
#                           ends, the background processes in $pids are
#                           stopped and the folder is removed
#   start_simulator NAME PROGRAM [ARGS...]
#                           starts the simulator PROGRAM in the background,
#                           its log in $work/NAME.log, and waits at most 10 s
#                           for the address it listens on: $sim_address
#                           (HOST:PORT) and $sim_port; the lines it announces
#                           after that (such as its device endpoint) can be
#                           read from descriptor 3
#   fail MESSAGE            says "FAIL: MESSAGE" and ends the script

scratch_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  pids=()
  trap scratch_cleanup EXIT
}

scratch_cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*"
  exit 1
}

start_simulator() {
  local name=$1 program=$2 line
  shift 2
  mkfifo "$work/$name.out"
  "$program" --port 0 "$@" >"$work/$name.out" 2>"$work/$name.log" &
  pids+=($!)
  exec 3<"$work/$name.out"
  read -r -t 10 -u 3 line || fail "the simulator $name did not start: $(cat "$work/$name.log")"
  sim_address=${line#listening on }
  sim_port=${sim_address##*:}
}
