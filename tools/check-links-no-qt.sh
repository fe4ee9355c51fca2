#!/usr/bin/env bash
# Fails when one of the given programs loads a Qt library: the headless match
# runner, the benchmarks and the fuzz targets of the game's files play the
# core alone. Usage: tools/check-links-no-qt.sh PROGRAM...
set -u
status=0
for program in "$@"; do
  if ! libs=$(ldd "$program" 2>&1); then
    echo "FAIL ldd $program: $libs"
    status=1
    continue
  fi
  qt=$(grep -i 'libQt' <<<"$libs")
  if [ -n "$qt" ]; then
    echo "FAIL $program loads Qt:"
    echo "$qt"
    status=1
  else
    echo "ok   $(basename "$program"): $(wc -l <<<"$libs") libraries, none of Qt"
  fi
done
exit $status
