#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Velmora in build/. The program ends up at build/velmora.
# VELMORA_WERROR=ON turns compiler warnings into errors (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_WARNINGS_AS_ERRORS="${VELMORA_WERROR:-OFF}" >/dev/null
cmake --build build --parallel "$(nproc)"
