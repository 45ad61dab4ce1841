#!/usr/bin/env bash
# Builds the game if needed and starts it; arguments go to the game (--help lists them).
# The game keeps keys.brx and sco.brx in the folder you start it from.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/tools/install_deps.sh"
source "$root/tools/build.sh"
build_game "$root"
exec "$root/build/brixol" "$@"
