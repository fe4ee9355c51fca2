#!/usr/bin/env bash
# Runs tools/install-deps.sh as on a system without dpkg and apt-get: with
# the build tools there it lists the packages and goes on; without one of
# them it stops and names it. The tools are stand-ins on a PATH of their own.
set -u
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL $*"; status=1; }
ok() { echo "ok   $*"; }

tools() {
  rm -rf "$tmp/bin"; mkdir -p "$tmp/bin"
  local t
  for t in "$@"; do printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/$t"; chmod +x "$tmp/bin/$t"; done
}
# run MODE: the script's output in $out and its status in $rc.
run() { out=$(PATH="$tmp/bin" "$BASH" "$here/install-deps.sh" "$1" 2>&1); rc=$?; }

build_tools=(cmake ninja g++ pkg-config)
test_tools=(Xvfb xauth xdpyinfo xdotool clang++ clang-format ld.lld desktop-file-validate dpkg-shlibdeps file
  lintian appstreamcli python3)

tools "${build_tools[@]}"
run play
if [ "$rc" = 0 ] && grep -q qt6-base-dev <<<"$out" && grep -q qt6-translations-l10n <<<"$out" &&
   ! grep -q libgtest-dev <<<"$out"; then
  ok "play: lists what playing needs and goes on"
else
  fail "play with the build tools there: status $rc"; echo "$out"
fi

run test
if [ "$rc" = 0 ] && grep -q libgtest-dev <<<"$out" && grep -q 'xvfb (Xvfb MISSING)' <<<"$out"; then
  ok "test: lists what the tests add, says what is missing and goes on"
else
  fail "test without the test tools: status $rc"; echo "$out"
fi

tools "${build_tools[@]}" "${test_tools[@]}"
run test
if [ "$rc" = 0 ] && ! grep -q MISSING <<<"$out"; then
  ok "test: every tool there"
else
  fail "test with every tool there: status $rc"; echo "$out"
fi

tools ninja g++ pkg-config
run play
if [ "$rc" = 1 ] && grep -q 'cmake (cmake MISSING)' <<<"$out"; then
  ok "play without cmake: stops and names it"
else
  fail "play without cmake: status $rc"; echo "$out"
fi
exit $status
