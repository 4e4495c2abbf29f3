// SPDX-License-Identifier: MIT
#pragma once

#include "records/Answers.h"
#include "records/FactMap.h"

#include <QColor>
#include <QString>
#include <QTableWidget>

#include <array>
#include <cstdint>
#include <functional>

class QHBoxLayout;
class QWidget;

// The 81 facts in a 9 × 9 table: rows the 段 (「7の段」), columns × 1 to × 9 (「×8」), each cell
// the fact on its first line and one word or number on its second, centred in black on the cell's
// colour. A screen reader reads it as a table, each cell by its accessible name. The cells' text
// grows and shrinks with the grid: the largest size at which both lines fit every cell.
class MapGrid : public QTableWidget {
public:
    explicit MapGrid(QWidget* parent);

    // One cell: the second line under the fact, its colour, what a screen reader reads and its
    // tool tip (none when empty).
    void setCell(std::int32_t factor, std::int32_t multiplier, const QString& second, const QColor& colour, const QString& read,
                 const QString& tip);
    // The widest second line any cell may show, for the text's size (the fact 「9×9」 at the least).
    void setWidestSecondLine(const QString& widest);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void fitText();

    QString widest_;
};

// The fact as the map writes it: 「7×8」.
QString factText(std::int32_t factor, std::int32_t multiplier);
// The colour of a state of a fact (records/FactMap.h).
QColor factStateColour(FactState state);

// A fact's reading as a window shows it (「しちはごじゅうろく」), empty where it shows none.
using FactReading = std::function<QString(std::int32_t factor, std::int32_t multiplier)>;

// A child's map: each cell her state's word in its colour, read as 「7×8 しちはごじゅうろく にがて」
// (the reading left out where `reading` gives none), the same in the tool tip where there is a
// reading.
void showFactStates(MapGrid& grid, const std::array<FactState, FactCount>& map, const FactReading& reading);

// The four states' words on their colours, side by side.
void addFactStateLegend(QHBoxLayout& row, QWidget* parent);
// One chip of a legend: a word in black on its colour.
QWidget* legendChip(const QString& word, const QColor& colour, QWidget* parent);
