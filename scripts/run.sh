#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game; arguments go to the game (--headless, --frames N, --data-dir DIR, --scene NAME).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh" --target tamsel_puzzle
exec "${BUILD_DIR:-$ROOT/build}/app/tamsel_puzzle" "$@"
