// SPDX-License-Identifier: MIT
#pragma once

#include "records/ClassRecord.h"
#include "worksheets/PrintCanvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A class's 九九検定表: a row for each pupil, her name at the left, and for each 段 its three steps
// (上がり, 下がり, ばらばら), a passed step showing the day it was passed. Plain data, drawn on any
// print canvas: the class window's PDF and printer, and the command line's.
struct KenteiChartPupil {
    std::string name;
    std::array<std::array<std::string, 3>, 9> dates;  // [段-1][step]: as printed ("12/15"), empty when not passed
};

struct KenteiChartData {
    std::string className;  // printed beside the title; may be empty
    std::vector<KenteiChartPupil> pupils;
};

// A page holds this many pupils: a class of 40 is one page.
inline constexpr std::int32_t KenteiChartPupilsPerPage = 40;

// The chart of the pupils in their order, each stamp's day as kenteiStampDate prints it.
KenteiChartData kenteiChartOf(const std::string& className, const std::vector<PupilSummary>& pupils);

// Draws the chart, one page for every KenteiChartPupilsPerPage pupils (one page for none), sized
// from the canvas's printable page (landscape A4 or B4 in the window): the title and the class's
// name on top, then the table, its header (the 段 over their three steps) on every page. A name or
// a caption too long for its cell is drawn smaller. False, with the canvas's error, when a page
// cannot be begun or the job not finished.
bool drawKenteiChart(PrintCanvas& canvas, const KenteiChartData& chart);
