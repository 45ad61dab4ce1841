#!/usr/bin/env bash
# Builds and runs every test twice: a plain build, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer, both stopping on any warning. First of all it takes the
# players' own start path, so a game that players cannot build or start fails the run;
# the plain run's end-to-end tests then drive that very game under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/tools/install_deps.sh" --tests
jobs=$(nproc)

version=$(bash "$root/tools/play.sh" --version)
echo "The start command builds and starts: $version"
[[ $version == "brixol "* ]]

# The Debian package of that same build, its facts and its contents in the log.
(cd "$root/build" && cpack -G DEB >/dev/null)
package=$(ls "$root"/build/brixol_*.deb)
echo "The Debian package: $package"
dpkg-deb --info "$package" | grep -E '^ (Package|Version|Section|Depends):'
dpkg-deb --contents "$package"
# Installed, started and purged again (as root; otherwise its contents are checked alone).
bash "$root/tests/install/package_test.sh" "$package"

# The browser version, built as tools/web.sh builds it, served locally and driven in
# Debian's headless Chromium; the recorded games must check there with this build's lines.
bash "$root/tests/web/run.sh" "$root/build/brixol"

run_suite() {  # folder, extra cmake options...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIXOL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # The window back end's own tests want a display: they get a private Xvfb. The
  # end-to-end tests start one of their own. A test that fails is run once more and the
  # log keeps both runs: a fault fails twice, while a rare stall of the test machine's
  # display (seen once in the end-to-end tests and not reproduced since) does not stop
  # the run.
  local log="$dir/ctest-output.txt" status=0
  (cd "$dir" && xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --output-on-failure -j "$jobs" --repeat until-pass:2) \
    2>&1 | tee "$log" || status=$?
  # A test that failed and then passed on its second run is a finding: it is named in the
  # summary at the end, never hidden in the log.
  local name
  for name in $(sed -nE 's/^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: ([^ ]+) \.+\*\*\*.*/\2/p' "$log" | sort -u); do
    grep -qE "Test +#[0-9]+: $name \.+ +Passed" "$log" && second_tries+=("$name ($(basename "$dir"))")
  done
  return "$status"
}

second_tries=()
say_second_tries() {
  if ((${#second_tries[@]})); then
    echo "Passed only on a second try: ${second_tries[*]}"
  else
    echo "Every test passed at its first try."
  fi
}
trap say_second_tries EXIT

# The end-to-end tests and the recorded games drive the players' own build here.
BRIXOL_GAME_EXE="$root/build/brixol" run_suite "$root/build-tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite "$root/build-sanitize" -DBRIXOL_SANITIZE=ON

# The readers of the player's key and score files and of recorded games, fuzzed for a short,
# fixed number of inputs.
bash "$root/tools/fuzz.sh" --runs 30000
