#!/usr/bin/env bash
# Builds the tests and the programs they run with AddressSanitizer and UndefinedBehaviorSanitizer
# (KRT_SANITIZE=ON) in a build folder of its own and runs every test there; the benchmarks are left
# out. SANITIZE_BUILD_DIR (default build-sanitize); JOBS sets the parallel jobs (default: all
# cores); further arguments go to CMake. Leak detection stays on; the few leaks inside Qt's own
# platform and font set-up are suppressed by name in scripts/lsan-qt.supp.
# -O1 as the sanitizers advise, and line tables (-g1) for their reports: faster to build than
# -O2 -g and the reports still name file and line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${JOBS:-$(nproc)}

# Test discovery runs the test programs while building, so the options hold for the build too.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-qt.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake -S . -B "$build" -DKRT_SANITIZE=ON -DKRT_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "$@" \
  >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300
