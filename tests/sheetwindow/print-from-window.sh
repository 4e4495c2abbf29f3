#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The worksheet window's printing through a real CUPS spooler of the test's own, on a socket of its
# own: with no printer it says so in Japanese; with a queue, three copies of the times tables with
# answers give one job of three copies named for the sheet and one answer sheet, named for it too.
# Fails, rather than skips, when the spooler cannot be started.
#   print-from-window.sh PATH/TO/sheetwindow-print-probe
set -euo pipefail

probe=$(realpath "$1")
work=$(mktemp -d /tmp/velmora-window-cups.XXXXXX)
cupsd_pid=
passed=0
cleanup() {
  [[ -n "$cupsd_pid" ]] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "print-from-window: $*" >&2
  [[ -f "$work/log/error_log" ]] && tail -n 20 "$work/log/error_log" >&2
  echo "$passed passed, 1 failed"
  exit 1
}
check() {
  local what=$1
  shift
  "$@" || fail "$what"
  passed=$((passed + 1))
}
# shellcheck source=../printing/own-cupsd.sh
source "$(dirname "$0")/../printing/own-cupsd.sh"
command -v cupsd >/dev/null || fail "cupsd is not installed (Debian package cups)"

own_cupsd_configure "$work"
# The queue's backend keeps what each job asks for: its copies and its name (arguments 4 and 3).
cat > "$work/bin/backend/keep" <<BACKEND
#!/bin/sh
[ \$# -eq 0 ] && { echo 'direct keep "Unknown" "Keeps documents"'; exit 0; }
echo "\$4|\$3" > "$work/out/job-\$1"
cat "\${6:-/dev/stdin}" > /dev/null
BACKEND
chmod 700 "$work/bin/backend/keep"

own_cupsd_start "$work"

said=$(timeout 60 "$probe" setup) || fail "the window could not be asked to print"
check "with no printer the window says so in Japanese ($said)" \
  test "$said" = "プリンターがありません。かわりに PDF に保存してください"

queue=VelmoraWindowQueue
for try in 1 2 3 4 5; do
  lpadmin -p "$queue" -E -v keep:/ -m raw 2>"$work/lpadmin" && break
  ((try < 5)) || fail "cannot add the queue: $(cat "$work/lpadmin")"
  sleep 0.5
done
said=$(timeout 60 "$probe" print "$queue" 3) || fail "the window could not print: $said"
check "the dialog keeps the copies asked for" grep -q '^copies afterwards 3$' <<<"$said"
for _ in $(seq 300); do
  [[ -z "$(lpstat -o "$queue" 2>/dev/null)" ]] && break
  sleep 0.1
done
check "two jobs are completed" test "$(lpstat -W completed -o "$queue" | wc -l)" -eq 2
check "the sheet prints three times, named for what it holds" test "$(cat "$work/out/job-1")" = "3|かけ算"
check "the answer sheet prints once, named as the answers" test "$(cat "$work/out/job-2")" = "1|かけ算 こたえ"
echo "$passed passed, 0 failed"
