#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Velmora and its Debian package, hardened as Debian's own packages are; prints the
# package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
VELMORA_BUILD_TESTS=OFF VELMORA_HARDENING=ON scripts/build.sh velmora >/dev/null
(cd build && cpack -G DEB >/dev/null)
ls "$PWD"/build/velmora_*.deb
