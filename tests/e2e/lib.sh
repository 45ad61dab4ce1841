# Shared steps of the end-to-end tests: a private Xvfb display, the real game started in an
# empty folder, and a tally that ends with "N passed, M failed".
set -u
passed=0
failed=0

check() {  # description, then a command that must succeed
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $what"
  else failed=$((failed + 1)); echo "FAILED: $what"; fi
}

start_display() {  # [screen size, 1024x768x24 unless given]
  local fd_file
  fd_file=$(mktemp)
  # -noreset: without it the server resets whenever its last client leaves (the readiness
  # probe below), and a client that connects during the reset is turned away.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$fd_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [[ -s "$fd_file" ]] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$fd_file")"
  rm -f "$fd_file"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start" >&2
  return 1
}

start_game() {  # the game's executable, then its arguments; runs in a fresh folder, sets GAME_PID, GAME_DIR, WINDOW
  # A lock of the test's own, so that a copy of the game running elsewhere on the machine
  # does not stop this one at start-up; copies started later by the test share it.
  if [[ -z "${BRIXOL_LOCK_DIR:-}" ]]; then
    OWN_LOCK_DIR=$(mktemp -d)
    export BRIXOL_LOCK_DIR=$OWN_LOCK_DIR
  fi
  GAME_DIR=$(mktemp -d)
  (cd "$GAME_DIR" && exec "$@" >"$GAME_DIR/stdout.txt" 2>"$GAME_DIR/stderr.txt") &
  GAME_PID=$!
  # A search fails when a window goes away under it (one of a window manager's): again.
  local until=$((SECONDS + 20))
  WINDOW=
  while [[ -z "$WINDOW" && $SECONDS -lt $until ]]; do
    WINDOW=$(timeout 20 xdotool search --sync --name '^Brixol$' 2>/dev/null | head -n 1)
  done
  [[ -n "$WINDOW" ]]
}

# An installed game started in a fresh folder: its window shows its pictures, it complains
# of no picture or sound, it closes when the desktop ends it, and its files are left in that
# folder. Arguments: the game, then the words of the first check and of the last.
# What the game said on stderr, less the one line that tells of a machine without a sound
# card: a file's lines.
said_besides_sound() { grep -v '^brixol: no sound device (.*); playing silently$' "$1"; }

check_installed_game() {
  start_game "$1"
  check "$2" test -n "$WINDOW"
  local colours
  colours=$(import -window "$WINDOW" -format '%k' info: 2>/dev/null)
  check "its window shows its pictures ($colours colours)" test "${colours:-0}" -gt 500
  check "it loads every picture and sound" test -z "$(said_besides_sound "$GAME_DIR/stderr.txt" | grep -i 'picture\|sound')"
  kill -TERM "$GAME_PID"
  check "it closes" wait_gone "$GAME_PID" 10
  GAME_PID=
  check "$3" test -s "$GAME_DIR/sco.brx" -a -s "$GAME_DIR/keys.brx"
}

window_shown() {  # exact window name; waits up to 10 s
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

window_gone() {  # exact window name; waits up to 10 s
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

geometry_is() {  # exact window name, "x,y", "wxh"; a busy machine may take a moment
  local id g
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
    if [[ -n "$id" ]]; then
      g=$(xdotool getwindowgeometry "$id")
      grep -q "Position: $2 " <<<"$g" && grep -q "Geometry: $3" <<<"$g" && { echo "  $1: $(tr '\n' ' ' <<<"$g")"; return 0; }
    fi
    sleep 0.1
  done
  echo "  $1: ${g:-no visible window}"
  return 1
}

click_at() {  # x y on the screen
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

# The key dialog's ok button closes it; the main window's close button then saves and ends
# the game, whose keys.brx must hold the defaults with 65 (the A key) for "Move right".
close_dialog_and_quit_with_a_for_move_right() {
  click_at $((266 + 144 + 40)) $((78 + 224 + 14))  # the ok button (144, 224)
  check "the ok button closes the key dialog" window_gone 'Brixol: keys'
  click_at 557 89  # the close button (281, 1)
  check "the close button ends the game" wait_gone "$GAME_PID" 10
  GAME_PID=
  printf '37\r\n65\r\n89\r\n88\r\n40\r\n32\r\n' >"$GAME_DIR/expected_keys"
  check "keys.brx holds the new binding 65 for Move right" cmp -s "$GAME_DIR/keys.brx" "$GAME_DIR/expected_keys"
}

# The game's message boxes are windows of its own, named by their title and kept over the
# window they belong to (WM_TRANSIENT_FOR names it; the game's other windows name the root
# window there, or nothing).
owned() {  # X id: kept over another window than the root
  local over root
  over=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -nE 's/.*window id # (0x[0-9a-f]+).*/\1/p')
  root=$(xwininfo -root | sed -nE 's/.*Window id: (0x[0-9a-f]+).*/\1/p')
  [[ -n $over ]] && (( over != root ))
}
message_box() {  # title -> the X id of a message box of that title that shows; fails when none
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    owned "$id" && { echo "$id"; return 0; }
  done
  return 1
}
wait_for_message_box() {  # title; sets BOX to its X id once it shows (waits up to 10 s)
  BOX=
  local until=$((SECONDS + 10))
  until BOX=$(message_box "$1"); do
    [[ $SECONDS -ge $until ]] && return 1
    sleep 0.1
  done
}
no_message_box() {  # title; waits up to 10 s for every box of that title to go
  local until=$((SECONDS + 10))
  while message_box "$1" >/dev/null; do
    [[ $SECONDS -ge $until ]] && return 1
    sleep 0.1
  done
}
# The box's OK button, found by the game's layout rule: centred, 23 layout pixels high, its
# lower edge 12 above the box's lower edge; every layout pixel is scale x scale on screen.
click_message_box_ok() {  # X id of the box, [the game's scale, 1 unless given]
  local X=0 Y=0 WIDTH=0 HEIGHT=0 SCREEN WINDOW scale=${2:-1}
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - (12 + 23 / 2) * scale)) click 1
}

wait_gone() {  # pid, seconds
  for _ in $(seq $(($2 * 10))); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

start_window_manager() {  # openbox on the test's display, its stock settings; sets WM_PID
  local log
  log=$(mktemp)
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$log" 2>&1 &
  WM_PID=$!
  # Ready once it has named itself on the root window.
  for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      rm -f "$log"
      return 0
    fi
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "the window manager did not start:" >&2
  cat "$log" >&2
  rm -f "$log"
  return 1
}

# Under a window manager: the titles of the windows it manages, from the bottom of the
# stack to the top, one line; and the title of the window that has the focus.
stacking() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'); do
    xprop -id "$id" _NET_WM_NAME | sed -nE 's/.*= "(.*)"$/\1/p'
  done | paste -sd ' '
}
focused() { xprop -id "$(xdotool getactivewindow)" _NET_WM_NAME | sed -nE 's/.*= "(.*)"$/\1/p'; }

settles_to() {  # a command's expected output, the command; a busy machine may take a moment
  local want=$1 got; shift
  for _ in $(seq 100); do
    got=$("$@")
    [[ "$got" == "$want" ]] && return 0
    sleep 0.1
  done
  echo "  $*: \"$got\""
  return 1
}

eventually() {  # a command that must succeed within 10 s; a busy machine draws late
  local until=$((SECONDS + 10))
  until "$@"; do
    [[ $SECONDS -ge $until ]] && return 1
    sleep 0.1
  done
}

pixel() {  # x y on the screen -> "r,g,b"
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# Without a window manager the main window stands at (266, 78) on the screen; the well's
# inside begins at (16, 32) in it.
wx=266
wy=78
at() { echo $((wx + $1)) $((wy + $2)); }  # a point of the window on the screen

# Pixels darker than 60 in every channel in a w x h area of the screen at (x, y): text.
dark_pixels_on_screen() {
  import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -nE 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' |
    awk '$1 < 60 && $2 < 60 && $3 < 60 { n++ } END { print n + 0 }'
}

red_of() { pixel "$@" | cut -d, -f1; }
red_above() { [[ $(red_of "$1" "$2") -gt $3 ]]; }  # x y limit
red_below() { [[ $(red_of "$1" "$2") -lt $3 ]]; }

# Where to look: a light block of the overlay picture (the bare well is dark there), the
# inside of the name box right of any text, light grey 233 while the box is open, and the
# bottom-left cell of the well, which no piece reaches without moving sideways.
overlay_point=$(at 85 200)
box_point=$(at 174 129)
corner_point=$(at 26 362)
box_open() { [[ $(pixel $box_point) == "233,233,233" ]]; }
box_closed() { ! box_open; }

# The top three rows of the well, where a new game's first piece appears, as a digest.
well_top() {  # [the window's place on the screen, x y; (266, 78) unless given]
  import -window root -crop "180x60+$((${1:-$wx} + 17))+$((${2:-$wy} + 33))" -format '%#' info: 2>/dev/null
}
well_top_changed() { [[ $(well_top "${@:2}") != "$1" ]]; }  # the digest before, [x y]
click_new_game() {  # the new game button (42, 402), [the window's place x y]; waits for the first piece
  local x=${1:-$wx} y=${2:-$wy} before
  before=$(well_top "$x" "$y")
  xdotool mousemove $((x + 42)) $((y + 402)) click 1
  eventually well_top_changed "$before" "$x" "$y"
}

# Space drops each piece where it appears, until tiles fill the well's bottom-left cell at
# the game's end.
drop_pieces_until_the_well_fills() {
  for _ in $(seq 60); do
    [[ $(red_of $corner_point) -gt 100 ]] && break
    xdotool key space
    sleep 0.3
  done
}

drop_a_game_to_the_name_box() {  # a new game dropped to its end; then the name box opens
  click_new_game
  drop_pieces_until_the_well_fills
  eventually box_open
}

finish() {
  # After a failure, what the game said helps to tell a slow machine from a fault.
  if [[ $failed -gt 0 && -s "${GAME_DIR:-}/stderr.txt" ]]; then
    echo "the game's stderr:"
    tail -n 20 "$GAME_DIR/stderr.txt"
  fi
  [[ $failed -gt 0 && -n "${XVFB_PID:-}" ]] && ! kill -0 "$XVFB_PID" 2>/dev/null && echo "the X server has gone"
  [[ $failed -gt 0 && -n "${GAME_PID:-}" ]] && ! kill -0 "$GAME_PID" 2>/dev/null && echo "the game has gone"
  # A game still running saves its files as it ends: let it finish before the folder goes.
  [[ -n "${GAME_PID:-}" ]] && kill "$GAME_PID" 2>/dev/null && wait_gone "$GAME_PID" 5
  [[ -n "${WM_PID:-}" ]] && kill "$WM_PID" 2>/dev/null
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null
  [[ -n "${GAME_DIR:-}" ]] && rm -rf "$GAME_DIR"
  [[ -n "${OWN_LOCK_DIR:-}" ]] && rm -rf "$OWN_LOCK_DIR"
  echo "$passed passed, $failed failed"
  # Run as the EXIT trap, it must exit itself: the status of a trap's last command is lost.
  [[ $failed -eq 0 ]] && exit 0
  exit 1
}
