// SPDX-License-Identifier: MIT
#include "drillwindow/HundredGridBoard.h"

#include "common/Faces.h"
#include "drill/HundredGridRun.h"
#include "drillwindow/Accessibility.h"
#include "qtsupport/Text.h"
#include "worksheets/HundredGridLook.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Paints a HundredGridRun as a square board and keeps the screen reader's description in step with
// it. The run is borrowed and only read: showRun sets it, showCellsFrom asks for the changed cells
// to be repainted, and paintEvent takes each cell's mark and text from it. Painting and partial
// updates share cellSide, origin and cellRect, so both mean the same pixels. Column 0 and row 0
// hold the numbers, which is why a cell of the run lies one further in each way.
constexpr int GridCells = HundredGridDrawnCells;

// Paper white, the numbers' row and column a pale green, the cell to fill a pale yellow framed in
// orange; a wrong entry on pale red, in red.
QColor paperColour() { return Qt::white; }
QColor numbersColour() { return QColor(0xdc, 0xef, 0xdc); }
QColor toFillColour() { return QColor(0xff, 0xf3, 0xa6); }
QColor toFillFrameColour() { return QColor(0xe6, 0x7e, 0x00); }
QColor wrongColour() { return QColor(0xff, 0xd0, 0xd0); }
QColor wrongDigitColour() { return QColor(0xd0, 0x10, 0x10); }
QColor filledAgainColour() { return QColor(0xf2, 0xc0, 0x00); }

}  // namespace

HundredGridBoard::HundredGridBoard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HundredGridBoard"));
    setAccessibleName(tr("100マス"));
    // Clicking or tabbing never moves the focus here, so typed keys keep going where they went.
    setFocusPolicy(Qt::NoFocus);
}

// The run may be null, which leaves an empty board with its × and lines. Otherwise it must stay
// alive until another is set, since every repaint reads it.
void HundredGridBoard::showRun(const HundredGridRun* run)
{
    run_ = run;
    setAccessibleDescription(cellToFillInWords());
    update();
}

void HundredGridBoard::showCellsFrom(std::int32_t from)
{
    if (!run_)
        return;
    setAccessibleDescription(cellToFillInWords());
    // With the bold frame's width around them, which reaches into the cells beside.
    const int frame = cellSide() / 7 + 2;
    // Repaints from the first changed cell to the one now to fill: after a step from 12 to 13,
    // both, so the old frame goes and the new one comes. The bounds keep an index before the first
    // or past the last cell off the board. With ten cells to a row, cell 23 lies in column 4, row
    // 3.
    for (std::int32_t cell = std::max(0, from); cell <= std::min(run_->cellToFill(), HundredGridCells - 1); ++cell)
        update(cellRect(cell % HundredGridSize + 1, cell / HundredGridSize + 1).adjusted(-frame, -frame, frame, frame));
}

// Empty without a run or once it is finished, which clears the description instead of leaving the
// last problem in it.
QString HundredGridBoard::cellToFillInWords() const
{
    if (!run_ || run_->finished())
        return {};
    const std::int32_t cell = run_->cellToFill();
    return inWords(QStringLiteral("%1×%2").arg(run_->factorOf(cell)).arg(run_->multiplierOf(cell)));
}

// The shorter side decides, less 4 pixels for the outer lines. With 11 cells a side, 400 × 300
// gives 296 / 11 = 26. At least 1 keeps a tiny widget from having cells of no size.
int HundredGridBoard::cellSide() const { return std::max(1, (std::min(width(), height()) - 4) / GridCells); }

// Centres the grid, sharing out what the whole-pixel division left: 26-pixel cells, 11 a side,
// make 286, so 400 × 300 starts at (57, 7).
QPoint HundredGridBoard::origin() const
{
    const int side = cellSide() * GridCells;
    return {(width() - side) / 2, (height() - side) / 2};
}

QRect HundredGridBoard::cellRect(int column, int row) const
{
    const int side = cellSide();
    return {origin() + QPoint(column * side, row * side), QSize(side, side)};
}

// At least 1, because a font's pixel size must be above zero.
int HundredGridBoard::digitPixels() const { return std::max(1, cellSide() * HundredGridGlyphPercent / 100); }

// The order matters: fills cover whole cells, so the digits come after them, then the lines, and
// last the frame of the cell to fill.
void HundredGridBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = cellSide();
    const QRect grid(origin(), QSize(side * GridCells, side * GridCells));
    painter.fillRect(grid, paperColour());
    painter.fillRect(QRect(grid.topLeft(), QSize(grid.width(), side)), numbersColour());
    painter.fillRect(QRect(grid.topLeft(), QSize(side, grid.height())), numbersColour());

    QFont digits(qText(SheetDigitFace));
    digits.setPixelSize(digitPixels());
    painter.setFont(digits);
    const auto write = [&](int column, int row, const QString& text, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(cellRect(column, row), Qt::AlignCenter, text);
    };
    write(0, 0, QStringLiteral("×"), Qt::black);
    if (run_) {
        for (int k = 0; k < HundredGridSize; ++k) {
            write(k + 1, 0, QString::number(run_->columnNumber(k)), Qt::black);
            write(0, k + 1, QString::number(run_->rowNumber(k)), Qt::black);
        }
        for (std::int32_t cell = 0; cell < HundredGridCells; ++cell) {
            const int column = cell % HundredGridSize + 1, row = cell / HundredGridSize + 1;
            const QRect place = cellRect(column, row);
            // A key redraws a cell or two: the others are left as they stand.
            if (!event->rect().intersects(place))
                continue;
            const GridCellMark mark = run_->mark(cell);
            if (mark == GridCellMark::ToFill || mark == GridCellMark::Wrong)
                painter.fillRect(place, mark == GridCellMark::Wrong ? wrongColour() : toFillColour());
            // A cell now filled that had wrong entries gets a small dot in its top left corner; at
            // a side of 50 it is 7 pixels wide, 3.5 from the edges. The pen switched off for it is
            // set again by write.
            if (mark == GridCellMark::Filled && !run_->wrongEntries(cell).empty()) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(filledAgainColour());
                painter.drawEllipse(QRectF(place.left() + side * 0.07, place.top() + side * 0.07, side * 0.14, side * 0.14));
            }
            write(column, row, QString::fromStdString(run_->shown(cell)), mark == GridCellMark::Wrong ? wrongDigitColour() : Qt::black);
        }
    }

    // Thin lines between the cells, bold ones around the numbers and the grid.
    const int thin = std::max(1, side / 40), bold = std::max(2, side / 14);
    for (int i = 0; i <= GridCells; ++i) {
        painter.setPen(QPen(Qt::black, i <= 1 || i == GridCells ? bold : thin, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(grid.left(), grid.top() + i * side, grid.left() + grid.width(), grid.top() + i * side);
        painter.drawLine(grid.left() + i * side, grid.top(), grid.left() + i * side, grid.top() + grid.height());
    }
    // Drawn inside the cell by half a bold line, but the thick pen still reaches slightly over the
    // edge: at a side of 50 the pen is 4 wide and the inset 1. showCellsFrom widens its updates
    // for this.
    if (run_ && !run_->finished()) {
        const std::int32_t cell = run_->cellToFill();
        painter.setPen(QPen(toFillFrameColour(), bold + 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cellRect(cell % HundredGridSize + 1, cell / HundredGridSize + 1).adjusted(bold / 2, bold / 2, -bold / 2, -bold / 2));
    }
}
