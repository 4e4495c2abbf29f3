#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The 九九カード through a real CUPS spooler of the test's own: a printer that prints on both sides
# gets the cards as one job asked two-sided, flipped on the long edge, and nothing more is said; a
# printer that prints on one side only gets the same job, and the program says so in one line.
# Another sheet is never asked two-sided. Fails, rather than skips, when the spooler cannot start.
#   two-sided-cards.sh PATH/TO/velmora
set -euo pipefail

velmora=$(realpath "$1")
# shellcheck source=../support/check.sh
source "$(dirname "$0")/../support/check.sh"
# shellcheck source=own-cupsd.sh
source "$(dirname "$0")/own-cupsd.sh"
own_cupsd_scratch two-sided-cards velmora-duplex
command -v cupsd >/dev/null || fail "cupsd is not installed (Debian package cups)"
command -v pdfinfo >/dev/null || fail "pdfinfo is not installed (Debian package poppler-utils)"

own_cupsd_configure "$work"
# The backend keeps each document and the options the job came with.
cat > "$work/bin/backend/keep" <<BACKEND
#!/bin/sh
[ \$# -eq 0 ] && { echo 'direct keep "Unknown" "Keeps documents"'; exit 0; }
printf '%s\n' "\$5" > "$work/out/job-\$1.options"
if [ -n "\$6" ]; then cat "\$6"; else cat; fi > "$work/out/job-\$1.pdf"
BACKEND
chmod 700 "$work/bin/backend/keep"
# A printer that prints on both sides, as its description says (the PDF passes through unfiltered).
cat > "$work/two-sided.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VELDUPLX.PPD"
*Manufacturer: "Velmora tests"
*Product: "(Two-sided keeper)"
*ModelName: "Two-sided keeper"
*ShortNickName: "Two-sided keeper"
*NickName: "Two-sided keeper"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
*OpenUI *Duplex/Two-Sided: PickOne
*OrderDependency: 20 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
*DefaultFont: Courier
*Font Courier: Standard "(1.05)" Standard ROM
PPD
own_cupsd_start "$work"

# A spooler that has just started may not take a new queue at once.
for try in 1 2 3 4 5; do
  lpadmin -p BothSides -E -v keep:/ -P "$work/two-sided.ppd" 2>"$work/lpadmin" && break
  ((try < 5)) || fail "cannot add the two-sided queue: $(cat "$work/lpadmin")"
  sleep 0.5
done
lpadmin -p OneSide -E -v keep:/ -m raw 2>"$work/lpadmin" || fail "cannot add the one-sided queue: $(cat "$work/lpadmin")"

# Waits until the queue's jobs are done; prints the options and the document of its last job.
last_job() {
  for _ in $(seq 300); do
    [[ -z "$(lpstat -o "$1" 2>/dev/null)" ]] && break
    sleep 0.1
  done
  local job
  job=$(lpstat -W completed -o "$1" | sed -E 's/^[^-]+-([0-9]+).*/\1/' | sort -n | tail -n 1)
  echo "$work/out/job-$job"
}

# Each case: the queue, the sheet's arguments, whether the job is asked two-sided, whether the
# program says the printer prints on one side only, and how many pages the job holds.
cases=(
  "BothSides|kuku-cards --tables 7|yes|no|2"
  "OneSide|kuku-cards --tables 7,8|yes|yes|4"
  "BothSides|kuku --tables 7|no|no|1"
)
for row in "${cases[@]}"; do
  IFS='|' read -r queue sheet twoSided said pages <<<"$row"
  what="$sheet on $queue"
  # shellcheck disable=SC2086
  timeout 60 "$velmora" --worksheet $sheet --printer "$queue" --seed 3 >"$work/stdout" 2>"$work/stderr" ||
    fail "$what: velmora could not print: $(cat "$work/stderr")"
  check "$what: sent as one job ($(cat "$work/stdout"))" grep -q "sent the worksheet to $queue as job [0-9]" "$work/stdout"
  job=$(last_job "$queue")
  check "$what: the queue kept the job" test -s "$job.pdf"
  asked=no
  grep -q 'sides=two-sided-long-edge' "$job.options" && asked=yes
  check "$what: asked two-sided: $asked, want $twoSided ($(cat "$job.options"))" test "$asked" = "$twoSided"
  told=no
  grep -q 'prints on one side only' "$work/stdout" && told=yes
  check "$what: says it prints on one side only: $told, want $said" test "$told" = "$said"
  check "$what: at most one line about the sides" test "$(grep -c 'side' "$work/stdout")" -le 1
  check "$what: $pages pages" test "$(pdfinfo "$job.pdf" | sed -nE 's/^Pages: +//p')" -eq "$pages"
done
echo "$passed passed, 0 failed"
