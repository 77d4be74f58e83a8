#!/usr/bin/env bash
# Builds, starts the kit simulator, reads its status register with krt2910ctl, and stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
build=${BUILD_DIR:-build}

portfile=$(mktemp)
"$build/kitsim/krt2910-kitsim" >"$portfile" &
simulator=$!
trap 'kill "$simulator" 2>/dev/null; wait "$simulator" 2>/dev/null; rm -f "$portfile"' EXIT

port=""
for _ in $(seq 100); do
  port=$(head -n 1 "$portfile")
  [ -n "$port" ] && break
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "the kit simulator did not start" >&2
  exit 1
fi

echo "kit simulator on $port"
status=$("$build/tools/krt2910ctl/krt2910ctl" --port "$port" read 0xA0)
echo "status register (0xA0): $status"
