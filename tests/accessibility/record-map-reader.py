#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A child's 九九 map through a real AT-SPI client: on this test's own session bus (run it under
# dbus-run-session) and its own Xvfb, the program opens a record in which たろう has one fact of
# each kind; the client chooses たろう in 「だれがやる？」 as a keyboard user of a screen reader does
# (the list opened with the box's ShowMenu action, Down and Return as keys through the bus),
# presses 「九九マップ」 with its Press action, and reads the map through the Table interface:
# its size, the headers of a row and a column, and what each kind of cell says.
#   record-map-reader.py PATH/TO/velmora
import os
import shutil
import sqlite3
import sys
import tempfile

import pyatspi
from gi.repository import Gio, GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_support as support  # noqa: E402
from atspi_support import check, run_until, walk  # noqa: E402

velmora = sys.argv[1]
CHILD = "たろう"

# (factor, multiplier, right at the first try, milliseconds, wrong entries): 7×8 wrong at first,
# 2×3 right and quick three times, 3×4 right and quick once, every other fact never asked.
ANSWERS = [(7, 8, 0, 6100, "54")] + [(2, 3, 1, 2000, "")] * 3 + [(3, 4, 1, 2000, "")]

# What the map must say: (what is read, how it is read from the table, what it must be).
EXPECTED_READS = [
    ("rows", lambda t: t.nRows, 9),
    ("columns", lambda t: t.nColumns, 9),
    ("row 7's header", lambda t: t.getRowDescription(6), "7の段"),
    ("column 8's header", lambda t: t.getColumnDescription(7), "×8"),
    ("the cell 7×8", lambda t: t.getAccessibleAt(6, 7).name, "7×8 しちはごじゅうろく にがて"),
    ("the cell 2×3", lambda t: t.getAccessibleAt(1, 2).name, "2×3 にさんがろく できた"),
    ("the cell 3×4", lambda t: t.getAccessibleAt(2, 3).name, "3×4 さんしじゅうに もうすこし"),
    ("the cell 9×9", lambda t: t.getAccessibleAt(8, 8).name, "9×9 くくはちじゅういち まだ"),
]


def write_record(data_home):
    """A record of the first version, as an older program left it; the program brings it up."""
    os.makedirs(os.path.join(data_home, "velmora"))
    db = sqlite3.connect(os.path.join(data_home, "velmora", "record.sqlite"))
    db.execute("CREATE TABLE children (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)")
    db.execute("CREATE TABLE answers (child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, "
               "at INTEGER NOT NULL, factor INTEGER NOT NULL, multiplier INTEGER NOT NULL, form TEXT NOT NULL, "
               "drill_order TEXT NOT NULL, first_try INTEGER NOT NULL, wrong TEXT NOT NULL, milliseconds INTEGER NOT NULL)")
    db.execute("PRAGMA user_version = 1")
    db.execute("INSERT INTO children (name) VALUES (?)", (CHILD,))
    for at, (factor, multiplier, first_try, milliseconds, wrong) in enumerate(ANSWERS):
        db.execute("INSERT INTO answers VALUES (1, ?, ?, ?, 'factor', 'shuffled', ?, ?, ?)",
                   (1765800000000 + at * 10000, factor, multiplier, first_try, wrong, milliseconds))
    db.commit()
    db.close()


def tell_bus_the_display(display):
    # The registry that turns a client's keys into X events starts on the first question to the
    # bus, with the session's activation environment: it must know this test's display by then.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "UpdateActivationEnvironment", GLib.Variant("(a{ss})", ({"DISPLAY": display},)),
                  None, Gio.DBusCallFlags.NONE, -1, None)


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def labels_of(node):
    return [r.getTarget(i).name for r in node.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]


def main():
    xvfb, display = support.start_display()
    program = None
    home = tempfile.mkdtemp(prefix="velmora-a11y-")
    try:
        tell_bus_the_display(display)
        support.listen()
        write_record(os.path.join(home, "data"))
        program = support.start_program(velmora, display, home, XDG_DATA_HOME=os.path.join(home, "data"),
                                        XDG_CONFIG_HOME=os.path.join(home, "config"))

        app = run_until(lambda: support.application_with("push button", "九九マップ"), 30)
        check(app is not None, "the program's window is on the screen-reader bus")
        if app is None:
            return
        # A combo box is named by what it shows; what it asks is its label.
        combo = next((n for n in walk(app) if n.getRoleName() == "combo box" and "だれがやる？" in labels_of(n)), None)
        check(combo is not None, "a combo box labelled 「だれがやる？」 is on the bus, found "
                                 f"{[(n.name, labels_of(n)) for n in walk(app) if n.getRoleName() == 'combo box']}")
        if combo is None:
            return
        map_button = next(n for n in walk(app) if n.getRoleName() == "push button" and n.name == "九九マップ")
        check(combo.name == "なまえなし" and not sensitive(map_button),
              f"before a name is chosen the box says なまえなし ({combo.name!r}) and 九九マップ is disabled")

        # The record is read on its own thread after the first frame: its names come a moment later.
        check(run_until(lambda: combo.getChildAtIndex(0).childCount == 3, 10), "the record's names come into the list")
        actions = combo.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        check("ShowMenu" in names, f"the box opens its list with ShowMenu (actions {names})")
        if "ShowMenu" not in names:
            return
        actions.doAction(names.index("ShowMenu"))
        items = combo.getChildAtIndex(0)
        check(run_until(lambda: items.getState().contains(pyatspi.STATE_SHOWING), 5), "the list of names opens")
        listed = [items.getChildAtIndex(i).name for i in range(items.childCount)]
        check(listed == ["なまえなし", CHILD, "なまえをつくる…"], f"the list holds なまえなし, {CHILD}, なまえをつくる… (read {listed})")
        key(0xFF54)  # Down
        key(0xFF0D)  # Return
        chosen = run_until(lambda: combo.name == CHILD and sensitive(map_button), 5)
        check(chosen, f"Down and Return choose {CHILD} and enable 九九マップ (the box says {combo.name!r})")
        if not chosen:
            return

        map_button.queryAction().doAction(0)
        title = f"{CHILD} の 九九マップ"
        dialog = run_until(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                         if app.getChildAtIndex(i).name == title), None), 10)
        check(dialog is not None, f"a window named {title!r} opens, found "
                                  f"{[(app.getChildAtIndex(i).getRoleName(), app.getChildAtIndex(i).name) for i in range(app.childCount)]}")
        if dialog is None:
            return
        table_node = next((n for n in walk(dialog) if n.getRoleName() == "table"), None)
        check(table_node is not None, "the map is a table on the bus")
        if table_node is None:
            return
        table = table_node.queryTable()
        reads = []
        for what, read, expected in EXPECTED_READS:
            try:
                found = read(table)
            except Exception as error:  # a missing cell or header is a wrong read, not a crash
                found = f"nothing ({error})"
            check(found == expected, f"{what} reads {expected!r}, not {found!r}")
            reads.append(found)
        print(f"screen-reader: read {reads}")
    finally:
        shutil.rmtree(home, ignore_errors=True)
        support.finish(program, xvfb)


main()
sys.exit(1 if support.failed else 0)
