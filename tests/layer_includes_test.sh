#!/usr/bin/env bash
# layer_includes.sh on small trees of its own: a tree that keeps the order passes, and an
# include up the layers fails, named by its file, whether it names the folder or climbs
# there through "..".
set -u
check=$(dirname "${BASH_SOURCE[0]}")/layer_includes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,records,play,calibration,shell}
echo '#include "platform/canvas.h"' > "$tree/records/records.cpp"
echo '#include "records/records.h"' > "$tree/shell/app.cpp"
failed=0

bash "$check" "$tree" > "$tree/out" || { echo "a tree in layer order fails:"; cat "$tree/out"; failed=1; }

expect_refused() {  # the include line, then what the check must say
  echo "$1" > "$tree/records/wrong.cpp"
  if bash "$check" "$tree" > "$tree/out"; then
    echo "passes: $1"
    failed=1
  elif ! grep -qF "$2" "$tree/out"; then
    echo "refuses $1 without saying \"$2\":"
    cat "$tree/out"
    failed=1
  fi
}
expect_refused '#include "shell/app.h"' 'records/wrong.cpp:1 includes from shell/'
expect_refused '#include "../shell/app.h"' 'records/wrong.cpp:1 includes through ..'
expect_refused '#include "records/../shell/app.h"' 'records/wrong.cpp:1 includes through ..'

[[ $failed -eq 0 ]] && echo "the include check refuses every include up the layers"
exit $failed
