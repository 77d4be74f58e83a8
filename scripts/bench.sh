#!/usr/bin/env bash
# Builds the benchmarks in the main build folder (BUILD_DIR, default build) and prints one table:
# each figure beside its reference measured in the same run, and their ratio. JOBS sets the
# build's parallel jobs (default: all cores). Exits non-zero when a benchmark could not run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null

benchmarks=(bench_startup bench_link_uploads bench_live_screen bench_files_and_drawing bench_install)
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${benchmarks[@]}" >/dev/null

rows=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$rows" "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 XDG_RUNTIME_DIR="$runtime"
failed=0
for benchmark in "${benchmarks[@]}"; do
  "$build/bench/$benchmark" >>"$rows" || {
    echo "$benchmark failed" >&2
    failed=1
  }
done
{
  printf 'benchmark\tfigure\treference\tits figure\tratio\tnote\n'
  cat "$rows"
} | awk -F'\t' '
  { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
  NF > columns { columns = NF }
  END {
    for (r = 1; r <= NR; r++) {
      line = ""
      for (i = 1; i <= columns; i++) line = line sprintf("%-" width[i] "s  ", cell[r, i])
      sub(/ +$/, "", line)
      print line
    }
  }'
exit "$failed"
