#!/usr/bin/env bash
# The real game under Xvfb: NEW starts a game, a piece falls row by row, and the space bar
# drops it to the floor.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
game=$1
trap finish EXIT

# The centre pixel of each cell of column 5, rows 1 to 17, one "r,g,b" a line.
column5() {
  import -window root -crop "1x340+$((266 + 17 + 80 + 10))+$((78 + 33))" -depth 8 txt:- 2>/dev/null |
    awk -F'[ :,()]+' 'NR > 1 && ($2 % 20) == 10 { print $4 "," $5 "," $6 }'
}

# The lowest row of column 5 whose cell differs from the empty well (0: none).
lowest_filled() {
  local row=0 n=0
  while read -r now && read -r empty <&3; do
    n=$((n + 1))
    [[ "$now" != "$empty" ]] && row=$n
  done < <(column5) 3<"$GAME_DIR/empty_column"
  echo "$row"
}

start_display || exit 1
check "the window Brixol appears" start_game "$game"
sleep 0.5
column5 >"$GAME_DIR/empty_column"
check "the well's column is read whole" test "$(wc -l <"$GAME_DIR/empty_column")" -eq 17

xdotool mousemove $((266 + 32 + 40)) $((78 + 392 + 20)) click 1  # NEW
sleep 0.4
first=$(lowest_filled)
check "NEW brings a piece into the top of the well (row $first)" test "$first" -ge 1 -a "$first" -le 4
sleep 2.6  # about three rows at the opening speed
later=$(lowest_filled)
check "the piece falls row by row (row $first, then row $later)" test "$later" -ge $((first + 2)) -a "$later" -le $((first + 5))

xdotool key space
sleep 0.5
landed=$(lowest_filled)
check "the space bar drops it to the floor (row $landed)" test "$landed" -ge 16
