#!/usr/bin/env bash
# with_game.sh puts the game named in BRIXOL_GAME_EXE wherever the command names this
# build's own, and leaves the command alone without it, each word whole.
set -u
launcher=$(dirname "${BASH_SOURCE[0]}")/with_game.sh
failed=0
expect() {  # what the command must print, then the environment's BRIXOL_GAME_EXE
  local want=$1 got
  got=$(BRIXOL_GAME_EXE=$2 bash "$launcher" /own/brixol printf '%s|' /own/brixol --check "a b.replay")
  if [[ $got != "$want" ]]; then
    echo "with BRIXOL_GAME_EXE='$2': got '$got', want '$want'"
    failed=1
  fi
}
expect "/own/brixol|--check|a b.replay|" ""
expect "/players/build/brixol|--check|a b.replay|" /players/build/brixol
[[ $failed -eq 0 ]] && echo "the end-to-end tests drive the game the environment names, else this build's"
exit $failed
