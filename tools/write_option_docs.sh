#!/usr/bin/env bash
# Writes the game's options, as the table in shell/command_line.cpp gives them, into the
# manual page (desktop/brixol.6.in) and the README. Run it after changing an option; the
# test of the documents checks that they say what the table says. Review with git diff.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir="$root/build-tests"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIXOL_WERROR=ON >/dev/null
cmake --build "$dir" --target write_option_docs -j "$(nproc)"
"$dir/write_option_docs" "$root"
