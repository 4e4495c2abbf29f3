// SPDX-License-Identifier: MIT
// 「きく」: the recital of the chosen 段, and the window's side of it (the problem row showing each
// fact whole, the choices resting meanwhile).
#include "drillwindow/Recital.h"

#include "drill/ControlRoles.h"
#include "drill/DrillModes.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/DrillWindow.h"
#include "drillwindow/ReadingAloud.h"
#include "drillwindow/SpokenDrill.h"
#include "drillwindow/WindowStyle.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <QPushButton>

namespace {

constexpr int RecitalTickMilliseconds = 100;
// How long each fact stands, the child saying it after: in ticks of 100 ms.
constexpr std::int32_t SlowTicks = 50;
constexpr std::int32_t UsualTicks = 30;
constexpr std::int32_t SignPoints = 36;

} // namespace

Recital::Recital(DrillWindow& window)
    : QObject(&window), window_(window), part_(new QWidget), button_(new QPushButton(tr("きく"), part_)),
      pace_(new QCheckBox(tr("ゆっくり"), part_))
{
    setObjectName(QStringLiteral("Recital"));
    part_->setObjectName(QStringLiteral("ListenChoice"));
    // The button, the pace under it: narrow enough to stand beside the orders.
    auto* row = new QVBoxLayout(part_);
    row->setContentsMargins(0, 0, 0, 0);
    button_->setObjectName(QStringLiteral("ListenButton"));
    button_->setToolTip(tr("えらんだ段の 九九を じゅんに きかせます。スペースで とまる、Escで やめる"));
    pace_->setObjectName(QStringLiteral("ListenPace"));
    pace_->setToolTip(tr("きく 九九の あいだを ながく あけます"));
    row->addWidget(button_);
    row->addWidget(pace_);
    connect(button_, &QPushButton::clicked, this, &Recital::start);
    connect(pace_, &QCheckBox::clicked, this, &Recital::paceChosen);
    timer_.setObjectName(QStringLiteral("RecitalTimer"));
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(RecitalTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &Recital::tick);
}

QList<QWidget*> Recital::focusOrder() const { return {button_, pace_}; }

bool Recital::slow() const { return pace_->isChecked(); }

void Recital::setSlow(bool slow) { pace_->setChecked(slow); }

std::int32_t Recital::ticksPerFact() const { return slow() ? SlowTicks : UsualTicks; }

std::vector<std::pair<std::int32_t, std::int32_t>> Recital::factsOf(const DrillChoice& choice)
{
    const bool falling = choice.order == DrillOrder::Falling;
    std::vector<std::pair<std::int32_t, std::int32_t>> facts;
    for (const std::int32_t table : choice.tables.tables())
        for (std::int32_t m = 1; m <= 9; ++m)
            facts.emplace_back(table, falling ? 10 - m : m);
    return facts;
}

void Recital::start()
{
    if (running_ || !window_.widget(StartButton)->isEnabled())
        return;
    choice_ = window_.drillChoice();
    facts_ = factsOf(choice_);
    if (facts_.empty())
        return;
    running_ = true;
    paused_ = false;
    next_ = 0;
    window_.beginRecital();
    showFact();
    timer_.start();
}

void Recital::pauseOrGoOn()
{
    if (!running_)
        return;
    paused_ = !paused_;
    window_.spoken_->say(paused_ ? tr("とまっています。スペースで つづきます") : tr("つづきます"));
}

void Recital::stop()
{
    if (running_)
        finish(false);
}

void Recital::tick()
{
    if (!running_ || paused_ || ++ticks_ < ticksPerFact())
        return;
    // The fact just said is over: where it ends its 段, the 段 was listened to.
    const auto [table, multiplier] = facts_[next_ - 1];
    const bool falling = choice_.order == DrillOrder::Falling;
    if (multiplier == (falling ? 1 : 9))
        window_.record_->keepListened({DrillPartKind::Listen, table, falling ? KenteiStep::Falling : KenteiStep::Rising});
    if (next_ == facts_.size())
        finish(true);
    else
        showFact();
}

void Recital::showFact()
{
    const auto [table, multiplier] = facts_[next_++];
    ticks_ = 0;
    window_.showRecitedFact(table, multiplier);
}

void Recital::finish(bool toTheEnd)
{
    timer_.stop();
    running_ = false;
    paused_ = false;
    window_.endRecital();
    window_.spoken_->say(toTheEnd ? tr("おわり") : tr("きくのを やめました"));
}

// The window's side: the row shows the fact as a product drill's row stands after a right answer,
// its reading stands in the reading's place and is said, and a screen reader hears both.
void DrillWindow::beginRecital()
{
    for (Control slot : {FactorSlot, AnswerSlot, ProductTensSlot, ProductOnesSlot})
        leftBeforeRecital_[static_cast<std::size_t>(slot)] = controls_.left(slot);
    signsShownBeforeRecital_ = widget(TimesSign)->isVisible();
    disable(StartButton);
    for (Control sign : {TimesSign, EqualsSign}) {
        show(sign);
        setFontSize(sign, SignPoints);
    }
    setText(TimesSign, "×");
    setText(EqualsSign, "＝");
    // A fact shown whole stands where a product drill's row stands: 2 × 3 ＝ 6.
    const RowPlaces& places = answerFormRow(AnswerForm::Product).places;
    setLeft(FactorSlot, places.factor);
    setLeft(AnswerSlot, places.answer);
    setLeft(ProductTensSlot, places.productTens);
    setLeft(ProductOnesSlot, places.productOnes);
}

void DrillWindow::showRecitedFact(std::int32_t table, std::int32_t multiplier)
{
    const std::int32_t product = table * multiplier;
    const std::pair<Control, Control> shown[]{{FactorSlot, digitPicture(table)},
                                              {AnswerSlot, digitPicture(multiplier)},
                                              {ProductTensSlot, product < 10 ? BlankPicture : digitPicture(product / 10)},
                                              {ProductOnesSlot, digitPicture(product % 10)}};
    for (const auto& [slot, picture] : shown) {
        controls_.showPicture(slot, picture);
        controlChanged(slot);
    }
    const QString reading = ReadingAloud::readingOf(table, multiplier);
    const QString fact = Recital::tr("%1 かける %2 は %3").arg(table).arg(multiplier).arg(product);
    spoken_->say(reading.isEmpty() ? fact : fact + QStringLiteral("　") + reading);
    reading_->showReading(reading);
}

void DrillWindow::endRecital()
{
    reading_->hideReading();
    for (Control slot : {ProductTensSlot, ProductOnesSlot, FactorSlot, AnswerSlot}) {
        controls_.showPicture(slot, BlankPicture);
        setLeft(slot, leftBeforeRecital_[static_cast<std::size_t>(slot)]);
    }
    for (Control sign : {TimesSign, EqualsSign}) {
        setText(sign, "");
        if (!signsShownBeforeRecital_)
            hide(sign);
    }
    enable(StartButton);
}
