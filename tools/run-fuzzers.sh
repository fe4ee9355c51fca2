#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time over its seed
# corpus, one after another, or only the TARGETs named.
# Usage: tools/run-fuzzers.sh [--build-only | --no-build] [SECONDS-PER-TARGET] [BUILD-DIR] [TARGET...]
# The tests build once (--build-only) and then run every target on its own,
# side by side, with --no-build (tests/fuzz.cmake).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build_step=yes run_step=yes
case "${1:-}" in
  --build-only) run_step=no; shift ;;
  --no-build) build_step=no; shift ;;
esac
seconds=${1:-20}
build=${2:-$src/build-fuzz}
shift $(($# < 2 ? $# : 2))
command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped"; exit 0; }

all_targets=$(cd "$src/fuzz" && ls *Fuzz.cpp | sed 's/\.cpp$//')
targets=${*:-$all_targets}
if [ $build_step = yes ]; then
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON \
    -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$build" -j "$(nproc)" --target $targets >/dev/null
fi
[ $run_step = yes ] || exit 0

# Inputs may grow to 1 MiB: the readers must refuse what is too large, and a
# small cap would never show it.
max_len=1048576

# Each target with the seed corpus it starts from.
corpus_of() {
  case "$1" in
    DataFileFuzz | StartupFuzz) echo datafile ;;
    PictureFuzz) echo picture ;;
    PlacementFileFuzz) echo placement ;;
    RecordFuzz) echo record ;;
  esac
}

status=0
for target in $targets; do
  corpus=$(corpus_of "$target")
  [ -n "$corpus" ] || { echo "$target: no seed corpus"; status=1; continue; }
  [ -x "$build/$target" ] || { echo "$target: not built in $build"; status=1; continue; }
  work=$(mktemp -d)
  cp -r "$src/fuzz/corpus/$corpus"/. "$work"/ 2>/dev/null || true
  # And those the tests wrote from today's games, in the build beside this one.
  cp -r "$(dirname "$build")/fuzz-seeds/$corpus"/. "$work"/ 2>/dev/null || true
  # A PNG chunk header alone makes libpng ask for up to 2 GB, and the
  # sanitizer's shadow of such blocks keeps the resident size near 2.5 GB in
  # long picture runs: neither is the game's, so the limits leave room for them.
  malloc_limit=2560
  if [ "$target" = StartupFuzz ]; then
    # Files larger than the reader takes: a long note after the 23 lines,
    # and one long line. No data file may make start-up take more than a
    # few megabytes in one block. (DataFileFuzz hands its input to the line
    # splitter directly, past the reader's size limit.)
    { cat "$src/assets/easydata.dat"; head -c 200000 /dev/zero | tr '\0' 'x'; } >"$work/long-note.dat"
    head -c 300000 /dev/zero | tr '\0' '1' >"$work/one-long-line.dat"
    malloc_limit=16
  fi
  echo "== $target for ${seconds}s"
  log="$work.log"
  if ! (cd "$build" && ASAN_OPTIONS=detect_leaks=0 "./$target" -max_total_time="$seconds" \
        -max_len="$max_len" -timeout=10 -rss_limit_mb=4096 -malloc_limit_mb="$malloc_limit" \
        -print_final_stats=1 "$work" >"$log" 2>&1); then
    status=1
    # What went wrong, and where the input that shows it was put.
    grep -E 'ERROR|fuzz: |runtime error|#[0-9]+ .* in velmora::' "$log" | head -n 20
  fi
  tail -n 12 "$log"
  rm -rf "$work" "$log"
done
exit $status
