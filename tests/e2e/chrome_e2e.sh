#!/usr/bin/env bash
# The real game under Xvfb: the key dialog opened from the icon rebinds a key that the
# close button saves; the about box opened from the menu closes with its OK button; the
# title bar drags the window.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1

trap finish EXIT

relaunch() {  # the game again, in the same folder; sets GAME_PID and WINDOW
  (cd "$GAME_DIR" && exec "$game" >>"$GAME_DIR/stdout.txt" 2>>"$GAME_DIR/stderr.txt") &
  GAME_PID=$!
  WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brixol$' | head -n 1)
  [[ -n "$WINDOW" ]]
}

start_display || exit 1
check "the window Brixol appears" start_game "$game"
sleep 0.5

# --- The key dialog: a click on the icon without moving (icon at (1, 1) in the window). ---
click_at 271 83
check "a click on the icon opens the key dialog" window_shown 'Brixol: keys'
check "the dialog lies on the main window's top-left corner, 246 x 266" geometry_is 'Brixol: keys' 266,78 246x266
check "the dialog's background is grey 218,217,217" settles_to 218,217,217 pixel 501 178
# While the dialog is open the main window takes no input: its close button does nothing.
click_at 557 89
check "the main window's close button does nothing while the dialog is open" kill -0 "$GAME_PID"
check "the dialog is still open" window_shown 'Brixol: keys'

# The define button of "Move right" (128, 69) waits for a key; the letter A binds code 65.
click_at $((266 + 128 + 20)) $((78 + 69 + 12))
xdotool key a
sleep 0.3
close_dialog_and_quit_with_a_for_move_right

# --- The about box: press on the icon, move down into the menu's lower half, release. ---
check "the game starts again in the same folder" relaunch
sleep 0.5
xdotool mousemove 271 83 mousedown 1
sleep 0.2
xdotool mousemove 276 106
sleep 0.2
xdotool mouseup 1
check "the menu's lower half opens the about box" window_shown 'About Brixol'
check "the box stands at (319, 150), 237 x 217" geometry_is 'About Brixol' 319,150 237x217
check "the box's background is black" settles_to 0,0,0 pixel 329 300
check "the menu opened no key dialog" window_gone 'Brixol: keys'
# The OK button's hot area lies at (190, 188) in the box.
click_at $((319 + 190 + 20)) $((150 + 188 + 10))
check "OK closes the about box" window_gone 'About Brixol'

# --- The title bar drags the main window: the grabbed point stays under the pointer. ---
sleep 0.6  # no double-click with the click before: that would minimize the window
xdotool mousemove 416 88 mousedown 1
sleep 0.2
xdotool mousemove 466 128
sleep 0.2
xdotool mouseup 1
sleep 0.3
check "the game still runs after the drag" kill -0 "$GAME_PID"
check "the title bar drags the window by (50, 40)" geometry_is Brixol 316,118 302x451

# Leave through the close button where the window now stands: the binding is kept.
click_at $((316 + 281 + 10)) $((118 + 1 + 10))
check "the close button ends the game where the window stands" wait_gone "$GAME_PID" 10
GAME_PID=
check "keys.brx still holds the binding read at start-up" cmp -s "$GAME_DIR/keys.brx" "$GAME_DIR/expected_keys"
