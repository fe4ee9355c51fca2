# shellcheck shell=bash
# Shared by the tests that run the real game on a virtual screen; source it.
# start_xvfb starts Xvfb (1024 x 768, no window manager) on a free display
# and exports DISPLAY; a fresh HOME, XDG_CONFIG_HOME and
# XDG_RUNTIME_DIR keep the player's own settings out of it. end_session
# stops what was started and removes the temporary folder.
# Needs Xvfb, xdotool and xdpyinfo; the caller skips when they are missing.

session_tmp=$(mktemp -d)
xvfb_pid=""
game_pid=""

have_xvfb_tools() {
  local t
  for t in Xvfb xdotool xdpyinfo; do
    command -v "$t" >/dev/null || { echo "missing $t"; return 1; }
  done
}

start_xvfb() {
  local n _
  # Xvfb picks a free display itself and writes its number when it is ready:
  # tests that start at the same moment never share one, which a random
  # number and a look at the lock files could not promise.
  : >"$session_tmp/display"
  # -noreset: by default the server starts afresh whenever its last client
  # leaves, and a client that comes in the middle of that (the game, after
  # xdpyinfo or xdotool have been and gone) finds no display.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$session_tmp/display" \
    >"$session_tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    n=$(head -n 1 "$session_tmp/display" 2>/dev/null)
    if [ -n "$n" ] && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  echo "Xvfb did not start"; cat "$session_tmp/xvfb.log"
  return 1
}

# A player's fresh account, and Qt on the X server rather than offscreen.
export HOME="$session_tmp/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$session_tmp/runtime"
export QT_QPA_PLATFORM=xcb
# One screen pixel per window pixel, whatever the caller's desktop asks for.
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# start_game PROGRAM: starts it from an empty working directory.
start_game() {
  local program
  program=$(realpath "$1")
  mkdir -p "$session_tmp/cwd"
  (cd "$session_tmp/cwd" && exec "$program") >"$session_tmp/game.log" 2>&1 &
  game_pid=$!
}

stop_game() {
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
  fi
}

# find_window NAME-REGEX SECONDS: prints the id of a visible window of the
# game whose name matches, waiting up to SECONDS for it.
find_window() {
  local _ win
  for _ in $(seq $(($2 * 10))); do
    win=$(xdotool search --all --onlyvisible --pid "$game_pid" --name "$1" 2>/dev/null | head -n 1)
    [ -n "$win" ] && { echo "$win"; return 0; }
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# window_gone ID SECONDS: waits up to SECONDS for the window to be shown no more.
window_gone() {
  local _
  for _ in $(seq $(($2 * 10))); do
    xdotool search --all --onlyvisible --pid "$game_pid" --name '.' 2>/dev/null | grep -qx "$1" ||
      return 0
    sleep 0.1
  done
  echo "window $1 still shown after $2 seconds"
  return 1
}

# only_window_left ID SECONDS: waits up to SECONDS until the game shows no
# window but ID: a dialog is more than one window, and the one first found
# may go before the rest.
only_window_left() {
  local _ w others
  for _ in $(seq $(($2 * 10))); do
    others=0
    for w in $(xdotool search --all --onlyvisible --pid "$game_pid" --name '.' 2>/dev/null); do
      [ "$w" != "$1" ] && others=1
    done
    [ $others = 0 ] && return 0
    sleep 0.1
  done
  echo "windows besides $1 still shown after $2 seconds"
  return 1
}

# check_until CHECKER SHOT CHECK-ARGS...: takes screenshots into SHOT until
# `CHECKER CHECK-ARGS...` finds what it looks for, for up to 30 seconds: a
# loaded machine may be slow to draw, never wrong. Prints the checker's words.
check_until() {
  local checker=$1 shot=$2 end=$((SECONDS + 30))
  shift 2
  while [ "$SECONDS" -lt "$end" ]; do
    kill -0 "$game_pid" 2>/dev/null || { echo "the program ended"; cat "$session_tmp/game.log"; return 1; }
    "$checker" grab "$shot" || { echo "screenshot failed"; return 1; }
    if "$checker" "$@" >"$session_tmp/check.log" 2>&1; then
      cat "$session_tmp/check.log"
      return 0
    fi
    sleep 0.2
  done
  cat "$session_tmp/check.log"
  echo "== $1: not seen in 30 seconds"
  return 1
}

# settled_shot CHECKER SHOT X Y W H CROP [UNLIKE]: takes screenshots into SHOT
# until the window at X,Y (W x H) looks the same in two of them in a row, so
# that it has done drawing, and, given the picture UNLIKE, looks otherwise
# than that; CROP is left holding the window's part. For up to 30 seconds.
settled_shot() {
  local checker=$1 shot=$2 x=$3 y=$4 w=$5 h=$6 crop=$7 unlike=${8:-} end=$((SECONDS + 30))
  local last="$session_tmp/last-crop.png"
  rm -f "$last"
  while [ "$SECONDS" -lt "$end" ]; do
    kill -0 "$game_pid" 2>/dev/null || { echo "the program ended"; cat "$session_tmp/game.log"; return 1; }
    "$checker" grab "$shot" || { echo "screenshot failed"; return 1; }
    "$checker" crop "$shot" "$x" "$y" "$w" "$h" "$crop" || return 1
    if [ -f "$last" ] && cmp -s "$crop" "$last" && { [ -z "$unlike" ] || ! cmp -s "$crop" "$unlike"; }; then
      return 0
    fi
    cp "$crop" "$last"
    sleep 0.1
  done
  echo "the window did not settle${unlike:+ on a new picture} in 30 seconds"
  return 1
}

# open_main_window PROGRAM: starts the game with the pointer away from the
# window (so that the mouse draws no board cursor), waits for its main
# window and gives it the keyboard; sets win, X, Y, WIDTH and HEIGHT.
open_main_window() {
  xdotool mousemove 1023 767
  start_game "$1"
  if ! win=$(find_window 'Player vs Computer' 20); then
    echo "the main window did not appear; program output:"; cat "$session_tmp/game.log"
    return 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "main window $win at $X,$Y, $WIDTH x $HEIGHT"
  xdotool windowfocus --sync "$win" 2>/dev/null  # no window manager: give it the keyboard
  return 0
}

end_session() {
  stop_game
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$session_tmp"
}
trap end_session EXIT
