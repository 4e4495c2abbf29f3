// SPDX-License-Identifier: MIT
#include "mapgrid/MapGrid.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>

#include <algorithm>

// Fills a nine by nine table with the multiplication facts and keeps their text as large as the
// cells allow. The constructor makes an item for every cell, and the later item() calls rely on
// that. showFactStates first hands over the longest state word, which sets the text size, then
// writes each cell through setCell. A resize of the viewport measures the text again. The legend
// takes its words and colours from the same table of states as the map.
MapGrid::MapGrid(QWidget* parent) : QTableWidget(9, 9, parent), widest_(QStringLiteral("9×9"))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A style's own minimum section size could stop the stretched sections from shrinking with a
    // small grid.
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setMinimumSectionSize(8);
    for (int t = 1; t <= 9; ++t) {
        setHorizontalHeaderItem(t - 1, new QTableWidgetItem(QStringLiteral("×%1").arg(t)));
        setVerticalHeaderItem(t - 1, new QTableWidgetItem(tableWord(t)));
        for (int m = 1; m <= 9; ++m) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setForeground(Qt::black);
            setItem(t - 1, m - 1, cell);
        }
    }
}

void MapGrid::setCell(std::int32_t factor, std::int32_t multiplier, const QString& second, const QColor& colour, const QString& read,
                      const QString& tip)
{
    // Both numbers must be 1 to 9, as items count from 0: 7×8 is row 6, column 7.
    QTableWidgetItem* cell = item(factor - 1, multiplier - 1);
    cell->setText(factText(factor, multiplier) + QLatin1Char('\n') + second);
    cell->setBackground(colour);
    cell->setData(Qt::AccessibleTextRole, read);
    cell->setToolTip(tip);
}

void MapGrid::setWidestSecondLine(const QString& widest)
{
    widest_ = widest.size() > 3 ? widest : QStringLiteral("9×9");
    // A new text brings no resize event, so the size is worked out here.
    fitText();
}

bool MapGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitText();
    return QTableWidget::viewportEvent(event);
}

// The largest text whose two lines (the fact and the widest second line) fit every cell.
void MapGrid::fitText()
{
    const int height = viewport()->height() / 9;
    const int width = viewport()->width() / 9 - 6;
    QFont font = this->font();
    int pixels = std::max(8, height * 2 / 5);
    // Steps down a pixel at a time from two fifths of the cell's height: a viewport 450 high gives
    // cells of 50 and a start at 20. At 8 the loop ends unmeasured, so 8 is used even where the
    // text does not fit.
    for (; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(widest_) <= width && 2 * metrics.height() <= height)
            break;
    }
    font.setPixelSize(pixels);
    for (int t = 0; t < 9; ++t)
        for (int m = 0; m < 9; ++m)
            item(t, m)->setFont(font);
}

QString factText(std::int32_t factor, std::int32_t multiplier) { return QStringLiteral("%1×%2").arg(factor).arg(multiplier); }

QColor factStateColour(FactState state) { return QColor::fromRgb(factStateRow(state).colour); }

void showFactStates(MapGrid& grid, const std::array<FactState, FactCount>& map, const FactReading& reading)
{
    QString widest;
    // Goes through all states, not just those in this map, so the text size does not depend on a
    // child's answers. Length is counted in characters, and the first of equals stays.
    for (const FactStateRow& look : FactStates) {
        const QString word = translatedText(look.word);
        if (word.size() > widest.size())
            widest = word;
    }
    grid.setWidestSecondLine(widest);
    for (int t = 1; t <= 9; ++t) {
        for (int m = 1; m <= 9; ++m) {
            const FactState state = map[static_cast<std::size_t>(factIndex(t, m))];
            const QString word = translatedText(factStateWord(state));
            // The fact's reading, in a Japanese window, in the tip and for a screen reader:
            // 「7×8 しちはごじゅうろく にがて」.
            const QString spoken = reading ? reading(t, m).remove(QLatin1Char(' ')) : QString();
            // Without a reading this is 「7×8 にがて」, with one space, and the tip stays empty.
            const QString read = factText(t, m) + QLatin1Char(' ') + (spoken.isEmpty() ? QString() : spoken + QLatin1Char(' ')) + word;
            grid.setCell(t, m, word, factStateColour(state), read, spoken.isEmpty() ? QString() : read);
        }
    }
}

QWidget* legendChip(const QString& word, const QColor& colour, QWidget* parent)
{
    auto* chip = new QLabel(word, parent);
    chip->setAlignment(Qt::AlignCenter);
    // A label does not fill its background by default, so the palette's colour would not show.
    chip->setAutoFillBackground(true);
    QPalette palette = chip->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    chip->setPalette(palette);
    chip->setMargin(4);
    return chip;
}

void addFactStateLegend(QHBoxLayout& row, QWidget* parent)
{
    for (const FactStateRow& look : FactStates)
        row.addWidget(legendChip(translatedText(look.word), QColor::fromRgb(look.colour), parent));
}
