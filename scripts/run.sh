#!/usr/bin/env bash
# Builds KRT2910 and the kit simulator, starts the simulator on a pseudo-terminal and KRT2910
# with the simulator's port listed, so the connection dialog's OK connects to it. The simulator
# stops when the program ends.
# Without a display, KRT2910 runs under a virtual one: the script presses OK, saves a picture of
# the connected main window (SCREENSHOT, default <build>/krt2910-main-window.png), says where,
# and ends the program. JOBS sets the build's parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=$(realpath -m "${BUILD_DIR:-build}")
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target KRT2910 krt2910-kitsim window-screenshot

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 10 seconds for the first line of a file.
first_line() {
  for _ in $(seq 100); do
    [ -s "$1" ] && head -n 1 "$1" | grep -q . && { head -n 1 "$1"; return 0; }
    sleep 0.1
  done
  return 1
}

"$build/kitsim/krt2910-kitsim" >"$work/port" &
pids+=($!)
port=$(first_line "$work/port") || { echo "the kit simulator did not start" >&2; exit 1; }
echo "kit simulator on $port"

# KRT2910 opens its default files from its working directory, beside the binary.
cd "$build/kit/shell"
export KRT2910_PORTS="$port"

if [ -n "${DISPLAY:-}" ]; then
  ./KRT2910
  exit 0
fi

Xvfb -displayfd 3 -dpi 96 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
display=$(first_line "$work/display") || { echo "the virtual display did not start" >&2; exit 1; }
export DISPLAY=":$display"

./KRT2910 2>"$work/krt2910.log" &
krt=$!
pids+=("$krt")
caption="Torva KRT2910 Evaluation Kit"
# The main window and then the dialog carry the same caption: the dialog is the second.
dialog=""
for _ in $(seq 100); do
  dialog=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | sed -n 2p) && [ -n "$dialog" ] && break
  sleep 0.2
done
[ -n "$dialog" ] || { echo "the connection dialog did not appear" >&2; exit 1; }
# The dialog takes keys once it is ready for them: press OK (Return) until the main window
# shows the connected caption.
main=""
for _ in $(seq 40); do
  xdotool key --window "$dialog" Return 2>/dev/null || true
  sleep 0.5
  main=$(xdotool search --name "^$caption - " 2>/dev/null | head -n 1) && [ -n "$main" ] && break
done
[ -n "$main" ] || { echo "KRT2910 did not connect to the simulator" >&2; exit 1; }
sleep 2  # a status poll or two
shot=$(realpath -m "${SCREENSHOT:-$build/krt2910-main-window.png}")
./window-screenshot "$main" "$shot"
echo "KRT2910 connected to the kit simulator: $(xdotool getwindowname "$main")"
echo "Screenshot of the main window: $shot"
