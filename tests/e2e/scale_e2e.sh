#!/usr/bin/env bash
# The scale that fits the screen: the real game on Xvfb screens of several sizes, each row
# the screen, the scale the game must take and the --scale asked for (none: automatic).
# A --scale that does not fit is lowered, with one line on stderr. On the largest screen a
# message box and the key dialog open wholly on the screen, and the box's OK button is
# where its layout puts it at that scale.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

table="1024x768 1
1920x1080 1
2560x1440 2
3840x2160 3
2560x1440 2 4
3840x2160 2 2
1024x768 1 2"

OWN_LOCK_DIR=$(mktemp -d)
export BRIXOL_LOCK_DIR=$OWN_LOCK_DIR

# The window wholly on the screen: its place and size inside the screen's.
on_screen() {  # X id
  local X=-1 Y=-1 WIDTH=0 HEIGHT=0 SCREEN WINDOW screen_width screen_height
  eval "$(xdotool getwindowgeometry --shell "$1")"
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  echo "  window $1: ${WIDTH}x${HEIGHT}+$X+$Y on ${screen_width}x${screen_height}"
  [[ $X -ge 0 && $Y -ge 0 && $((X + WIDTH)) -le $screen_width && $((Y + HEIGHT)) -le $screen_height ]]
}
size_is() {  # X id, "wxh"
  xdotool getwindowgeometry "$1" | grep -q "Geometry: $2\$"
}

while read -r screen scale asked; do
  what="$screen${asked:+ with --scale $asked}"
  start_display "${screen}x24" || exit 1
  options=()
  [[ -n $asked ]] && options=(--scale "$asked")
  GAME_DIR=$(mktemp -d)
  [[ $screen == 3840x2160 && -z $asked ]] && mkfifo "$GAME_DIR/keys.brx"  # start-up shows a box
  (cd "$GAME_DIR" && exec "$game" "${options[@]}" >"$GAME_DIR/stdout.txt" 2>"$GAME_DIR/stderr.txt") &
  GAME_PID=$!
  main=
  for id in $(timeout 20 xdotool search --sync --onlyvisible --name '^Brixol$' 2>/dev/null); do
    owned "$id" || main=$id
  done
  check "$what: the main window shows at scale $scale" size_is "${main:-0}" "$((302 * scale))x$((451 * scale))"
  check "$what: wholly on the screen" on_screen "${main:-0}"
  if [[ -n $asked && $asked -gt $scale ]]; then
    check "$what: one line says the scale is lowered to $scale" \
      test "$(grep -c -- "--scale $asked does not fit" "$GAME_DIR/stderr.txt")" -eq 1 -a \
      "$(grep -- "--scale $asked does not fit" "$GAME_DIR/stderr.txt" | grep -c "using $scale")" -eq 1
  else
    check "$what: nothing is said of the scale" test -z "$(grep -- 'does not fit' "$GAME_DIR/stderr.txt")"
  fi
  if [[ -p "$GAME_DIR/keys.brx" ]]; then
    check "$what: a message box shows" wait_for_message_box BRIXOL
    check "$what: the box is wholly on the screen" on_screen "${BOX:-0}"
    click_message_box_ok "${BOX:-0}" "$scale"
    check "$what: its OK button, found by its layout at scale $scale, closes it" no_message_box BRIXOL
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 5 * scale)) $((Y + 5 * scale)) click 1  # the icon opens the key dialog
    check "$what: the key dialog opens" window_shown 'Brixol: keys'
    dialog=$(xdotool search --onlyvisible --name '^Brixol: keys$' | head -n 1)
    check "$what: at scale $scale" size_is "${dialog:-0}" "$((246 * scale))x$((266 * scale))"
    check "$what: wholly on the screen" on_screen "${dialog:-0}"
  fi
  kill -TERM "$GAME_PID"
  check "$what: the game ends" wait_gone "$GAME_PID" 10
  GAME_PID=
  rm -rf "$GAME_DIR"
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
done <<<"$table"
