#!/usr/bin/env bash
# How much of a core the game takes while nobody touches it: starts the real
# program on a virtual screen and reads its CPU time (utime + stime from
# /proc/PID/stat) over a quiet stretch in three states: just started; in
# placement after a random placement (こま配置(&K) → こまのランダム配置(&R));
# in a game, while the player is to move (ｹﾞｰﾑ(&G) → 先攻でゲームを開始(&B)).
# A measurement, not a test: it prints the figures and always exits 0 once
# it has measured.
# Usage: tools/idle-cpu.sh PROGRAM [SECONDS]   (10 seconds unless given)
set -u
prog=${1:?program}; seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/xvfb-session.sh
. "$here/xvfb-session.sh"
have_xvfb_tools || exit 77
start_xvfb || exit 1

# The pointer away from the window: no mouse move reaches the board.
xdotool mousemove 1023 767
start_game "$prog"
if ! win=$(find_window 'Player vs Computer' 20); then
  echo "the main window did not appear; program output:"; cat "$session_tmp/game.log"
  exit 1
fi
xdotool windowfocus --sync "$win" 2>/dev/null  # no window manager: give it the keyboard

ticks_per_second=$(getconf CLK_TCK)
# CPU ticks used so far: fields 14 and 15 of /proc/PID/stat, counted after
# the command name in parentheses, which may itself hold spaces.
cpu_ticks() {
  local rest
  rest=$(sed 's/^.*) //' "/proc/$game_pid/stat")
  # shellcheck disable=SC2086
  set -- $rest
  echo $((${12} + ${13}))
}

# measure NAME: a second to settle, then SECONDS of idle.
measure() {
  sleep 1
  kill -0 "$game_pid" 2>/dev/null || { echo "the program ended"; cat "$session_tmp/game.log"; exit 1; }
  local before after start end
  before=$(cpu_ticks); start=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_ticks); end=$(date +%s.%N)
  awk -v name="$1" -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$start" -v e="$end" \
    'BEGIN { printf "%-12s %6.2f %% of a core (%d ticks of 1/%d s in %.1f s)\n",
             name, 100 * t / hz / (e - s), t, hz, e - s }'
}

measure start-up
# Both items of the menu with the mnemonic R are only highlighted by the key;
# the first of them is the random placement, and Return runs it.
xdotool key alt+k; sleep 0.4
xdotool key r; sleep 0.2
xdotool key Return
measure placement
xdotool key alt+g; sleep 0.4
xdotool key b
measure player-turn
exit 0
