#!/usr/bin/env bash
# Builds and runs every test twice: a plain build, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer. The end-to-end tests start the real game under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/tools/install_deps.sh" --tests
jobs=$(nproc)

run_suite() {  # folder, extra cmake options...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # The window back end's own tests want a display: they get a private Xvfb. The
  # end-to-end tests start one of their own.
  (cd "$dir" && xvfb-run -a -s "-screen 0 1024x768x24" ctest --output-on-failure -j "$jobs")
}

run_suite "$root/build-tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite "$root/build-sanitize" -DBRIXOL_SANITIZE=ON
