#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Library search paths of the programs and libraries: in the build tree no
# RUNPATH or RPATH has an empty element (the current folder) or any element
# but the file's own folder or a folder relative to it; installed (into a
# temporary DESTDIR) none has a RUNPATH or RPATH at all.
#
#   runpath_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tg-runpath.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# The RUNPATH and RPATH values of an ELF file, one a line.
search_paths() {
  readelf -d "$1" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p'
}

# Every ELF file below a folder.
elf_files() {
  find "$1" -type f -print0 | while IFS= read -r -d '' file; do
    if [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ]; then printf '%s\n' "$file"; fi
  done
}

# build: each element is $ORIGIN or $ORIGIN/...
while IFS= read -r file; do
  while IFS= read -r value; do
    IFS=: read -r -a elements <<<"$value:end"
    unset 'elements[-1]'
    for element in "${elements[@]}"; do
      case $element in
        '$ORIGIN' | '$ORIGIN/'*) ;;
        *)
          echo "FAIL: ${file#"$build"/} has the search path '$value' (element '$element')"
          failures=$((failures + 1))
          ;;
      esac
    done
  done < <(search_paths "$file")
done < <(elf_files "$build/bin")

# installed: none at all
DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log"
  exit 1
}
while IFS= read -r file; do
  if [ -n "$(search_paths "$file")" ]; then
    echo "FAIL: installed ${file#"$work/root"/} keeps the search path '$(search_paths "$file")'"
    failures=$((failures + 1))
  fi
done < <(elf_files "$work/root")

[ "$failures" -eq 0 ] || exit 1
echo "no empty or foreign search path in the build, none in the installed tree"
