#!/usr/bin/env bash
# layer_includes.sh on small trees of its own: a tree that keeps the order passes, and an
# include up the layers fails, named by its file, whether it names the folder or climbs
# there through ".."; so does an include up the order of the files inside platform/, and
# SDL or emscripten included outside platform/.
set -u
check=$(dirname "${BASH_SOURCE[0]}")/layer_includes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,records,play,calibration,shell}
echo '#include "platform/canvas.h"' > "$tree/records/records.cpp"
echo '#include "records/records.h"' > "$tree/shell/app.cpp"
echo '#include "platform/form.h"' > "$tree/platform/runtime.cpp"
echo '#include "platform/controls.h"' > "$tree/platform/form.h"
echo '#include "platform/runtime.h"' > "$tree/platform/sdl_backend.cpp"
echo '#include "platform/runtime.h"' > "$tree/platform/unplaced.cpp"  # sits at the top
failed=0

bash "$check" "$tree" > "$tree/out" || { echo "a tree in layer order fails:"; cat "$tree/out"; failed=1; }

expect_refused() {  # the file (in the tree), the include line, then what the check must say
  echo "$2" > "$tree/$1"
  if bash "$check" "$tree" > "$tree/out"; then
    echo "passes: $1: $2"
    failed=1
  elif ! grep -qF "$3" "$tree/out"; then
    echo "refuses $1: $2 without saying \"$3\":"
    cat "$tree/out"
    failed=1
  fi
  rm "$tree/$1"
}
expect_refused records/wrong.cpp '#include "shell/app.h"' 'records/wrong.cpp:1 includes from shell/'
expect_refused records/wrong.cpp '#include "../shell/app.h"' 'records/wrong.cpp:1 includes through ..'
expect_refused records/wrong.cpp '#include "records/../shell/app.h"' 'records/wrong.cpp:1 includes through ..'
expect_refused play/wrong.cpp '#include <SDL.h>' 'play/wrong.cpp:1 includes SDL outside platform/'
expect_refused shell/wrong.cpp '#include <emscripten/html5.h>' 'shell/wrong.cpp:1 includes emscripten outside platform/'
expect_refused platform/controls.cpp '#include "platform/runtime.h"' 'platform/controls.cpp:1 includes platform/runtime.h, which sits above it'
expect_refused platform/form.h '#include "platform/tool_tip.h"' 'platform/form.h:1 includes platform/tool_tip.h, which sits above it'
expect_refused platform/canvas.cpp '#include "platform/unplaced.h"' 'platform/canvas.cpp:1 includes platform/unplaced.h, which sits above it'

[[ $failed -eq 0 ]] && echo "the include check refuses every include up the layers"
exit $failed
