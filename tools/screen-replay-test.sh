#!/usr/bin/env bash
# Plays a short game to its end on a virtual screen and replays it from
# 記録: a position file puts the player's transport one step from the
# enemy's home row; こまの配置情報のロード loads it, two clicks land the
# transport and Return closes the result box; 記録 → ゲームを再生 opens the
# replay window, whose first step must show the board as the game began and
# whose last step the transport landed, nothing else changed. The ended
# game's record must also be kept in the data folder. The sounds are on.
# Usage: tools/screen-replay-test.sh PROGRAM SCREENCHECK OUTDIR
# Exit 77 when Xvfb, xdotool or python3 is missing (the test is then skipped).
set -u
prog=${1:?program}; checker=${2:?screencheck}; out=${3:?output folder}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/xvfb-session.sh
. "$here/xvfb-session.sh"
have_xvfb_tools || exit 77
command -v python3 >/dev/null || { echo "missing python3"; exit 77; }
start_xvfb || exit 1
mkdir -p "$out" "$session_tmp/cwd"
rm -f "$out/replay-loaded.png" "$out/replay-start.png" "$out/replay-last.png"

# The position, in the placement file's format: 121 codes, column by column.
python3 - "$session_tmp/cwd/SetKoma.pzt" <<'PY'
import struct, sys
cells = {(6, 2): 14, (2, 9): 8, (10, 4): 24}
data = b"".join(struct.pack("<i", cells.get((x, y), 0)) for x in range(1, 12) for y in range(1, 12))
open(sys.argv[1], "wb").write(data)
PY

# The game is played with its sounds on, on a screen with no audio output:
# each is silence, never a box.
mkdir -p "$XDG_CONFIG_HOME/Tenholt"
printf '[View]\nSoundEffects=1\n' >"$XDG_CONFIG_HOME/Tenholt/Tenholt.ini"

open_main_window "$prog" || exit 1
main=$win
mx=$X; my=$Y; mw=$WIDTH; mh=$HEIGHT
board_x=$((mx + 1)); board_y=$((my + mh - 24 - 442 + 1))

# other_window: a visible window of the game that is not the main one.
other_window() {
  local _ w
  for _ in $(seq 50); do
    for w in $(xdotool search --all --onlyvisible --pid "$game_pid" --name '.' 2>/dev/null); do
      [ "$w" != "$main" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# The main window as it starts, to tell the loaded position from.
settled_shot "$checker" "$out/replay-loaded.png" "$mx" "$my" "$mw" "$mh" "$session_tmp/main-start.png" ||
  exit 1

# The load's dialog proposes SetKoma.pzt in the working folder. The keys are
# queued in order; the game takes them one after another.
xdotool key --delay 40 alt+k Return
dialog=$(other_window) || { echo "no file dialog"; cat "$session_tmp/game.log"; exit 1; }
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool key Return
window_gone "$dialog" 10 && only_window_left "$main" 10 || exit 1
settled_shot "$checker" "$out/replay-loaded.png" "$mx" "$my" "$mw" "$mh" "$session_tmp/main-loaded.png" \
  "$session_tmp/main-start.png" || { echo "the position was not loaded"; exit 1; }

click_cell() {
  xdotool mousemove --sync $((board_x + ($1 - 1) * 40 + 20)) $((board_y + ($2 - 1) * 40 + 20)) click 1
}
xdotool windowfocus --sync "$main" 2>/dev/null
click_cell 6 2
click_cell 6 1
box=$(find_window 'あなたの勝ちです' 10) || { echo "no result box"; cat "$session_tmp/game.log"; exit 1; }
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
window_gone "$box" 10 || exit 1

status=0
records="$HOME/.local/share/velmora/records"
for _ in $(seq 50); do
  ls "$records"/*.vrec >/dev/null 2>&1 && break
  sleep 0.1
done
if ls "$records"/*.vrec >/dev/null 2>&1; then
  echo "ok   the ended game is kept in $records"
else
  echo "FAIL no record kept in $records"
  status=1
fi

xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key --delay 40 alt+l Down Down Return
replay=$(find_window 'ゲームの再生' 10) || { echo "no replay window"; cat "$session_tmp/game.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$replay")"
xdotool windowfocus --sync "$replay" 2>/dev/null
settled_shot "$checker" "$out/replay-start.png" "$X" "$Y" "$WIDTH" "$HEIGHT" \
  "$session_tmp/replay-start.png" || exit 1
xdotool key End
settled_shot "$checker" "$out/replay-last.png" "$X" "$Y" "$WIDTH" "$HEIGHT" \
  "$session_tmp/replay-last.png" "$session_tmp/replay-start.png" ||
  { echo "End showed no other step"; exit 1; }
"$checker" replay "$out/replay-loaded.png" "$mx" "$my" "$mw" "$mh" "$out/replay-start.png" \
  "$out/replay-last.png" "$X" "$Y" "$WIDTH" "$HEIGHT" || status=1
echo "screenshots in $out"
exit $status
