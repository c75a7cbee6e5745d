#!/usr/bin/env bash
# The main job: builds the module and its stand-in host, writes a demo SEG-Y file into demo/,
# and runs the sample cut on it through `seishost cut`: in its real window where there is a
# display, else from scripts/demo-cut.script, printing the transcript and what the output holds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target seishost seistools
host="$PWD/build/release/seishost"
mkdir -p demo
python3 scripts/demo_segy.py write demo/line1.sgy

# `scripts/run.sh filter` on a display: the band-pass filter's window on the demo file instead.
if [ "${1:-}" = filter ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] &&
  [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo
  echo "The band-pass filter dialog (带通滤波) opens on the traces of demo/line1.sgy. Type the"
  echo "low cut (低切频率) and the high cut (高切频率) in Hz, say 10 and 60, and press 确认;"
  echo "the dialog closes once every trace is filtered. The traces are then written to"
  echo "demo/line1-filtered.sgy (unchanged after 取消 or the close box)."
  "$host" filter demo/line1.sgy demo/line1-filtered.sgy
  python3 scripts/demo_segy.py compare demo/line1.sgy demo/line1-filtered.sgy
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

  echo
  echo "The band-pass filter, 10 to 60 Hz, on the traces of demo/line1.sgy: playing"
  echo "scripts/demo-filter.script through seishost --script filter into demo/line1-filtered.sgy."
  echo "--- transcript"
  "$host" --script scripts/demo-filter.script filter demo/line1.sgy demo/line1-filtered.sgy
  echo "--- what changed: the 30 Hz wavelet kept where it was, 5 Hz removed, 60 Hz (the cut) halved"
  python3 scripts/demo_segy.py compare demo/line1.sgy demo/line1-filtered.sgy
fi
