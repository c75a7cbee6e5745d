#!/usr/bin/env bash
# The main job: builds the module and its stand-in host, writes a demo SEG-Y file into demo/,
# and runs the sample cut on it through `seishost cut`: in its real window where there is a
# display, else from scripts/demo-cut.script, printing the script, its transcript and what the
# output holds.
# Then the spectrum on the same file through `seishost fft`: `scripts/run.sh fft` opens its window
# where there is a display, else scripts/demo-fft.script plays it and saves a bitmap into demo/.
# Without a display the band-pass filter, too, from scripts/demo-filter.script into
# demo/line1-filtered.sgy, showing what changed; `scripts/run.sh filter` opens its window instead.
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
  [[ "${QT_QPA_PLATFORM:-}" != offscreen* && "${QT_QPA_PLATFORM:-}" != minimal* ]]; then
  echo
  echo "The band-pass filter dialog (带通滤波) opens on the traces of demo/line1.sgy. Type the"
  echo "low cut (低切频率) and the high cut (高切频率) in Hz, say 10 and 60, and press 确认;"
  echo "the dialog closes once every trace is filtered. The traces are then written to"
  echo "demo/line1-filtered.sgy (unchanged after 取消 or the close box)."
  "$host" filter demo/line1.sgy demo/line1-filtered.sgy
  python3 scripts/demo_segy.py compare demo/line1.sgy demo/line1-filtered.sgy
  exit
fi

# `scripts/run.sh fft` on a display: the spectrum window on the demo file, and nothing else.
if [ "${1:-}" = fft ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] &&
  [[ "${QT_QPA_PLATFORM:-}" != offscreen* && "${QT_QPA_PLATFORM:-}" != minimal* ]]; then
  echo
  echo "The spectrum dialog opens on demo/line1.sgy. Step through the traces with the arrows"
  echo "beside 道号, pick a kind, tick 纵坐标DB表示, save with 保存图像; close the window to end."
  "$host" fft demo/line1.sgy
  exit
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] &&
  [[ "${QT_QPA_PLATFORM:-}" != offscreen* && "${QT_QPA_PLATFORM:-}" != minimal* ]]; then
  echo
  echo "The sample-cut dialog (FrmDataCut) opens, its file dialog in demo/:"
  echo "  1. 浏览 beside 源数据文件名: choose line1.sgy; 原始采样点数 shows its 1500 samples."
  echo "  2. 浏览 beside 输出数据文件名: type a new name, say line1-cut (written as line1-cut.sgy)."
  echo "  3. Type the samples to keep under 截取的采样点数, say 500, and press 确认."
  echo "The tool says 数据截取完毕! (data cut finished); after its 确定 the dialog closes by itself."
  echo "取消 or the window's close box ends it without a cut."
  (cd demo && "$host" cut)
  for file in demo/*.sgy; do
    [ "$file" = demo/line1.sgy ] || python3 scripts/demo_segy.py show "$file"
  done
else
  echo
  echo "No display: the dialog runs from scripts/demo-cut.script through seishost --script."
  echo "--- what the user does (the script)"
  cat scripts/demo-cut.script
  echo "--- what the dialog did (the transcript: one line per event)"
  echo "# show: the dialog opens; choose: a file dialog answered; dump: a control's text;"
  echo "# message: the tool's message box; closed 1: the dialog closed with OK's result"
  "$host" --script scripts/demo-cut.script cut
  echo "--- what the output holds"
  python3 scripts/demo_segy.py show demo/line1-cut.sgy

  echo
  echo "The band-pass filter, 10 to 60 Hz, on the traces of demo/line1.sgy: playing"
  echo "scripts/demo-filter.script through seishost --script filter into demo/line1-filtered.sgy."
  echo "--- transcript"
  "$host" --script scripts/demo-filter.script filter demo/line1.sgy demo/line1-filtered.sgy
  echo "--- what changed: the 30 Hz wavelet kept where it was, 5 Hz removed, 60 Hz (the cut) halved"
  python3 scripts/demo_segy.py compare demo/line1.sgy demo/line1-filtered.sgy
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
