#!/usr/bin/env bash
# Assembles an installation folder in a temporary folder and runs "Install --verify" in it,
# with every folder the installer could write redirected there too. A program of the folder that
# has not been built skips the test (status 77), naming it.
#   assembled_folder_test.sh ASSEMBLE SUMS_TOOL MANIFEST_TEMPLATE FILE...
set -euo pipefail
assemble=$1
shift
for file in "$@"; do
  if [ ! -e "$file" ]; then
    echo "skipped: $file has not been built (the target installation_folder builds all it needs)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$assemble" "$work/disk" "$@"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime" KRT2910_WINDOWS_DIR="$work/windows"
export KRT2910_SYSTEM_REGISTRY_DIR="$work/system-registry" KRT2910_USER_REGISTRY_DIR="$work/user-registry"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
status=0
timeout 60 "$work/disk/Install" --verify || status=$?
echo "Install --verify exited with $status"
if [ "$status" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$status"
