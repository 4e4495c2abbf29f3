#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Velmora and its Debian package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
scripts/build.sh >/dev/null
command -v dpkg-shlibdeps >/dev/null || { echo "packaging needs dpkg-shlibdeps: sudo apt-get install dpkg-dev" >&2; exit 1; }
(cd build && cpack -G DEB >/dev/null)
ls "$PWD"/build/velmora_*.deb
