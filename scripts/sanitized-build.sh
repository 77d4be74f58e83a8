#!/usr/bin/env bash
# Configures the sanitizer build and builds TARGETS (default: all) in it; the tests
# (scripts/test-sanitized.sh) and the fuzzers (scripts/fuzz.sh) share this one build. Clang with
# AddressSanitizer and UndefinedBehaviorSanitizer (KRT_SANITIZE), the libFuzzer targets
# (KRT_FUZZ), and libFuzzer's coverage in every library (-fsanitize=fuzzer-no-link); the benchmarks
# are left out. -O1 as the sanitizers advise, and line tables (-g1) for their reports and a
# finding's stack.
#   SANITIZE_BUILD_DIR  the build folder (default build-sanitize)
#   JOBS                parallel jobs (default: all cores)
# Further arguments go to CMake.
# Test discovery runs the test programs while building: the caller sets the sanitizers' options.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${SANITIZE_BUILD_DIR:-build-sanitize}
targets=()
while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do
  targets+=(--target "$1")
  shift
done
CC=clang CXX=clang++ cmake -S . -B "$build" -DKRT_SANITIZE=ON -DKRT_FUZZ=ON -DKRT_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link "$@" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" "${targets[@]}"
