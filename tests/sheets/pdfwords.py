# SPDX-License-Identifier: MIT
"""The words of a PDF with their boxes, as pdftotext -bbox gives them, and those words in lines."""

import re
import subprocess


def words_of(pdf, page=None):
    """(text, xMin, yMin, xMax, yMax) in points; of one page when given, else of them all."""
    pages = ["-f", str(page), "-l", str(page)] if page else []
    html = subprocess.run(["pdftotext", "-bbox", *pages, str(pdf), "-"],
                          check=True, capture_output=True, text=True).stdout
    pattern = r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>'
    return [(m[4], float(m[0]), float(m[1]), float(m[2]), float(m[3])) for m in re.findall(pattern, html)]


def rows_of(words):
    """Words grouped into lines: those of one line overlap in height; each line left to right."""
    rows = []
    for word in sorted(words, key=lambda w: (w[2], w[1])):
        for row in rows:
            if word[2] < row[0][4] and word[4] > row[0][2]:
                row.append(word)
                break
        else:
            rows.append([word])
    return [sorted(row, key=lambda w: w[1]) for row in rows]
