#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Both windows under a real window manager: openbox on an Xvfb screen of the test's own, at
# 1024×600 (a school laptop), 1366×768 and 1920×1080. The window manager adds a frame (a title bar
# and borders) around each window; the window with its frame must lie within the screen, so that
# nothing at its bottom (the drill's score) is cut off. Full screen (--fullscreen, F11) is the
# whole screen with no frame, and F11 again gives the framed window back; on a bare X server,
# with no window manager, --fullscreen still covers the screen. Fails, rather than skips, when
# the X server or the window manager cannot be started.
#   window-manager.sh PATH/TO/velmora
set -euo pipefail

velmora=$(realpath "$1")
work=$(mktemp -d /tmp/velmora-wm.XXXXXX)
xvfb_pid= wm_pid= app_pid= starts=0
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

# start_desktop WxH [bare]: an X server with openbox on it (with "bare", none), DISPLAY set.
start_desktop() {
  stop "$wm_pid"
  stop "$xvfb_pid"
  wm_pid=
  # The server writes its number and then a newline, once it takes connections. Each server
  # writes into a file of its own: a shared one could still hold a former server's bytes (the
  # file is opened by the started job, after this shell has gone on).
  starts=$((starts + 1))
  local numbered="$work/display-$starts" number=
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$numbered" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$numbered" && -z "$(tail -c 1 "$numbered")" ]] && number=$(<"$numbered") && break
    sleep 0.1
  done
  [[ "$number" =~ ^[0-9]+$ ]] || fail "Xvfb did not start at $1"
  export DISPLAY=":$number"
  [[ "${2:-}" == bare ]] && return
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

# window_of PID: the program's first visible window.
window_of() {
  local window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1) || true
    [[ -n "$window" ]] && echo "$window" && return
    sleep 0.1
  done
  return 1
}

# settled WINDOW: "x y width height" of the window once it stays put (the window manager or the
# program may still move or resize it).
settled() {
  local now= before=
  for _ in $(seq 40); do
    now=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    [[ "$now" == "$before" ]] && break
    before=$now
    sleep 0.25
  done
  echo "$now"
}

extents_of() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' '; }
full_screen() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
# titled WINDOW: the window manager draws a title bar above the window, which is not full screen.
titled() {
  local top
  IFS=, read -r _ _ top _ <<<"$(extents_of "$1")"
  [[ "${top:-0}" -gt 0 ]] && ! full_screen "$1"
}

# frame_of WINDOW: "left top right bottom" of the window with the frame around it, once the window
# manager has framed it and the window has settled.
frame_of() {
  local extents=
  for _ in $(seq 100); do
    extents=$(extents_of "$1")
    [[ -n "$extents" ]] && break
    sleep 0.1
  done
  [[ -n "$extents" ]] || return 1
  local x y w h l r t b
  read -r x y w h <<<"$(settled "$1")"
  IFS=, read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# press WINDOW KEY: the key, typed into the window once it has the keyboard; then a moment for the
# window manager to answer what the program asks of it.
press() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool key "$2"
  local before
  before=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
  for _ in $(seq 20); do
    [[ "$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)" != "$before" ]] && break
    sleep 0.1
  done
}

# Each row: the desktop (openbox, or bare: no window manager), the screen, the program's arguments
# ("" for the drill window), the keys typed into the window, and what the window must then be:
# framed (within the screen, with its title bar) or full (the whole screen, no frame).
while IFS=';' read -r desktop screen arguments keys expected; do
  [[ -z "$desktop" || "$desktop" == '#'* ]] && continue
  start_desktop "$screen" "$desktop"
  read -ra args <<<"$arguments"
  "$velmora" -platform xcb "${args[@]}" >"$work/app.log" 2>&1 &
  app_pid=$!
  what="on $desktop at $screen the window '${arguments:-drill}'${keys:+ after $keys}"
  window=$(window_of "$app_pid") || fail "no window $what: $(cat "$work/app.log")"
  if [[ -n "$keys" ]]; then
    frame_of "$window" >/dev/null || fail "no framed window $what"
  fi
  for key in $keys; do
    press "$window" "$key"
  done
  width=${screen%x*} height=${screen#*x}
  if [[ "$expected" == full ]]; then
    geometry=$(settled "$window")
    check "$what covers the screen ($geometry)" test "$geometry" == "0 0 $width $height"
    if [[ "$desktop" == openbox ]]; then
      extents=$(extents_of "$window")
      check "$what is full screen to the window manager" full_screen "$window"
      check "$what has no frame (${extents:-none})" test -z "$extents" -o "$extents" == "0,0,0,0"
    fi
  else
    frame=$(frame_of "$window") || fail "no framed window $what: $(cat "$work/app.log")"
    read -r left top right bottom <<<"$frame"
    check "$what with its frame ($frame) lies within the screen" \
      test "$left" -ge 0 -a "$top" -ge 0 -a "$right" -le "$width" -a "$bottom" -le "$height"
    check "$what has its title bar and is not full screen" titled "$window"
  fi
  stop "$app_pid"
  app_pid=
done <<'ROWS'
openbox;1024x600;;;framed
openbox;1366x768;;;framed
openbox;1024x600;--worksheets;;framed
openbox;1366x768;--worksheets;;framed
openbox;1024x600;--worksheets -geometry 1024x600+0+0;;framed
openbox;1920x1080;--fullscreen;;full
openbox;1024x600;--fullscreen;;full
openbox;1366x768;;F11;full
openbox;1366x768;;F11 F11;framed
openbox;1366x768;--fullscreen;F11;framed
bare;1024x600;--fullscreen;;full
ROWS
echo "$passed passed, 0 failed"
