#!/usr/bin/env bash
# seishost cut in its real window on a virtual display, without XDG_RUNTIME_DIR, as a root
# shell often is: the window opens, Cancel closes it, and seishost says nothing on the way; the
# runtime folder it names for Qt is the user's private one: quiet_under_xvfb.sh SEISHOST
set -euo pipefail

source "$(dirname "$0")/xvfb_session.sh"

host=$1

# Its own temporary folder, where the runtime folder is made.
mkdir "$work/tmp"
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$host" cut >"$work/host.log" 2>&1 &
pid=$!

form=$(window FrmDataCut)
# Cancel, at 168, 168, 75 x 25 in the form's client area, until the run ends: a click that comes
# before Qt takes input on the new window goes nowhere.
for _ in $(seq 30); do
  kill -0 "$pid" 2>/dev/null || break
  timeout 5 xdotool mousemove --window "$form" 205 180 click 1 2>/dev/null || true
  sleep 1
done
kill -0 "$pid" 2>/dev/null && fail "seishost still running after Cancel"
wait "$pid" || { pid=; fail "seishost failed"; }
pid=
if [ -s "$work/host.log" ]; then
  echo "seishost said:"; cat "$work/host.log"; exit 1
fi
runtime="$work/tmp/runtime-$(id -un)"
if [ "$(stat -c %a "$runtime" 2>/dev/null)" != 700 ]; then
  echo "no private runtime folder $runtime"; ls -la "$work/tmp"; exit 1
fi
echo "seishost cut under Xvfb without XDG_RUNTIME_DIR: opened, cancelled, said nothing"
