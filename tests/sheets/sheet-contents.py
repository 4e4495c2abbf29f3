#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads what printed worksheets say, from their PDFs, as a teacher matching them would: the title
and number above the problems of every sheet and its answer sheet, the pages of a class set,
100マス計算 with its answers and the line to write the date, the time and the score on, and the
sheets of 九九: the facts in the order asked with their answers, the 九九ひょう's cells and readings,
and the cards' backs behind their fronts.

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


PLACE = re.compile(r"^\d+／\d+$")


def place_of(words):
    """A class set's sheet's place, "3／30", left of the name field, with its word; else None."""
    return next((w for w in words if w[1] < 150 and PLACE.match(w[0])), None)


def band_of(words):
    """The title and the number left of the name field: the first two lines' words at the left,
    beside the place of a sheet of a class set."""
    place = place_of(words)
    left = [w for w in words if w[1] < 150 and w is not place]
    lines = rows_of(left)[:2]
    title = " ".join(w[0] for w in lines[0]) if lines else ""
    number = " ".join(w[0] for w in lines[1]) if len(lines) > 1 else ""
    return title, number, [w for line in lines for w in line]


def name_of(words, field):
    """What is written in the name field, 名前（…）, or beside こたえ on an answer sheet."""
    top = [w for w in words if w[1] >= 150 and w[2] < 60]
    line = next((row for row in rows_of(top) if any(w[0].startswith(field) for w in row)), [])
    texts = [w[0] for w in line]
    if texts and texts[0].startswith(field):
        texts[0] = texts[0][len(field):]
    return " ".join(t for t in texts if t and t != "）").strip()


def make(velmora, folder, name, *arguments):
    pdf = Path(folder) / f"{name}.pdf"
    subprocess.run([velmora, "--worksheet", *arguments, "--answers", "--output", str(pdf)], check=True,
                   capture_output=True)
    return pdf, Path(folder) / f"{name}-answers.pdf"


def check_bands(velmora, folder):
    cases = [(sheet, [sheet], title) for sheet, title in TITLES.items()]
    cases.append(("times-tables", ["times-tables", "--tables", "2,5,7"], "かけ算 2・5・7の段"))
    cases.append(("hundred-grid", ["hundred-grid", "--tables", "3,4"], "100マス計算 3・4の段"))
    cases.append(("kuku", ["kuku", "--tables", "2,5", "--order", "shuffled"], "九九プリント 2・5の段 ばらばら"))
    cases.append(("kuku", ["kuku", "--tables", "3", "--order", "falling"], "九九プリント 3の段 ぎゃく"))
    cases.append(("kuku-chart", ["kuku-chart", "--blank"], "九九ひょう"))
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


def check_place(what, words, want):
    """The sheet's place in its set, "3／30", large enough to read across a desk, left of the title."""
    place = place_of(words)
    check(f"{what}: the place {want} is printed, not {place}", place is not None and place[0] == want)
    if place:
        _, _, band = band_of(words)
        check(f"{what}: the place is {(place[4] - place[2]) * MM_PER_PT:.2f} mm high, at least 5",
              (place[4] - place[2]) * MM_PER_PT >= 5.0)
        check(f"{what}: the place stands beside the title, not over it",
              all(place[3] <= w[1] for w in band) and band and place[2] < band[0][4])


def check_class_set(velmora, folder):
    sheets, answers = make(velmora, folder, "class", "exact-division", "--sheets", "4", "--seed", "100")
    check("a class set of 4 has 4 sheets and 4 answer sheets", pages_of(sheets) == 4 and pages_of(answers) == 4)
    seen = []
    for page in range(1, 5):
        sheet_words, answer_words = words_of(sheets, page), words_of(answers, page)
        for words, which in ((sheet_words, "sheet"), (answer_words, "answer sheet")):
            check(f"class set page {page}: the {which} says number {99 + page}",
                  band_of(words)[1] == f"番号 {99 + page}")
            check_place(f"class set page {page}, the {which}", words, f"{page}／4")
        problems = [d[:2] for d in divisions_of(sheet_words)]
        solved = divisions_of(answer_words)
        check(f"class set page {page}: 90 problems", len(problems) == 90)
        check(f"class set page {page}: the answer sheet holds the sheet's problems in order",
              [d[:2] for d in solved] == problems)
        check(f"class set page {page}: every answer is right",
              all(q is not None and int(q) * b == a for a, b, q in solved))
        seen.append(problems)
    check("the sheets of a class set all differ", len({tuple(p) for p in seen}) == 4)


# A class list as a teacher writes it: blank lines, spaces around a name, a name with a space in
# it, Latin letters, a Windows line end.
CLASS_LIST = "山田 花子\n\n  佐藤　太郎  \r\nJohn Smith\nアリス\n鈴木一郎"
CLASS_NAMES = ["山田 花子", "佐藤　太郎", "John Smith", "アリス", "鈴木一郎"]


def check_class_list(velmora, folder):
    names = Path(folder) / "names.txt"
    names.write_text(CLASS_LIST, encoding="utf-8")
    for arguments in (["hundred-grid", "--tables", "6,7"], ["times-tables"]):
        sheets, answers = make(velmora, folder, "named", *arguments, "--names", str(names), "--seed", "30")
        what = " ".join(arguments)
        check(f"class list {what}: 5 sheets and 5 answer sheets",
              pages_of(sheets) == 5 and pages_of(answers) == 5)
        for page, name in enumerate(CLASS_NAMES, 1):
            sheet_words, answer_words = words_of(sheets, page), words_of(answers, page)
            # pdftotext reads the space inside a name as a gap between words.
            said = "".join(name_of(sheet_words, "名前（").split())
            check(f"class list {what} page {page}: the name field says {name!r}, not {said!r}",
                  said == "".join(name.split()))
            said = "".join(name_of(answer_words, "こたえ").split())
            check(f"class list {what} page {page}: the answer sheet says {name!r}, not {said!r}",
                  said == "".join(name.split()))
            for words, which in ((sheet_words, "sheet"), (answer_words, "answer sheet")):
                check(f"class list {what} page {page}: the {which} says number {29 + page}",
                      band_of(words)[1] == f"番号 {29 + page}")
                check_place(f"class list {what} page {page}, the {which}", words, f"{page}／5")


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


# The readings as the program holds them, 1 × 1 to 9 × 9 (src/problems/KukuReadings.cpp).
READINGS_SOURCE = Path(__file__).resolve().parents[2] / "src" / "problems" / "KukuReadings.cpp"
READINGS = re.findall(r'"([ぁ-ゖ ]+)"', READINGS_SOURCE.read_text(encoding="utf-8"))
KANA = re.compile(r"^[ぁ-ゖ]+$")


def reading(factor, multiplier):
    return READINGS[(factor - 1) * 9 + multiplier - 1]


def centre(word):
    return (word[1] + word[3]) / 2, (word[2] + word[4]) / 2


def kuku_facts(words):
    """The facts of a 九九プリント page in the order a child reads them, down each column of nine,
    the columns left to right, then those below: (factor, multiplier, product or None)."""
    found = []
    for row in rows_of(words):
        texts = [w[0] for w in row]
        for i, text in enumerate(texts):
            if text == "×" and 0 < i < len(texts) - 2 and texts[i + 2] == "＝":
                after = texts[i + 3] if i + 3 < len(texts) else None
                # A number after ＝ is the product, unless it is the next column's factor.
                product = int(after) if after and after.isdigit() and (i + 4 >= len(texts) or texts[i + 4] != "×") else None
                found.append((int(texts[i - 1]), int(texts[i + 1]), product, round(row[i - 1][1]), row[i - 1][2]))
    columns = {}
    for fact in found:
        columns.setdefault(fact[3], []).append(fact)
    chunks = []
    for x, column in columns.items():
        column.sort(key=lambda f: f[4])
        chunks += [(band, x, column[band * 9:band * 9 + 9]) for band in range((len(column) + 8) // 9)]
    return [f[:3] for _, _, chunk in sorted(chunks, key=lambda c: c[:2]) for f in chunk]


def check_kuku(velmora, folder):
    tables = (2, 5)
    for order in ("rising", "falling", "shuffled"):
        sheet, answers = make(velmora, folder, f"kuku-{order}", "kuku", "--tables", "2,5", "--order", order, "--seed", "11")
        facts = kuku_facts(words_of(sheet, 1))
        pairs = [f[:2] for f in facts]
        name = f"kuku --order {order}"
        if order == "shuffled":
            check(f"{name}: {len(pairs)} facts, want two whole rounds of 18", len(pairs) == 36)
            check(f"{name}: every round holds every fact once",
                  all(sorted(pairs[r:r + 18]) == [(t, m) for t in tables for m in range(1, 10)] for r in (0, 18)))
            check(f"{name}: no fact twice in a row", all(a != b for a, b in zip(pairs, pairs[1:])))
        else:
            multipliers = range(1, 10) if order == "rising" else range(9, 0, -1)
            want = [(t, m) for t in tables for m in multipliers]
            check(f"{name}: the facts read {pairs}, want {want}", pairs == want)
        check(f"{name}: the sheet shows no product", all(f[2] is None for f in facts))
        solved = kuku_facts(words_of(answers, 1))
        check(f"{name}: the answer sheet holds the sheet's facts in order", [f[:2] for f in solved] == pairs)
        check(f"{name}: every product on the answer sheet is right", all(p == a * b for a, b, p in solved))
    check_kuku_chart(velmora, folder)
    check_kuku_cards(velmora, folder)


def chart_cells(words):
    """The 九九ひょう's cells by their place, (row, column) from 1: (factor, multiplier, product or
    None, reading). A cell's fact is the × and the numbers level with it on either side; its
    product and reading stand below the fact."""
    signs = [w for w in words if w[0] == "×"]
    xs, ys = sorted({round(w[1]) for w in signs}), sorted({round(w[2]) for w in signs})
    pitch_x, pitch_y = (xs[-1] - xs[0]) / 8, (ys[-1] - ys[0]) / 8
    cells = {}
    for sign in signs:
        x, y = centre(sign)
        level = [w for w in words if w[0].isdigit() and abs(centre(w)[1] - y) < (sign[4] - sign[2]) / 2
                 and abs(centre(w)[0] - x) < pitch_x / 2]
        left = max((w for w in level if w[3] <= sign[1] + 1), key=lambda w: w[1], default=None)
        right = min((w for w in level if w[1] >= sign[3] - 1), key=lambda w: w[1], default=None)
        below = [w for w in words if abs(centre(w)[0] - x) < pitch_x / 2 and y + (sign[4] - sign[2]) < centre(w)[1] < sign[2] + pitch_y * 0.9]
        products = [int(w[0]) for w in below if w[0].isdigit()]
        said = " ".join(w[0] for w in sorted(below, key=lambda w: w[2]) if KANA.match(w[0]))
        cells[(ys.index(round(sign[2])) + 1, xs.index(round(sign[1])) + 1)] = (
            int(left[0]) if left else None, int(right[0]) if right else None, products[0] if products else None, said)
    return cells


def check_kuku_chart(velmora, folder):
    sheet, answers = make(velmora, folder, "chart", "kuku-chart", "--blank", "--seed", "12")
    for pdf, blank in ((sheet, True), (answers, False)):
        cells = chart_cells(words_of(pdf, 1))
        name = f"{pdf.name}"
        check(f"{name}: 81 cells, found {len(cells)}", len(cells) == 81)
        wrong = [(place, cell[:2]) for place, cell in cells.items() if cell[:2] != place]
        check(f"{name}: each cell's fact is its row's 段 times its column's number, not {wrong[:3]}", not wrong)
        wrong = [(place, cell[3]) for place, cell in cells.items() if cell[3] != reading(*place)]
        check(f"{name}: every cell reads its fact, not {wrong[:3]}", not wrong)
        if blank:
            check(f"{name}: the blank chart shows no product", all(cell[2] is None for cell in cells.values()))
        else:
            wrong = [(place, cell[2]) for place, cell in cells.items() if cell[2] != place[0] * place[1]]
            check(f"{name}: every product of the full chart is right, not {wrong[:3]}", not wrong)


def check_kuku_cards(velmora, folder):
    pdf = Path(folder) / "cards.pdf"
    subprocess.run([velmora, "--worksheet", "kuku-cards", "--tables", "7,8", "--seed", "13", "--output", str(pdf)],
                   check=True, capture_output=True)
    check("cards of 18 facts: two fronts and two backs", pages_of(pdf) == 4)
    info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True, text=True).stdout
    width = float(re.search(r"^Page size:\s+([\d.]+) x", info, re.M).group(1))
    card = (width - 2 * MARGIN_MM / MM_PER_PT) / 3
    seen = []
    for front_page in (1, 3):
        fronts, backs = words_of(pdf, front_page), words_of(pdf, front_page + 1)
        products = [w for w in backs if w[0].isdigit() and w[2] * MM_PER_PT > 20]
        check(f"cards page {front_page}: the front shows no product and no reading",
              not any(KANA.match(w[0]) for w in fronts) and all(w[0] != "＝" for w in fronts))
        for row in rows_of(fronts):
            for i in range(1, len(row) - 1):
                if row[i][0] != "×":
                    continue
                f, m = int(row[i - 1][0]), int(row[i + 1][0])
                seen.append((f, m))
                x, y = (row[i - 1][1] + row[i + 1][3]) / 2, centre(row[i])[1]
                # Turned over on the long edge, x comes out at width - x.
                back = min(products, key=lambda w: abs(centre(w)[0] - (width - x)) + abs(centre(w)[1] - y))
                name = f"cards page {front_page}: {f} × {m}"
                check(f"{name}: the back behind it says {back[0]}, want {f * m}", back[0] == str(f * m))
                check(f"{name}: the back stands at {centre(back)[0]:.0f}, the mirrored place is {width - x:.0f}",
                      abs(centre(back)[0] - (width - x)) < card / 4 and abs(centre(back)[1] - y) < card / 2)
                under = [w for w in backs if KANA.match(w[0]) and abs(centre(w)[0] - centre(back)[0]) < card / 2
                         and back[4] <= w[2] < back[4] + card / 2]
                said = " ".join(w[0] for w in sorted(under, key=lambda w: w[2]))
                check(f"{name}: the back reads {said!r}, want {reading(f, m)!r}", said == reading(f, m))
    check(f"the cards hold the facts of 7 and 8 once each: {seen}",
          sorted(seen) == [(t, m) for t in (7, 8) for m in range(1, 10)])


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        check_bands(sys.argv[1], folder)
        check_class_set(sys.argv[1], folder)
        check_class_list(sys.argv[1], folder)
        check_hundred_grid(sys.argv[1], folder)
        check_kuku(sys.argv[1], folder)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
