#!/usr/bin/env bash
# Builds everything, with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DKRT_WERROR=ON
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" --timeout 300
