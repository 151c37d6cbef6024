#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Every program of an installed tree (usr/bin/* and the CUPS backend) answers
# --help and --version without a display, ends with status 64 on an unknown
# option, and has a man page (section 1, the backend's in section 8) that
# names it and renders without a warning.
#
#   program_interface_test.sh ROOT VERSION
#   program_interface_test.sh --install BUILD_DIR VERSION
# ROOT holds usr/ (unpacked packages); with --install the build is first
# installed with the prefix /usr into a temporary DESTDIR. VERSION is what
# --version must report.
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/tg-interface.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ "$1" = --install ]; then
  root=$work/root
  DESTDIR=$root cmake --install "$2" --prefix /usr >"$work/install.log" || {
    cat "$work/install.log"
    exit 1
  }
  shift
else
  root=$1
fi
version=$2
mkdir "$work/empty"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs a program with no display at all, bounded, in an empty folder.
run() {
  (cd "$work/empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$@") \
    >"$work/out" 2>"$work/err"
}

programs=("$root"/usr/bin/*)
backend=$root/usr/lib/cups/backend/tg410
[ -e "$backend" ] && programs+=("$backend")
[ -e "${programs[0]}" ] || { echo "FAIL: no programs under $root/usr/bin"; exit 1; }

for program in "${programs[@]}"; do
  name=${program##*/}
  section=1
  [ "$program" = "$backend" ] && section=8
  echo "== $name"

  status=0
  run "$program" --help || status=$?
  [ "$status" -eq 0 ] || fail "$name --help ends with $status: $(cat "$work/err")"
  grep -qi "usage" "$work/out" || fail "$name --help prints no usage on stdout"

  status=0
  run "$program" --version || status=$?
  [ "$status" -eq 0 ] || fail "$name --version ends with $status"
  [ "$(cat "$work/out")" = "$name $version" ] || fail "$name --version prints '$(cat "$work/out")', not '$name $version'"

  status=0
  run "$program" --no-such-option || status=$?
  [ "$status" -eq 64 ] || fail "$name --no-such-option ends with $status, not 64"
  [ -s "$work/err" ] || fail "$name --no-such-option says nothing on stderr"

  page=$root/usr/share/man/man$section/$name.$section.gz
  [ -f "$page" ] || page=${page%.gz}
  if [ ! -f "$page" ]; then
    fail "no man page man$section/$name.$section(.gz)"
    continue
  fi
  # As lintian renders them: any warning of man or groff fails.
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
    >"$work/page" 2>"$work/warnings" || fail "man cannot render $name.$section"
  [ ! -s "$work/warnings" ] || fail "$name.$section: $(cat "$work/warnings")"
  zcat -f "$page" | grep -q "^$name \\\\- " || fail "$name.$section does not name $name in its NAME section"
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo PASS
