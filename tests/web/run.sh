#!/usr/bin/env bash
# The browser tests: builds the browser version (as tools/web.sh does), serves it with
# the recorded games beside it, and drives it in Debian's headless Chromium with
# puppeteer-core (installed into node_modules/ from package-lock.json). The desktop game
# whose --check lines the browser must repeat is the first argument (build/brixol by default).
#   bash tests/web/run.sh [GAME]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
game=${1:-$root/build/brixol}
[[ -x "$game" ]] || { echo "the desktop game $game is missing: build it first (bash tools/play.sh --version)" >&2; exit 2; }

source "$root/tests/web/site.sh"
start_test_site "$root"
echo "The test site: $SITE_ADDRESS"

# Screenshots of what the tests saw, to look at: build-web/test-shots/.
shots="$root/build-web/test-shots"
mkdir -p "$shots"
export BRIXOL_SITE_URL=$SITE_ADDRESS BRIXOL_GAME_EXE=$game BRIXOL_SHOTS=$shots
# One file at a time: each runs a browser of its own, and two cores are shared.
status=0
for file in game dialogs check; do
  node --test "$root/tests/web/$file.test.js" || status=1
done
exit $status
