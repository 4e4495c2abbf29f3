// SPDX-License-Identifier: MIT
#pragma once

#include "classwindow/KenteiChart.h"

#include <QByteArray>
#include <QImage>
#include <QPageSize>

#include <array>
#include <cstddef>
#include <string>

// The paper the 九九検定表 is printed on, always landscape: A4, or B4 as Japanese schools cut it.
enum class ChartPaper { A4,
                        B4 };
struct ChartPaperRow {
    ChartPaper paper;
    const char* caption;  // marked for translation
    QPageSize::PageSizeId size;
};
inline constexpr std::array<ChartPaperRow, 2> ChartPapers{{
    {ChartPaper::A4, QT_TRANSLATE_NOOP("velmora", "A4 よこ"), QPageSize::A4},
    {ChartPaper::B4, QT_TRANSLATE_NOOP("velmora", "B4 よこ"), QPageSize::JisB4},
}};
static_assert(ChartPapers[0].paper == ChartPaper::A4 && ChartPapers[1].paper == ChartPaper::B4, "one row per paper, in its order");

// The chart through Qt, in the language of the translations installed; each needs a
// QGuiApplication, none a printer.

// The chart as a PDF in memory, for the print service; empty, with error set, on failure.
QByteArray kenteiChartPdf(const KenteiChartData& chart, ChartPaper paper, std::string& error);
// The chart as a PDF file at target, written safely (see PdfOutput). False, with error set, on failure.
bool writeKenteiChartPdf(const KenteiChartData& chart, ChartPaper paper, const std::string& target, std::string& error);
