#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything, the window and the program too, with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs the whole test suite there, windows on
# the offscreen platform. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
generator=()
[[ -f build-sanitize/CMakeCache.txt ]] || ! command -v ninja >/dev/null || generator=(-G Ninja)
cmake -S . -B build-sanitize "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WITH_QT=ON -DVELMORA_SANITIZE=ON -DVELMORA_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"

# The tests' fault library is preloaded ahead of the sanitizer's runtime in some runs of the program.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:verify_asan_link_order=0
# Checks that bound a time allow this much more for the slower build.
export VELMORA_TIME_SCALE=5
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
# Random play checks the rules after every event; a fifth of its events still reach every path
# of the window in a build that runs several times slower.
export VELMORA_PLAY_EVENTS=${VELMORA_PLAY_EVENTS:-20000}
# The package's test builds and lints the Debian package; what its binary then runs (--version,
# --help, one sheet) the tests of the command line run here under the sanitizers already.
# As in scripts/test.sh, twice as many tests at once as there are cores.
ctest --test-dir build-sanitize --output-on-failure --parallel "$((2 * $(nproc)))" --exclude-regex '^Packaging$'
