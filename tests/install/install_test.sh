#!/usr/bin/env bash
# The game as a player installs it: cmake --install --strip into a temporary prefix, moved
# to another place, checked with the desktop's own validators, then started from another
# folder under Xvfb, from its menu entry and with --data-dir, and with a data folder it
# cannot write to.
#   bash install_test.sh BUILD_DIR
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib.sh"
build=$1
id=org.brixol.Brixol
cleanup() {
  [[ -n "${GAME_PID:-}" ]] && kill "$GAME_PID" 2>/dev/null && wait_gone "$GAME_PID" 5
  rm -rf "${work:-}"
  finish
}
trap cleanup EXIT

work=$(mktemp -d)
chmod 755 "$work"  # the unprivileged player below must reach the game
cmake --install "$build" --prefix "$work/first" --strip >/dev/null
check "cmake --install succeeds" test -x "$work/first/bin/brixol"
# Nothing of the first prefix is baked in: the whole tree moves.
mv "$work/first" "$work/moved"
prefix=$work/moved
game=$prefix/bin/brixol
# Nor the pictures' folders of the trees it was built from, nor the prefix the build was
# configured with: the game finds its files from where it is. (A sanitized build names its
# source files for its reports, so the check is for the folders the game could read.)
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
configured_prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
for folder in "$source_dir/assets" "$(cd "$build" && pwd -P)/assets" "$configured_prefix/share/brixol"; do
  check "the installed game does not name $folder" test "$(grep -c -a -F "$folder" "$game")" = 0
done

# --- What is installed, and the desktop's validators.
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  check "the ${size}px icon is a ${size}x${size} PNG" \
    test "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}"
done
check "no desktop icon among the game's own pictures" test -z "$(ls "$prefix/share/brixol/assets" | grep '\.png$')"
entry=$prefix/share/applications/$id.desktop
check "the desktop entry is valid" desktop-file-validate "$entry"
check "the desktop entry is in Game;BlocksGame;" grep -qx 'Categories=Game;BlocksGame;' "$entry"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
check "the AppStream metadata is valid" appstreamcli validate --no-net "$metainfo"
version=$("$game" --version | cut -d' ' -f2)
check "the metadata names this release ($version)" grep -q "<release version=\"$version\"" "$metainfo"
check "the metadata refers to a screenshot" grep -q '<screenshot type="default">' "$metainfo"
# The picture it names is desktop/ of the sources, by the same file name and size.
read -r width height url < <(sed -nE 's|.*<image type="source" width="([0-9]+)" height="([0-9]+)">(.*)</image>.*|\1 \2 \3|p' "$metainfo")
screenshot=$source_dir/desktop/${url##*/}
check "the screenshot ${url##*/} is in desktop/, ${width}x${height}" \
  test "$(identify -format '%m %wx%h' "$screenshot" 2>/dev/null)" = "PNG ${width}x${height}"
check "the licence is named" grep -q '<project_license>MIT</project_license>' "$metainfo"
check "the copyright file is installed" test -s "$prefix/share/doc/brixol/copyright"
check "the changelog names this release" \
  test "$(zcat "$prefix/share/doc/brixol/changelog.gz" | head -n 1)" = "brixol ($version) unstable; urgency=medium"
manpage=$prefix/share/man/man6/brixol.6.gz
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)
check "the manual page formats without a warning" test -z "$warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manpage" 2>/dev/null)
for section in CONTROLS FILES OPTIONS "EXIT STATUS"; do
  check "the manual page has $section" grep -q "^$section" <<<"$text"
done
for option in --data-dir --desktop --version; do
  check "the manual page explains $option" grep -q -- "$option" <<<"$text"
done

# --- Started from another folder, the moved game shows its window with its pictures.
start_display || exit 1
OWN_LOCK_DIR=$(mktemp -d)
chmod 777 "$OWN_LOCK_DIR"
export BRIXOL_LOCK_DIR=$OWN_LOCK_DIR
check_installed_game "$game" "the installed game starts from another folder" \
  "from a terminal it keeps its files in the working folder"

run_until_saved() {  # folder to start in, folder the files should land in, command...
  local start=$1 files=$2; shift 2
  (cd "$start" && exec "$@" >"$work/out" 2>"$work/err") &
  local pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^Brixol$' >/dev/null 2>&1
  kill -TERM "$pid"; wait "$pid"
  test -s "$files/keys.brx" -a -s "$files/sco.brx" -a ! -e "$start/keys.brx" -a ! -e "$start/sco.brx"
}

# --- From the menu entry: its own Exec line, with the game on the PATH.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -r -a command <<<"$exec_line"
home=$work/home; mkdir -p "$home"
check "the menu entry keeps the files in \$XDG_DATA_HOME/brixol" \
  run_until_saved "$home" "$work/xdg/brixol" env -u XDG_DATA_HOME HOME="$home" XDG_DATA_HOME="$work/xdg" PATH="$prefix/bin:$PATH" "${command[@]}"
check "and in ~/.local/share/brixol when it is unset" \
  run_until_saved "$home" "$home/.local/share/brixol" env -u XDG_DATA_HOME HOME="$home" PATH="$prefix/bin:$PATH" "${command[@]}"
mkdir -p "$work/terminal"
check "--data-dir keeps the files in its folder, made with its parents" \
  run_until_saved "$work/terminal" "$work/chosen/a/b" "$game" --data-dir "$work/chosen/a/b"

# --- A data folder the player cannot write to: told once, in the game, and it plays. Root
# writes anywhere, so as root the game runs as nobody; a player runs it as themselves.
readonly_dir=$work/readonly
mkdir -p "$readonly_dir"
if [[ $EUID -eq 0 ]]; then
  chmod 755 "$readonly_dir"  # the player (nobody) may read, not write
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/nonexistent)
else
  chmod 555 "$readonly_dir"
  player=()
fi
(cd / && exec "${player[@]}" "$game" --data-dir "$readonly_dir" >"$work/out" 2>"$work/err") &
GAME_PID=$!
check "a read-only data folder: a message box tells the player" wait_for_message_box BRIXOL
check "a read-only data folder: the main window is up" \
  test -n "$(timeout 10 xdotool search --onlyvisible --name '^Brixol$' 2>/dev/null | head -n 1)"
check "a read-only data folder: stderr names the folder" grep -q "cannot write in $readonly_dir" "$work/err"
# Its long line (the folder, the reason) is broken into lines that stay on the screen.
eval "$(xdotool getwindowgeometry --shell "${BOX:-0}" | sed 's/^/BOX_/')"
read -r screen_width _ < <(xdotool getdisplaygeometry)
check "a read-only data folder: the box (${BOX_WIDTH:-?} wide at ${BOX_X:-?}) stays on the screen" \
  test "${BOX_WIDTH:-0}" -gt 0 -a "${BOX_X:--1}" -ge 0 -a $((${BOX_X:-0} + ${BOX_WIDTH:-0})) -le "$screen_width"
click_message_box_ok "${BOX:-0}"
check "a read-only data folder: OK closes the box" no_message_box BRIXOL
main=
for id in $(xdotool search --onlyvisible --name '^Brixol$' 2>/dev/null); do
  owned "$id" || main=$id
done
# NEW starts a game: the counters and the well change as it plays.
before=$(import -window "$main" -format '%#' info: 2>/dev/null)
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 70)) $((Y + 410)) click 1
window_changed() { [[ "$(import -window "$1" -format '%#' info: 2>/dev/null)" != "$2" ]]; }  # id, earlier digest
check "a read-only data folder: the game plays" eventually window_changed "$main" "$before"
check "a read-only data folder: the game still runs" kill -0 "$GAME_PID"
kill -TERM "$GAME_PID"; wait "$GAME_PID"; status=$?
check "a read-only data folder: it ends cleanly (status $status)" test $status -eq 0
check "a read-only data folder: nothing is written there" test -z "$(ls -A "$readonly_dir")"
GAME_PID=
