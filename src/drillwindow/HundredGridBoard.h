// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <cstdint>

class HundredGridRun;

// The grid of 100マス as a child fills it: the numbers along the top and down the left, the
// products filled so far, the digits typed in the cell to fill (marked; red while the entry is
// wrong), a yellow dot in a cell that was filled again, as the drill's result list marks it. The
// grid is as large as the board allows, its cells square, its digits as large against a cell as
// on the printed sheet. A screen reader reads the cell to fill as its problem (「6 かける 7」).
class HundredGridBoard : public QWidget {
    Q_OBJECT
public:
    explicit HundredGridBoard(QWidget* parent);

    // The run it shows (or none), drawn anew and read anew.
    void showRun(const HundredGridRun* run);
    // The run's cells from `from` to the one to fill (0 to 99, in reading order) drawn anew, and the
    // cell to fill read anew: what a key changes.
    void showCellsFrom(std::int32_t from);
    // A cell of the grid where it stands on the board: column and row 0 are the numbers', the
    // cells 1 to 10 follow; and the pixel height of the digits in it.
    QRect cellRect(int column, int row) const;
    int digitPixels() const;
    // The cell to fill as a screen reader says it; empty once every cell is filled.
    QString cellToFillInWords() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cellSide() const;
    QPoint origin() const;

    const HundredGridRun* run_ = nullptr;
};
