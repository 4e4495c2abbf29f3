#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Both windows under a real window manager: openbox on an Xvfb screen of the test's own, at
# 1024×600 (a school laptop) and 1366×768. The window manager adds a frame (a title bar and
# borders) around each window; the window with its frame must lie within the screen, so that
# nothing at its bottom (the drill's score) is cut off. Fails, rather than skips, when the X
# server or the window manager cannot be started.
#   window-manager.sh PATH/TO/velmora
set -euo pipefail

velmora=$(realpath "$1")
work=$(mktemp -d /tmp/velmora-wm.XXXXXX)
xvfb_pid= wm_pid= app_pid=
passed=0
stop() {
  if [[ -n "$1" ]]; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop "$app_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "window-manager: $*" >&2
  echo "$passed passed, 1 failed"
  exit 1
}
# shellcheck source=../support/check.sh
source "$(dirname "$0")/../support/check.sh"
for tool in Xvfb openbox xwininfo xprop xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (Debian packages xvfb, openbox, x11-utils, xdotool)"
done

# start_desktop WxH: an X server with openbox on it, DISPLAY set.
start_desktop() {
  stop "$wm_pid"
  stop "$xvfb_pid"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  [[ -s "$work/display" ]] || fail "Xvfb did not start at $1"
  export DISPLAY=":$(cat "$work/display")"
  : >"$work/display"
  # A window manager that gives up at once (a busy machine, a server still settling) is started
  # again, twice at most; what it said is kept for the failure's message.
  for _ in 1 2 3; do
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    stop "$wm_pid"
  done
  fail "openbox did not start at $1: $(tr '\n' ' ' <"$work/openbox.log")"
}

# frame_of PID: "left top right bottom" of the program's window with the frame around it, once the
# window manager has framed it and the window has settled.
frame_of() {
  local window= extents=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1) || true
    [[ -n "$window" ]] && extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n "$extents" ]] && break
    sleep 0.1
  done
  [[ -n "$extents" ]] || return 1
  # The window may still move or shrink into the work area: wait until it stays put.
  local now= before=
  for _ in $(seq 40); do
    now=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    [[ "$now" == "$before" ]] && break
    before=$now
    sleep 0.25
  done
  local x y w h l r t b
  read -r x y w h <<<"$now"
  IFS=, read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# Each row: the screen, then the program's arguments ("" for the drill window).
while IFS=';' read -r screen arguments; do
  start_desktop "$screen"
  read -ra args <<<"$arguments"
  "$velmora" -platform xcb "${args[@]}" >"$work/app.log" 2>&1 &
  app_pid=$!
  frame=$(frame_of "$app_pid") || fail "no framed window at $screen for '${arguments:-drill}': $(cat "$work/app.log")"
  read -r left top right bottom <<<"$frame"
  width=${screen%x*} height=${screen#*x}
  check "at $screen the window '${arguments:-drill}' with its frame ($frame) lies within the screen" \
    test "$left" -ge 0 -a "$top" -ge 0 -a "$right" -le "$width" -a "$bottom" -le "$height"
  stop "$app_pid"
  app_pid=
done <<'ROWS'
1024x600;
1366x768;
1024x600;--worksheets
1366x768;--worksheets
1024x600;--worksheets -geometry 1024x600+0+0
ROWS
echo "$passed passed, 0 failed"
