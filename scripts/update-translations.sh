#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings translations/velmora_*.ts in step with the sources (lupdate, through the build's own
# target). With a language code, first starts that language's catalogue if it has none:
#   scripts/update-translations.sh [fr]
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -gt 0 ]]; then
  [[ $1 =~ ^[a-z]{2,3}$ ]] || { echo "a language is two or three small letters, like fr" >&2; exit 2; }
  catalogue=translations/velmora_$1.ts
  [[ -e $catalogue ]] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' "$1" >"$catalogue"
fi
cmake -S . -B build >/dev/null
cmake --build build --target update_translations
