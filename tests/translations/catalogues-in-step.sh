#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every catalogue holds exactly the texts the sources mark for translation, and every text a
# window or a sheet shows in Japanese has its English: lupdate is run over the sources into copies
# of the catalogues, which must come out as they are (where each text stands in the sources aside).
#   catalogues-in-step.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
withoutLocations() { grep -v '<location ' "$1"; }

for ts in "$root"/translations/velmora_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none "$root/src" -ts "$copy" >/dev/null
  if ! diff <(withoutLocations "$ts") <(withoutLocations "$copy") >"$work/diff"; then
    cat "$work/diff"
    fail "$(basename "$ts") is out of step with the sources: run scripts/update-translations.sh"
  fi
done

# A text written in Japanese that has no English would show in Japanese to an English reader.
python3 - "$root/translations/velmora_en.ts" <<'PY' || fail "velmora_en.ts lacks English for texts written in Japanese"
import re, sys, xml.etree.ElementTree as ET
japanese = re.compile('[\u3000-\u9fff\uff00-\uffef]')
missing = [m.findtext('source') for m in ET.parse(sys.argv[1]).iter('message')
           if japanese.search(m.findtext('source')) and (m.find('translation').get('type') == 'unfinished'
                                                          or not m.findtext('translation'))]
for source in missing:
    print('no English for', repr(source))
sys.exit(1 if missing else 0)
PY
echo "the catalogues are in step with the sources"
