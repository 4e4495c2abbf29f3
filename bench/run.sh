#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Velmora and its benchmarks, then prints the table of figures, each beside its baseline
# from the same run. Takes about two minutes (one drill runs 60 seconds on the real clock).
# Needs a display: without one it runs under xvfb-run (Debian package xvfb).
# VELMORA_BENCH_QUICK=1 leaves out the 60-second clock measurement.
# The school's server is measured by build/bench/velmora-server-bench, which prints a table of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
VELMORA_BUILD_TESTS=OFF scripts/build.sh velmora-bench velmora-server-bench >/dev/null
# The school's server first, on a PostgreSQL of its own (Debian: postgresql); it needs no display.
if compgen -G "/usr/lib/postgresql/*/bin/initdb" >/dev/null; then
  build/bench/velmora-server-bench
else
  echo "bench/run.sh: PostgreSQL is not installed (Debian: postgresql): the school's server is not measured" >&2
fi
if [[ -n "${DISPLAY:-}" ]]; then
  exec build/bench/velmora-bench
fi
command -v xvfb-run >/dev/null || { echo "bench/run.sh needs a display, or xvfb-run: sudo apt-get install xvfb" >&2; exit 1; }
# A classroom screen: the full-screen figure is taken at 1920×1080.
exec xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/velmora-bench
