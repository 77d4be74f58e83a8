#!/usr/bin/env bash
# Builds everything, with warnings as errors, and runs every test. Arguments go to CMake: for
# Qt 5 beside the default Qt 6, BUILD_DIR=build-qt5 scripts/test.sh -DKRT_QT_MAJOR=5
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DKRT_WERROR=ON "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" --timeout 300
