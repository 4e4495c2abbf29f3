// SPDX-License-Identifier: MIT
#include "classwindow/PupilMapWindow.h"

#include "mapgrid/MapGrid.h"
#include "problems/KukuReadings.h"
#include "qtsupport/Text.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fact's reading where the window speaks Japanese, none elsewhere.
QString pupilMapReading(std::int32_t factor, std::int32_t multiplier)
{
    // The translated string serves as a switch. A catalogue for another language supplies its own
    // code here; with no translation found, Qt returns the source text "ja" and the readings are
    // shown.
    const QString language = QCoreApplication::translate(
        "PupilMapWindow", "ja", "the window's language code; the readings of 九九 (ににんがし) are shown only where it is ja");
    if (language != QLatin1String("ja"))
        return {};
    return QString::fromUtf8(kukuReading(factor, multiplier));
}

}  // namespace

PupilMapWindow::PupilMapWindow(const PupilSummary& pupil, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PupilMapWindow"));
    const QString name = qText(pupil.name);
    setWindowTitle(tr("%1 の 九九マップ").arg(name));
    resize(640, 560);
    // Given the dialog as parent, the layout installs itself on it, and the child widgets are
    // deleted with the dialog.
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(tr("%1 の 九九マップ").arg(name), this);
    column->addWidget(title);
    grid_ = new MapGrid(this);
    grid_->setObjectName(QStringLiteral("PupilMap"));
    // The stretch of 1 gives the map the extra height when the window grows; the title and the
    // rows below have none.
    column->addWidget(grid_, 1);
    // pupilMapReading is passed as a function, so the language check is made inside it for each
    // fact asked about.
    showFactStates(*grid_, factMap(pupil.latest), &pupilMapReading);
    auto* legend = new QHBoxLayout;
    addFactStateLegend(*legend, this);
    column->addLayout(legend);
    auto* close = new QPushButton(tr("とじる"), this);
    close->setObjectName(QStringLiteral("ClosePupilMapButton"));
    // As the default button it also answers Enter.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    // The stretch before the button pushes it to the right end of the row.
    buttons->addStretch(1);
    buttons->addWidget(close);
    column->addLayout(buttons);
}
