#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real game within a second, with status 0 and what
# changed saved, whatever is open: the start-up measurement, a message box, the key dialog,
# the about box, the icon menu, a drag, the name box. A kill -9 leaves no process behind and
# the next start runs. Each row of the table: the state, then the signal. The time from
# the signal to the end is printed for each row.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap 'xdotool mouseup 1 2>/dev/null; finish' EXIT

# Generous: the game takes well under a second; a busy machine may take longer.
bound_ms=3000
table="measure TERM
measure INT
measure HUP
box TERM
box INT
box HUP
box KILL
keys TERM
keys KILL
about INT
menu HUP
drag TERM
name INT"

start_display || exit 1
OWN_LOCK_DIR=$(mktemp -d)
export BRIXOL_LOCK_DIR=$OWN_LOCK_DIR

launch() {  # starts the game in $GAME_DIR; sets GAME_PID
  (cd "$GAME_DIR" && exec "$game" >>"$GAME_DIR/stdout.txt" 2>>"$GAME_DIR/stderr.txt") &
  GAME_PID=$!
}
pixel_is_not() { [[ $(pixel "$2" "$3") != "$1" ]]; }  # colour, x y
# Shown, and drawn: the title bar's strip is there to click.
title_bar_drawn() { [[ $(pixel $(at 150 3)) != "0,0,0" ]]; }
main_window_shown() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Brixol$' >/dev/null 2>&1 && eventually title_bar_drawn
}

# Each brings the game, started in $GAME_DIR, to the state it names. The main window stands
# at (266, 78) with no window manager.
enter_measure() { launch; timeout 20 xdotool search --sync --onlyvisible --name '^Brixol: measuring speed$' >/dev/null 2>&1; }
enter_box() {  # a FIFO as keys.brx: start-up tells the player in a box
  mkfifo "$GAME_DIR/keys.brx"
  launch
  main_window_shown && wait_for_message_box BRIXOL
}
enter_keys() { launch; main_window_shown && click_at $(at 5 5) && window_shown 'Brixol: keys'; }
enter_about() {  # pressed on the icon, moved down onto "About" and released there
  launch
  main_window_shown || return 1
  xdotool mousemove $(at 5 5) mousedown 1
  xdotool mousemove $(at 11 20) mousemove $(at 11 31) mouseup 1
  window_shown 'About Brixol'
}
enter_menu() {  # the icon held down: its menu shows where the window showed its stone
  launch
  main_window_shown || return 1
  local stone
  stone=$(pixel $(at 40 30))
  xdotool mousemove $(at 5 5) mousedown 1
  eventually pixel_is_not "$stone" $(at 40 30)
}
enter_drag() {  # the title bar held and moved
  launch
  main_window_shown || return 1
  xdotool mousemove $(at 150 9) mousedown 1
  for i in 1 2 3 4 5; do xdotool mousemove $(at $((150 + 4 * i)) $((9 + 3 * i))); done
  eventually window_moved  # the drag is under way; where the last move lands does not matter
}
window_moved() { ! xdotool getwindowgeometry "$(xdotool search --onlyvisible --name '^Brixol$' | head -n 1)" | grep -q "Position: $wx,$wy "; }
enter_name() {  # a game played to the name box, and a name typed but not entered
  launch
  main_window_shown && drop_a_game_to_the_name_box && xdotool type --delay 50 "AB"
}

while read -r state signal; do
  what="$state, SIG$signal"
  GAME_DIR=$(mktemp -d)
  if ! "enter_$state"; then
    check "$what: the game reaches the state" false
    kill -9 "$GAME_PID" 2>/dev/null
    xdotool mouseup 1
    rm -rf "$GAME_DIR"
    continue
  fi
  # What the game saves as it ends is written anew: remove it now.
  [[ $state != measure ]] && rm -f "$GAME_DIR/sco.brx" && [[ ! -p "$GAME_DIR/keys.brx" ]] && rm -f "$GAME_DIR/keys.brx"
  check "$what: the game runs no process of its own" test -z "$(pgrep -P "$GAME_PID")"
  start=$(date +%s%N)
  kill -s "$signal" "$GAME_PID"
  wait "$GAME_PID"; status=$?
  took=$((($(date +%s%N) - start) / 1000000))
  xdotool mouseup 1
  echo "  $what: ended $took ms after the signal"
  check "$what: it ends within $bound_ms ms (took $took ms)" test "$took" -le "$bound_ms"
  if [[ $signal == KILL ]]; then
    check "$what: no process is left behind" test -z "$(pgrep -f "^$game\$" | xargs -r -I{} readlink /proc/{}/cwd | grep -Fx "$GAME_DIR")"
    launch
    check "$what: the next start runs" main_window_shown
    check "$what: and is not told the game is already running" test -z "$(grep 'already running' "$GAME_DIR/stderr.txt")"
    kill -TERM "$GAME_PID"; wait "$GAME_PID"
  else
    check "$what: status 0 (got $status)" test "$status" -eq 0
    if [[ $state == measure ]]; then
      check "$what: nothing was written" test -z "$(ls -A "$GAME_DIR" | grep -v '\.txt$')"
    else
      check "$what: the table is saved" test -s "$GAME_DIR/sco.brx"
      [[ -p "$GAME_DIR/keys.brx" ]] || check "$what: the keys are saved" test -s "$GAME_DIR/keys.brx"
    fi
    [[ $state == name ]] && check "$what: a name not entered stays out of the table" \
      test -z "$(grep -- '  65  66' "$GAME_DIR/sco.brx")"
    check "$what: no error on stderr" test -z "$(grep -E 'terminate|Abort|brixol: (cannot|lost)' "$GAME_DIR/stderr.txt")"
  fi
  GAME_PID=
  rm -rf "$GAME_DIR"
done <<<"$table"
