#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format; lists the files that do not. To format them:
# scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mapfile -d '' files < <(find bench capteurs distancetest fuzz install kit kitsim python tests tools ui \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = --fix ]; then
  clang-format -i --style=file "${files[@]}"
else
  clang-format --dry-run --Werror --style=file "${files[@]}"
fi
