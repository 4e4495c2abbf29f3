#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
scripts/build.sh
# Window tests run without a display.
export QT_QPA_PLATFORM=offscreen
# Many tests mostly wait (on a spooler, a killed writer, a display that never answers): twice as
# many run at once as there are cores. The slowest say so (COST) and start first. None asks for
# two slots: ctest starts such a test only when two slots happen to be free at once, which, among
# hundreds of short tests, is near the end, where it then runs alone.
ctest --test-dir build --output-on-failure --parallel "$((2 * $(nproc)))"
