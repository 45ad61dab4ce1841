#!/usr/bin/env bash
# Fuzzes the readers of the score file, the key file and recorded games with libFuzzer (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer), starting from the seed inputs in
# fuzz/corpus. The test command runs each for a short, fixed number of inputs:
#   bash tools/fuzz.sh --runs 30000
# For a longer hunt, give a time per fuzzer in seconds:
#   bash tools/fuzz.sh --seconds 600
# New interesting inputs go to build-fuzz/corpus/, never into the repository; a crash
# leaves its input in build-fuzz/ and fails the run, and so does a fuzzer that leaves its
# working folder behind.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
limit=(-runs=3000)
case "${1:-}" in
  --runs) limit=(-runs="$2") ;;
  --seconds) limit=(-max_total_time="$2") ;;
  "") ;;
  *) echo "usage: bash tools/fuzz.sh [--runs N | --seconds S]" >&2; exit 2 ;;
esac

dir="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIXOL_FUZZ=ON -DBRIXOL_TESTS=OFF -DBRIXOL_WERROR=ON >/dev/null
cmake --build "$dir" --target score_file_fuzz key_file_fuzz replay_file_fuzz -j "$(nproc)"
status=0
for target in score_file key_file replay_file; do
  mkdir -p "$dir/corpus/$target"
  echo "fuzzing the ${target/_/ } reader (${limit[*]})"
  log="$dir/$target.log"
  (cd "$dir" && UBSAN_OPTIONS=print_stacktrace=1 "./fuzz/${target}_fuzz" "${limit[@]}" -max_len=4096 \
     -artifact_prefix="$dir/" -print_final_stats=1 "$dir/corpus/$target" "$root/fuzz/corpus/$target") \
     >"$log" 2>&1 || { status=1; cat "$log"; }
  grep -E "^(Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb))" "$log" || true
  folder=$(sed -n 's/^brixol fuzz: working in //p' "$log" | head -n 1)
  if [[ -n $folder && -e $folder ]]; then
    echo "the ${target/_/ } fuzzer left $folder behind"
    status=1
  fi
done
exit $status
