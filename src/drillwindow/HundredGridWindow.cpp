// SPDX-License-Identifier: MIT
#include "drillwindow/HundredGridWindow.h"

#include "drill/ControlRoles.h"
#include "drill/Keypad.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/HundredGridBoard.h"
#include "drillwindow/PictureBox.h"
#include "drillwindow/WindowStyle.h"
#include "qtsupport/Text.h"
#include "qtsupport/WorkArea.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The grid's side at which the window's measures are their own: a 1024×600 screen's.
constexpr double GridOwnSide = 540;
// Sizes at a grid side of GridOwnSide; place() multiplies them by side / 540, so at a side of 270
// the clock's digits are 20 pixels high.
constexpr int ClockPixels = 40, HintPixels = 25, EndPixels = 24, ListPixels = 20;
// The keypad's top-left key (7) in the drill window's layout: the keypad keeps its shape here.
constexpr int KeypadLeft = 560, KeypadTop = 152, KeyWidth = 73;

// The slot of a key in keys_: a digit takes its own number and the clear key takes 10, the last of
// the 11. makeKeypad() fills the array and place() reads it through this one mapping, so a change
// here holds for both.
std::size_t keyIndex(const KeypadKey& key) { return key.digit == ClearKey ? 10 : static_cast<std::size_t>(key.digit); }

// The line while cells are being filled. A free function has no tr() of its own, so the class's
// translation context is named by hand.
QString fillHint()
{
    return QCoreApplication::translate("HundredGridWindow", "ひだりうえから じゅんに、こたえを うちこもう。\nけすときは C、やめるときは Esc。");
}

}  // namespace

// Holds the record and the random source by reference, so both must outlive the window; the tables
// are copied, for startAgain() to deal from. The initialisers follow the order of the members in
// the class: end_ has to exist before the labels and the button that take it as parent. showRun()
// comes last because it needs the clock, the keypad and the labels ready.
HundredGridWindow::HundredGridWindow(ChildRecord& record, const DrillTables& tables, RandomSource& random,
                                     std::function<QImage(Control)> keyPicture, QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record), tables_(tables), random_(random), run_(newHundredGrid(tables, random)),
      board_(new HundredGridBoard(this)), clockText_(new QLabel(this)), hint_(new QLabel(this)), keypad_(new QWidget(this)),
      end_(new QWidget(this)), time_(new QLabel(end_)), firstTry_(new QLabel(end_)), best_(new QLabel(end_)), lastFive_(new QLabel(end_)),
      again_(new QPushButton(tr("もういちど"), end_)), spoken_(new QWidget(this)), clockTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("HundredGridWindow"));
    setWindowTitle(tr("100マス"));
    // Keeps input away from the drill window while the grid is open over it.
    setWindowModality(Qt::WindowModal);
    // The window itself must be able to take the focus: showRun() gives it the focus so that the
    // digit keys arrive in keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(GreenColor));
    palette.setColor(QPalette::WindowText, qColor(WhiteColor));
    setPalette(palette);
    setAutoFillBackground(true);
    // Started before clock_ is first read, which showRun() does at the end of this constructor
    // through showClock().
    steady_.start();
    clock_ = [this] { return steady_.elapsed(); };

    clockText_->setObjectName(QStringLiteral("GridClock"));
    clockText_->setAccessibleName(tr("タイム"));
    hint_->setObjectName(QStringLiteral("GridHint"));
    hint_->setWordWrap(true);
    keypad_->setObjectName(QStringLiteral("GridKeypad"));
    makeKeypad(keyPicture);

    end_->setObjectName(QStringLiteral("GridEnd"));
    auto* endColumn = new QVBoxLayout(end_);
    endColumn->setContentsMargins(0, 0, 0, 0);
    for (auto [label, name] : {std::pair{time_, "GridTime"}, std::pair{firstTry_, "GridFirstTry"}, std::pair{best_, "GridBest"},
                               std::pair{lastFive_, "GridLastFive"}}) {
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        endColumn->addWidget(label);
    }
    again_->setObjectName(QStringLiteral("GridAgainButton"));
    again_->setToolTip(tr("Enter でも はじめられます"));
    endColumn->addWidget(again_, 0, Qt::AlignLeft);
    endColumn->addStretch();
    connect(again_, &QPushButton::clicked, this, &HundredGridWindow::startAgain);

    spoken_->setObjectName(QStringLiteral("GridSpoken"));
    spoken_->setAttribute(Qt::WA_TransparentForMouseEvents);
    makeAnnouncer(spoken_);
    clockTimer_->setObjectName(QStringLiteral("GridClockTimer"));
    clockTimer_->setTimerType(Qt::PreciseTimer);
    // A tenth of a second, the smallest step timeText() shows.
    clockTimer_->setInterval(100);
    connect(clockTimer_, &QTimer::timeout, this, &HundredGridWindow::showClock);
    connect(&record_, &ChildRecord::gridTimesRead, this, &HundredGridWindow::showTimes);
    setFont(windowFont(HintPixels));
    showRun();
}

HundredGridWindow::~HundredGridWindow() = default;

// The drill's picture keys, each where the drill window's keypad has it, scaled with the window.
void HundredGridWindow::makeKeypad(const std::function<QImage(Control)>& keyPicture)
{
    // The clicked handler below keeps a reference to the Keypad entry, not a copy, so the entries
    // must outlive the boxes.
    for (const KeypadKey& key : Keypad) {
        auto* box = new PictureBox(keypad_, true);
        box->setObjectName(key.digit == ClearKey ? QStringLiteral("GridKeyClear") : QStringLiteral("GridKey%1").arg(key.digit));
        // A screen reader gets the full-width digit: 0xFF10 is the full-width 0, so key 7 becomes
        // U+FF17.
        box->setAccessibleName(key.digit == ClearKey ? tr("クリア") : QString(QChar(0xFF10 + key.digit)));
        // Both looks are fetched once and kept by value in the handlers, so keyPicture isn't
        // needed after this call.
        const QImage look = keyPicture(key.picture), pressed = keyPicture(key.pressedPicture);
        box->setPicture(look);
        connect(box, &PictureBox::pressed, box, [box, pressed] { box->setPicture(pressed); });
        connect(box, &PictureBox::released, box, [box, look] { box->setPicture(look); });
        connect(box, &PictureBox::clicked, this, [this, &key] { key.digit == ClearKey ? clearDigit() : typeDigit(key.digit); });
        keys_[keyIndex(key)] = box;
    }
}

QString HundredGridWindow::timeText(std::int64_t milliseconds)
{
    // Rounds to tenths before splitting off the minutes, so the seconds never read 60.0: 59,950 ms
    // gives 600 tenths, 「1分 0.0秒」. 92,449 ms gives 924 tenths, of which 324 are left after the
    // minute: 「1分 32.4秒」. A negative time counts as 0.
    const std::int64_t tenths = (std::max<std::int64_t>(0, milliseconds) + 50) / 100;
    const QString seconds = tr("%1.%2秒").arg(tenths % 600 / 10).arg(tenths % 10);
    return tenths < 600 ? seconds : tr("%1分 %2").arg(tenths / 600).arg(seconds);
}

void HundredGridWindow::showRun()
{
    // The board keeps this address. startAgain() assigns the new grid into the same run_, so the
    // pointer stays good from one run to the next.
    board_->showRun(&run_);
    end_->hide();
    keypad_->show();
    showHint(fillHint(), false);
    showClock();
    // After a finished run the focus was on again_, which has just been hidden with end_.
    setFocus();
    announce(spoken_, board_->cellToFillInWords());
}

// What to do, in white; after a slip and at the end in the yellow of the drill's score.
void HundredGridWindow::showHint(const QString& hint, bool standsOut)
{
    hint_->setText(hint);
    QPalette palette = hint_->palette();
    palette.setColor(QPalette::WindowText, qColor(standsOut ? YellowColor : WhiteColor));
    hint_->setPalette(palette);
}

void HundredGridWindow::showClock() { clockText_->setText(timeText(run_.elapsed(clock_()))); }

// Both the keypad and the keyboard come here. The cell and whether the run had started are read
// before enterDigit(), since the digit may start the run and may fill the cell, after which
// cellToFill() is already the next one.
void HundredGridWindow::typeDigit(std::int32_t digit)
{
    const bool starting = !run_.started();
    const std::int32_t cell = run_.cellToFill();
    const GridStep step = run_.enterDigit(digit, clock_());
    if (starting && run_.started()) {
        // The clock starts, and the record's drill of the run with its first cell.
        startedAt_ = QDateTime::currentMSecsSinceEpoch();
        record_.nextDrillIs(DrillPart{DrillPartKind::HundredGrid, 0, KenteiStep::Rising});
        // The first cell's problem is told here; stepTaken() tells the later ones, each as the
        // cell before it is filled.
        record_.problemShown();
        clockTimer_->start();
    }
    stepTaken(step, cell);
}

void HundredGridWindow::clearDigit()
{
    run_.clearDigit();
    // The yellow line on a slip gives way to the usual one only once the cell is no longer marked
    // wrong.
    if (run_.mark(run_.cellToFill()) != GridCellMark::Wrong)
        showHint(fillHint(), false);
    board_->showCellsFrom(run_.cellToFill());
}

// Carries out what a digit led to. An ignored digit changes nothing, a wrong entry asks for a
// clear, a waiting one is only drawn, and a right one goes to the record before the next cell or
// the end is shown.
void HundredGridWindow::stepTaken(GridStep step, std::int32_t cell)
{
    if (step == GridStep::Ignored)
        return;
    // Starts at the cell the digit went into: if that filled it, the marked cell has moved on and
    // both need drawing.
    board_->showCellsFrom(cell);
    showClock();
    if (step == GridStep::Wrong) {
        const QString hint = QCoreApplication::translate("DrillWindow", "C で けして、もういちど");
        showHint(translatedText(MissWord) + QLatin1Char('\n') + hint, true);
        announce(spoken_, translatedText(MissWord) + QLatin1Char(' ') + hint);
        return;
    }
    // The entry is not decided yet, so there is no verdict to say and nothing to record.
    if (step == GridStep::Waiting)
        return;
    // A cell right at last is an answer of the record's map where both its numbers are 1 to 9.
    const std::int32_t factor = run_.factorOf(cell), multiplier = run_.multiplierOf(cell);
    // The run has moved on by now, so the numbers and the wrong entries are asked for by the cell
    // that was typed in. No wrong entries means right at the first try.
    if (isFact(factor, multiplier))
        record_.problemAnswered(
            {factor, multiplier, AnswerForm::Product, DrillOrder::Shuffled, run_.wrongEntries(cell).empty(), run_.wrongEntries(cell)});
    if (step == GridStep::Finished) {
        showEnd();
        return;
    }
    record_.problemShown();
    showHint(fillHint(), false);
    announce(spoken_, board_->cellToFillInWords());
}

// Stops the clock, puts the results where the keypad was and hands the run to the record. The best
// time and the last five are not known here; showTimes() fills them in when the record reports
// them.
void HundredGridWindow::showEnd()
{
    clockTimer_->stop();
    showClock();
    const std::int64_t ms = run_.elapsed(clock_());
    time_->setText(tr("タイム %1").arg(timeText(ms)));
    firstTry_->setText(tr("1回で せいかい %1マス\nまちがい %2かい").arg(run_.rightFirstTime()).arg(run_.mistakes()));
    // Takes away what an earlier run in this window left, until the record's times come.
    best_->clear();
    lastFive_->clear();
    showHint(tr("おわり！"), true);
    keypad_->hide();
    end_->show();
    again_->setFocus();
    announce(spoken_, tr("おわり！") + QLatin1Char(' ') + time_->text() + QLatin1Char(' ') + firstTry_->text());
    kept_ = true;
    // Comes after the labels were cleared, so that times reported at once would not be wiped
    // again. The milliseconds are capped at INT32_MAX to fit the record's 32-bit field.
    record_.keepGridRun({startedAt_, static_cast<std::int32_t>(std::min<std::int64_t>(ms, INT32_MAX)), run_.mistakes(),
                         run_.rightFirstTime(), tables_.bits()});
}

void HundredGridWindow::showTimes(const GridTimes& times)
{
    // Times that arrive after 「もういちど」 belong to the run before: run_ is then a new, unfinished
    // grid, and they are dropped.
    if (!run_.finished())
        return;
    if (times.best)
        best_->setText(tr("いちばん はやい %1").arg(timeText(*times.best)));
    QStringList lines{tr("さいきんの 5かい")};
    for (const GridRunRecord& past : times.lastFive)
        lines << tr("　%1", "one of the last five times, indented under their heading").arg(timeText(past.milliseconds));
    // The same lines twice: one below the other for the eye, joined by a comma for the screen
    // reader.
    lastFive_->setText(lines.join(QLatin1Char('\n')));
    lastFive_->setAccessibleName(lines.join(tr("、", "between the last five times as a screen reader says them")));
    emit timesShown();
}

void HundredGridWindow::startAgain()
{
    // The clock's timer stays off until typeDigit() sees the new run's first digit.
    run_ = newHundredGrid(tables_, random_);
    kept_ = false;
    showRun();
}

// Only closes: closeEvent() does the stopping, so Esc and the window's own close button end a run
// the same way.
void HundredGridWindow::stopRun() { close(); }

void HundredGridWindow::closeEvent(QCloseEvent* event)
{
    // Stopped: no result, and the answers told so far stay kept.
    if (run_.started() && !run_.finished() && !run_.stopped()) {
        run_.stop();
        clockTimer_->stop();
        record_.gridRunStopped();
    }
    QWidget::closeEvent(event);
}

void HundredGridWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        goFullScreen(*this);
}

void HundredGridWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: stopRun(); return;
    case Qt::Key_F11: toggleFullScreen(); return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: clearDigit(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Before the end Enter does nothing, and it is not passed on either.
        if (run_.finished())
            startAgain();
        return;
    default: break;
    }
    // Keys such as the arrows carry no text, and front() needs at least one character. Lower case
    // lets C clear as c does.
    if (event->text().size() == 1) {
        if (const KeypadKey* key = keyOfCharacter(event->text().front().toLower().unicode())) {
            key->digit == ClearKey ? clearDigit() : typeDigit(key->digit);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void HundredGridWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

// The grid as large as the window's height allows (at most three fifths of its width), the
// column beside it scaled with it.
void HundredGridWindow::place()
{
    const int margin = std::max(4, height() / 60);
    // In a window of 1024×600 the margin is 10 and the side min(580, 614) = 580; in one of 600×900
    // the margin is 15 and the width decides, min(870, 360) = 360, with the grid centred in the
    // height.
    const int side = std::max(1, std::min(height() - 2 * margin, width() * 3 / 5));
    board_->setGeometry(margin, (height() - side) / 2, side, side);
    spoken_->setGeometry(board_->geometry());
    const double factor = side / GridOwnSide;
    const auto scaled = [factor](double pixels) { return std::max(1, static_cast<int>(std::lround(pixels * factor))); };
    // QRect::right() is the last column inside the rectangle, hence the + 1. At 1024×600 the
    // column starts at 590 + 20 = 610 and is 404 wide.
    const int left = board_->geometry().right() + 1 + 2 * margin, columnWidth = std::max(1, width() - left - margin);
    int y = board_->y();
    clockText_->setFont(windowFont(scaled(ClockPixels)));
    clockText_->setGeometry(left, y, columnWidth, scaled(ClockPixels * 1.4));
    y += clockText_->height() + margin;
    hint_->setFont(windowFont(scaled(HintPixels)));
    hint_->setGeometry(left, y, columnWidth, scaled(HintPixels * 3.6));
    y += hint_->height() + margin;
    // The keypad follows the grid's scale unless three keys and 16 more, 235 in all, would not
    // fit: a column 200 wide holds the scale to about 0.85.
    const double keyScale = std::min(factor, columnWidth / (3.0 * KeyWidth + 16));
    keypad_->setGeometry(left, y, columnWidth, std::max(1, height() - y - margin));
    // Taking off KeypadLeft and KeypadTop puts the top-left key at 0, 0 of keypad_.
    for (const KeypadKey& key : Keypad)
        keys_[keyIndex(key)]->setGeometry(static_cast<int>(std::lround((key.left - KeypadLeft) * keyScale)),
                                          static_cast<int>(std::lround((key.top - KeypadTop) * keyScale)),
                                          static_cast<int>(std::lround(key.width * keyScale)),
                                          static_cast<int>(std::lround(key.height * keyScale)));
    // The end takes the keypad's place, as showRun() and showEnd() show only one of the two.
    end_->setGeometry(keypad_->geometry());
    for (QLabel* label : {time_, firstTry_, best_})
        label->setFont(windowFont(scaled(EndPixels)));
    lastFive_->setFont(windowFont(scaled(ListPixels)));
    again_->setFont(windowFont(scaled(EndPixels)));
    // A key a child finds at a glance, as large as two of the keypad's.
    again_->setMinimumSize(scaled(2 * KeyWidth + 8), scaled(KeyWidth * 0.6));
}
