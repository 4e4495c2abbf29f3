#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Velmora and its Debian package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
scripts/build.sh >/dev/null
(cd build && cpack -G DEB >/dev/null)
ls "$PWD"/build/velmora_*.deb
