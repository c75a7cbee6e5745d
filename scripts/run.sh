#!/usr/bin/env bash
# Builds the module and shows what it offers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
echo "Built libraries:"
ls build/release/src/*/*.a
