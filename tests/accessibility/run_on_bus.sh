#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs a test program on a private X server inside a private D-Bus session
# whose accessibility bus is up before the program starts (the toolkit joins
# only a bus already running), with the toolkit's accessibility bridge on.
# Exit 77 (skipped) where the server, the session tools or the walker's D-Bus
# module are not installed.
set -euo pipefail

# The walker needs the D-Bus module of the system's Python.
TG_PYTHON=python3
[ -x /usr/bin/python3 ] && TG_PYTHON=/usr/bin/python3
export TG_PYTHON

if [ "${1:-}" = "--inside-session" ]; then
  shift
  "$TG_PYTHON" -c 'import dbus; dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")' >/dev/null
  export QT_QPA_PLATFORM=xcb
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
fi

for tool in dbus-run-session xvfb-run; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if ! "$TG_PYTHON" -c "import dbus" 2>/dev/null; then
  echo "skipped: python3-dbus is not installed"
  exit 77
fi
exec dbus-run-session -- "$0" --inside-session "$@"
