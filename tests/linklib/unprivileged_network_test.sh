#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# An ordinary user (nobody, without capabilities) uses a network printer: in
# a network namespace of its own, with only the loopback device, the
# simulated printer is read, changed and read back over TCP through the echo
# socket the system offers users in net.ipv4.ping_group_range. With that
# range closed the echo cannot be sent and the call fails as an echo
# failure does (-800).
#
#   unprivileged_network_test.sh BIN     (BIN: the folder of the built programs)
#
# Exit status 77 (skipped) where no namespace can be made (not root).
set -euo pipefail
bin=$1
space=tglink-user-$$
work=$(mktemp -d "${TMPDIR:-/tmp}/tglink-user.XXXXXX")
simulator=

cleanup() {
  [ -z "$simulator" ] || kill "$simulator" 2>/dev/null || true
  wait 2>/dev/null || true
  ip netns del "$space" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if ! ip netns add "$space" 2>/dev/null; then
  echo "cannot create a network namespace here (needs root and ip netns)"
  exit 77
fi
ip -n "$space" link set lo up
inside() { ip netns exec "$space" "$@"; }
as_user() { inside setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all "$@"; }

# The user must be able to reach the built programs; a build inside a folder
# only its owner may enter (mktemp -d gives 0700) leaves nothing to test.
if ! as_user test -x "$bin/tglink-demo" -a -r "$bin/libtglink.so"; then
  echo "the user nobody cannot reach the programs in $bin"
  exit 77
fi

# The simulator runs as the user too; its first line names its port. It is
# started as one simple command, not through the functions, so that $! is the
# simulator itself (ip netns exec and setpriv replace themselves with it) and
# the clean-up ends it rather than a subshell around it.
mkfifo "$work/sim.out"
ip netns exec "$space" setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all \
  "$bin/t410-sim" --port 0 >"$work/sim.out" 2>"$work/sim.log" &
simulator=$!
exec 3<"$work/sim.out"
read -r -t 10 -u 3 line
port=${line##*:}
echo "simulator: $line"

inside sysctl -q -w net.ipv4.ping_group_range="0 2147483647"
as_user "$bin/tglink-demo" 127.0.0.1 "$port" >"$work/open.out" 2>&1 || {
  cat "$work/open.out"
  echo "FAIL: the user could not read and change the printer with echo sockets allowed"
  exit 1
}
grep "read back" "$work/open.out"

echo_tests=$(as_user "$bin/tglink_platform_test" --gtest_filter='EchoModule.*' 2>&1) || {
  echo "$echo_tests"
  echo "FAIL: the echo module tests failed for the user"
  exit 1
}
if grep -q SKIPPED <<<"$echo_tests"; then
  echo "$echo_tests"
  echo "FAIL: the user got no echo socket although the range allows it"
  exit 1
fi

inside sysctl -q -w net.ipv4.ping_group_range="1 0"
if as_user "$bin/tglink-demo" 127.0.0.1 "$port" >"$work/closed.out" 2>&1; then
  cat "$work/closed.out"
  echo "FAIL: the call succeeded without any echo socket"
  exit 1
fi
first=$(head -n 1 "$work/closed.out")
echo "with the range closed: $first"
case $first in
  *"return code -800,"*) ;;
  *) echo "FAIL: expected the echo failure -800"; exit 1 ;;
esac
echo PASS
