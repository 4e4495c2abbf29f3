#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The drill through a real screen-reader bus: a D-Bus session of the test's own, the AT-SPI bus
# that at-spi2-core starts on it, an Xvfb of its own, and pyatspi as the client. Fails, rather
# than skips, when a part is missing.
#   screen-reader.sh PATH/TO/velmora [CLIENT]
# CLIENT is the client script beside this one: screen-reader.py (the drill) unless named.
set -euo pipefail
fail() { echo "screen-reader: $*" >&2; echo "0 passed, 1 failed"; exit 1; }
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (Debian package dbus-bin)"
command -v Xvfb >/dev/null || fail "Xvfb is missing (Debian package xvfb)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "the AT-SPI bus is missing (Debian package at-spi2-core)"
# Debian's own Python, which the Debian package of pyatspi is for.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (Debian package python3-pyatspi)"
exec timeout 150 dbus-run-session -- "$python" "$(dirname "$0")/${2:-screen-reader.py}" "$(realpath "$1")"
