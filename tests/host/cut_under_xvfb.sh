#!/usr/bin/env bash
# seishost cut in its real window on a virtual display, driven by X input as a user drives it:
# browse to the source, browse to a new output name, type the samples to keep, OK, and OK in
# the message box: cut_under_xvfb.sh SEISHOST DEMO_SEGY_PY
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"

host=$1
demo=$2
python3 "$demo" write "$work/in.sgy" >/dev/null
# In the demo folder, so that the file dialog opens there.
(cd "$work" && exec "$host" cut) >"$work/host.log" 2>&1 &
pid=$!

form=$(window FrmDataCut)
click_until "$form" 打开 296 48 41 21 # Button1
answer_open in.sgy
click_until "$form" 打开 296 72 41 21 # Button2
answer_open out.sgy
activate "$form"
# Twice, in case the first is eaten; a second click on the empty edit changes nothing.
for _ in 1 2; do
  click "$form" 176 120 121 21 # EdtNewNs
  sleep 0.5
done
timeout 10 xdotool type --delay 5 500
click_until "$form" seistools 40 168 75 25 # OK
box=$(window seistools)
return_until_gone "$box" seistools

for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "seishost still running half a minute after the message box"
wait "$pid" || { pid=; fail "seishost failed"; }
pid=
size=$(stat -c %s "$work/out.sgy" 2>/dev/null || echo none)
expected=$((3600 + 48 * (240 + 500 * 4)))
[ "$size" = "$expected" ] || fail "out.sgy: $size bytes, expected $expected"
echo "seishost cut under Xvfb: out.sgy holds 48 traces of 500 samples"
