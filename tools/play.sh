#!/usr/bin/env bash
# Builds the game if needed and starts it. The game keeps keys.brx and sco.brx in the
# folder you start it from.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/tools/install_deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBRIXOL_TESTS=OFF >/dev/null
cmake --build "$root/build" --target brixol -j "$(nproc)"
exec "$root/build/brixol"
