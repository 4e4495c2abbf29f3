#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window on a real Wayland compositor: a headless Weston of the test's own, on a socket of its
# own in a scratch runtime folder; each of the program's windows on Qt's Wayland platform must paint
# its first frame, carry its menu entry's name and exit cleanly. Fails, rather than skips, when
# Weston cannot be started.
#   wayland-window.sh PATH/TO/velmora
set -euo pipefail

velmora=$(realpath "$1")
runtime=$(mktemp -d /tmp/velmora-wayland.XXXXXX)
chmod 700 "$runtime"
weston_pid=
passed=0
cleanup() {
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
  echo "wayland-window: $*" >&2
  [[ -f "$runtime/weston.log" ]] && tail -n 15 "$runtime/weston.log" >&2
  echo "$passed passed, 1 failed"
  exit 1
}

command -v weston >/dev/null || fail "weston is not installed (Debian package weston)"
export XDG_RUNTIME_DIR=$runtime
socket=velmora-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S "$runtime/$socket" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
  sleep 0.1
done
[[ -S "$runtime/$socket" ]] || fail "weston made no socket"
passed=$((passed + 1))

# Each window tells the compositor the menu entry's name as its app id, so that the dock puts it
# with its launcher; the client's protocol log shows what the program itself sent.
entry=$(basename "$(dirname "$0")"/../../packaging/*.desktop .desktop)
for window in "" --worksheets; do
  code=0
  WAYLAND_DEBUG=client WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland VELMORA_REPORT_FIRST_FRAME=1 \
    timeout 60 "$velmora" $window >"$runtime/stdout" 2>"$runtime/stderr" || code=$?
  [[ $code -eq 0 ]] || fail "velmora${window:+ $window} exited with $code: $(grep -v '^\[' "$runtime/stderr")"
  passed=$((passed + 1))
  grep -q '^first-frame [0-9]\+$' "$runtime/stdout" || fail "velmora${window:+ $window} painted no first frame: $(cat "$runtime/stdout")"
  passed=$((passed + 1))
  app_ids=$(grep -o 'set_app_id(.*)' "$runtime/stderr" | sort -u)
  [[ $app_ids == "set_app_id(\"$entry\")" ]] || fail "velmora${window:+ $window}: the window's app id is not $entry: ${app_ids:-none}"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
