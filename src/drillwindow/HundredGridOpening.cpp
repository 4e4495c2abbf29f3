// SPDX-License-Identifier: MIT
// 「100マス」 in the column beside the drill, among the 段: it opens the grid of the chosen 段 in a window of its
// own, over the drill window and as large as it.
#include "drillwindow/DrillWindow.h"

#include "drillwindow/DrillChoicePanel.h"
#include "drillwindow/HundredGridWindow.h"
#include "drillwindow/PictureBox.h"
#include "drillwindow/Recital.h"
#include "qtsupport/WorkArea.h"

#include <QPushButton>

// On the row of 「ぜんぶ」: the grid takes the 段 chosen there.
void DrillWindow::makeHundredGridChoice()
{
    auto* button = new QPushButton(tr("100マス"));
    button->setObjectName(QStringLiteral("HundredGridButton"));
    button->setToolTip(tr("えらんだ段の 100マス計算を、タイムを はかって します"));
    choices_->addBesideAll(button);
    connect(button, &QPushButton::clicked, this, &DrillWindow::showHundredGrid);
}

HundredGridWindow* DrillWindow::showHundredGrid()
{
    if (run_.drill.running())
        return nullptr;
    // 「きく」 would go on reciting behind the grid.
    if (recital_->running())
        recital_->stop();
    if (!grid_) {
        grid_ = new HundredGridWindow(
            *record_, drillChoice().tables, run_.random,
            [this](Control key) { return controls_.picture(key)->picture(); }, this);
        grid_->setAttribute(Qt::WA_DeleteOnClose);
        grid_->setGeometry(geometry());
    }
    if (isFullScreen())
        goFullScreen(*grid_);
    else
        grid_->show();
    grid_->raise();
    grid_->activateWindow();
    return grid_;
}
