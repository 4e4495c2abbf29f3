#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
VELMORA_BUILD_TESTS=OFF scripts/build.sh velmora
exec build/velmora "$@"
