#!/usr/bin/env bash
# Builds Velmora and runs every test through CTest; alongside, builds it again
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan) and runs
# the same suite there, all but the fuzz targets, which have a sanitizer
# build of their own. The two trees are set up, built and tested side by
# side; the sanitizer tree's output is kept in build-asan/ and shown after
# the plain tests, its setup's and build's only when they fail.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
jobs=$(nproc)
root=$(pwd)

tools/check-format.sh

mkdir -p build-asan
sanitizer_run() {
  if ! { cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON \
           -DVELMORA_WERROR=ON -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF &&
         cmake --build build-asan -j "$jobs"; } >build-asan/build.log 2>&1; then
    cat build-asan/build.log
    echo "the sanitizer tree's setup or build failed"
    return 1
  fi
  # intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes some dynamic
  # TLS blocks of glibc 2.25 and later for an old glibc's, by the chance of
  # where malloc put them, and LeakSanitizer's tracer then crashes at exit.
  cd build-asan &&
    QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:intercept_tls_get_addr=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    ctest --output-on-failure -j "$jobs" --timeout 900
}
# A process group of its own (set -m), so that all of it, compilers and
# tests, is stopped when the plain run fails.
set -m
sanitizer_run >build-asan/run.log 2>&1 &
sanitizer=$!
set +m
trap 'kill -- -"$sanitizer" 2>/dev/null || true' EXIT

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_WERROR=ON
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 900)

echo "== the sanitizer build and its tests (build-asan/run.log)"
status=0
wait "$sanitizer" || status=$?
trap - EXIT
cat build-asan/run.log
exit $status
