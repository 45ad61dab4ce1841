#!/usr/bin/env bash
# The real game under Xvfb, from the keyboard: the class its windows carry, F1's help window
# beside the main window (Escape closes it), F2 starting a game as NEW does, M's sound kept
# in settings.brx, and one line, not eight, from a machine without a sound card.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

class_is_the_entrys() { xprop -id "$WINDOW" WM_CLASS | grep -q '= "org.brixol.Brixol", "org.brixol.Brixol"$'; }
sound_is() { grep -qx "sound $1"$'\r' "$GAME_DIR/settings.brx"; }
# Escape until the overlay covers the well: a game not started yet ignores it, one that
# runs pauses (each press is given two seconds to show).
paused_by_escape() {
  for _ in $(seq 10); do
    xdotool key Escape
    for _ in $(seq 20); do
      red_above $overlay_point 120 && return 0
      sleep 0.1
    done
  done
  return 1
}

# Under a window manager, which gives the keys to the window in front, as on a desktop.
start_display || exit 1
start_window_manager || exit 1
check "the window Brixol appears" start_game "$game"
check "its class is the menu entry's StartupWMClass" eventually class_is_the_entrys
check "settings.brx is made with the sound on" eventually sound_is on
check "the sound library says nothing of its own" test -z "$(grep -i '^ALSA lib' "$GAME_DIR/stderr.txt")"
check "one line at most tells of the sound" test "$(grep -ci 'sound' "$GAME_DIR/stderr.txt")" -le 1

click_at $(at 150 200)  # on the well, where a click does nothing
xdotool key F1
check "F1 opens the help window beside the main window, 400 x 424" geometry_is 'Brixol: help' 576,78 400x424
n=$(dark_pixels_on_screen 588 140 330 170)
check "it lists the controls ($n dark pixels of text)" test "$n" -gt 300
check "and takes the keys" settles_to 'Brixol: help' focused
xdotool key Escape
check "Escape in it closes it" window_gone 'Brixol: help'
check "the main window takes the keys again" settles_to Brixol focused
xdotool key Escape
sleep 0.5
check "before any game Escape pauses nothing" red_below $overlay_point 100
xdotool key F2
check "F2 starts a game, which Escape pauses" paused_by_escape

xdotool key m
check "M turns the sound off, and settings.brx keeps it" eventually sound_is off

click_at 557 89  # the close button (281, 1)
check "the close button ends the game" wait_gone "$GAME_PID" 10
GAME_PID=
check "settings.brx still holds the sound off" sound_is off
