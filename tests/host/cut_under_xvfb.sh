#!/usr/bin/env bash
# seishost cut in its real window on a virtual display, driven by X input as a user drives it:
# browse to the source, browse to a new output name, type the samples to keep, OK, and OK in
# the message box. Run inside xvfb-run: cut_under_xvfb.sh SEISHOST DEMO_SEGY_PY
set -euo pipefail
host=$1
demo=$2
work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

python3 "$demo" write "$work/in.sgy" >/dev/null
# In the demo folder, so that the file dialog opens there.
(cd "$work" && exec "$host" cut) >"$work/host.log" 2>&1 &
pid=$!

# The visible windows of that name. Names are compared as the window gives them in UTF-8
# (_NET_WM_NAME): xdotool's search matches the older WM_NAME, which does not hold a Chinese
# caption in a process whose locale is C.
named() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
  done
  return 0
}
# The visible window of that name, waited for at most ten seconds.
window() {
  local id
  for _ in $(seq 100); do
    id=$(named "$1" | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window $1 came up" >&2; cat "$work/host.log" >&2; exit 1
}
# Waits, at most ten seconds, until no window of that name shows: the form takes input again.
gone() {
  for _ in $(seq 100); do
    [ -z "$(named "$1")" ] && return 0
    sleep 0.1
  done
  echo "window $1 stays up" >&2; exit 1
}
# A click at the middle of a control's bounds in the form's client area.
click() {
  xdotool mousemove --window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)) click 1
}
# Types a name into the file dialog's name field and confirms it. The dialog speaks Chinese, as the
# module does: its caption is 打开 (open).
answer_open() {
  local box
  box=$(window 打开)
  xdotool windowfocus --sync "$box"
  xdotool key ctrl+a
  xdotool type --delay 5 "$1"
  xdotool key Return
  gone 打开
}

form=$(window FrmDataCut)
click "$form" 296 48 41 21 # Button1
answer_open in.sgy
click "$form" 296 72 41 21 # Button2
answer_open out.sgy
xdotool windowfocus --sync "$form"
click "$form" 176 120 121 21 # EdtNewNs
xdotool type --delay 5 500
click "$form" 40 168 75 25 # OK
box=$(window seistools)
xdotool windowfocus --sync "$box"
xdotool key Return

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "seishost still running after the message box"; cat "$work/host.log"; exit 1
fi
wait "$pid" || { echo "seishost failed"; cat "$work/host.log"; exit 1; }
pid=
size=$(stat -c %s "$work/out.sgy" 2>/dev/null || echo none)
expected=$((3600 + 48 * (240 + 500 * 4)))
if [ "$size" != "$expected" ]; then
  echo "out.sgy: $size bytes, expected $expected"; cat "$work/host.log"; exit 1
fi
echo "seishost cut under Xvfb: out.sgy holds 48 traces of 500 samples"
