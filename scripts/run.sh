#!/usr/bin/env bash
# The main job: builds the module and its stand-in host, writes a demo SEG-Y file into demo/,
# and runs the sample cut on it through `seishost cut`: in its real window where there is a
# display, else from scripts/demo-cut.script, printing the transcript and what the output holds.
# Then the spectrum on the same file through `seishost fft`: `scripts/run.sh fft` opens its window
# where there is a display, else scripts/demo-fft.script plays it and saves a bitmap into demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target seishost seistools
host="$PWD/build/release/seishost"
mkdir -p demo
python3 scripts/demo_segy.py write demo/line1.sgy

# `scripts/run.sh fft` on a display: the spectrum window on the demo file, and nothing else.
if [ "${1:-}" = fft ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] &&
  [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo
  echo "The spectrum dialog opens on demo/line1.sgy. Step through the traces with the arrows"
  echo "beside 道号, pick a kind, tick 纵坐标DB表示, save with 保存图像; close the window to end."
  "$host" fft demo/line1.sgy
  exit
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo
  echo "The sample-cut dialog opens. Browse (浏览) to demo/line1.sgy as the source, choose an"
  echo "output name, type the samples to keep, press 确认; close the window to end."
  (cd demo && "$host" cut)
  for file in demo/*.sgy; do
    [ "$file" = demo/line1.sgy ] || python3 scripts/demo_segy.py show "$file"
  done
else
  echo
  echo "No display: playing scripts/demo-cut.script through seishost --script."
  echo "--- transcript"
  "$host" --script scripts/demo-cut.script cut
  echo "--- output"
  python3 scripts/demo_segy.py show demo/line1-cut.sgy
fi

# Without a display the spectrum's demo follows the sample cut's.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  echo
  echo "Playing scripts/demo-fft.script through seishost --script fft demo/line1.sgy."
  echo "--- transcript"
  rm -f demo/line1-spectrum.bmp
  "$host" --script scripts/demo-fft.script fft demo/line1.sgy
  echo "--- output"
  echo "the spectrum of trace 2, as a bitmap: $PWD/demo/line1-spectrum.bmp"
fi
