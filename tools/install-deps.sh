#!/usr/bin/env bash
# Installs the Debian packages that Velmora needs:
#   play  what building and playing need (./run.sh)
#   test  that and what the tests add (./test.sh); the default
# Only missing packages are installed; uses sudo when not root. Where there
# is no dpkg or apt-get (not a Debian system) it lists the packages to
# install by hand and goes on when the tools it can look for are there.
# Usage: tools/install-deps.sh [play|test]
set -euo pipefail

mode=${1:-test}
case "$mode" in
  play | test) ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

# Each entry is package:tool, the tool being a command the package brings
# where there is one to look for.
play=(
  cmake:cmake ninja-build:ninja g++:g++ pkg-config:pkg-config
  qt6-base-dev: qt6-base-dev-tools: libgl-dev: qt6-multimedia-dev:
  fonts-noto-cjk: qt6-translations-l10n:
  qt6-tools-dev: qt6-tools-dev-tools: qt6-l10n-tools:
)
tests=(
  libgtest-dev: libgmock-dev: libbenchmark-dev:
  xvfb:Xvfb xauth:xauth x11-utils:xdpyinfo xdotool:xdotool
  clang:clang++ libclang-rt-dev: clang-format:clang-format lld:ld.lld
  desktop-file-utils:desktop-file-validate
  dpkg-dev:dpkg-shlibdeps file:file lintian:lintian appstream:appstreamcli
  python3:python3
)
wanted=("${play[@]}")
[ "$mode" = test ] && wanted+=("${tests[@]}")

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "No dpkg or apt-get here. Velmora needs these packages (Debian names) for '$mode':"
  missing_play=() missing_test=()
  for entry in "${wanted[@]}"; do
    package=${entry%%:*} tool=${entry#*:}
    if [ -z "$tool" ]; then
      echo "  $package"
    elif command -v "$tool" >/dev/null 2>&1; then
      echo "  $package ($tool found)"
    else
      echo "  $package ($tool MISSING)"
      case " ${play[*]} " in
        *" $entry "*) missing_play+=("$tool") ;;
        *) missing_test+=("$tool") ;;
      esac
    fi
  done
  if [ ${#missing_play[@]} -gt 0 ]; then
    echo "Cannot build without: ${missing_play[*]}" >&2
    exit 1
  fi
  [ ${#missing_test[@]} -eq 0 ] ||
    echo "Missing ${missing_test[*]}: the tests that need them are skipped."
  echo "Going on with what is installed (CMake tells if a library is missing)."
  exit 0
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for entry in "${wanted[@]}"; do
  installed "${entry%%:*}" || missing+=("${entry%%:*}")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q

# clang's runtime (the sanitizers and libFuzzer) has an unversioned package
# on Debian 12 and later; elsewhere take the one of the installed clang.
rt_versioned=""
if [[ " ${missing[*]} " == *" libclang-rt-dev "* ]] &&
   ! apt-cache policy libclang-rt-dev 2>/dev/null | grep -q 'Candidate: [^(]'; then
  missing=("${missing[@]/libclang-rt-dev/}")
  rt_versioned=yes
fi
# shellcheck disable=SC2068
$sudo apt-get install -y -q --no-install-recommends ${missing[@]}
if [ -n "$rt_versioned" ]; then
  major=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  installed "libclang-rt-$major-dev" ||
    $sudo apt-get install -y -q --no-install-recommends "libclang-rt-$major-dev"
fi
