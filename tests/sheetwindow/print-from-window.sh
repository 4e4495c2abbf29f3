#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The worksheet window's printing through a real CUPS spooler of the test's own, on a socket of its
# own: with no printer it says so in Japanese, in its status line too; with a queue, three copies
# of the times tables with answers give one job of three copies named for the sheet and one answer
# sheet, named for it too; asked for both sides of the paper, both jobs ask the queue for both
# sides; a print the queue refuses is said in the status line until another print.
# Fails, rather than skips, when the spooler cannot be started.
#   print-from-window.sh PATH/TO/sheetwindow-print-probe
set -euo pipefail

probe=$(realpath "$1")
# shellcheck source=../support/check.sh
source "$(dirname "$0")/../support/check.sh"
# shellcheck source=../printing/own-cupsd.sh
source "$(dirname "$0")/../printing/own-cupsd.sh"
own_cupsd_scratch print-from-window velmora-window-cups
command -v cupsd >/dev/null || fail "cupsd is not installed (Debian package cups)"

own_cupsd_configure "$work"
# The queue's backend keeps what each job asks for: its copies, its name and its sides (arguments
# 4, 3 and the sides= among the options in 5; none said: one side).
cat > "$work/bin/backend/keep" <<BACKEND
#!/bin/sh
[ \$# -eq 0 ] && { echo 'direct keep "Unknown" "Keeps documents"'; exit 0; }
sides=\$(printf '%s\n' "\$5" | tr ' ' '\n' | sed -n 's/^sides=//p')
echo "\$4|\$3|\${sides:-one-sided}" > "$work/out/job-\$1"
cat "\${6:-/dev/stdin}" > /dev/null
BACKEND
chmod 700 "$work/bin/backend/keep"

own_cupsd_start "$work"

said=$(timeout 60 "$probe" setup) || fail "the window could not be asked to print"
reason=$(head -n 1 <<<"$said")
check "with no printer the window says so in Japanese ($reason)" \
  test "$reason" = "プリンターがありません。かわりに PDF に保存してください"
check "the status line says the failure, not the wait before it ($said)" \
  test "$(tail -n +2 <<<"$said")" = "$(printf '印刷できませんでした。\n%s' "$reason")"

# The queue prints on both sides where asked, as its description says; PDFs reach its backend as
# they are.
cat > "$work/two-sided.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TWOSIDED.PPD"
*Product: "(Two-sided keeper)"
*ModelName: "Two-sided keeper"
*ShortNickName: "Two-sided keeper"
*NickName: "Two-sided keeper"
*PSVersion: "(3010.000) 0"
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *Duplex/Two-sided: PickOne
*OrderDependency: 20 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long edge: "<</Duplex true/Tumble false>>setpagedevice"
*CloseUI: *Duplex
PPD
queue=VelmoraWindowQueue
for try in 1 2 3 4 5; do
  lpadmin -p "$queue" -E -v keep:/ -P "$work/two-sided.ppd" 2>"$work/lpadmin" && break
  ((try < 5)) || fail "cannot add the queue: $(cat "$work/lpadmin")"
  sleep 0.5
done
# The print dialog cancelled: the status line no longer says that the window looks for printers.
said=$(timeout 60 "$probe" setup </dev/null) || fail "the window could not be asked to print: $said"
check "the print dialog came, and no failure ($said)" test "$(head -n 1 <<<"$said")" = "no failure"
check "after the print dialog the status line is clear ($said)" test -z "$(tail -n +2 <<<"$said")"
# Each row: the copies and the sides asked for; then what the sheet's job and the answer sheet's
# ask the queue for (copies|name|sides). The sheet is named for what it holds, the answer sheet as
# the answers, printed once.
sent=0
while IFS=';' read -r copies sides sheet_job answers_job; do
  said=$(timeout 60 "$probe" print "$queue" "$copies" ${sides:+"$sides"} </dev/null) || fail "the window could not print: $said"
  check "the dialog keeps the copies asked for ($copies $sides)" grep -q "^copies afterwards $copies\$" <<<"$said"
  for _ in $(seq 300); do
    [[ -z "$(lpstat -o "$queue" 2>/dev/null)" ]] && break
    sleep 0.1
  done
  sent=$((sent + 2))
  check "two more jobs are completed ($copies $sides)" test "$(lpstat -W completed -o "$queue" | wc -l)" -eq $sent
  asked=$(cat "$work/out/job-$((sent - 1))")
  check "the sheet's job asks for $sheet_job, not $asked" test "$asked" = "$sheet_job"
  asked=$(cat "$work/out/job-$sent")
  check "the answer sheet's job asks for $answers_job, not $asked" test "$asked" = "$answers_job"
done <<'ROWS'
3;;3|かけ算|one-sided;1|かけ算 こたえ|one-sided
1;two-sided;1|かけ算|two-sided-long-edge;1|かけ算 こたえ|two-sided-long-edge
ROWS
# A paused queue: the status line says so in Japanese, the print service's own words translated.
cupsdisable "$queue"
said=$(timeout 60 "$probe" print "$queue" 1 </dev/null) || fail "the window could not print to a paused queue: $said"
check "the status says the printer is paused, in Japanese ($said)" grep -q "印刷を待っています: プリンターが一時停止しています" <<<"$said"
# Once the paused queue goes on, the jobs end and the status line says so instead of the wait.
cancel -a "$queue"
(sleep 3; cupsenable "$queue") &
enabling=$!
said=$(timeout 60 "$probe" follow "$queue" 30 </dev/null) || fail "the window could not follow its jobs: $said"
wait "$enabling"
check "first the status says the jobs wait ($said)" grep -q "印刷を待っています" <<<"$(head -n 1 <<<"$said")"
check "then the status says the jobs have ended ($said)" test "$(tail -n 1 <<<"$said")" = "印刷がおわりました"
# A print that the queue refuses, after one whose jobs wait: the status line says the refusal, and
# goes on saying it when the jobs that waited end.
refusing=VelmoraRefusingQueue
lpadmin -p "$refusing" -E -v keep:/ -P "$work/two-sided.ppd" || fail "cannot add the refusing queue"
cupsreject "$refusing"
cupsdisable "$queue"
(sleep 3; cupsenable "$queue") &
enabling=$!
said=$(timeout 60 "$probe" twice "$queue" "$refusing" 10 </dev/null) || fail "the window could not print twice: $said"
wait "$enabling"
first=$(sed '/^then$/,$d' <<<"$said")
check "the status after the refused print says it failed ($said)" grep -q "^印刷できませんでした。\$" <<<"$first"
check "the jobs that waited have ended" test -z "$(lpstat -o "$queue")"
check "the status still says the failure ($said)" test "$(sed '1,/^then$/d' <<<"$said")" = "$first"
echo "$passed passed, 0 failed"
