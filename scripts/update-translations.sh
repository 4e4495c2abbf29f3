#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings translations/*.ts in step with the sources (lupdate through the build's own target).
#   scripts/update-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build --target update_translations
