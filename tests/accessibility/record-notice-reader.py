#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The line under 「だれがやる？」 through a real AT-SPI client: on this test's own session bus and
# Xvfb, the program finds a damaged record, which it moves aside under a name of its own before a
# new record starts; the line that names that file is raised to the screen reader as an alert,
# whole, so that a parent can find the file.
#   record-notice-reader.py PATH/TO/velmora
import os
import shutil
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_support as support  # noqa: E402
from atspi_support import check, run_until  # noqa: E402

velmora = sys.argv[1]


def write_damaged_record(data_home):
    os.makedirs(os.path.join(data_home, "velmora"))
    with open(os.path.join(data_home, "velmora", "record.sqlite"), "wb") as f:
        f.write(b"no record of ours\n" * 300)


def is_notice(name):
    """The whole line: the moved file's name between its two halves, nothing cut."""
    return re.fullmatch(r"読めないきろくは record\.sqlite\.damaged-\d{8}-\d{6} にうつしました", name) is not None


def main():
    xvfb, display = support.start_display()
    program = None
    home = tempfile.mkdtemp(prefix="velmora-a11y-")
    try:
        support.listen()
        write_damaged_record(os.path.join(home, "data"))
        program = support.start_program(velmora, display, home, XDG_DATA_HOME=os.path.join(home, "data"),
                                        XDG_CONFIG_HOME=os.path.join(home, "config"))
        heard = run_until(lambda: any(r == "alert" and is_notice(n) for _, r, n in support.events), 30)
        check(heard, f"the line on the record is raised as an alert, whole (events: {support.events[-6:]})")
    finally:
        shutil.rmtree(home, ignore_errors=True)
        support.finish(program, xvfb)


main()
sys.exit(1 if support.failed else 0)
