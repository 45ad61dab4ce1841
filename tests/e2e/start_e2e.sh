#!/usr/bin/env bash
# The game's start: its command line, and a Ctrl+C, SIGTERM or closed terminal (SIGHUP)
# while it measures the machine, which ends it cleanly with nothing written.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

out=$("$game" --version 2>/dev/null); status=$?
check "--version exits 0" test $status -eq 0
check "--version prints the version ($out)" grep -qE '^brixol [0-9]+\.[0-9]+\.[0-9]+$' <<<"$out"
out=$("$game" --help 2>/dev/null); status=$?
check "--help exits 0" test $status -eq 0
check "--help lists --version" grep -q -- '--version' <<<"$out"
usage=$(head -n 1 <<<"$out")
err=$("$game" --no-such-option 2>&1 >/dev/null); status=$?
check "an unknown option exits 2" test $status -eq 2
check "an unknown option is named on stderr" test "$(head -n 1 <<<"$err")" = "brixol: unknown option '--no-such-option'"
check "the refusal repeats the usage line" test "$(sed -n 2p <<<"$err")" = "$usage"

start_display || exit 1
OWN_LOCK_DIR=$(mktemp -d)
export BRIXOL_LOCK_DIR=$OWN_LOCK_DIR
for signal in INT TERM HUP; do
  folder=$(mktemp -d)
  (cd "$folder" && exec "$game" >"$folder.out" 2>"$folder.err") &
  pid=$!
  measuring=$(timeout 20 xdotool search --sync --name '^Brixol: measuring speed$' | head -n 1)
  check "SIG$signal: the measuring window shows" test -n "$measuring"
  kill -s "$signal" "$pid"
  wait "$pid"; status=$?
  check "SIG$signal during the measurement ends the game with status 0 (got $status)" test $status -eq 0
  check "SIG$signal: no file was written" test -z "$(ls -A "$folder")"
  # Nothing but the line of a machine without a sound card.
  check "SIG$signal: no error on stderr" test -z "$(said_besides_sound "$folder.err" | grep -E 'terminate|brixol:|Abort')"
  rm -rf "$folder" "$folder.out" "$folder.err"
done
