#!/usr/bin/env bash
# Installs the game into a temporary prefix, checks that the program, its
# data files, the desktop entry and the icon are there, and starts the
# installed program from another folder on a virtual screen: its main window
# must come up without a start-up error box. Then, with the installed data
# file removed and then broken, the start-up error box must come instead and
# the program end with status 1: the installed program reads its own
# installed files and never those of the build folder it was installed from.
# Usage: tools/install-test.sh CMAKE BUILD-DIR
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -u
cmake=${1:?cmake}; build=${2:?build folder}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/xvfb-session.sh
. "$here/xvfb-session.sh"

status=0
fail() { echo "FAIL $*"; status=1; }
ok() { echo "ok   $*"; }

prefix="$session_tmp/prefix"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$session_tmp/install.log" 2>&1; then
  cat "$session_tmp/install.log"; echo "FAIL cmake --install"; exit 1
fi
ok "cmake --install --prefix into a temporary folder"

[ -x "$prefix/bin/velmora" ] && ok "bin/velmora" || fail "bin/velmora missing"
for f in easydata.dat easydata-en.dat velmora_en.qm dbgkoma.bmp field.jpg sikou.bmp dbgkoma-open.bmp \
  dbgkoma-en.bmp dbgkoma-open-en.bmp field-en.jpg sikou-en.bmp \
  setups/defensive.pzt setups/transport-run.pzt setups/balanced.pzt sounds/move.wav sounds/game-end.wav; do
  [ -s "$prefix/share/velmora/$f" ] && ok "share/velmora/$f" || fail "share/velmora/$f missing"
done
# Each picture also at 2 and 3 times the size, for screens of more pixels to the inch.
for f in dbgkoma.bmp dbgkoma-open.bmp dbgkoma-en.bmp dbgkoma-open-en.bmp field.jpg field-en.jpg \
  sikou.bmp sikou-en.bmp velmora.png; do
  for n in 2 3; do
    scaled="${f%.*}@${n}x.${f##*.}"
    [ -s "$prefix/share/velmora/$scaled" ] && ok "share/velmora/$scaled" || fail "share/velmora/$scaled missing"
  done
done
desktop="$prefix/share/applications/io.github.velmora.Velmora.desktop"
if [ -f "$desktop" ]; then
  if command -v desktop-file-validate >/dev/null; then
    if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then
      ok "the desktop entry passes desktop-file-validate"
    else
      fail "desktop-file-validate: $out"
    fi
  else
    ok "the desktop entry (desktop-file-validate not installed)"
  fi
  grep -qx 'Exec=velmora' "$desktop" && grep -qx 'Icon=velmora' "$desktop" ||
    fail "desktop entry does not start velmora with its icon"
else
  fail "${desktop#"$prefix"/} missing"
fi
# Each icon's folder names its size, SIZExSIZE@2 twice that size: PNG width
# and height are bytes 16 to 23.
for folder in 32x32 48x48 64x64 128x128 256x256 32x32@2 48x48@2 64x64@2 128x128@2 256x256@2; do
  side=${folder%%x*}
  [[ $folder == *@2 ]] && side=$((side * 2))
  want=${side}x${side}
  icon="$prefix/share/icons/hicolor/$folder/apps/velmora.png"
  if [ -f "$icon" ]; then
    size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$size" = "$want" ] && ok "icon ${icon#"$prefix"/} is $size" ||
      fail "icon ${icon#"$prefix"/} is $size, not $want"
  else
    fail "no icon ${icon#"$prefix"/}"
  fi
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/velmora.svg" ] && ok "scalable icon" || fail "no scalable icon"
[ -s "$prefix/share/man/man6/velmora.6.gz" ] && ok "manual page" || fail "no manual page share/man/man6/velmora.6.gz"

have_xvfb_tools || { echo "skipping the start of the installed program"; [ $status = 0 ] && exit 77; exit 1; }
start_xvfb || exit 1

# A healthy install: the main window comes up and nothing else.
start_game "$prefix/bin/velmora"
if win=$(find_window 'Player vs Computer' 20); then
  sleep 2
  if ! kill -0 "$game_pid" 2>/dev/null; then
    fail "the installed program ended by itself"
  else
    windows=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)
    [ "$windows" = 1 ] && ok "the installed program starts from another folder, no start-up error box" ||
      fail "the installed program shows $windows windows at start-up (an error box?)"
  fi
else
  fail "the installed program showed no main window; its output:"; cat "$session_tmp/game.log"
fi
stop_game

# In an English locale the installed program finds its installed English
# translation: the main window's caption is the English one.
LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= start_game "$prefix/bin/velmora"
if find_window '^Velmora: Player vs Computer$' 20 >/dev/null; then
  ok "in an English locale the installed program speaks English"
else
  fail "no English main window in an English locale; its output:"; cat "$session_tmp/game.log"
fi
stop_game

# A start that must fail: the start-up error box and no main window. Its OK
# starts again with the defaults, which fail the same way: a second box
# tells so, and its OK ends the program with a failure status.
expect_startup_failure() {
  local what=$1 box rc _
  start_game "$prefix/bin/velmora"
  if ! box=$(find_window '^Velmora$' 20); then
    if [ -n "$(xdotool search --all --onlyvisible --pid "$game_pid" --name 'Player vs Computer' 2>/dev/null)" ]; then
      fail "the main window came up with $what"
    else
      fail "no start-up error box with $what; its output:"; cat "$session_tmp/game.log"
    fi
    stop_game
    return
  fi
  if [ -n "$(xdotool search --all --onlyvisible --pid "$game_pid" --name 'Player vs Computer' 2>/dev/null)" ]; then
    fail "the main window came up with $what"
  else
    ok "$what gives the start-up error box"
  fi
  for _ in 1 2; do
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key Return
    sleep 0.5
    box=$(find_window '^Velmora$' 5) || break
  done
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "the program did not end after the second start-up error box ($what)"
  else
    wait "$game_pid"; rc=$?; game_pid=""
    # Status 1 is the program's own; anything else (a sanitizer's report,
    # a signal) is a fault on the way out.
    if [ "$rc" = 1 ]; then
      ok "after the two boxes the program ends with status 1 ($what)"
    else
      fail "the program ended with status $rc after failing to start ($what); its output:"
      cat "$session_tmp/game.log"
    fi
  fi
  stop_game
}

# The installed data file removed: the build folder still holds one, and the
# installed program must not read it.
data="$prefix/share/velmora/easydata.dat"
cp "$data" "$session_tmp/easydata.dat"
rm "$data"
if [ -s "$build/data/easydata.dat" ]; then
  expect_startup_failure "the installed data file removed (the build folder still has one)"
else
  fail "the build folder holds no data file, so the removed case shows nothing"
fi

# A broken installed data file: the installed files are the ones read.
head -n 5 "$session_tmp/easydata.dat" >"$data"
expect_startup_failure "a broken installed data file"
exit $status
