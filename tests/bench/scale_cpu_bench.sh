#!/usr/bin/env bash
# The game's CPU at scale 1 and scale 2 on a large Xvfb screen: idle (no game) and while a
# piece falls. Prints figures; it is not a test.
#   bash tests/bench/scale_cpu_bench.sh build-tests/brixol [seconds]
set -u
game=$(realpath "$1")
seconds=${2:-10}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib.sh"

# CPU seconds (user + system) the process has used so far.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%.3f", ($14 + $15) / hz }' "/proc/$1/stat"
}

# Percent of one core over `seconds` from now.
measure() {
  local before after
  before=$(cpu_seconds "$GAME_PID")
  sleep "$seconds"
  after=$(cpu_seconds "$GAME_PID")
  awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "%.2f", (b - a) * 100 / s }'
}

fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp -noreset 3>"$fd_file" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [[ -s "$fd_file" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$fd_file")"
rm -f "$fd_file"
trap 'kill "$XVFB_PID" 2>/dev/null' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

echo "screen 3840 x 2160, $seconds s per figure, % of one core"
for scale in 1 2; do
  wrapper=$(mktemp)
  printf '#!/bin/sh\nexec "%s" --scale %s\n' "$game" "$scale" >"$wrapper"
  chmod +x "$wrapper"
  start_game "$wrapper" || { echo "scale $scale: the game did not start"; exit 1; }
  GAME_PID=$(pgrep -n -P "$GAME_PID" 2>/dev/null || echo "$GAME_PID")
  sleep 2  # the window shows and settles
  idle=$(measure)
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  xdotool mousemove $((X + 72 * scale)) $((Y + 412 * scale)) click 1  # NEW
  sleep 0.5
  falling=$(measure)
  echo "scale $scale: idle $idle %, a piece falling $falling %"
  kill "$GAME_PID" 2>/dev/null
  wait_gone "$GAME_PID" 5
  rm -rf "$GAME_DIR" "$wrapper"
done
[[ -n "${OWN_LOCK_DIR:-}" ]] && rm -rf "$OWN_LOCK_DIR"
