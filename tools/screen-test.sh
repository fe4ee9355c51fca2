#!/usr/bin/env bash
# Plays the first minute of the game as a player sees it: starts the real
# program on a virtual screen, takes a screenshot of the main window at
# start-up and another after a random placement (menu こま配置(&K) →
# こまのランダム配置(&R), by keyboard), and lets velmora-screencheck check
# that the board, the stock and the Japanese menu captions are drawn.
# Usage: tools/screen-test.sh PROGRAM SCREENCHECK DATAFILE OUTDIR
# The screenshots are left in OUTDIR (start.png, placed.png, and the main
# window alone in window-start.png, window-placed.png). Exit 77 when
# Xvfb or xdotool is missing (the test is then skipped).
set -u
prog=${1:?program}; checker=${2:?screencheck}; data=${3:?data file}; out=${4:?output folder}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/xvfb-session.sh
. "$here/xvfb-session.sh"
have_xvfb_tools || exit 77
start_xvfb || exit 1
mkdir -p "$out"
rm -f "$out/start.png" "$out/placed.png" "$out/window-start.png" "$out/window-placed.png"

open_main_window "$prog" || exit 1

status=0
echo "== at start-up"
check_until "$checker" "$out/start.png" start "$out/start.png" "$X" "$Y" "$WIDTH" "$HEIGHT" "$data" || status=1
echo "== after こまのランダム配置(&R)"
# Both items of the menu with the mnemonic R are only highlighted by the key;
# the first of them is the random placement, and Return runs it. The keys are
# queued in order; the game takes them one after another.
xdotool key --delay 40 alt+k r Return
check_until "$checker" "$out/placed.png" placed "$out/start.png" "$out/placed.png" \
  "$X" "$Y" "$WIDTH" "$HEIGHT" "$data" ||
  status=1
# The main window alone, as docs/screenshots/ and the software centres show it.
for name in start placed; do
  [ -s "$out/$name.png" ] && "$checker" crop "$out/$name.png" "$X" "$Y" "$WIDTH" "$HEIGHT" "$out/window-$name.png"
done
echo "screenshots in $out"
exit $status
