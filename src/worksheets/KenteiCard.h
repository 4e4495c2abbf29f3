// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/PrintCanvas.h"

#include <array>
#include <string>

// A child's 九九けんてい card, as plain data.
struct KenteiCardData {
    std::string childName;                                 // printed on the card
    std::array<std::array<std::string, 3>, 9> stampDates;  // [段-1][step]: the date as printed ("12/15"), empty when not passed
};

// Draws the card on one A4 page: title 「九九けんてい」 and the name, a 9 × 3 grid (rows 1の段 …
// 9の段, columns 上がり 下がり ばらばら), a はなまる (drawn with lines: a spiral inside petals) with the
// date in each passed cell, a pale circle where one is still to come. Everything is sized from the
// canvas's printable page. False, with the canvas's error, when the page cannot be begun or the
// job not finished.
bool drawKenteiCard(PrintCanvas& canvas, const KenteiCardData& card);
