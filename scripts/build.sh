#!/usr/bin/env bash
# Installs what is missing, then configures and builds the whole tree into build/ (or $BUILD_DIR)
# with JOBS parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
