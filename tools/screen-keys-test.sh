#!/usr/bin/env bash
# Plays by the keyboard alone on a virtual screen, from start-up to a
# resigned game:
# 1. Tab to the stock, Return picks its first piece, Tab back to the board,
#    the arrows bring the cursor to column 6 row 7 and Return places the
#    piece there; the next piece goes the same way to column 7 row 7
#    (checked: the two pieces on the board, the stock moved on);
# 2. こまのランダム配置(&R) by Alt+K places the rest (checked: the stock is gone);
# 3. 先攻でゲームを開始(&B) by Alt+G starts the game (checked: the status bar);
# 4. Return on column 7 row 7, Right, Return moves the light carrier placed
#    there to column 8 row 7, a cell no placement fills; the computer answers
#    (checked: the board changed in its rows, the status bar says it is the
#    player's turn again and counts the moves);
# 5. 投了 from the game menu by the arrows, Return, and Return on the box's
#    default answer (checked: placement again with the whole stock).
# Each step waits for the screen to show its outcome before the next keys.
# Usage: tools/screen-keys-test.sh PROGRAM SCREENCHECK DATAFILE OUTDIR
# The screenshots are left in OUTDIR (keys-*.png). Exit 77 when Xvfb or
# xdotool is missing (the test is then skipped).
set -u
prog=${1:?program}; checker=${2:?screencheck}; data=${3:?data file}; out=${4:?output folder}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/xvfb-session.sh
. "$here/xvfb-session.sh"
have_xvfb_tools || exit 77
start_xvfb || exit 1
mkdir -p "$out"
rm -f "$out"/keys*.png

open_main_window "$prog" || exit 1

# The keys are queued in order; the game takes them one after another.
press() { xdotool key --delay 40 "$@"; }

# wait_for SHOT MODE BEFORE: waits until the checker finds what MODE looks
# for in the screenshot SHOT, against the screenshot BEFORE.
wait_for() {
  check_until "$checker" "$out/$1.png" "$2" "$out/$3.png" "$out/$1.png" "$X" "$Y" "$WIDTH" "$HEIGHT" \
    "$data"
}

# The window at start-up, once it shows its whole stock.
check_until "$checker" "$out/keys-start.png" start "$out/keys-start.png" "$X" "$Y" "$WIDTH" "$HEIGHT" \
  "$data" >/dev/null || exit 1

echo "== two pieces placed by keys"
# The first arrow puts the board cursor in the middle, column 6 row 6.
press Tab Return Tab Down Down Return
press Tab Return Tab Right Return
# Away from the placed cells, so that the cursor's frame covers neither.
press Up Up
wait_for keys keys keys-start || exit 1

echo "== the rest placed at random"
# Back on the light carrier at column 7 row 7, for the move below.
press Down Down
# Both items of the menu with the mnemonic R are only highlighted by the
# key; the first of them is the random placement, and Return runs it.
press alt+k r Return
wait_for keys-ready ready keys-start || exit 1

echo "== the game started, the player first"
press alt+g b
wait_for keys-game started keys-ready || exit 1

echo "== a move by keys and the computer's answer"
press Return Right Return
wait_for keys-replied replied keys-game || exit 1

echo "== resigned by keys"
# The menu opens on its first item that can be chosen; Up goes round to
# its last, プログラムの終了(&E), and once more to 投了.
press alt+g Up Up Return
# The question box bears the game's title alone.
box=$(find_window '^Velmora$' 30) || { echo "no question box"; exit 1; }
xdotool windowfocus --sync "$box" 2>/dev/null
press Return  # はい, the box's default
wait_for keys-resigned again keys-start || exit 1
echo "screenshots in $out"
exit 0
