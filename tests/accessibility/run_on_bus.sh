#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs a test program on a private X server inside a private D-Bus session,
# with the toolkit's accessibility bridge on; exit 77 (skipped) where the
# server or the session tools are not installed.
set -euo pipefail
for tool in dbus-run-session xvfb-run; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$@"
