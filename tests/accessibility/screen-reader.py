#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The drill through a real AT-SPI client: on this test's own session bus (run it under
# dbus-run-session) and its own Xvfb, the program runs with Qt's accessibility bridge on; the
# client presses the start button, reads the announced problem, answers it wrong and then right
# with the keypad's buttons, and checks what a screen reader hears and finds.
#   screen-reader.py PATH/TO/velmora
import os
import re
import sys
import tempfile


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_support as support  # noqa: E402
from atspi_support import check, events, run_until, start_display, walk  # noqa: E402

velmora = sys.argv[1]


def main():
    xvfb, display = start_display()
    program = None
    try:
        support.listen()
        program = support.start_program(velmora, display, tempfile.mkdtemp(prefix="velmora-a11y-"))

        app = run_until(lambda: support.application_with("push button", "れんしゅうはじめ"), 30)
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
        heard = run_until(lambda: any(r == "alert" and n == "ちがうよ　C で けして、もういちど" for _, r, n in events), 10)
        check(heard, "a wrong answer's verdict ちがうよ is announced with what to do next")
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
        support.finish(program, xvfb)


main()
sys.exit(1 if support.failed else 0)
