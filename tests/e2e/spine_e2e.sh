#!/usr/bin/env bash
# The real game under Xvfb: the window, its place and look, the two files, a second copy.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

start_display || exit 1
check "the window Brixol appears" start_game "$game"

geometry=$(xdotool getwindowgeometry "$WINDOW")
check "it stands at (266, 78)" grep -q "Position: 266,78" <<<"$geometry"
check "it is 302 x 451" grep -q "Geometry: 302x451" <<<"$geometry"
# Borderless: the window manager-free display shows it exactly at its place, so the
# one-pixel black frame is at the window's corner and the title bar is blue-violet.
sleep 0.5
check "the frame's corner is black" settles_to 0,0,0 pixel 266 78
IFS=, read -r r g b <<<"$(pixel 366 81)"
check "the title bar is blue-violet ($r,$g,$b)" test "$b" -gt 120 -a "$b" -gt "$g"
IFS=, read -r r g b <<<"$(pixel 372 120)"
check "the well is a dark grey ($r,$g,$b)" test "$r" -gt 20 -a "$b" -lt 200 -a $((b - r)) -lt 30 -a $((r - b)) -lt 30

printf '37\r\n39\r\n89\r\n88\r\n40\r\n32\r\n' >"$GAME_DIR/expected_keys"
line0='  48  32  32  32  32  32  32'
line1='  45  32  32  32  32  32  32'
printf '%s\r\n' "$line0" "$line0" "$line0" "$line1" "$line1" "$line1" >"$GAME_DIR/expected_sco"
check "keys.brx holds the 24 default bytes" cmp -s "$GAME_DIR/keys.brx" "$GAME_DIR/expected_keys"
check "sco.brx holds the 180 default bytes" cmp -s "$GAME_DIR/sco.brx" "$GAME_DIR/expected_sco"

before=$(stat -c '%Y %s' "$GAME_DIR/keys.brx" "$GAME_DIR/sco.brx")
sleep 1.1
(cd "$GAME_DIR" && timeout 10 "$game" >/dev/null 2>&1)
check "a second copy ends at once and cleanly" test $? -eq 0
check "the second copy changed neither file" test "$(stat -c '%Y %s' "$GAME_DIR/keys.brx" "$GAME_DIR/sco.brx")" = "$before"
check "only one window is open" test "$(xdotool search --name '^Brixol$' | wc -l)" -eq 1

# The close button (281, 1) in the window saves and ends the game.
xdotool mousemove 557 89 click 1
check "the close button ends the game" wait_gone "$GAME_PID" 10
check "the files are still byte-exact after the exit" cmp -s "$GAME_DIR/keys.brx" "$GAME_DIR/expected_keys"
GAME_PID=
