#!/usr/bin/env bash
# Builds Velmora and runs every test through CTest; then builds it again with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan) and runs the
# same suite there, all but the fuzz smoke run, which has a sanitizer build of
# its own.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
jobs=$(nproc)
root=$(pwd)

tools/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_WERROR=ON
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 900)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_WERROR=ON \
  -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
cmake --build build-asan -j "$jobs"
# intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes some dynamic TLS
# blocks of glibc 2.25 and later for an old glibc's, by the chance of where
# malloc put them, and LeakSanitizer's tracer then crashes at exit.
(cd build-asan &&
  QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  ctest --output-on-failure -j "$jobs" --timeout 900 -E fuzz-smoke)
