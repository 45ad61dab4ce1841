#!/usr/bin/env bash
# The real game under Xvfb showing a recorded game: the well changes as the game goes on,
# the pause key stands the replay still and shows the overlay, Escape goes on, the close
# button ends it with status 0, and nothing is written in the folder it runs in.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$(realpath "$1")
replay=$(realpath "$here/../replays/long-game.replay")
trap finish EXIT

# A digest of the well's inside, which begins at (16, 32) in the window.
well_image() { import -window root -crop "180x340+$((wx + 16))+$((wy + 32))" -depth 8 rgb:- 2>/dev/null | md5sum; }
well_changes() {
  local before
  before=$(well_image)
  sleep 0.7
  [[ $(well_image) != "$before" ]]
}

start_display || exit 1
check "the window Brixol appears" start_game "$game" --scale 1 --replay "$replay" --speed 4
check "the recorded game plays: the well changes" eventually well_changes

xdotool key Pause
check "the pause key shows the overlay over the well" eventually red_above $overlay_point 120
before=$(well_image)
sleep 1.5
check "while paused nothing moves in the well" test "$before" = "$(well_image)"
xdotool key Escape
check "Escape goes on with the game" eventually well_changes

xdotool mousemove $(at 291 11) click 1
check "the close button ends the replay" wait_gone "$GAME_PID" 10
wait "$GAME_PID"
status=$?
GAME_PID=
check "with status 0 (it was $status)" test "$status" -eq 0
written=$(cd "$GAME_DIR" && ls -A | grep -vxE 'stdout.txt|stderr.txt')
check "and no file was written (${written:-none})" test -z "$written"
check "no sanitizer report" bash -c '! grep -qE "Sanitizer|runtime error" "$1"' _ "$GAME_DIR/stderr.txt"
