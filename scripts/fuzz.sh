#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) in the sanitizer build that the tests use too
# (scripts/sanitized-build.sh: clang, AddressSanitizer and UndefinedBehaviorSanitizer), replays the
# inputs kept in fuzz/regressions/TARGET/, then fuzzes each target for a bounded time from its seeds
# in fuzz/seeds/TARGET/, as many targets at once as there are jobs.
#   FUZZ_SECONDS        seconds per target (default 25)
#   SANITIZE_BUILD_DIR  the build folder (default build-sanitize)
#   JOBS                the build's parallel jobs and the targets fuzzed at once (default: all cores)
# Further arguments go to CMake. Exits non-zero on a crash, leak, time-out or undefined behaviour;
# the input that caused it is left in the build folder's findings/; once fixed, keep it in
# fuzz/regressions/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SANITIZE_BUILD_DIR:-build-sanitize}
# Absolute: a target works in a folder of its own, and the corpus paths must still hold there.
mkdir -p "$build"
build=$(cd "$build" && pwd)
seconds=${FUZZ_SECONDS:-25}
jobs=${JOBS:-$(nproc)}
targets=(fuzz_kcm_reader fuzz_kdm_reader fuzz_screen_text fuzz_font_sheet fuzz_truetype_font fuzz_ini_reader
         fuzz_manifest_entries fuzz_progman_commands fuzz_frame_decoder fuzz_read_reply)

SANITIZE_BUILD_DIR=$build JOBS=$jobs scripts/sanitized-build.sh fuzz_targets "$@"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Qt writes its own warnings about odd input files; they are not findings.
export QT_LOGGING_RULES="*.warning=false"

# The project's default font and screen are seeds too, for the file readers.
extra_seeds() {
  case "$1" in
    fuzz_kcm_reader) echo kit/data/defaultCM.kcm ;;
    fuzz_kdm_reader) echo kit/data/defaultDM.kdm ;;
  esac
}

# Inputs over 64 KiB only slow the search; the full default files are kept as seeds regardless.
max_len() {
  case "$1" in
    fuzz_kcm_reader) echo 200000 ;;
    fuzz_font_sheet) echo 32768 ;;
    fuzz_read_reply) echo 3000 ;;
    *) echo 8192 ;;
  esac
}

# Replays the kept inputs of one target, then fuzzes it; prints what it did.
fuzz_target() {
  local target=$1
  local binary="$build/fuzz/$target"
  local regressions="$PWD/fuzz/regressions/$target"
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    echo "== $target: regression inputs"
    "$binary" "$regressions"/* 2>&1 | tail -n 2
  fi
  local corpus="$build/corpus/$target"
  local findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/seeds/"$target"/* "$corpus"/
  for seed in $(extra_seeds "$target"); do cp -n "$seed" "$corpus"/; done
  echo "== $target: fuzzing for ${seconds}s"
  "$binary" "$corpus" -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/$target.log" \
    || { tail -n 60 "$build/$target.log"; echo "$target: finding kept in $findings"; return 1; }
  grep -E '^stat::number_of_executed_units|^Done' "$build/$target.log" | tr '\n' ' '
  echo
}

# Each target fuzzes for its own time on a core of its own; the reports come in the list's order.
pids=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_target "$target" >"$build/$target.report" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || failed=1
  cat "$build/${targets[$i]}.report"
done
[ "$failed" -eq 0 ] || { echo "fuzzing: a target found a fault" >&2; exit 1; }
echo "fuzzing: ${#targets[@]} targets ran clean"
