#!/usr/bin/env bash
# Plays 10,000 seeded games (half against each opponent) with the board
# checked after every think tick and every move. Not part of the normal test
# run. Usage: tools/soak.sh [games a side] [first seed]
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-5000}"
seed="${2:-1}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velmora-match
build/velmora-match --games "$games" --seed "$seed" --opponent both --check --quiet
