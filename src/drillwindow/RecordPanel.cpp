// SPDX-License-Identifier: MIT
#include "drillwindow/RecordPanel.h"

#include "drillwindow/Accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

enum ItemKind { NobodyItem, ChildItem, NewNameItem };

// The line on the record takes at most this many lines of the column.
constexpr qsizetype MostNoticeLines = 2;

} // namespace

RecordPanel::RecordPanel(QWidget* parent) : QGroupBox(tr("だれがやる？"), parent)
{
    setObjectName(QStringLiteral("RecordPanel"));
    auto* grid = new QGridLayout(this);
    names_ = new QComboBox(this);
    names_->setObjectName(QStringLiteral("ChildName"));
    names_->setAccessibleName(tr("だれがやる？"));
    map_ = new QPushButton(tr("九九マップ"), this);
    map_->setObjectName(QStringLiteral("FactMapButton"));
    kentei_ = new QPushButton(tr("けんてい"), this);
    kentei_->setObjectName(QStringLiteral("KenteiButton"));
    weak_ = new QPushButton(tr("にがてれんしゅう"), this);
    weak_->setObjectName(QStringLiteral("WeakPracticeButton"));
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("RecordNotice"));
    makeAnnouncer(notice_);
    // Broken into lines where the column ends (see fitNotice): the whole of it is the label's
    // tool tip and what a screen reader reads.
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    notice_->hide();
    change_ = new QLabel(this);
    change_->setObjectName(QStringLiteral("MapChange"));
    change_->setWordWrap(true);
    change_->hide();
    inARow_ = new QLabel(this);
    inARow_->setObjectName(QStringLiteral("DaysInARow"));
    inARow_->setWordWrap(true);
    inARow_->hide();
    grid->addWidget(names_, 0, 0, 1, 2);
    // The drill's two lines for the child, one under the other; a hidden one takes no room.
    grid->addWidget(change_, 1, 0, 1, 2);
    grid->addWidget(inARow_, 2, 0, 1, 2);
    grid->addWidget(map_, 3, 0);
    grid->addWidget(kentei_, 3, 1);
    grid->addWidget(weak_, 4, 0, 1, 2);
    grid->addWidget(notice_, 5, 0, 1, 2);

    connect(names_, &QComboBox::activated, this, &RecordPanel::itemChosen);
    connect(map_, &QPushButton::clicked, this, &RecordPanel::mapAsked);
    connect(weak_, &QPushButton::clicked, this, &RecordPanel::weakPracticeAsked);
    connect(kentei_, &QPushButton::clicked, this, &RecordPanel::kenteiAsked);
    showNames({}, {});
}

void RecordPanel::showNames(const QStringList& names, const QString& chosen)
{
    const QSignalBlocker quiet(names_);
    names_->clear();
    names_->addItem(tr("なまえなし"), NobodyItem);
    for (const QString& name : names)
        names_->addItem(name, ChildItem);
    names_->addItem(tr("なまえをつくる…"), NewNameItem);
    const int at = chosen.isEmpty() ? -1 : static_cast<int>(names.indexOf(chosen));
    shown_ = at < 0 ? 0 : at + 1;
    names_->setCurrentIndex(shown_);
    enableForChild();
}

QString RecordPanel::chosen() const
{
    return names_->currentData().toInt() == ChildItem ? names_->currentText() : QString();
}

void RecordPanel::itemChosen(int index)
{
    if (names_->itemData(index).toInt() == NewNameItem) {
        // The list shows who plays until a new name is made.
        names_->setCurrentIndex(shown_);
        emit makeNameAsked();
        return;
    }
    shown_ = index;
    enableForChild();
    emit childChosen(chosen());
}

void RecordPanel::enableForChild()
{
    const bool named = !chosen().isEmpty();
    for (QPushButton* button : {map_, weak_, kentei_})
        button->setEnabled(named);
}

void RecordPanel::showNotice(const QString& notice)
{
    notice_->setToolTip(notice);
    notice_->setAccessibleName(notice);
    notice_->setVisible(!notice.isEmpty());
    // At once, so that what stands under the panel can follow its new height.
    layout()->activate();
    fitNotice();
    // Said at once to a screen reader, as an alert: the record is not kept from now on.
    if (!notice.isEmpty())
        announce(notice_, notice);
}

QString RecordPanel::notice() const { return notice_->toolTip(); }

void RecordPanel::showChange(const QString& change)
{
    change_->setText(change);
    change_->setAccessibleName(change);
    change_->setVisible(!change.isEmpty());
    layout()->activate();
}

QString RecordPanel::change() const { return change_->text(); }

void RecordPanel::showDaysInARow(const QString& line)
{
    inARow_->setText(line);
    inARow_->setAccessibleName(line);
    inARow_->setVisible(!line.isEmpty());
    layout()->activate();
}

QString RecordPanel::daysInARow() const { return inARow_->text(); }

// Broken into lines where the column ends, anywhere in a word (a file's name has no spaces), so
// that a moved-aside file's name can be read whole; past MostNoticeLines the rest is cut short.
void RecordPanel::fitNotice()
{
    // Without a notice there is nothing to fit (and no smaller face to load for it).
    if (notice_->toolTip().isEmpty()) {
        notice_->clear();
        return;
    }
    // A little smaller than the panel's words: two lines take hardly more room than one did.
    QFont small = font();
    small.setPixelSize(std::max(8, QFontInfo(font()).pixelSize() * 4 / 5));
    notice_->setFont(small);
    const QFontMetrics metrics(small);
    const int width = std::max(notice_->width(), metrics.averageCharWidth() * 4);
    QStringList lines;
    QString rest = notice_->toolTip();
    while (!rest.isEmpty() && lines.size() < MostNoticeLines - 1 && metrics.horizontalAdvance(rest) > width) {
        qsizetype fits = 1;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width)
            ++fits;
        lines << rest.left(fits);
        rest = rest.mid(fits);
    }
    lines << metrics.elidedText(rest, Qt::ElideRight, width);
    notice_->setText(lines.join(QLatin1Char('\n')));
}

void RecordPanel::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    fitNotice();
}

QList<QWidget*> RecordPanel::focusOrder() const { return {names_, map_, kentei_, weak_}; }
