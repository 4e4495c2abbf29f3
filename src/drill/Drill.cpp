// SPDX-License-Identifier: MIT
// Starting a drill and presenting its problems.
#include "drill/Drill.h"

#include "drill/ControlRoles.h"
#include "drill/DrillModes.h"

#include <string>
#include <utility>

Drill::Drill(ProblemStores& stores, DrillState& state, RandomSource& random, ProblemView& view)
    : stores_(stores), s_(state), random_(random), view_(view)
{
}

Problem& Drill::current() { return stores_.ProblemStore(s_.CurrentProblem); }
const Problem& Drill::current() const { return stores_.ProblemStore(s_.CurrentProblem); }

void Drill::askNext(std::vector<std::pair<std::int32_t, std::int32_t>> facts, AnswerForm form, DrillOrder order)
{
    std::erase_if(facts, [](const auto& fact) {
        return fact.first < 1 || fact.first > 9 || fact.second < 1 || fact.second > 9;
    });
    if (facts.size() > MostAskedFacts)
        facts.resize(MostAskedFacts);
    askedNext_ = std::move(facts);
    askedForm_ = form;
    askedOrder_ = order;
}

void Drill::StartDrill()
{
    view_.show(HoleFrame);
    s_.ClockState = ClockRunning;
    s_.ClockTicks = 0;
    // The score counts the wrong answers of this drill.
    s_.WrongCount = 0;
    // No second drill can start before this one ends.
    view_.disable(StartButton);

    // Wipe the result list: a green rectangle on the green surface leaves plain green.
    view_.setPenColor(GreenColor);
    view_.drawRectangle(ResultArea.left, ResultArea.top, ResultArea.right, ResultArea.bottom);

    for (Control scoreControl : {CleanCountCaption, WrongCountCaption, CleanRateCaption, CleanCountBox, WrongCountBox,
                                 CleanRateBox, MinutesBox, SecondsBox, MinutesCaption, SecondsCaption, PraiseText})
        view_.hide(scoreControl);

    running_ = choice_;
    askedRunning_ = !askedNext_.empty();
    if (askedRunning_) {
        running_.form = askedForm_;
        running_.order = askedOrder_;
    }
    if (running_.form != laidOutFor_)
        layOutRow(running_.form);
    if (askedNext_.empty()) {
        s_.DrillLength = drillLengthOf(running_, view_.chosenLength());
        BuildDrillSet(stores_, random_, running_, s_.DrillLength);
    } else {
        s_.DrillLength = static_cast<std::int32_t>(askedNext_.size());
        for (std::int32_t slot = 1; slot <= s_.DrillLength; ++slot) {
            const auto [factor, multiplier] = askedNext_[static_cast<std::size_t>(slot - 1)];
            stores_.ProblemStore(slot) = Problem{factor, multiplier, factor * multiplier, 0, ProblemMark::Unseen};
        }
        askedNext_.clear();
    }

    // The marks are reset before PresentNextProblem marks slot 1 clean.
    for (std::int32_t slot = 1; slot <= s_.DrillLength; ++slot)
        stores_.ProblemStore(slot).Mark = ProblemMark::Unseen;
    s_.CurrentProblem = 0;
    PresentNextProblem();

    view_.hide(KeypadCover);
    for (Control key : KeypadPictures)
        view_.enable(key);
}

// The parts of the problem row that stand still from one problem to the next.
void Drill::layOutRow(AnswerForm form)
{
    const RowPlaces& at = answerFormRow(form).places;
    view_.setLeft(ProductTensSlot, at.productTens);
    view_.setLeft(ProductOnesSlot, at.productOnes);
    view_.setWidth(HoleFrame, at.frameWidth);
    laidOutFor_ = form;
}

void Drill::PresentNextProblem()
{
    const AnswerFormRow& form = answerFormRow(running_.form);
    if (running_.form != AnswerForm::Factor) {
        // The 段 first, as the row is read aloud: 2 × 3 ＝ □, 56 ÷ 7 ＝ □.
        s_.HoleSide = 1;
        view_.setLeft(FactorSlot, form.places.factor);
        view_.setLeft(AnswerSlot, form.places.answer);
        view_.setLeft(HoleFrame, form.places.frame);
    } else {
        // In order the blank is the multiplier, as a 段 is recited: 2 × □ ＝ 6.
        s_.HoleSide = running_.order == DrillOrder::Shuffled ? random_.Random(2) : 1;
        if (s_.HoleSide == 0) {
            view_.setLeft(FactorSlot, 240);
            view_.setLeft(AnswerSlot, 115);
            view_.setLeft(HoleFrame, 110);
        } else {
            view_.setLeft(FactorSlot, 115);
            view_.setLeft(AnswerSlot, 240);
            view_.setLeft(HoleFrame, 235);
        }
    }
    // A wrong answer to the previous problem may have left these up.
    view_.hide(MissPicture);
    view_.hide(MissText);

    s_.FirstDigit = 0;
    s_.SecondDigit = 0;
    ++s_.CurrentProblem;
    view_.setText(ProblemNumberBox, std::to_string(s_.CurrentProblem));
    Problem& p = current();
    p.Mark = ProblemMark::Clean;
    // A given fact a × b, and a fact of a chosen 段, with the blank in front is asked as □ × b, so
    // that the row still reads a × b: a 2の段 drill asks □ × 7 ＝ 14, never □ × 2 ＝ 14 (7 × 2, a
    // fact of the 7の段). A drill of every 段 has both facts anyway, and keeps its row as drawn.
    const bool rowKeepsItsTable = askedRunning_ || !running_.tables.isAll();
    if (rowKeepsItsTable && running_.form == AnswerForm::Factor && s_.HoleSide == 0)
        std::swap(p.Factor, p.Multiplier);

    view_.show(TimesSign);
    view_.show(EqualsSign);
    view_.setFontSize(TimesSign, 36);
    view_.setFontSize(EqualsSign, 36);
    view_.setFontSize(RemainderSign, 36);
    view_.setText(TimesSign, form.sign);
    view_.setText(EqualsSign, "＝");
    s_.EntryStage = EntryFirstDigit;

    if (running_.form == AnswerForm::Product) {
        // The product is the blank; the multiplier stands where a factor's blank would.
        view_.copyPicture(ProductTensSlot, BlankPicture);
        view_.copyPicture(ProductOnesSlot, BlankPicture);
        view_.copyPicture(AnswerSlot, digitPicture(p.Multiplier));
    } else {
        // A product below 10 shows a blank tens digit; a 0 in the ones shows the picture of 0.
        const std::int32_t tens = p.Product / 10;
        view_.copyPicture(ProductTensSlot, tens == 0 ? BlankPicture : digitPicture(tens));
        view_.copyPicture(ProductOnesSlot, digitPicture(p.Product % 10));
    }
    view_.copyPicture(FactorSlot, digitPicture(p.Factor));

    wrongEntries_.clear();
    answerTold_ = false;
    if (listener_)
        listener_->problemShown();
}
