#!/usr/bin/env bash
# Compiles one-line files the way a file of the core is compiled, with the
# core's include path: a core header and the game's files must be found, and
# no other header of ui/, platform/, the tests or Qt may be.
# Usage: tools/check-core-include.sh COMPILER INCLUDE-DIR...
set -u
compiler=${1:?compiler}
shift
flags=(-std=c++20 -fsyntax-only)
for dir in "$@"; do flags+=(-I "$dir"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
probe() {  # HEADER: compiles a file that includes it; prints the errors
  printf '#include %s\nint main() { return 0; }\n' "$1" >"$work/probe.cpp"
  "$compiler" "${flags[@]}" "$work/probe.cpp" 2>&1
}

for header in '"game/GameState.h"' '"game/HeadlessPlatform.h"' '"setup/GameFlow.h"' \
    '"computer/Think.h"' '"platform/files/Files.h"'; do
  if out=$(probe "$header"); then
    echo "ok   $header is found"
  else
    echo "FAIL $header does not build with the core's include path:"
    echo "$out"
    status=1
  fi
done
for header in '"ui/MainWindow.h"' '"platform/Surface.h"' '"tests/support/FakePlatform.h"' \
    '<QString>' '<QtCore/QString>'; do
  if out=$(probe "$header"); then
    echo "FAIL $header is found with the core's include path"
    status=1
  elif grep -qE 'probe\.cpp:1:.*(No such file|file not found)' <<<"$out"; then
    echo "ok   $header is not found"
  else
    echo "FAIL $header is found with the core's include path, and then fails:"
    echo "$out"
    status=1
  fi
done
exit $status
