#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Velmora in build/: every target, or only those named.
#   scripts/build.sh [TARGET …]
# VELMORA_BUILD_TESTS=OFF leaves the tests out (they need GoogleTest, which only the test set-up
# installs) of a tree that has none; a tree with tests gets every target built. VELMORA_WERROR=ON turns compiler warnings into errors (CI sets it).
# VELMORA_HARDENING=OFF leaves out the hardening flags of Debian's own packages.
# The program ends up at build/velmora.
set -euo pipefail
cd "$(dirname "$0")/.."

tests="${VELMORA_BUILD_TESTS:-ON}"
if [[ $tests == OFF ]] && grep -qs '^VELMORA_BUILD_TESTS:BOOL=ON$' build/CMakeCache.txt; then
  # A tree the tests were built in keeps them, and they are rebuilt with every build, so that
  # ctest there never runs a test binary older than the sources in front of it.
  tests=ON
  set --
fi
# Ninja where a tree is made anew (it schedules both cores better than make); a tree made with
# make stays with make.
generator=()
[[ -f build/CMakeCache.txt ]] || ! command -v ninja >/dev/null || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_TESTS="$tests" \
  -DVELMORA_WARNINGS_AS_ERRORS="${VELMORA_WERROR:-OFF}" \
  -DVELMORA_HARDENING="${VELMORA_HARDENING:-ON}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
