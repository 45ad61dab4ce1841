#!/usr/bin/env bash
# Records the regression set of games in tests/replays again. Run it when a rule of play
# changes on purpose; the test command checks that every recorded game still ends exactly
# as recorded. Review the new files with git diff before committing them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir="$root/build-tests"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIXOL_WERROR=ON >/dev/null
cmake --build "$dir" --target record_replays -j "$(nproc)"
"$dir/tests/record_replays" "$root/tests/replays"
