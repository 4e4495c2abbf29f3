#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
if grep -qs '^VELMORA_BUILD_TESTS:BOOL=ON$' build/CMakeCache.txt; then
  # The tests were built in this tree: they are rebuilt with the program, so that ctest here
  # never runs a test binary older than the sources in front of it.
  VELMORA_BUILD_TESTS=ON scripts/build.sh
else
  VELMORA_BUILD_TESTS=OFF scripts/build.sh velmora
fi
exec build/velmora "$@"
