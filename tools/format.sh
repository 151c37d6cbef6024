#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Formats every C and C++ source of the project in the house style
# (.clang-format). With --check it changes nothing and fails when a file
# is not formatted, naming it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" = "--check" ] && mode=(--dry-run --Werror)
git ls-files -z -- '*.c' '*.h' '*.cpp' | xargs -0 clang-format --style=file "${mode[@]}"
