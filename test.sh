#!/usr/bin/env bash
# Builds Velmora and runs every test through CTest; then runs the same suite
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan), all but the fuzz targets, which have a sanitizer build of
# their own. The sanitizer build is made while the plain tests run, its
# output kept in build-asan/build.log and shown only when it fails.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
jobs=$(nproc)
root=$(pwd)

tools/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_WERROR=ON
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=ON -DVELMORA_WERROR=ON \
  -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
cmake --build build -j "$jobs"

# In a session of its own, so that the whole build, compilers and all, can
# be stopped when the plain tests fail.
setsid cmake --build build-asan -j "$jobs" >build-asan/build.log 2>&1 &
asan_build=$!
trap 'kill -- -"$asan_build" 2>/dev/null || true' EXIT
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 900)

echo "== waiting for the sanitizer build (build-asan/build.log)"
if ! wait "$asan_build"; then
  cat build-asan/build.log
  echo "the sanitizer build failed" >&2
  exit 1
fi
trap - EXIT
# intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes some dynamic TLS
# blocks of glibc 2.25 and later for an old glibc's, by the chance of where
# malloc put them, and LeakSanitizer's tracer then crashes at exit.
(cd build-asan &&
  QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  ctest --output-on-failure -j "$jobs" --timeout 900)
