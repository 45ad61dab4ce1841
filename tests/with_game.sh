#!/usr/bin/env bash
# Runs a test's command with the game it drives chosen when ctest runs: the game named by
# BRIXOL_GAME_EXE (the test command names the players' own build/brixol) or else this
# build's own, which is the first argument and stands wherever the command names it.
#   with_game.sh OWN_GAME COMMAND...
set -u
own=$1; shift
game=${BRIXOL_GAME_EXE:-$own}
command=()
for word in "$@"; do
  if [[ $word == "$own" ]]; then command+=("$game"); else command+=("$word"); fi
done
exec "${command[@]}"
