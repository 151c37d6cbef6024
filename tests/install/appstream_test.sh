#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The installed AppStream metainfo of the panel and densample is valid
# (appstreamcli, pedantic, without the network) and fits the installed
# desktop entries. Ends with 77 (skipped) where appstreamcli is missing.
#
#   appstream_test.sh BUILD_DIR
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "appstreamcli is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tg-appstream.XXXXXX")
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/root cmake --install "$1" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; exit 1; }
metainfo=("$work"/root/usr/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" -eq 2 ] || { echo "FAIL: expected 2 metainfo files, found ${#metainfo[@]}"; exit 1; }
appstreamcli validate --no-net --pedantic "${metainfo[@]}"
appstreamcli validate-tree --no-net "$work/root"
