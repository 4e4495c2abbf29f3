#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads what printed worksheets say, from their PDFs, as a teacher matching them would: the title
and number above the problems of every sheet and its answer sheet, the pages of a class set, and
100マス計算 with its answers and the line to write the date, the time and the score on.

    sheet-contents.py VELMORA

Needs pdftotext and pdfinfo (poppler-utils)."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

from pdfwords import rows_of, words_of

MM_PER_PT = 25.4 / 72
MARGIN_MM = 8.0
TITLES = {"times-tables": "かけ算", "exact-division": "わり算", "remainder-division": "あまりのあるわり算",
          "hard-division": "むずかしいわり算", "hundred-grid": "100マス計算"}

passed = failed = 0


def check(what, ok):
    global passed, failed
    passed += bool(ok)
    failed += not ok
    if not ok:
        print(f"sheet-contents: {what}", file=sys.stderr)


def pages_of(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def band_of(words):
    """The title and the number left of the name field: the first two lines' words at the left."""
    left = [w for w in words if w[1] < 150]
    lines = rows_of(left)[:2]
    title = " ".join(w[0] for w in lines[0]) if lines else ""
    number = " ".join(w[0] for w in lines[1]) if len(lines) > 1 else ""
    return title, number, [w for line in lines for w in line]


def make(velmora, folder, name, *arguments):
    pdf = Path(folder) / f"{name}.pdf"
    subprocess.run([velmora, "--worksheet", *arguments, "--answers", "--output", str(pdf)], check=True,
                   capture_output=True)
    return pdf, Path(folder) / f"{name}-answers.pdf"


def check_bands(velmora, folder):
    cases = [(sheet, [sheet], title) for sheet, title in TITLES.items()]
    cases.append(("times-tables", ["times-tables", "--tables", "2,5,7"], "かけ算 2・5・7の段"))
    cases.append(("hundred-grid", ["hundred-grid", "--tables", "3,4"], "100マス計算 3・4の段"))
    for n, (sheet, arguments, title) in enumerate(cases):
        for pdf in make(velmora, folder, f"band{n}", *arguments, "--seed", "4242"):
            words = words_of(pdf, 1)
            said_title, said_number, band = band_of(words)
            name = f"{pdf.name} ({' '.join(arguments)})"
            check(f"{name}: title {said_title!r}, want {title!r}", said_title == title)
            check(f"{name}: number {said_number!r}", said_number == "番号 4242")
            problems_top = min(w[2] for w in words if w not in band and not w[0].startswith(("名前", "こたえ", "）")))
            for w in band:
                check(f"{name}: {w[0]} is {(w[4] - w[2]) * MM_PER_PT:.2f} mm high", (w[4] - w[2]) * MM_PER_PT >= 3.0)
                check(f"{name}: {w[0]} is within the margins", w[1] * MM_PER_PT >= MARGIN_MM and w[2] * MM_PER_PT >= MARGIN_MM)
                check(f"{name}: {w[0]} stands above the problems", w[4] <= problems_top)


def divisions_of(words):
    """The divisions of a page as (dividend, divisor) and, where given, the quotient."""
    found = []
    for row in rows_of(words):
        texts = [w[0] for w in row]
        for i, text in enumerate(texts):
            if text == "÷" and i > 0 and i + 2 < len(texts) and texts[i + 2] == "＝":
                quotient = texts[i + 3] if i + 3 < len(texts) and texts[i + 3].isdigit() else None
                found.append((int(texts[i - 1]), int(texts[i + 1]), quotient))
    return found


def check_class_set(velmora, folder):
    sheets, answers = make(velmora, folder, "class", "exact-division", "--sheets", "4", "--seed", "100")
    check("a class set of 4 has 4 sheets and 4 answer sheets", pages_of(sheets) == 4 and pages_of(answers) == 4)
    seen = []
    for page in range(1, 5):
        sheet_words, answer_words = words_of(sheets, page), words_of(answers, page)
        for words, which in ((sheet_words, "sheet"), (answer_words, "answer sheet")):
            check(f"class set page {page}: the {which} says number {99 + page}",
                  band_of(words)[1] == f"番号 {99 + page}")
        problems = [d[:2] for d in divisions_of(sheet_words)]
        solved = divisions_of(answer_words)
        check(f"class set page {page}: 90 problems", len(problems) == 90)
        check(f"class set page {page}: the answer sheet holds the sheet's problems in order",
              [d[:2] for d in solved] == problems)
        check(f"class set page {page}: every answer is right",
              all(q is not None and int(q) * b == a for a, b, q in solved))
        seen.append(problems)
    check("the sheets of a class set all differ", len({tuple(p) for p in seen}) == 4)


def grid_of(words):
    """100マス計算 as (column numbers, row numbers, cells, the words of the line above the grid): the
    lines from the one that starts with ×, each in the order printed."""
    rows = rows_of(words)
    start = next(i for i, row in enumerate(rows) if row[0][0] == "×")
    columns = [int(w[0]) for w in rows[start][1:]]
    numbers = [int(row[0][0]) for row in rows[start + 1:]]
    cells = [[int(w[0]) for w in row[1:]] for row in rows[start + 1:]]
    above = [w[0] for w in rows[start - 1]] if start > 0 else []
    return columns, numbers, cells, above


TIMING_LINE = ["月", "日", "分", "秒", "／100"]


def check_hundred_grid(velmora, folder):
    tops = []
    for arguments, tables in ((["--seed", "7"], set(range(10))), (["--tables", "2,5,7", "--seed", "8"], {2, 5, 7})):
        sheet, answers = make(velmora, folder, "grid", "hundred-grid", *arguments)
        name = " ".join(arguments)
        columns, numbers, cells, above = grid_of(words_of(sheet, 1))
        check(f"grid {name}: the top is 0 to 9 once each", sorted(columns) == list(range(10)))
        check(f"grid {name}: the top {columns} is shuffled, not in counting order", columns != sorted(columns))
        tops.append(columns)
        check(f"grid {name}: the line above the grid is {TIMING_LINE}, not {above}", above == TIMING_LINE)
        check(f"grid {name}: the left holds the tables {sorted(tables)} only", len(numbers) == 10 and set(numbers) <= tables)
        if tables == set(range(10)):
            check(f"grid {name}: the left is 0 to 9 once each", sorted(numbers) == list(range(10)))
        check(f"grid {name}: no table twice in a row", all(a != b for a, b in zip(numbers, numbers[1:])))
        check(f"grid {name}: the sheet's cells are empty", all(row == [] for row in cells))
        a_words = words_of(answers, 1)
        a_columns, a_numbers, a_cells, _ = grid_of(a_words)
        check(f"grid {name}: the answer sheet has no line for the date, the time and the score",
              not any(w[0] in TIMING_LINE for w in a_words))
        check(f"grid {name}: the answer sheet's numbers are the sheet's", (a_columns, a_numbers) == (columns, numbers))
        check(f"grid {name}: every answer cell is its row's number times its column's",
              a_cells == [[n * c for c in columns] for n in numbers])
    check(f"grids of two numbers have tops in two orders: {tops}", tops[0] != tops[1])


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        check_bands(sys.argv[1], folder)
        check_class_set(sys.argv[1], folder)
        check_hundred_grid(sys.argv[1], folder)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
