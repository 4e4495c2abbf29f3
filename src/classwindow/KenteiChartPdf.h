// SPDX-License-Identifier: MIT
#pragma once

#include "classwindow/KenteiChart.h"
#include "worksheets/Paper.h"

#include <QByteArray>
#include <QImage>

#include <array>
#include <cstddef>
#include <string>

// The paper the 九九検定表 is printed on, always landscape: A4, or B4 as Japanese schools cut it,
// from the one table of papers (worksheets/Paper.h); the class window offers these two.
using ChartPaper = Paper;
struct ChartPaperRow {
    ChartPaper paper;
    const char* caption;  // marked for translation
};
inline constexpr std::array<ChartPaperRow, 2> ChartPapers{{
    {Paper::A4, QT_TRANSLATE_NOOP("velmora", "A4 よこ")},
    {Paper::B4, QT_TRANSLATE_NOOP("velmora", "B4 よこ")},
}};

// The chart through Qt, in the language of the translations installed; each needs a
// QGuiApplication, none a printer.

// The chart as a PDF in memory, for the print service; empty, with error set, on failure.
QByteArray kenteiChartPdf(const KenteiChartData& chart, ChartPaper paper, std::string& error);
// The chart as a PDF file at target, written safely (see PdfOutput). False, with error set, on failure.
bool writeKenteiChartPdf(const KenteiChartData& chart, ChartPaper paper, const std::string& target, std::string& error);
