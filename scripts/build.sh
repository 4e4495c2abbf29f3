#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Velmora in build/: every target, or only those named.
#   scripts/build.sh [TARGET …]
# VELMORA_BUILD_TESTS=OFF leaves the tests out (they need GoogleTest, which only the test set-up
# installs). VELMORA_WERROR=ON turns compiler warnings into errors (CI sets it).
# VELMORA_HARDENING=OFF leaves out the hardening flags of Debian's own packages.
# The program ends up at build/velmora.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_TESTS="${VELMORA_BUILD_TESTS:-ON}" \
  -DVELMORA_WARNINGS_AS_ERRORS="${VELMORA_WERROR:-OFF}" \
  -DVELMORA_HARDENING="${VELMORA_HARDENING:-ON}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
