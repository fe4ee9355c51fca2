#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time over its seed
# corpus. Usage: tools/run-fuzzers.sh [SECONDS-PER-TARGET] [BUILD-DIR]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=${2:-$src/build-fuzz}
command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped"; exit 0; }

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON \
  -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
targets=$(cd "$src/fuzz" && ls *Fuzz.cpp | sed 's/\.cpp$//')
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" --target $targets >/dev/null

status=0
for corpus in "$src"/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  target=""
  case "$name" in
    datafile) target=DataFileFuzz ;;
    picture) target=PictureFuzz ;;
    placement) target=PlacementFileFuzz ;;
  esac
  [ -x "$build/$target" ] || continue
  work=$(mktemp -d)
  cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  echo "== $target for ${seconds}s"
  # A PNG chunk header alone makes libpng ask for up to 2 GB, and the
  # sanitizer's shadow of such blocks keeps the resident size near 2.5 GB in
  # long picture runs: neither is the game's, so the limits leave room for them.
  if ! (cd "$build" && ASAN_OPTIONS=detect_leaks=0 "./$target" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=4096 -malloc_limit_mb=2560 -print_final_stats=1 "$work" 2>&1 |
        tail -n 12); then
    status=1
  fi
  rm -rf "$work"
done
exit $status
