#!/usr/bin/env bash
# Checks that every C++ file of the project is in the house format
# (.clang-format). Usage: tools/check-format.sh [--fix] [FILE...]
# Without files it checks every tracked .cpp and .h. The format is pinned to
# clang-format 14 (Debian 12's): another major version formats some lines
# differently, so the check is skipped there with a note rather than failing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

fix=false
if [ "${1:-}" = --fix ]; then fix=true; shift; fi

tool=""
for t in clang-format-14 clang-format; do
  if command -v "$t" >/dev/null &&
     "$t" --version | grep -q 'version 14\.'; then tool=$t; break; fi
done
if [ -z "$tool" ]; then
  echo "check-format: clang-format 14 not found; the format check is skipped"
  exit 0
fi

# Files named on the command line are taken from the current folder (the
# pre-commit hook checks a copy of what is staged); otherwise the project's.
if [ $# -gt 0 ]; then
  files=("$@")
else
  cd "$root"
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
[ ${#files[@]} -eq 0 ] && exit 0

if $fix; then
  "$tool" -i "${files[@]}"
  exit 0
fi
# One run over every file, since starting the tool costs more than a file
# does; it names each file out of format in its warnings.
out=$("$tool" --dry-run -Werror "${files[@]}" 2>&1) && status=0 || status=$?
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | uniq)
if [ "$status" -ne 0 ] && [ ${#bad[@]} -eq 0 ]; then
  echo "check-format: $tool failed:"
  echo "$out"
  exit 1
fi
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: not in the house format (tools/check-format.sh --fix FILE... mends them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "check-format: ${#files[@]} files in the house format"
