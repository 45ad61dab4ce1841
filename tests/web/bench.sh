#!/usr/bin/env bash
# The browser version's figures (a benchmark: it prints, it does not judge): bytes sent
# gzipped, the time to the main window apart from the start-up measurement, the CPU of
# Chromium's processes while a piece falls and while the window stands still, and the
# time of a row against 0.85 s.
#   bash tests/web/bench.sh [seconds per CPU round] [rounds]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tests/web/site.sh"
start_test_site "$root"
BRIXOL_SITE_URL=$SITE_ADDRESS node "$root/tests/web/bench.js" "${1:-5}" "${2:-3}"
