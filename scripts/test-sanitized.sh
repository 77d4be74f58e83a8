#!/usr/bin/env bash
# Builds the sanitizer build (scripts/sanitized-build.sh: AddressSanitizer and
# UndefinedBehaviorSanitizer under clang, without the benchmarks) and runs every test there.
# SANITIZE_BUILD_DIR (default build-sanitize); JOBS sets the build's parallel jobs, TEST_JOBS the
# tests run at once (both default to the cores); further arguments go to CMake. Leak detection
# stays on; the few leaks inside Qt's own platform and font set-up are suppressed by name in
# scripts/lsan-qt.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${JOBS:-$(nproc)}

# Test discovery runs the test programs while building, so the options hold for the build too.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-qt.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Mesa's EGL driver, which Qt's Wayland platform loads, leaks inside itself and is unloaded before
# the leak check, so no suppression can name it: Qt is offered no EGL vendor here. Its widgets draw
# into shared memory either way.
export __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl_vendor.json
# A test that builds a program of its own against the sanitized libraries builds it with clang too.
export CC=clang CXX=clang++

SANITIZE_BUILD_DIR=$build JOBS=$jobs scripts/sanitized-build.sh "$@"
ctest --test-dir "$build" --output-on-failure -j"${TEST_JOBS:-$jobs}" --timeout 300
