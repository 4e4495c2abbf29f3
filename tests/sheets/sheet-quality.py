#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads printed worksheets back as a teacher sees them, from their PDFs: how big the digits are
and whether they sit level with the signs, how wide the box lines are, how far the ink keeps from
the paper's edge, and which sheet says it is the answer sheet.

    sheet-quality.py VELMORA [PAPER]    makes every sheet, with its answer sheet, on A4, B4 and A3 (or
                                        the one paper named) and checks them
    sheet-quality.py --made-only VELMORA [PAPER]
                                        makes the same sheets and checks only their paper (for a
                                        build with sanitizers, where the program's making them is
                                        what is checked: the drawn pages are the same as in any
                                        other build)
    sheet-quality.py --measure PDF...   prints the measurements of the given PDFs

Needs pdftotext and pdftoppm (poppler-utils) and Pillow (python3-pil)."""

import re
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

from pdfwords import rows_of, words_of

from PIL import Image

DPI = 600
MM_PER_PT = 25.4 / 72
MM_PER_PX = 25.4 / DPI
DIGIT_INK_SHARE = 0.70     # of the glyph cell
LEVEL_MM = 0.2             # digits' middle against the signs' middle
LINE_MM = 0.25
MARGIN_MM = 8.0
GRID_CELL_MM = 14.0          # 100マス計算's cells on A4
GRID_INK_SHARE = 0.40        # of the grid's cell, for a number written in it
PRESETS = ("times-tables", "exact-division", "remainder-division", "hard-division")


def page_of(pdf, folder):
    """The first page in grey at DPI."""
    out = Path(folder) / (Path(pdf).stem + "-page")
    subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", "-singlefile", str(pdf), str(out)], check=True)
    return Image.open(str(out) + ".pgm")


def px(points):
    return int(round(points * DPI / 72))


def inked_rows(image, left, right, top, bottom):
    """The rows from top to bottom (exclusive) that hold ink between left and right."""
    width = right - left
    if width <= 0 or bottom <= top:
        return []
    data = image.crop((left, top, right, bottom)).tobytes()
    return [top + i for i in range(bottom - top) if min(data[i * width:(i + 1) * width]) < 128]


def digit_ink(image, word):
    """Top and bottom ink row of a number: the unbroken run of inked rows through its middle."""
    left, right = px(word[1]), px(word[3])
    rows = inked_rows(image, left, right, px(word[2]), px(word[4]))
    if not rows:
        return None
    middle = (px(word[2]) + px(word[4])) // 2
    top = bottom = min(rows, key=lambda y: abs(y - middle))
    while top > 0 and inked_rows(image, left, right, top - 1, top):
        top -= 1
    while bottom + 1 < image.height and inked_rows(image, left, right, bottom + 1, bottom + 2):
        bottom += 1
    return top, bottom


def sign_ink(image, word):
    """Top and bottom ink row of a sign inside its box, from the box's middle half across, so that
    the line of a neighbouring box does not count."""
    quarter = (px(word[3]) - px(word[1])) // 4
    rows = inked_rows(image, px(word[1]) + quarter, px(word[3]) - quarter, px(word[2]), px(word[4]))
    return (rows[0], rows[-1]) if rows else None


def problems_of(row):
    """Each problem of a row as its "×" or "÷", its "＝" and the glyph cell's width in points."""
    signs = sorted((w for w in row if w[0] in ("×", "÷")), key=lambda w: w[1])
    equals = sorted((w for w in row if w[0] == "＝"), key=lambda w: w[1])
    problems = []
    for sign in signs:
        equal = next((e for e in equals if e[1] > sign[1]), None)
        if equal:
            # The sign and "＝" stand two glyph cells apart.
            problems.append((sign, equal, (equal[1] - sign[1]) / 2))
    return problems


def line_widths(pdf):
    """The widths of stroked lines in mm, from the page's content streams."""
    widths = []
    for stream in re.findall(rb"stream\r?\n(.*?)endstream", Path(pdf).read_bytes(), re.S):
        try:
            content = zlib.decompress(stream).decode("latin-1")
        except zlib.error:
            continue
        scale = re.search(r"([\d.]+) 0 0 -?[\d.]+ [\d.-]+ [\d.-]+ cm", content)
        factor = float(scale.group(1)) if scale else 1.0
        # Widths count in a page that strokes lines (rather than filling thin shapes).
        if re.search(r"^[Ssb]$|^[Bb]\*?$", content, re.M):
            widths += [float(w) * factor * MM_PER_PT for w in re.findall(r"(?:^| )([\d.]+) w\b", content, re.M)]
    return widths


def measure(pdf, image):
    words = words_of(pdf)
    ink_share, level = [], []
    for row in rows_of(words):
        problems = problems_of(row)
        for word in (w for w in row if w[0].isdigit() and problems):
            # The problem a number belongs to: the one whose signs are nearest.
            sign, equal, cell = min(problems, key=lambda p: abs(word[1] - (p[0][1] + p[1][1]) / 2))
            rows = digit_ink(image, word)
            sign_rows = [sign_ink(image, w) for w in (sign, equal)]
            if rows and all(sign_rows):
                middle = sum(sum(r) / 2 for r in sign_rows) / 2
                ink_share.append((rows[1] - rows[0] + 1) * MM_PER_PX / (cell * MM_PER_PT))
                level.append((sum(rows) / 2 - middle) * MM_PER_PX)
    return {
        "numbers measured": len(ink_share),
        "digit ink, least share of the cell": min(ink_share) if ink_share else None,
        "digit ink, most share of the cell": max(ink_share) if ink_share else None,
        "digits' middle below the signs', largest mm": max(level, key=abs) if level else None,
        "line widths mm": sorted(set(round(w, 3) for w in line_widths(pdf))),
        "says こたえ": any(w[0] == "こたえ" for w in words),
        "has the name field": any(w[0].startswith("名前") for w in words),
    }


def measure_grid(pdf, image):
    """100マス計算: each number's ink against the grid's cell, how level the numbers of a line sit
    with each other and the line widths."""
    words = words_of(pdf)
    lines = [row for row in rows_of(words) if all(w[0].isdigit() or w[0] == "×" for w in row)]
    header = next(row for row in lines if row[0][0] == "×")
    centres = sorted((w[1] + w[3]) / 2 for w in header[1:])
    cell = (centres[-1] - centres[0]) / (len(centres) - 1)
    shares, level = [], []
    for row in lines:
        middles = []
        for word in (w for w in row if w[0].isdigit()):
            ink = digit_ink(image, word)
            if ink:
                shares.append((ink[1] - ink[0] + 1) * MM_PER_PX / (cell * MM_PER_PT))
                middles.append(sum(ink) / 2)
        if middles:
            level.append((max(middles) - min(middles)) * MM_PER_PX)
    return {
        "numbers measured": len(shares),
        "cell mm": cell * MM_PER_PT,
        "digit ink, least share of the cell": min(shares) if shares else None,
        "numbers of a line, most apart mm": max(level) if level else None,
        "line widths mm": sorted(set(round(w, 3) for w in line_widths(pdf))),
    }


# The papers every sheet is laid out for, in mm, and the sheets with how each is made and measured.
PAPERS = {"A4": (210, 297), "B4": (257, 364), "A3": (297, 420)}
SHEETS = [(preset, [], "problems") for preset in PRESETS] + [
    ("kuku", ["--order", "shuffled"], "problems"),
    ("hundred-grid", [], "grid"),
    ("kuku-chart", ["--blank"], "chart"),
    ("kuku-cards", ["--tables", "7,8"], "cards"),
]
KANA_MM = 2.5              # the smallest reading of the 九九ひょう and the cards
CHART_DIGIT_MM = 7.0       # a product on the 九九ひょう, as high at least


# Grey levels below half are ink.
INK = [255 if v < 128 else 0 for v in range(256)]


def ink_box(image):
    """The ink's distance from the paper's left, top, right and bottom edges in mm."""
    box = image.point(INK).getbbox()
    if not box:
        return None
    return (box[0] * MM_PER_PX, box[1] * MM_PER_PX, (image.width - box[2]) * MM_PER_PX,
            (image.height - box[3]) * MM_PER_PX)


def paper_of(pdf):
    """The first page's size in mm, as pdfinfo says it."""
    info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True, text=True).stdout
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
    return round(float(size.group(1)) * MM_PER_PT), round(float(size.group(2)) * MM_PER_PT)


def measure_kuku(pdf, folder):
    """The 九九ひょう and the cards, every page: how many words of readings and how small the smallest
    is, how many numbers below the band, the line widths."""
    words = words_of(pdf)
    kana = [(w[4] - w[2]) * MM_PER_PT for w in words if re.fullmatch(r"[ぁ-ゖー]+", w[0])]
    digits = [(w[4] - w[2]) * MM_PER_PT for w in words if w[0].isdigit() and w[2] > 60]
    return {
        "readings": len(kana),
        "smallest kana mm": min(kana) if kana else None,
        "numbers": len(digits),
        "line widths mm": sorted(set(round(w, 3) for w in line_widths(pdf))),
    }


def check_sheets(velmora, papers, made_only=False):
    passed = failed = 0

    def check(what, ok):
        nonlocal passed, failed
        passed += bool(ok)
        failed += not ok
        if not ok:
            print(f"sheet-quality: {what}", file=sys.stderr)

    def check_problems(m, name, preset, answers):
        check(f"{name}: only {m['numbers measured']} numbers found to measure", m["numbers measured"] >= 80)
        share = m["digit ink, least share of the cell"]
        check(f"{name}: digits fill {share} of their cell, want {DIGIT_INK_SHARE}",
              share is not None and share >= DIGIT_INK_SHARE)
        off = m["digits' middle below the signs', largest mm"]
        check(f"{name}: digits sit {off} mm off the signs' middle", off is not None and abs(off) <= LEVEL_MM)
        check(f"{name}: こたえ on answer sheets only", m["says こたえ"] == answers)
        check(f"{name}: the name field on problem sheets only", m["has the name field"] != answers)
        if preset in ("times-tables", "kuku"):
            widths = m["line widths mm"]
            check(f"{name}: box lines are strokes of {widths} mm, want {LINE_MM}", bool(widths) and min(widths) >= LINE_MM)

    def check_grid(m, name, answers):
        numbers = 120 if answers else 20
        check(f"{name}: {m['numbers measured']} numbers measured, want {numbers}", m["numbers measured"] == numbers)
        check(f"{name}: cells of {m['cell mm']} mm, want at least {GRID_CELL_MM}", m["cell mm"] >= GRID_CELL_MM)
        share = m["digit ink, least share of the cell"]
        check(f"{name}: digits fill {share} of the grid's cell, want {GRID_INK_SHARE}",
              share is not None and share >= GRID_INK_SHARE)
        apart = m["numbers of a line, most apart mm"]
        check(f"{name}: numbers of a line sit {apart} mm apart", apart is not None and apart <= LEVEL_MM)
        widths = m["line widths mm"]
        check(f"{name}: grid lines are strokes of {widths} mm, want {LINE_MM}", bool(widths) and min(widths) >= LINE_MM)

    def check_kuku(m, name, kind, answers):
        check(f"{name}: readings of {m['smallest kana mm']} mm, want at least {KANA_MM}",
              m["readings"] > 0 and m["smallest kana mm"] >= KANA_MM)
        if kind == "chart":
            check(f"{name}: {m['readings']} readings, want at least 81", m["readings"] >= 81)
            check(f"{name}: {m['numbers']} numbers, want {81 * 3 if answers else 81 * 2}",
                  m["numbers"] == (81 * 3 if answers else 81 * 2))
        widths = m["line widths mm"]
        check(f"{name}: lines are strokes of {widths} mm, want {LINE_MM}", bool(widths) and min(widths) >= LINE_MM)

    with tempfile.TemporaryDirectory() as folder:
        for paper, size in papers.items():
            for sheet, arguments, kind in SHEETS:
                target = Path(folder) / f"{sheet}-{paper}.pdf"
                answers = [] if kind == "cards" else ["--answers"]
                subprocess.run([velmora, "--worksheet", sheet, *arguments, *answers, "--paper", paper, "--seed", "1",
                                "--output", str(target)], check=True, capture_output=True, timeout=60)
                pdfs = [(target, False)] + ([(Path(folder) / f"{sheet}-{paper}-answers.pdf", True)] if answers else [])
                for pdf, answer_sheet in pdfs:
                    name = f"{pdf.name} on {paper}"
                    check(f"{name}: the page is {paper_of(pdf)} mm, want {size}", paper_of(pdf) == size)
                    if made_only:
                        continue
                    # The page is drawn once, at DPI, for every measure of it.
                    image = page_of(pdf, folder)
                    edges = ink_box(image)
                    check(f"{name}: ink {edges} mm from the paper's left, top, right and bottom edges, want {MARGIN_MM}",
                          edges is not None and min(edges) >= MARGIN_MM)
                    if kind == "problems":
                        check_problems(measure(pdf, image), name, sheet, answer_sheet)
                    elif kind == "grid":
                        check_grid(measure_grid(pdf, image), name, answer_sheet)
                    else:
                        check_kuku(measure_kuku(pdf, folder), name, kind, answer_sheet)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--measure":
        with tempfile.TemporaryDirectory() as folder:
            for pdf in sys.argv[2:]:
                print(pdf)
                image = page_of(pdf, folder)
                print(f"  ink from the left, top, right and bottom edges mm: {ink_box(image)}")
                for key, value in measure(pdf, image).items():
                    print(f"  {key}: {round(value, 3) if isinstance(value, float) else value}")
        return 0
    arguments = sys.argv[1:]
    made_only = arguments[:1] == ["--made-only"]
    arguments = arguments[1:] if made_only else arguments
    if len(arguments) not in (1, 2) or (len(arguments) == 2 and arguments[1] not in PAPERS):
        print(__doc__, file=sys.stderr)
        return 2
    papers = {arguments[1]: PAPERS[arguments[1]]} if len(arguments) == 2 else PAPERS
    return check_sheets(arguments[0], papers, made_only)


if __name__ == "__main__":
    sys.exit(main())
