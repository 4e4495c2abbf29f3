// SPDX-License-Identifier: MIT
#include "drillwindow/ColumnFoot.h"

#include "drill/Color.h"
#include "drillwindow/LayoutScale.h"
#include "drillwindow/WindowStyle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>


ColumnFoot::ColumnFoot(QWidget* window, const std::function<void()>& stop)
    : stop_(new QPushButton(QCoreApplication::translate("DrillWindow", "やめる"), window)),
      timeLeft_(new QProgressBar(window)),
      missHint_(new QLabel(QCoreApplication::translate("DrillWindow", "C で けして、もういちど"), window))
{
    stop_->setObjectName(QStringLiteral("StopButton"));
    stop_->setToolTip(QCoreApplication::translate("DrillWindow", "Esc でも やめられます"));
    stop_->hide();
    QObject::connect(stop_, &QPushButton::clicked, window, stop);
    timeLeft_->setObjectName(QStringLiteral("KenteiTimeLeft"));
    timeLeft_->setAccessibleName(QCoreApplication::translate("DrillWindow", "のこりじかん"));
    timeLeft_->setTextVisible(false);
    timeLeft_->hide();
    // What to do after 「ちがうよ」, beside the mouse, for as long as it shows.
    missHint_->setObjectName(QStringLiteral("MissHint"));
    missHint_->setWordWrap(true);
    // On green of its own: it stands over the resting choices' top while it shows.
    QPalette palette = missHint_->palette();
    palette.setColor(QPalette::WindowText, qColor(YellowColor));
    palette.setColor(QPalette::Window, qColor(GreenColor));
    missHint_->setPalette(palette);
    missHint_->setAutoFillBackground(true);
    missHint_->hide();
}

QString ColumnFoot::missHint() const { return missHint_->text(); }

// The start button rests while a drill runs: やめる stands in the column meanwhile.
void ColumnFoot::showRunning(bool running, bool timed)
{
    stop_->setVisible(running);
    timeLeft_->setVisible(running && timed);
}

void ColumnFoot::hideTimeLeft() { timeLeft_->hide(); }

// A けんてい step's time per problem empties while the problem waits for its answer, and stands
// still during the cheer.
void ColumnFoot::showTimeLeft(std::int32_t secondsPerProblem, bool paused)
{
    if (!timeLeft_->isVisible() || paused)
        return;
    const int allowed = secondsPerProblem * 1000;
    timeLeft_->setRange(0, allowed);
    timeLeft_->setValue(std::max<int>(0, allowed - static_cast<int>(problemClock_.elapsed())));
}

void ColumnFoot::showMissHint(bool shown) { missHint_->setVisible(shown); }

void ColumnFoot::place(const QRect& column, int top, const LayoutScale& scale)
{
    const int margin = scale.pixels(10);
    const int width = column.width() - 2 * margin;
    stop_->setFont(windowFont(scale.pixels(20)));
    stop_->setGeometry(column.left() + margin, top, width / 2, stop_->sizeHint().height());
    timeLeft_->setGeometry(column.left() + margin, stop_->geometry().bottom() + scale.pixels(6), width, scale.pixels(14));
    missHint_->setFont(windowFont(scale.pixels(22)));
    missHint_->setGeometry(column.left() + margin, scale.y(4), width, missHint_->heightForWidth(width) + scale.pixels(8));
    missHint_->raise();
}
