#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A print service that takes connections but never answers holds up neither window: each must
# paint its first frame while the service keeps every connection unanswered, and exit when asked.
# Qt's printer, made before the first frame, used to wait on such a service for minutes.
#   frozen-print-service.sh PATH/TO/velmora
set -euo pipefail

velmora=$(realpath "$1")
work=$(mktemp -d /tmp/velmora-frozen-cups.XXXXXX)
listener_pid=
passed=0
cleanup() {
  if [[ -n "$listener_pid" ]]; then
    kill "$listener_pid" 2>/dev/null || true
    wait "$listener_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "frozen-print-service: $*" >&2
  echo "$passed passed, 1 failed"
  exit 1
}

# The frozen service: accepts every connection, keeps it open, reads nothing and answers nothing.
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
held = []
while True:
    held.append(server.accept()[0])
' "$work/cups.sock" &
listener_pid=$!
for _ in $(seq 100); do
  [[ -S "$work/cups.sock" ]] && break
  sleep 0.05
done
[[ -S "$work/cups.sock" ]] || fail "the listener made no socket"

for window in "" --worksheets; do
  code=0
  # The service's client library would wait on it for minutes; a minute is far more than a window
  # needs for its first frame, and far less than the wait it used to make.
  CUPS_SERVER=$work/cups.sock QT_QPA_PLATFORM=offscreen VELMORA_REPORT_FIRST_FRAME=1 \
    timeout 60 "$velmora" $window >"$work/stdout" 2>"$work/stderr" || code=$?
  [[ $code -ne 124 ]] || fail "velmora${window:+ $window} painted no first frame in a minute while the print service did not answer"
  [[ $code -eq 0 ]] || fail "velmora${window:+ $window} exited with $code: $(cat "$work/stderr")"
  grep -q '^first-frame [0-9]\+$' "$work/stdout" || fail "velmora${window:+ $window} painted no first frame: $(cat "$work/stdout")"
  kill -0 "$listener_pid" 2>/dev/null || fail "the frozen service ended"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
