#!/usr/bin/env bash
# Builds the release and the sanitizer presets with warnings as errors and runs every test on
# both, the format and layer checks among them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
for preset in release asan; do
  cmake --preset "$preset" -DSEISTOOLS_WERROR=ON
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
