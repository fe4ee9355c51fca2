#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian would: lintian reports no
# error or warning, the AppStream metadata and the desktop entry validate,
# the package holds exactly the files that cmake --install installs (the
# program in usr/games, as Debian keeps games), and its Depends name the
# libraries, the Japanese font and Qt's translations. Then it unpacks the
# package into a throw-away root (dpkg -x) and starts the unpacked program
# from an empty folder on a virtual screen: its main window must come up.
# Usage: tools/package-test.sh CMAKE BUILD-DIR
# Exit 77 (skipped) when this is no Debian system (no dpkg-deb).
set -u
cmake=${1:?cmake}; build=$(realpath "${2:?build folder}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/xvfb-session.sh
. "$here/xvfb-session.sh"

status=0
fail() { echo "FAIL $*"; status=1; }
ok() { echo "ok   $*"; }

command -v dpkg-deb >/dev/null || { echo "no dpkg-deb: not a Debian system"; exit 77; }
for tool in lintian appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "FAIL missing $tool (tools/install-deps.sh test)"; exit 1; }
done

# The package, built in a folder of its own so that runs in parallel with
# other tests of the build leave the build's own package alone.
out="$session_tmp/cpack"
mkdir -p "$out"
if ! (cd "$out" && cpack --config "$build/CPackConfig.cmake" -B "$out") >"$session_tmp/cpack.log" 2>&1; then
  cat "$session_tmp/cpack.log"; echo "FAIL cpack"; exit 1
fi
deb=$(ls "$out"/velmora_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { cat "$session_tmp/cpack.log"; echo "FAIL no package written"; exit 1; }
ok "package ${deb##*/}"

# lintian: no error and no warning; its notes (I:) are listed only.
lintian --display-info "$deb" 2>&1 | grep -v 'running with root privileges' >"$session_tmp/lintian.log"
if grep -qE '^[EW]: ' "$session_tmp/lintian.log"; then
  fail "lintian:"; cat "$session_tmp/lintian.log"
else
  ok "lintian: no error, no warning"; sed 's/^/     /' "$session_tmp/lintian.log"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for want in fonts-noto-cjk qt6-translations-l10n libqt6widgets6 libc6; do
  [[ ",$depends," == *"$want"* ]] && ok "Depends names $want" || fail "Depends lacks $want: $depends"
done

root="$session_tmp/root"
dpkg -x "$deb" "$root" || { echo "FAIL dpkg -x"; exit 1; }
meta="$root/usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml"
if out_meta=$(appstreamcli validate --no-net "$meta" 2>&1); then
  ok "appstreamcli validate"
else
  fail "appstreamcli validate: $out_meta"
fi
desktop="$root/usr/share/applications/io.github.velmora.Velmora.desktop"
if out_desktop=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out_desktop" ]; then
  ok "desktop-file-validate"
else
  fail "desktop-file-validate: $out_desktop"
fi

# The package's files are those of an install, the program moved to games/.
prefix="$session_tmp/prefix"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$session_tmp/install.log" 2>&1; then
  cat "$session_tmp/install.log"; echo "FAIL cmake --install"; exit 1
fi
(cd "$prefix" && find . ! -type d | sed 's|^\./bin/velmora$|./games/velmora|' | sort) >"$session_tmp/installed.txt"
(cd "$root/usr" && find . ! -type d | sort) >"$session_tmp/packaged.txt"
if diff "$session_tmp/installed.txt" "$session_tmp/packaged.txt" >"$session_tmp/files.diff"; then
  ok "the package holds every installed file ($(wc -l <"$session_tmp/packaged.txt") files)"
else
  fail "installed (<) and packaged (>) files differ:"; cat "$session_tmp/files.diff"
fi

# The unpacked program answers on a terminal without a display...
program="$root/usr/games/velmora"
for option in --version --help; do
  if text=$(cd "$session_tmp" && env -u DISPLAY QT_QPA_PLATFORM=xcb "$program" "$option" 2>&1) &&
    [[ "$text" == "Velmora 2."* ]]; then
    ok "velmora $option prints without a window"
  else
    fail "velmora $option: $text"
  fi
done

# ...and opens its window from an empty folder, reading its own files.
have_xvfb_tools || { echo "skipping the start of the unpacked program"; [ $status = 0 ] && exit 77; exit 1; }
start_xvfb || exit 1
start_game "$program"
if find_window 'Player vs Computer' 20 >/dev/null; then
  sleep 1
  windows=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)
  [ "$windows" = 1 ] && ok "the unpacked program starts from an empty folder" ||
    fail "the unpacked program shows $windows windows at start-up (an error box?)"
else
  fail "the unpacked program showed no main window; its output:"; cat "$session_tmp/game.log"
fi
stop_game
exit $status
