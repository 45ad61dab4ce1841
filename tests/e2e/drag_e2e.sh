#!/usr/bin/env bash
# The real game under Xvfb, first with no window manager, then under openbox: the title
# bar drags the window in several moves, and every drag ends with the grabbed point under
# the pointer, a drag that starts where the last one let go included.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

# Each row: how many moves, each by (dx, dy), with a pause of `pause` seconds between
# them. Five moves of (10, 6) 50 ms apart once ended one move short.
drags="5 10 6 0.05
1 -50 -30 0.05
20 2 1 0.05
4 -10 6 0.05
12 3 -4 0"

drag_the_title_bar() {  # what runs the window ("no window manager", "openbox")
  local wx=266 wy=78 x y moves dx dy pause i
  # The title bar is grabbed at (150, 9); the later drags start where the pointer let go.
  x=$((wx + 150))
  y=$((wy + 9))
  xdotool mousemove "$x" "$y"
  sleep 0.2
  while read -r moves dx dy pause; do
    sleep 0.6  # two presses closer in time make a double-click, which minimizes
    xdotool mousedown 1
    sleep 0.2
    for i in $(seq "$moves"); do
      xdotool mousemove $((x + i * dx)) $((y + i * dy))
      sleep "$pause"
    done
    sleep 0.2
    xdotool mouseup 1
    x=$((x + moves * dx)) y=$((y + moves * dy))
    wx=$((wx + moves * dx)) wy=$((wy + moves * dy))
    check "$1: $moves x ($dx, $dy) drags the window to ($wx, $wy)" geometry_is Brixol "$wx,$wy" 302x451
  done <<<"$drags"
  # The close button (281, 1) where the window now stands ends the game.
  click_at $((wx + 281 + 10)) $((wy + 1 + 10))
  check "$1: the close button ends the game where the window stands" wait_gone "$GAME_PID" 10
  GAME_PID=
  rm -rf "$GAME_DIR"
}

start_display || exit 1
check "the window Brixol appears with no window manager" start_game "$game"
sleep 0.5
drag_the_title_bar "no window manager"

check "openbox starts" start_window_manager
check "the window Brixol appears under openbox" start_game "$game"
sleep 0.5
drag_the_title_bar "openbox"
