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

source "$root/tools/web_build.sh"
build_web "$root"
# The test driver, as the lock file pins it; it never downloads a browser of its own.
if ! cmp -s "$root/package-lock.json" "$root/node_modules/.package-lock.json" 2>/dev/null; then
  (cd "$root" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >&2)
fi

# The site as built, with the recordings the tests name at the paths they have here.
site=$(mktemp -d)
server=""
cleanup() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null
  rm -rf "$site"
}
trap cleanup EXIT
cp -R "$root/build-web/site/." "$site/"
mkdir -p "$site/tests/replays" "$site/tests/web/fixtures"
cp "$root"/tests/replays/*.replay "$site/tests/replays/"
cp "$root"/tests/web/fixtures/*.replay "$site/tests/web/fixtures/"
node "$root/web/serve.js" "$site" >"$site.address" &
server=$!
for _ in $(seq 100); do [[ -s "$site.address" ]] && break; sleep 0.1; done
address=$(head -n 1 "$site.address")
rm -f "$site.address"
[[ $address == http://127.0.0.1:* ]] || { echo "the test site did not start" >&2; exit 1; }
echo "The test site: $address"

# Screenshots of what the tests saw, to look at: build-web/test-shots/.
shots="$root/build-web/test-shots"
mkdir -p "$shots"
export BRIXOL_SITE_URL=$address BRIXOL_GAME_EXE=$game BRIXOL_SHOTS=$shots
# One file at a time: each runs a browser of its own, and two cores are shared.
status=0
for file in game check; do
  node --test "$root/tests/web/$file.test.js" || status=1
done
exit $status
