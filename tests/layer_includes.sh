#!/usr/bin/env bash
# Every #include of the game's code runs down the layer order
#   platform <- records <- play <- shell <- main.cpp, with calibration over platform alone,
# and only platform/ includes SDL. The per-folder libraries catch a call that runs the
# wrong way at link time; this catches an include, inline code and all.
#
# Inside platform/ the files keep an order of their own, from the bottom up (a file and its
# header go by their name without the extension; a file may include the files of its own
# level and of the levels below):
platform_levels=(
  "errors font picture canvas cp1252 convert wrap_lines text_file clock random instance_lock assets"  # services
  "backend key_table sound_file cues"  # the back-end interface, the keys and the sounds it carries
  "controls"                           # controls and the containers that hold them
  "picture_box control_array placement button"
  "form"                               # windows, and the host they are given
  "tool_tip window_list message_box"
  "pump input_router"                  # the run time's parts: the pump and input routing
  "runtime"                            # the run time, which hosts windows and controls
  "headless_backend sdl_* web_*"       # the back ends, which nothing in the layer includes
)
# A file that no level names sits at the top, with the back ends.
set -u
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
declare -A below=(
  [platform]="platform"
  [records]="platform records"
  [play]="platform records play"
  [calibration]="platform calibration"
  [shell]="platform records play calibration shell"
)

platform_level() {  # a file's name without its folder and extension -> its level
  local name=$1 level pattern
  for level in "${!platform_levels[@]}"; do
    read -ra patterns <<< "${platform_levels[$level]}"
    for pattern in "${patterns[@]}"; do
      # shellcheck disable=SC2053  # the pattern is meant to match as a pattern
      [[ $name == $pattern ]] && { echo "$level"; return; }
    done
  done
  echo "${#platform_levels[@]}"
}

failed=0
for layer in "${!below[@]}"; do
  for file in "$root/$layer"/*.h "$root/$layer"/*.cpp; do
    [[ -e $file ]] || continue
    own=${file##*/}
    own_level=
    [[ $layer == platform ]] && own_level=$(platform_level "${own%.*}")
    while IFS=: read -r number line; do
      # A path with .. in it could reach any folder past the check below; names run from
      # the top of the tree instead.
      if [[ $line =~ \#[[:space:]]*include[[:space:]]*[\"\<][^\"\>]*\.\. ]]; then
        echo "$layer/$own:$number includes through ..: $line"
        failed=1
      elif [[ $line =~ \#[[:space:]]*include[[:space:]]*\"([a-z_]+)/([^\"]*)\" ]]; then
        target=${BASH_REMATCH[1]}
        target_file=${BASH_REMATCH[2]}
        if [[ " ${below[$layer]} " != *" $target "* ]]; then
          echo "$layer/$own:$number includes from $target/: $line"
          failed=1
        elif [[ $layer == platform && $target == platform ]]; then
          target_name=${target_file##*/}
          target_level=$(platform_level "${target_name%.*}")
          if (( target_level > own_level )); then
            echo "platform/$own:$number includes platform/$target_file, which sits above it in platform/ (see the order in ${BASH_SOURCE[0]##*/}): $line"
            failed=1
          fi
        fi
      elif [[ $line =~ \#[[:space:]]*include[[:space:]]*[\<\"]SDL && $layer != platform ]]; then
        echo "$layer/$own:$number includes SDL outside platform/: $line"
        failed=1
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
  done
done
[[ $failed -eq 0 ]] && echo "every include runs down the layer order"
exit $failed
