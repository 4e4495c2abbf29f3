#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The drill through a real AT-SPI client: on this test's own session bus (run it under
# dbus-run-session) and its own Xvfb, the program runs with Qt's accessibility bridge on; the
# client presses the start button, reads the announced problem, answers it wrong and then right
# with the keypad's buttons, and checks what a screen reader hears and finds.
#   screen-reader.py PATH/TO/velmora
import os
import re
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

velmora = sys.argv[1]
passed = failed = 0
events = []  # (kind, role, name)


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
        print(f"screen-reader: FAILED: {what}", file=sys.stderr)


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name or ""))
    except Exception:
        pass


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        raise SystemExit("screen-reader: Xvfb did not start\n0 passed, 1 failed")
    return xvfb, ":" + number


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def run_until(condition, seconds):
    """Runs the event loop until condition() holds or the time is up; the condition's last value."""
    context = GLib.MainContext.default()
    deadline = GLib.get_monotonic_time() + int(seconds * 1e6)
    while GLib.get_monotonic_time() < deadline:
        result = condition()
        if result:
            return result
        context.iteration(False)
        GLib.usleep(5000)
    return condition()


def main():
    xvfb, display = start_display()
    program = None
    try:
        for kind in ("object:state-changed:showing", "object:property-change:accessible-name",
                     "object:children-changed"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   HOME=tempfile.mkdtemp(prefix="velmora-a11y-"))
        env.pop("WAYLAND_DISPLAY", None)
        program = subprocess.Popen(["timeout", "90", velmora], env=env)

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and any(n.getRoleName() == "push button" and n.name == "れんしゅうはじめ" for n in walk(app)):
                        return app
                except Exception:
                    pass
            return None

        app = run_until(application, 30)
        check(app is not None, "the program's window is on the screen-reader bus")
        if app is None:
            return
        nodes = list(walk(app))
        names = [n.name or "" for n in nodes]
        for hidden in ("ＰＲＩＮＴ準備", "問題列撹拌", "GroupBox1", "問題表示", "答え合わせ"):
            check(hidden not in names, f"the never-shown control {hidden} is not in the tree")
        check(not any(n.getRoleName() == "spin button" for n in nodes), "no spin box of the hidden panel in the tree")

        start = next(n for n in nodes if n.getRoleName() == "push button" and n.name == "れんしゅうはじめ")
        start.queryAction().doAction(0)

        problem_pattern = re.compile(r"^(?:ＯＫ! )?(\d|□) かける (\d|□) は (\d+)$")

        def announced_problem():
            for kind, role, name in events:
                if role == "alert" and problem_pattern.match(name):
                    return name
            return None

        problem = run_until(announced_problem, 10)
        check(problem is not None, f"the first problem is announced as it is shown (events: {events[-8:]})")
        if problem is None:
            return
        left, right, product = problem_pattern.match(problem).groups()
        given = int(right if left == "□" else left)
        answer = int(product) // given if given else 0

        def press(digit):
            key = chr(0xFF10 + digit)
            node = next(n for n in walk(app) if n.getRoleName() == "push button" and n.name == key)
            node.queryAction().doAction(0)

        press((answer + 1) % 10)
        heard = run_until(lambda: any(r == "alert" and n == "ちがうよ" for _, r, n in events), 10)
        check(heard, "a wrong answer's verdict ちがうよ is announced")
        clear = next(n for n in walk(app) if n.getRoleName() == "push button" and n.name == "クリア")
        clear.queryAction().doAction(0)
        press(answer)
        heard = run_until(lambda: any(r == "alert" and n == "ＯＫ!" for _, r, n in events), 10)
        check(heard, "a right answer's verdict ＯＫ! is announced")

        def result_lines():
            for n in walk(app):
                if n.getRoleName() == "list":
                    return [n.getChildAtIndex(i).name for i in range(n.childCount)]
            return None

        lines = run_until(lambda: result_lines(), 5) or []
        expected = f"{answer if left == '□' else given} かける {given if left == '□' else answer} は {product}、やりなおし"
        check(expected in lines, f"the result list holds the line {expected} (found {lines})")
        print(f"screen-reader: heard {problem!r}, found the lines {lines}")
        later = run_until(lambda: sum(1 for _, r, n in events if r == "alert" and problem_pattern.match(n)) >= 2, 10)
        check(later, "the next problem is announced after the cheer")
        together = run_until(lambda: any(r == "alert" and n.startswith("ＯＫ! ") and problem_pattern.match(n)
                                         for _, r, n in events), 10)
        check(together, "the cheer and the next problem are said as one utterance "
                        f"({[n for _, r, n in events if r == 'alert'][-6:]})")
    finally:
        if program is not None:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
        xvfb.terminate()
        xvfb.wait(10)
        print(f"{passed} passed, {failed} failed")


main()
sys.exit(1 if failed else 0)
