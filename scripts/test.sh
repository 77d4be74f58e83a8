#!/usr/bin/env bash
# Builds everything, with warnings as errors, and runs every test. Arguments go to CMake: for
# Qt 5 beside the default Qt 6, BUILD_DIR=build-qt5 scripts/test.sh -DKRT_QT_MAJOR=5
# JOBS sets the build's parallel jobs, TEST_JOBS the tests run at once (both default to the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DKRT_WERROR=ON "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"${TEST_JOBS:-$(nproc)}" --timeout 300
