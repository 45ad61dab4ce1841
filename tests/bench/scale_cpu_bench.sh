#!/usr/bin/env bash
# The game's CPU at scale 1 and scale 2 on a large Xvfb screen: idle (no game) and while a
# piece falls, with the X server's share beside it (it copies every frame to the screen).
# Prints figures; it is not a test.
#   bash tests/bench/scale_cpu_bench.sh build-tests/brixol [seconds] [rounds]
# Each round starts the game afresh at scale 1 and at scale 2 in turn and measures each
# figure over `seconds`; the figures are % of one core, the median of the rounds and, in
# brackets, their lowest and highest.
set -u
game=$(realpath "$1")
seconds=${2:-15}
rounds=${3:-3}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib.sh"

# CPU nanoseconds every thread of the process has used so far: the scheduler's own count,
# far finer than the clock ticks of /proc/PID/stat at a fraction of a percent.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f", ns }'
}

# Percent of one core used by the game and by the X server over `seconds` from now.
measure() {
  local game0 x0 game1 x1
  game0=$(cpu_ns "$GAME_PID")
  x0=$(cpu_ns "$XVFB_PID")
  sleep "$seconds"
  game1=$(cpu_ns "$GAME_PID")
  x1=$(cpu_ns "$XVFB_PID")
  awk -v a="$game0" -v b="$game1" -v c="$x0" -v d="$x1" -v s="$seconds" \
    'BEGIN { printf "%.3f %.3f", (b - a) / s / 1e7, (d - c) / s / 1e7 }'
}

# "median [lowest-highest]" of the numbers given.
summary() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f [%.3f-%.3f]", m, v[1], v[NR] }'
}

start_display 3840x2160x24 || exit 1
trap 'kill "$XVFB_PID" 2>/dev/null' EXIT

declare -A figures  # "scale what who" -> the figures of every round, one a line
echo "screen 3840 x 2160, $rounds rounds of $seconds s per figure, % of one core"
for round in $(seq "$rounds"); do
  for scale in 1 2; do
    start_game "$game" --scale "$scale" || { echo "scale $scale: the game did not start"; exit 1; }
    sleep 2  # the window shows and settles
    read -r idle idleX <<<"$(measure)"
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    xdotool mousemove $((X + 72 * scale)) $((Y + 412 * scale)) click 1  # NEW
    sleep 0.5
    read -r falling fallingX <<<"$(measure)"
    echo "round $round, scale $scale: idle $idle % (X server $idleX %), a piece falling $falling % (X server $fallingX %)"
    figures["$scale idle game"]+="$idle "
    figures["$scale idle x"]+="$idleX "
    figures["$scale falling game"]+="$falling "
    figures["$scale falling x"]+="$fallingX "
    kill "$GAME_PID" 2>/dev/null
    wait_gone "$GAME_PID" 5
    rm -rf "$GAME_DIR"
  done
done
echo "median [lowest-highest] of $rounds rounds:"
for scale in 1 2; do
  # shellcheck disable=SC2086  # the figures are words on purpose
  echo "scale $scale: idle $(summary ${figures["$scale idle game"]}) % (X server $(summary ${figures["$scale idle x"]}) %)," \
    "a piece falling $(summary ${figures["$scale falling game"]}) % (X server $(summary ${figures["$scale falling x"]}) %)"
done
[[ -n "${OWN_LOCK_DIR:-}" ]] && rm -rf "$OWN_LOCK_DIR"
