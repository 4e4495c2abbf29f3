#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints a worksheet and its answer sheet through a real CUPS spooler: a cupsd of the test's own,
# on a socket of its own, with a queue that keeps the PDFs it is sent in a scratch folder. Checks that
# both jobs finish, that the queue wrote two PDFs, and that the documents the program sent carry
# the problems and answers. Then the spooler says no: a queue that rejects jobs, a queue whose
# policy forbids printing, a spooler that has stopped answering and one that is gone; each must
# fail with a message that names the cause, never report a sheet as sent.
# Fails, rather than skips, when the spooler cannot be started.
#   print-through-cups.sh PATH/TO/velmora
set -euo pipefail

velmora=$(realpath "$1")
# shellcheck source=../support/check.sh
source "$(dirname "$0")/../support/check.sh"

# shellcheck source=own-cupsd.sh
source "$(dirname "$0")/own-cupsd.sh"
own_cupsd_scratch print-through-cups velmora-cups
command -v cupsd >/dev/null || fail "cupsd is not installed (Debian package cups)"
command -v pdftotext >/dev/null || fail "pdftotext is not installed (Debian package poppler-utils)"

own_cupsd_configure "$work" "$(cat <<'CONF'
# A queue that is stopped keeps the first of two jobs, and refuses the second.
MaxJobsPerPrinter 1
PreserveJobFiles Yes
# A queue with this policy takes jobs only from the system's administrators.
<Policy forbid>
  <Limit Create-Job Print-Job Print-URI Validate-Job Send-Document>
    AuthType Default
    Require user @SYSTEM
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
)"
# The PDF queue's backend is the test's own: it keeps each document it is given, as the program
# sent it, in the scratch folder.
cat > "$work/bin/backend/jam" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct jam "Unknown" "Jams"'; exit 0; }
cat >/dev/null
echo "ERROR: paper jam" >&2
exit 1
BACKEND
chmod 700 "$work/bin/backend/jam"
cat > "$work/bin/backend/keep" <<BACKEND
#!/bin/sh
# Without arguments a backend names the devices it offers; with them it prints job \$1.
[ \$# -eq 0 ] && { echo 'direct keep "Unknown" "Keeps documents"'; exit 0; }
if [ -n "\$6" ]; then cat "\$6"; else cat; fi > "$work/out/job-\$1.pdf"
BACKEND
chmod 700 "$work/bin/backend/keep"
own_cupsd_start "$work"

queue=VelmoraTestPDF
# A spooler that has just started may not take a new queue at once.
for try in 1 2 3 4 5; do
  lpadmin -p "$queue" -E -v keep:/ -m raw 2>"$work/lpadmin" && break
  ((try < 5)) || fail "cannot add the PDF queue: $(cat "$work/lpadmin")"
  sleep 0.5
done

timeout 60 "$velmora" --worksheet times-tables --answers --printer "$queue" --seed 7 >"$work/stdout" || fail "velmora could not print"
check "the program says what it sent, as which job" grep -q "sent the worksheet to $queue as job [0-9]" "$work/stdout"
check "the program says where the answer sheet went" grep -q "sent the answer sheet to $queue as job [0-9]" "$work/stdout"

for _ in $(seq 300); do
  [[ -z "$(lpstat -o "$queue" 2>/dev/null)" ]] && break
  sleep 0.1
done
check "the jobs finish" test -z "$(lpstat -o "$queue")"
check "two jobs are completed" test "$(lpstat -W completed -o "$queue" | wc -l)" -eq 2
check "the queue wrote two files into its scratch folder" test "$(find "$work/out" -name '*.pdf' | wc -l)" -eq 2

# The documents as the program sent them, the worksheet first, kept by the spooler and by the
# queue.
mapfile -t sent < <(ls "$work"/spool/d*-001 | sort)
check "two documents are in the spool" test ${#sent[@]} -eq 2
# The queue lists the jobs by what they hold, as the worksheet window names them.
cat > "$work/job-names.test" <<'IPP'
{
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR keyword which-jobs completed
  ATTR name requesting-user-name $user
  ATTR keyword requested-attributes job-id,job-name
  STATUS successful-ok
  DISPLAY job-name
}
IPP
socket_uri="ipp://$(sed 's|/|%2F|g' <<<"$CUPS_SERVER")/printers/$queue"
names=$(ipptool -t -v "$socket_uri" "$work/job-names.test" 2>&1 |
  awk -F' = ' '/job-id \(integer\)/ { id = $2 } /job-name \(/ { name = $2 }
               id != "" && name != "" { print id "\t" name; id = name = "" }' | sort -n | cut -f2) ||
  fail "ipptool cannot ask the spooler for the jobs' names"
check "the jobs are named as the worksheet window names them, not $names" \
  test "$names" = $'かけ算\nかけ算 こたえ'
check "the queue wrote what the program sent" cmp -s "${sent[0]}" "$work/out/job-1.pdf"
sheet=$(pdftotext "${sent[0]}" -) || fail "pdftotext cannot read the worksheet sent"
answers=$(pdftotext "${sent[1]}" -) || fail "pdftotext cannot read the answer sheet sent"
check "the worksheet has the name field" grep -q '名前' <<<"$sheet"
check "the answer sheet has no name field" bash -c '! grep -q 名前 <<<"$1"' _ "$answers"
check "the worksheet holds 81 problems" test "$(grep -o '×' <<<"$sheet" | wc -l)" -eq 81
check "the answer sheet holds 81 problems" test "$(grep -o '×' <<<"$answers" | wc -l)" -eq 81
# Every product of the tables 1 to 9 appears on the answer sheet, with both factors.
for fact in 9×9＝81 1×1＝1 7×8＝56 6×4＝24; do
  check "the answer sheet holds $fact" grep -q "$fact" <<<"$(tr -d ' \n' <<<"$answers")"
done

# refused NAME MESSAGE ARGUMENTS…: printing fails with exit 1, one message naming the cause, and
# nothing reported as sent. The program runs as the user in as_user, if any.
as_user=()
refused() {
  local what=$1 message=$2
  shift 2
  local started=$SECONDS code=0
  timeout 60 "${as_user[@]}" "$velmora" --worksheet hard-division --answers "$@" >"$work/stdout" 2>"$work/stderr" || code=$?
  check "$what: exit 1, not $code ($(cat "$work/stderr"))" test "$code" -eq 1
  check "$what: the message says \"$message\" ($(cat "$work/stderr"))" grep -q "$message" "$work/stderr"
  check "$what: nothing is reported as sent" test ! -s "$work/stdout"
  check "$what: an answer within ten seconds" test $((SECONDS - started)) -le 10
}

jobs_before=$(lpstat -W all -o | wc -l)
refused "a queue that does not exist" 'NoSuchQueue' --printer NoSuchQueue

cupsreject "$queue"
refused "a queue that rejects jobs" "the printer \"$queue\" did not take the sheet: .*not accepting" --printer "$queue"
cupsaccept "$queue"

# The spooler lets its administrators print anywhere: as root, the program runs as nobody here.
if ((EUID == 0)); then
  # A copy of the program where nobody can run it, whatever the build folder allows.
  install -m 755 "$velmora" "$work/velmora"
  velmora_as_root=$velmora
  velmora=$work/velmora
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
lpadmin -p Forbidden -E -v keep:/ -m raw -o printer-op-policy=forbid 2>/dev/null || fail "cannot add the forbidding queue"
refused "a queue that forbids the user" "the printer \"Forbidden\" did not take the sheet: Forbidden" --printer Forbidden
as_user=()
velmora=${velmora_as_root:-$velmora}
check "no job was made by the refusals" test "$(lpstat -W all -o | wc -l)" -eq "$jobs_before"

# waits NAME PATTERN ARGUMENTS…: the job is sent (exit 0) and said to wait, with the reason.
waits() {
  local what=$1 pattern=$2 code=0
  shift 2
  timeout 20 "$velmora" --worksheet hard-division "$@" >"$work/stdout" 2>"$work/stderr" || code=$?
  check "$what: exit 0, not $code ($(cat "$work/stderr"))" test "$code" -eq 0
  check "$what: says \"$pattern\" ($(cat "$work/stdout"))" grep -q "$pattern" "$work/stdout"
}
# The print outcomes that are not "printed".
lpadmin -p Jam -E -v jam:/ -m raw 2>/dev/null || fail "cannot add the jamming queue"
waits "a queue whose backend fails" 'sent the worksheet to Jam as job [0-9]*; it waits: .*paper jam' --printer Jam
lpadmin -p Stopped -E -v keep:/ -m raw 2>/dev/null && cupsdisable -r "out of paper" Stopped ||
  fail "cannot add the stopped queue"
waits "a disabled printer" 'sent the worksheet to Stopped as job [0-9]*; it waits: out of paper' --printer Stopped
lpadmin -p Held -E -v keep:/ -m raw -o job-hold-until-default=indefinite 2>/dev/null || fail "cannot add the holding queue"
waits "a held job" 'sent the worksheet to Held as job [0-9]*; it waits: the job is held' --printer Held
lpadmin -p Paused -E -v keep:/ -m raw 2>/dev/null && cupsdisable Paused || fail "cannot add the paused queue"
waits "a paused printer" 'sent the worksheet to Paused as job [0-9]*; it waits: the printer is paused' --printer Paused
cancel -a Paused
LANG=ja_JP.UTF-8 waits "a paused printer, in Japanese" '印刷を待っています: プリンターが一時停止しています' --printer Paused
cancel -a Paused
waits "a queue named as the print service matches names" "sent the worksheet to $queue as job" --printer "${queue,,}"
# Without --printer the queue PRINTER or LPDEST names comes before the service's default.
lpadmin -d "$queue" 2>/dev/null && lpadmin -p Second -E -v keep:/ -m raw 2>/dev/null ||
  fail "cannot make the PDF queue the default and add a second queue"
PRINTER=Second waits "PRINTER names a second queue" 'sent the worksheet to Second as job'
LPDEST=Second waits "LPDEST names a second queue" 'sent the worksheet to Second as job'
# The stopped queue keeps the worksheet; the answer sheet is refused (one job per queue).
cancel -a Stopped
refused "a refusal between the two jobs" 'took the worksheet as job [0-9]* but not the answer sheet' --printer Stopped

# Another user prints to a queue that refuses every job of ours: that user's jobs are not ours.
if ((EUID == 0)); then
  lpadmin -p Busy -E -v keep:/ -m raw -o printer-op-policy=forbid 2>/dev/null || fail "cannot add the busy queue"
  (for _ in $(seq 200); do lp -d Busy /dev/null >/dev/null 2>&1 || true; done) &
  printing=$!
  velmora=$work/velmora
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  refused "a queue that refuses us while another user prints" 'the printer "Busy" did not take the sheet: Forbidden' --printer Busy
  as_user=()
  velmora=${velmora_as_root:-$velmora}
  kill "$printing" 2>/dev/null || true
  wait "$printing" 2>/dev/null || true
else
  echo "print-through-cups: skipped another user's printing: needs root"
fi

# A stopped printer whose name is not ASCII: the watch asks for it by a percent-encoded URI and
# finds it stopped.
for name in Büro プリンタ; do
  lpadmin -p "$name" -E -v keep:/ -m raw 2>/dev/null && cupsdisable -r "out of paper" "$name" ||
    fail "cannot add the stopped queue $name"
  waits "a stopped printer named $name" "sent the worksheet to $name as job [0-9]*; it waits: out of paper" --printer "$name"
done

# A slow print service: a relay that holds each of the spooler's replies 1.5 s, every reply
# within its bound, before a printer that takes its time with its job (one job at a time, here).
# The sheet is said within a bound of the wall clock, not after one slow poll after another.
cat > "$work/bin/backend/slow" <<BACKEND
#!/bin/sh
[ \$# -eq 0 ] && { echo 'direct slow "Unknown" "Takes its time"'; exit 0; }
sleep 120
cat >/dev/null
BACKEND
chmod 700 "$work/bin/backend/slow"
lpadmin -p Slow -E -v slow:/ -m raw 2>/dev/null || fail "cannot add the slow queue"
python3 -c '
import socket, sys, threading, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
def pump(source, sink, asked, reply):
    try:
        while data := source.recv(65536):
            if reply and asked.is_set():
                time.sleep(1.5)
                asked.clear()
            if not reply:
                asked.set()
            sink.sendall(data)
    except OSError:
        pass
    try:
        sink.shutdown(socket.SHUT_WR)
    except OSError:
        pass
while True:
    client = server.accept()[0]
    spooler = socket.socket(socket.AF_UNIX)
    spooler.connect(sys.argv[2])
    asked = threading.Event()
    threading.Thread(target=pump, args=(client, spooler, asked, False), daemon=True).start()
    threading.Thread(target=pump, args=(spooler, client, asked, True), daemon=True).start()
' "$work/slow.sock" "$CUPS_SERVER" &
relay_pid=$!
for _ in $(seq 100); do
  [[ -S "$work/slow.sock" ]] && break
  sleep 0.05
done
started=$SECONDS
code=0
CUPS_SERVER=$work/slow.sock timeout 120 "$velmora" --worksheet hard-division --printer Slow \
  >"$work/stdout" 2>"$work/stderr" || code=$?
kill "$relay_pid" 2>/dev/null || true
wait "$relay_pid" 2>/dev/null || true
check "a slow print service: exit 0, not $code ($(cat "$work/stderr"))" test "$code" -eq 0
check "a slow print service: the sheet said ($(cat "$work/stdout"))" grep -q "sent the worksheet to Slow as job" "$work/stdout"
echo "print-through-cups: a slow print service: the sheet said in $((SECONDS - started)) s"
check "a slow print service: said within 30 s, not $((SECONDS - started)) s" test $((SECONDS - started)) -le 30
cancel -a Slow

# A queue removed while the sheets are sent: said to be gone. The first job takes its time at the
# printer, and the queue is removed as soon as the job is there.
lpadmin -p Vanishing -E -v slow:/ -m raw 2>/dev/null || fail "cannot add the vanishing queue"
code=0
timeout 60 "$velmora" --worksheet hard-division --answers --printer Vanishing >"$work/stdout" 2>"$work/stderr" &
printing=$!
for _ in $(seq 100); do
  [[ -n "$(lpstat -o Vanishing 2>/dev/null)" ]] && break
  sleep 0.05
done
lpadmin -x Vanishing
wait "$printing" || code=$?
check "a queue removed between the jobs: exit 1, not $code" test "$code" -eq 1
check "a queue removed between the jobs: said to be gone ($(cat "$work/stderr"))" grep -q 'the printer "Vanishing" is gone' "$work/stderr"

kill -STOP "$cupsd_pid"
refused "a spooler that does not answer" 'the print service (CUPS) does not answer' --printer "$queue"
# PDFs need no printer: a spooler that does not answer holds nothing up.
started=$(date +%s%N)
timeout 10 "$velmora" --worksheet hard-division --answers --output "$work/frozen.pdf" >/dev/null 2>&1 ||
  fail "--output with a frozen spooler failed or was killed"
# A build with sanitizers runs several times slower: VELMORA_TIME_SCALE widens the bound for it.
check "--output with a frozen spooler takes under a second" \
  test $(( ($(date +%s%N) - started) / 1000000 )) -lt $(( 1000 * ${VELMORA_TIME_SCALE:-1} ))
kill -CONT "$cupsd_pid"

kill "$cupsd_pid" && wait "$cupsd_pid" 2>/dev/null || true
cupsd_pid=
refused "a spooler that is not running" 'the print service (CUPS) is not running' --printer "$queue"

echo "$passed passed, 0 failed"
