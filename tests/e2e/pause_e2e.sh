#!/usr/bin/env bash
# The real game under Xvfb: the pause key shows the overlay with the records table and hides
# it again; a game played to its end opens the name box; a name typed with a space and Enter
# start the next game; the close button saves the name and the score in sco.brx.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

# Pixels darker than 60 in every channel in a w x h area of the window at (x, y): the
# black text of the records table. The bare well there is a grey of about 100.
dark_pixels() { dark_pixels_on_screen $((wx + $1)) $((wy + $2)) "$3" "$4"; }

# Where to look besides the points of lib.sh: the three rows of the table.
table_area="22 46 168 70"

start_display || exit 1
check "the window Brixol appears" start_game "$game"
sleep 1

# --- The pause key before any game: the overlay and the table over it, then neither. ---
xdotool key Pause
check "the pause key shows the overlay over the well" eventually red_above $overlay_point 120
n=$(dark_pixels $table_area)
check "the records table stands on the overlay ($n dark pixels)" test "$n" -gt 40
xdotool key Pause
check "the pause key again hides the overlay" eventually red_below $overlay_point 100
n=$(dark_pixels $table_area)
check "and the table ($n dark pixels)" test "$n" -eq 0

# --- A game dropped to its end: space drops each piece where it appears. ---
click_new_game
check "the new game starts in an empty well" eventually red_below $corner_point 80
drop_pieces_until_the_well_fills
check "the game ends and tiles fill the well" eventually red_above $corner_point 100
check "the name box opens, light grey 233" eventually box_open

# --- A name with a space in it, then Enter: the box takes "AB" and the next game starts. ---
xdotool type --delay 50 "A B"
sleep 0.3
xdotool key Return
check "Enter closes the name box" eventually box_closed
check "and the next game starts in an emptied well" eventually red_below $corner_point 80

# --- The close button (281, 1) saves the table: "AB" with the 0 points of the first game
# in place 1. Every character is its code in a field of four, seven per line, CR LF after
# each of the six lines: three scores, then three names.
xdotool mousemove $(at 291 11) click 1
check "the close button ends the game" wait_gone "$GAME_PID" 10
GAME_PID=
zero='  48  32  32  32  32  32  32'
ab='  65  66  32  32  32  32  32'
dash='  45  32  32  32  32  32  32'
printf '%s\r\n' "$zero" "$zero" "$zero" "$ab" "$dash" "$dash" >"$GAME_DIR/expected_sco"
check "sco.brx holds 180 bytes" test "$(stat -c %s "$GAME_DIR/sco.brx")" -eq 180
check "sco.brx holds the scores 0, 0, 0 and the names AB, -, -" cmp -s "$GAME_DIR/sco.brx" "$GAME_DIR/expected_sco"
# Built with sanitizers, the game reports what they found on stderr.
check "the game's stderr holds no sanitizer report" \
  bash -c '! grep -qE "Sanitizer|runtime error" "$1"' _ "$GAME_DIR/stderr.txt"
