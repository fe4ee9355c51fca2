#!/usr/bin/env bash
# Plays by the keyboard alone on a virtual screen: from start-up, Tab to the
# stock, Return picks its first piece, Tab back to the board, the arrows
# bring the cursor to column 6 row 7 and Return places the piece there; the
# next piece goes the same way to column 7 row 7. velmora-screencheck then
# checks the two pieces on the board and the stock moved on.
# Usage: tools/screen-keys-test.sh PROGRAM SCREENCHECK DATAFILE OUTDIR
# The screenshots are left in OUTDIR (keys-start.png, keys.png). Exit 77
# when Xvfb or xdotool is missing (the test is then skipped).
set -u
prog=${1:?program}; checker=${2:?screencheck}; data=${3:?data file}; out=${4:?output folder}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/xvfb-session.sh
. "$here/xvfb-session.sh"
have_xvfb_tools || exit 77
start_xvfb || exit 1
mkdir -p "$out"
rm -f "$out/keys-start.png" "$out/keys.png"

open_main_window "$prog" || exit 1
sleep 0.5
"$checker" grab "$out/keys-start.png" || { echo "screenshot failed"; exit 1; }

press() {
  local k
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.15
  done
}
# The first arrow puts the board cursor in the middle, column 6 row 6.
press Tab Return Tab Down Down Return
press Tab Return Tab Right Return
# Away from the placed cells, so that the cursor's frame covers neither.
press Up Up

status=1
for _ in 1 2 3 4 5 6; do
  sleep 0.5
  kill -0 "$game_pid" 2>/dev/null || { echo "the program ended"; cat "$session_tmp/game.log"; exit 1; }
  "$checker" grab "$out/keys.png" || { echo "screenshot failed"; exit 1; }
  if "$checker" keys "$out/keys-start.png" "$out/keys.png" "$X" "$Y" "$WIDTH" "$HEIGHT" "$data" \
    >"$session_tmp/check.log" 2>&1; then
    status=0
    break
  fi
done
cat "$session_tmp/check.log"
echo "screenshots in $out"
exit $status
