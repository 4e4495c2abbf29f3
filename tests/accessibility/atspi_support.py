# SPDX-License-Identifier: MIT
"""What the AT-SPI tests of both windows share: checks counted, the events heard, an Xvfb
of the test's own, the accessible tree walked and the event loop run until a condition holds."""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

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
        events.append((event.type, event.source.getRoleName(), event.source.name or ""))
    except Exception:
        pass


def listen():
    for kind in ("object:state-changed:showing", "object:property-change:accessible-name", "object:children-changed"):
        pyatspi.Registry.registerEventListener(on_event, kind)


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


def start_program(velmora, display, home, arguments=(), **environment):
    """Starts the program on the test's display with the screen-reader bus on, its home at home."""
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
               **environment)
    env.pop("WAYLAND_DISPLAY", None)
    return subprocess.Popen(["timeout", "90", velmora, *arguments], env=env)


def finish(program, xvfb):
    """Ends the program and the display, and says how the checks went."""
    if program is not None:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    xvfb.terminate()
    xvfb.wait(10)
    print(f"{passed} passed, {failed} failed")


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


def application_with(role, name):
    """The application on the bus that has a node of this role and name, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and any(n.getRoleName() == role and n.name == name for n in walk(app)):
                return app
        except Exception:
            pass
    return None
