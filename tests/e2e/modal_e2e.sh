#!/usr/bin/env bash
# The real game under Xvfb and openbox: the key dialog belongs to the main window, so the
# window manager keeps it above the main window; a click on the main window while the
# dialog is open brings the dialog to the front with the focus, and the "Warning" box
# stays above the dialog. The game goes on answering: the dialog takes a key and closes,
# and the close button ends the game with the new binding saved.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

# The main window stands at (266, 78); the dialog opens on its top-left corner, 246 x 266.
# (416, 480) lies in the main window's well, well away from the dialog.
on_main="416 480"
dialog_grey="218,217,217"

start_display || exit 1
check "openbox starts" start_window_manager
check "the window Brixol appears" start_game "$game"
sleep 0.5

# A click on the icon (1, 1) opens the dialog.
click_at 271 83
check "a click on the icon opens the key dialog" window_shown 'Brixol: keys'
check "the dialog opens above the main window" settles_to "Brixol Brixol: keys" stacking

# The define button of "Move right" (128, 69) waits for a key; Left is Move left's key.
click_at $((266 + 128 + 20)) $((78 + 69 + 12))
xdotool key Left
check "a key that another row holds opens the Warning box over the dialog" settles_to "Brixol Brixol: keys Warning" stacking
click_at $on_main
check "a click on the main window leaves the Warning box above the dialog" settles_to "Brixol Brixol: keys Warning" stacking
check "and the focus in the Warning box" settles_to Warning focused
xdotool key Return
check "Enter closes the Warning box" settles_to "Brixol Brixol: keys" stacking

click_at $on_main
check "a click on the main window leaves the dialog above it" settles_to "Brixol Brixol: keys" stacking
check "and gives the focus to the dialog" settles_to 'Brixol: keys' focused
check "the dialog's grey background still shows" settles_to "$dialog_grey" pixel 501 178

# The row still waits: the letter A binds code 65.
xdotool key a
sleep 0.3
close_dialog_and_quit_with_a_for_move_right
