#!/usr/bin/env bash
# Every #include of the game's code runs down the layer order
#   platform <- records <- play <- shell <- main.cpp, with calibration over platform alone,
# and only platform/ includes SDL. The per-folder libraries catch a call that runs the
# wrong way at link time; this catches an include, inline code and all.
set -u
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
declare -A below=(
  [platform]="platform"
  [records]="platform records"
  [play]="platform records play"
  [calibration]="platform calibration"
  [shell]="platform records play calibration shell"
)
failed=0
for layer in "${!below[@]}"; do
  for file in "$root/$layer"/*.h "$root/$layer"/*.cpp; do
    [[ -e $file ]] || continue
    while IFS=: read -r number line; do
      # A path with .. in it could reach any folder past the check below; names run from
      # the top of the tree instead.
      if [[ $line =~ \#[[:space:]]*include[[:space:]]*[\"\<][^\"\>]*\.\. ]]; then
        echo "$layer/${file##*/}:$number includes through ..: $line"
        failed=1
      elif [[ $line =~ \#[[:space:]]*include[[:space:]]*\"([a-z_]+)/ ]]; then
        target=${BASH_REMATCH[1]}
        if [[ " ${below[$layer]} " != *" $target "* ]]; then
          echo "$layer/${file##*/}:$number includes from $target/: $line"
          failed=1
        fi
      elif [[ $line =~ \#[[:space:]]*include[[:space:]]*[\<\"]SDL && $layer != platform ]]; then
        echo "$layer/${file##*/}:$number includes SDL outside platform/: $line"
        failed=1
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
  done
done
[[ $failed -eq 0 ]] && echo "every include runs down the layer order"
exit $failed
