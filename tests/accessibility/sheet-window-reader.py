#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The worksheet window through a real AT-SPI client, as switch access and voice control drive it:
# on this test's own session bus (run it under dbus-run-session) and its own Xvfb, the client
# finds the window as a frame with its name, chooses the sheet of chosen tables, clears the
# tables and ticks 2, 5 and 7 with the boxes' "Toggle" action (no click, no key); the window must
# follow: the sheet of those tables, saving enabled, and the change announced.
#   sheet-window-reader.py PATH/TO/velmora
import os
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_support as support  # noqa: E402

velmora = sys.argv[1]
TITLE = "Velmora　プリントをつくる"


def main():
    xvfb, display = support.start_display()
    program = None
    try:
        support.listen()
        program = support.start_program(velmora, display, tempfile.mkdtemp(prefix="velmora-a11y-"), ["--worksheets"])
        app = support.run_until(lambda: support.application_with("push button", "PDFに保存…"), 30)
        support.check(app is not None, "the worksheet window is on the screen-reader bus")
        if app is None:
            return
        frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
        support.check(any(f.getRoleName() == "frame" and f.name == TITLE for f in frames),
                      f"the window is a frame named {TITLE!r}, not {[(f.getRoleName(), f.name) for f in frames]}")

        def node(role, name):
            return next((n for n in support.walk(app) if n.getRoleName() == role and n.name == name), None)

        def act(n, action):
            actions = n.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            if action not in names:
                raise SystemExit(f"no action {action} among {names} of {n.name}")
            actions.doAction(names.index(action))

        act(node("radio button", "えらんだ段のかけ算"), "Toggle")
        support.run_until(lambda: node("push button", "クリア").getState().contains(pyatspi.STATE_SENSITIVE), 5)
        act(node("push button", "クリア"), "Press")
        save = node("push button", "PDFに保存…")
        cleared = support.run_until(lambda: not save.getState().contains(pyatspi.STATE_SENSITIVE), 5)
        support.check(cleared, "with no table ticked, saving is disabled")
        for table in ("2の段", "5の段", "7の段"):
            act(node("check box", table), "Toggle")
        followed = support.run_until(lambda: save.getState().contains(pyatspi.STATE_SENSITIVE), 5)
        support.check(followed, "after three Toggle actions saving is enabled")
        holds = support.run_until(lambda: node("label", "2・5・7の段の問題"), 5)
        support.check(holds is not None, "the window says the sheet holds the tables 2, 5 and 7")
        heard = support.run_until(lambda: any(r == "alert" and n == "2・5・7の段の問題" for _, r, n in support.events), 5)
        support.check(heard, f"the change is announced (events: {support.events[-6:]})")
    finally:
        support.finish(program, xvfb)


main()
sys.exit(1 if support.failed else 0)
