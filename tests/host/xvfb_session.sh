# What the tests of seishost's real windows share, sourced by each: a virtual display of the
# script's own, a work folder removed at the end with the seishost it started (pid), and X input
# that waits for what it opens.
#
# X input can be lost on a busy machine: a click that comes before Qt takes input on a window
# that has just shown goes nowhere, and a file dialog's name completer may still hold the pointer
# when the dialog has gone, so that it eats the next click. Each click is therefore repeated
# until what it opens shows, and every wait is bounded, so that a run that is stuck fails with a
# message that says where.

# Runs the sourcing script again under a virtual display of its own. Other runs on the machine
# take display numbers from 99 up, and a server that is just ending there can take the socket of
# a new one with it: start elsewhere.
if [ -z "${UNDER_XVFB:-}" ]; then
  exec env -u QT_QPA_PLATFORM UNDER_XVFB=1 \
    xvfb-run -n $((1000 + RANDOM % 30000)) -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Ends the test with a message and what seishost said (host.log in the work folder).
fail() {
  echo "$1" >&2
  cat "$work/host.log" >&2 2>/dev/null || true
  exit 1
}

# The visible window of that name, if there is one. Names are compared as the window gives them
# in UTF-8 (_NET_WM_NAME): xdotool's search matches the older WM_NAME, which does not hold a
# Chinese caption in a process whose locale is C.
visible() {
  local id
  for id in $(timeout 5 xdotool search --onlyvisible --name . 2>/dev/null); do
    if [ "$(timeout 5 xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 0
}
# Waits, at most $2 seconds, until a window of that name shows or (with "gone") none does.
await() {
  local name=$1 seconds=$2 want=${3:-shown}
  for _ in $(seq $((seconds * 10))); do
    if [ -n "$(visible "$name")" ]; then
      [ "$want" = shown ] && return 0
    else
      [ "$want" = gone ] && return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "seishost ended while waiting for window $name ($want)"
    sleep 0.1
  done
  return 1
}
window() {
  await "$1" 30 || fail "no window $1 came up"
  visible "$1"
}
# Raises the window and gives it the keyboard. Without a window manager there is no activation
# to ask for: the input focus is set directly.
activate() {
  timeout 5 xdotool windowraise "$1" windowfocus --sync "$1" 2>/dev/null || true
}
# A click at the middle of a control's bounds in the form's client area.
click() {
  timeout 5 xdotool mousemove --window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)) click 1
}
# Clicks a control of the form until the window it opens shows, at most a minute. A click that
# did arrive while its window is still coming waits in the queue behind the window, which blocks
# the form, so it is dropped, not played twice.
click_until() {
  local form=$1 opens=$2
  shift 2
  for _ in $(seq 12); do
    [ -z "$(visible "$opens")" ] || return 0
    activate "$form"
    click "$form" "$@"
    await "$opens" 5 && return 0
    echo "no window $opens after the click: clicking again" >&2
  done
  fail "no window $opens came up"
}
# Presses Return in the window until it has gone, at most half a minute.
return_until_gone() {
  for _ in $(seq 6); do
    activate "$1"
    timeout 5 xdotool key Return
    await "$2" 5 gone && return 0
    echo "window $2 still up after Return: pressing it again" >&2
  done
  fail "window $2 stays up"
}
# Types a name into the file dialog's name field and confirms it. The dialog speaks Chinese, as
# the module does: its caption is 打开 (open).
answer_open() {
  local box
  box=$(window 打开)
  activate "$box"
  timeout 5 xdotool key ctrl+a
  timeout 10 xdotool type --delay 5 "$1"
  return_until_gone "$box" 打开
}

