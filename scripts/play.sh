#!/usr/bin/env bash
# Builds the game (release) and runs it; every argument goes to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target flockchase
exec build/release/src/app/flockchase "$@"
