#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Compares the start-up of programs that report their first frame, started alternately so that
a noisy machine treats them alike: the median time from launch to first painted frame of each.

    bench/compare-startup.py [--runs N] PROGRAM [PROGRAM ...]

For two builds of Velmora, for example the one before a change and the one after it, and
build/bench/bare-window and build/bench/label-window (the floor: the bare window with one
Japanese label in the windows' face) beside them. Needs a display: run it under xvfb-run."""

import os
import statistics
import subprocess
import sys
import time


def first_frame_ms(program):
    env = dict(os.environ, VELMORA_REPORT_FIRST_FRAME="1")
    started = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    out = subprocess.run([program], env=env, capture_output=True, text=True, timeout=60).stdout
    for line in out.splitlines():
        if line.startswith("first-frame "):
            return (int(line.split()[1]) - started) / 1e6
    raise RuntimeError(f"{program} reported no first frame")


def main():
    args = sys.argv[1:]
    runs = 15
    if len(args) >= 2 and args[0] == "--runs":
        runs, args = int(args[1]), args[2:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    samples = {program: [] for program in args}
    for _ in range(runs):
        for program in args:
            samples[program].append(first_frame_ms(program))
    for program in args:
        print(f"{statistics.median(samples[program]):7.1f} ms  {program}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
