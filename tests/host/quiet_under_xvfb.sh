#!/usr/bin/env bash
# seishost cut in its real window on a virtual display, without XDG_RUNTIME_DIR, as a root
# shell often is: the window opens, Cancel closes it, and seishost says nothing on the way; the
# runtime folder it names for Qt is the user's private one. Run inside xvfb-run:
# quiet_under_xvfb.sh SEISHOST
set -euo pipefail
host=$1
work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The virtual display may take a moment to answer after xvfb-run starts the command.
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
# Its own temporary folder, where the runtime folder is made.
mkdir "$work/tmp"
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$host" cut >"$work/host.log" 2>&1 &
pid=$!
form=$(timeout 10 xdotool search --sync --onlyvisible --name '^FrmDataCut$' | head -1) || {
  echo "no window FrmDataCut came up" >&2; cat "$work/host.log" >&2; exit 1
}
# Cancel, at 168, 168, 75 x 25 in the form's client area.
xdotool mousemove --window "$form" 205 180 click 1
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
wait "$pid" || { echo "seishost failed"; cat "$work/host.log"; exit 1; }
pid=
if [ -s "$work/host.log" ]; then
  echo "seishost said:"; cat "$work/host.log"; exit 1
fi
runtime="$work/tmp/runtime-$(id -un)"
if [ "$(stat -c %a "$runtime" 2>/dev/null)" != 700 ]; then
  echo "no private runtime folder $runtime"; ls -la "$work/tmp"; exit 1
fi
echo "seishost cut under Xvfb without XDG_RUNTIME_DIR: opened, cancelled, said nothing"
