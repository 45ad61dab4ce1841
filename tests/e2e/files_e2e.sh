#!/usr/bin/env bash
# The game against odd files, signals and displays: a FIFO or an unreadable file is
# neither waited on nor written over, a closed terminal saves like SIGTERM, a stalled
# start-up does not spin for a minute, and without a display the game does not start.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

start_display || exit 1
OWN_LOCK_DIR=$(mktemp -d)
chmod 777 "$OWN_LOCK_DIR"
export BRIXOL_LOCK_DIR=$OWN_LOCK_DIR

launch() {  # folder, then the command's prefix (env, runuser...): sets PID
  local folder=$1; shift
  (cd "$folder" && exec "$@" "$game" >"$folder/.out" 2>"$folder/.err") &
  PID=$!
}
main_window() { timeout "${1:-20}" xdotool search --sync --onlyvisible --name '^Brixol$' 2>/dev/null | head -n 1; }

# --- A FIFO as the key file: start-up goes on, the player is told, the FIFO stays.
folder=$(mktemp -d)
mkfifo "$folder/keys.brx"
launch "$folder" env
check "a FIFO as keys.brx does not hang start-up" test -n "$(main_window)"
check "a message box tells the player" wait_for_message_box BRIXOL
click_message_box_ok "$BOX"
check "its OK button closes it" no_message_box BRIXOL
kill -TERM "$PID"; wait "$PID"; status=$?
check "the game then ends on SIGTERM (status $status)" test $status -eq 0
check "keys.brx is still the FIFO" test -p "$folder/keys.brx"
check "sco.brx was made and saved" test -s "$folder/sco.brx"
check "stderr names keys.brx" grep -q "keys.brx" "$folder/.err"
rm -rf "$folder"

# --- Files the player cannot read. Their owner cannot read a file of mode 000 either; root
# can, so as root the game runs as an unprivileged user.
folder=$(mktemp -d)
chmod 777 "$folder"
printf '65\r\n66\r\n67\r\n68\r\n69\r\n70\r\n' >"$folder/keys.brx"
printf 'the table\r\n' >"$folder/sco.brx"
chmod 000 "$folder/keys.brx" "$folder/sco.brx"
if [[ $(id -u) -eq 0 ]]; then
  launch "$folder" setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$folder"
else
  launch "$folder" env HOME="$folder"
fi
check "unreadable files: the game starts" test -n "$(main_window)"
check "unreadable files: the player is told" wait_for_message_box BRIXOL
xdotool key Return
check "unreadable files: Enter closes the box" no_message_box BRIXOL
kill -TERM "$PID"; wait "$PID"; status=$?
check "unreadable files: it ends cleanly (status $status)" test $status -eq 0
check "unreadable files: keys.brx is untouched" test "$(stat -c '%a %s' "$folder/keys.brx")" = "0 24"
check "unreadable files: sco.brx is untouched" test "$(stat -c '%a %s' "$folder/sco.brx")" = "0 11"
check "unreadable files: stderr says why" grep -q "Permission denied" "$folder/.err"
rm -rf "$folder"

# --- SIGHUP (a closed terminal) saves and ends like SIGTERM.
folder=$(mktemp -d)
launch "$folder" env
check "the game starts" test -n "$(main_window)"
rm -f "$folder/keys.brx" "$folder/sco.brx"
kill -HUP "$PID"; wait "$PID"; status=$?
check "SIGHUP ends the game with status 0 (got $status)" test $status -eq 0
check "SIGHUP saves both files" test -s "$folder/keys.brx" -a -s "$folder/sco.brx"
rm -rf "$folder"

# --- A stall of the start-up measurement: stopped for 2.5 s, the game still comes up
# within a few seconds instead of spinning until the minute comes round, and with a real
# count, which the recording of a game started then names.
folder=$(mktemp -d)
launch "$folder" env
timeout 20 xdotool search --sync --name '^Brixol: measuring speed$' >/dev/null 2>&1
kill -STOP "$PID"; sleep 2.5; kill -CONT "$PID"
check "after a stall the main window shows within 6 s" test -n "$(main_window 6)"
cpu=$(awk '{print $14 + $15}' "/proc/$PID/stat")
check "and the measurement spun no more than 4 s of CPU ($cpu ticks)" test "$cpu" -lt 400
check "after a stall a new game starts" click_new_game
kill -TERM "$PID"; wait "$PID"
count=$(sed -n 's/^calibration \([0-9]*\).*/\1/p' "$folder/last.replay" 2>/dev/null)
check "and the count is not 0 (calibration ${count:-missing})" test "${count:-0}" -gt 0
rm -rf "$folder"

# --- With --data-dir, started from another folder: the game never leaves the folder it was
# started from and writes nothing there; its files and its recorded game go to the data
# folder, made for the player alone.
folder=$(mktemp -d)
mkdir "$folder/start"
(cd "$folder/start" && exec "$game" --data-dir ../data >"$folder/.out" 2>"$folder/.err") &
PID=$!
main=$(main_window)
check "--data-dir from another folder: the game starts" test -n "$main"
check "--data-dir from another folder: the game's working folder stays where it started" \
  test "$(readlink "/proc/$PID/cwd")" = "$folder/start"
eval "$(xdotool getwindowgeometry --shell "$main")"
check "--data-dir from another folder: a new game starts" click_new_game "$X" "$Y"
kill -TERM "$PID"; wait "$PID"
check "--data-dir from another folder: nothing is written where it started" test -z "$(ls -A "$folder/start")"
check "--data-dir from another folder: the files and the game are kept in the data folder" \
  test -s "$folder/data/keys.brx" -a -s "$folder/data/sco.brx" -a -s "$folder/data/last.replay"
check "--data-dir from another folder: the data folder is the player's alone" test "$(stat -c %a "$folder/data")" = 700
rm -rf "$folder"

# --- A second copy says why it ends.
folder=$(mktemp -d)
launch "$folder" env
main_window >/dev/null
(cd "$folder" && timeout 10 "$game" >/dev/null 2>"$folder/.second")
check "a second copy ends with status 0" test $? -eq 0
check "and says the game is already running" grep -q "brixol: the game is already running" "$folder/.second"
kill -TERM "$PID"; wait "$PID"
rm -rf "$folder"

# --- No display: no game, no lock, no file, and no folder made for the files.
for how in unset :77 ":77 --data-dir" ":77 --desktop"; do
  read -r display option <<<"$how"
  folder=$(mktemp -d)
  lockdir=$(mktemp -d)
  args=()
  [[ $option == --data-dir ]] && args=(--data-dir "$folder/data")
  [[ $option == --desktop ]] && args=(--desktop)
  if [[ $display == unset ]]; then
    (cd "$folder" && BRIXOL_LOCK_DIR=$lockdir HOME=$folder timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME "$game" "${args[@]}" 2>"$folder.err")
  else
    (cd "$folder" && BRIXOL_LOCK_DIR=$lockdir HOME=$folder DISPLAY=$display timeout 20 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME "$game" "${args[@]}" 2>"$folder.err")
  fi
  status=$?
  check "display $how: the game exits with status 1 (got $status)" test $status -eq 1
  check "display $how: it says it cannot open a display" grep -q "^brixol: cannot open a display" "$folder.err"
  check "display $how: no file, no folder and no lock" test -z "$(ls -A "$folder")$(ls -A "$lockdir")"
  rm -rf "$folder" "$folder.err" "$lockdir"
done
# Asked for by name, the invisible driver is honoured.
folder=$(mktemp -d)
(cd "$folder" && SDL_VIDEODRIVER=offscreen exec "$game" >/dev/null 2>&1) &
PID=$!
for _ in $(seq 100); do [[ -s "$folder/sco.brx" ]] && break; sleep 0.1; done
check "SDL_VIDEODRIVER=offscreen is honoured: the game runs" kill -0 "$PID"
kill -TERM "$PID"; wait "$PID"
rm -rf "$folder"

# --- A lost display ends the game with one line and status 1; the table keeps the entry
# made before. (The game ends at once, in the window system's library: a leak check
# would only report the memory it had in use.)
folder=$(mktemp -d)
launch "$folder" env ASAN_OPTIONS=detect_leaks=0
main_window >/dev/null
check "a game is played to the name box" drop_a_game_to_the_name_box
xdotool type --delay 50 "AB"
xdotool key Return
ab='  65  66  32  32  32  32  32'
check "the name AB goes into sco.brx" eventually grep -q -- "^$ab"$'\r'"\$" "$folder/sco.brx"
kill "$XVFB_PID"; XVFB_PID=
wait "$PID"; status=$?
check "a lost display ends the game with status 1 (got $status)" test $status -eq 1
check "with one line on stderr" test "$(said_besides_sound "$folder/.err" | wc -l)" -eq 1
check "which says the display is lost" grep -qE '^brixol: lost the display \(:[0-9]+\)$' "$folder/.err"
check "sco.brx still holds the name AB" grep -q -- "^$ab"$'\r'"\$" "$folder/sco.brx"
rm -rf "$folder"
