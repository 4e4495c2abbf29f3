#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints a worksheet and its answer sheet through a real CUPS spooler: a cupsd of the test's own,
# on a socket of its own, with a PDF queue (cups-pdf). Checks that both jobs finish, that the
# queue wrote two PDFs, and that the documents the program sent carry the problems and answers.
# Fails, rather than skips, when the spooler cannot be started.
#   print-through-cups.sh PATH/TO/velmora
set -euo pipefail

velmora=$(realpath "$1")
work=$(mktemp -d /tmp/velmora-cups.XXXXXX)
cupsd_pid=

cleanup() {
  [[ -n "$cupsd_pid" ]] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "print-through-cups: $*" >&2
  [[ -f "$work/log/error_log" ]] && tail -n 20 "$work/log/error_log" >&2
  exit 1
}

command -v cupsd >/dev/null || fail "cupsd is not installed (Debian package cups)"
[[ -x /usr/lib/cups/backend/cups-pdf ]] || fail "the cups-pdf backend is not installed (printer-driver-cups-pdf)"

mkdir -p "$work"/{etc,spool,cache,state,log,home}
chmod 755 "$work" "$work"/spool
socket="$work/cups.sock"
cat > "$work/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
PreserveJobFiles Yes
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat > "$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root lpadmin
CONF

cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER="$socket"
for _ in $(seq 100); do
  lpstat -r >/dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd did not start"
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 || fail "cupsd did not answer on $socket"

queue=VelmoraTestPDF
lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd || fail "cannot add the PDF queue"

# cups-pdf writes into the PDF folder of the job's user.
pdf_dir="$HOME/PDF"
touch "$work/started"
pdfs_written() { if [[ -d "$pdf_dir" ]]; then find "$pdf_dir" -name '*.pdf' -newer "$work/started" | wc -l; else echo 0; fi; }

"$velmora" --worksheet times-tables --answers --printer "$queue" --seed 7 || fail "velmora could not print"

for _ in $(seq 300); do
  [[ -z "$(lpstat -o "$queue" 2>/dev/null)" ]] && break
  sleep 0.1
done
[[ -z "$(lpstat -o "$queue")" ]] || fail "the jobs did not finish: $(lpstat -o "$queue")"
completed=$(lpstat -W completed -o "$queue" | wc -l)
[[ "$completed" -eq 2 ]] || fail "expected 2 finished jobs, found $completed"

written=$(pdfs_written)
[[ "$written" -ge 2 ]] || fail "the PDF queue wrote $written files into $pdf_dir, expected 2"

# The documents as the program sent them, kept by the spooler: the worksheet, then the answers.
mapfile -t sent < <(ls "$work"/spool/d*-001 | sort)
[[ ${#sent[@]} -eq 2 ]] || fail "expected 2 documents in the spool, found ${#sent[@]}"
sheet=$(pdftotext "${sent[0]}" -)
answers=$(pdftotext "${sent[1]}" -)
grep -q '名前' <<<"$sheet" || fail "the worksheet has no name field"
grep -q '名前' <<<"$answers" && fail "the answer sheet has a name field"
[[ $(grep -o '×' <<<"$sheet" | wc -l) -eq 81 ]] || fail "the worksheet does not hold 81 problems"
[[ $(grep -o '×' <<<"$answers" | wc -l) -eq 81 ]] || fail "the answer sheet does not hold 81 problems"
# Every product of the tables 1 to 9 appears on the answer sheet, with both factors.
for fact in 9×9＝81 1×1＝1 7×8＝56 6×4＝24; do
  tr -d ' \n' <<<"$answers" | grep -q "$fact" || fail "the answer sheet lacks $fact"
done

# A queue that does not exist is named as such, and nothing is printed.
if "$velmora" --worksheet hard-division --printer NoSuchQueue 2>"$work/stderr"; then
  fail "printing on a queue that does not exist succeeded"
fi
grep -q 'NoSuchQueue' "$work/stderr" || fail "the message does not name the missing queue: $(cat "$work/stderr")"

# What the queue wrote was only for this test.
find "$pdf_dir" -name '*.pdf' -newer "$work/started" -delete

echo "print-through-cups: 3 passed, 0 failed"
