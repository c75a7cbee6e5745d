#!/usr/bin/env bash
# Redraws docs/<Form>.png and docs/<Box>.png: each dialog and each box as the Qt back end shows
# it, drawn offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target qt_screenshots
QT_QPA_PLATFORM=offscreen SEISTOOLS_SCREENSHOT_DIR="$PWD/docs" \
  build/release/tests/backends/qt/qt_screenshots
ls -l docs/*.png
