// SPDX-License-Identifier: MIT
// Drills narrowed to some 段, with the product or a quotient to find, in order or reversed: which
// problems a drill presents, how the problem row stands, how a product is typed and judged, and
// the word of praise at the end.
#include "DrillFixture.h"
#include "drill/ControlRoles.h"
#include "drill/DrillModes.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fact = std::pair<std::int32_t, std::int32_t>;  // factor (the 段), multiplier

struct DrillRow {
    DrillTables tables;
    AnswerForm form;
    DrillOrder order;
    std::int32_t chosen;      // the drill length chosen, or 0 for none
    std::int32_t length;      // problems the drill presents
};

std::string nameOf(const DrillRow& row)
{
    std::string tables;
    for (std::int32_t t : row.tables.tables())
        tables += std::to_string(t);
    return (row.tables.isAll() ? "all" : tables) + " form " + std::to_string(static_cast<int>(row.form)) + " order " +
           std::to_string(static_cast<int>(row.order)) + " chosen " + std::to_string(row.chosen);
}

} // namespace

class DrillChoiceTest : public DrillTest {
protected:
    // The right answer to the problem on screen, typed as the child types it.
    void answerRight()
    {
        const Problem& p = onScreen();
        if (state.FeedbackActive == FeedbackOn)
            return;
        if (drill.drillChoice().form == AnswerForm::Product) {
            if (p.Product >= 10)
                drill.EnterDigit(p.Product / 10);
            drill.EnterDigit(p.Product % 10);
        } else {
            drill.EnterDigit(p.Multiplier);
        }
    }

    // Plays a whole drill right through and returns the facts in the order they were presented.
    std::vector<Fact> playThrough(const DrillRow& row)
    {
        drill.choose({row.tables, row.form, row.order});
        startDrill(row.chosen);
        std::vector<Fact> presented;
        while (state.ClockState == ClockRunning) {
            // The fact as the row reads it: □ × 7 ＝ 14 is 2 × 7.
            const bool blankFirst = row.form == AnswerForm::Factor && state.HoleSide == 0;
            presented.emplace_back(blankFirst ? onScreen().Multiplier : onScreen().Factor,
                                   blankFirst ? onScreen().Factor : onScreen().Multiplier);
            EXPECT_TRUE(row.form == AnswerForm::Factor ? state.HoleSide == 0 || state.HoleSide == 1 : state.HoleSide == 1);
            if (row.order != DrillOrder::Shuffled && row.form == AnswerForm::Factor) {
                EXPECT_EQ(view.left[AnswerSlot], 240) << "in order the blank is the multiplier: 2 × □ ＝ 6";
            }
            answerRight();
            ticks(6);
            if (presented.size() > 500)
                break;
        }
        return presented;
    }
};

// Every row: only facts of the chosen 段, as the row reads them on either side of the blank; the length the window shows; in random order rounds of
// all chosen facts, never one fact twice in a row; in order each 段 once through, rising or falling.
TEST_F(DrillChoiceTest, ADrillPresentsOnlyTheChosenFactsInTheChosenOrder)
{
    const auto T = [](std::initializer_list<std::int32_t> t) { return DrillTables::of(t); };
    using F = AnswerForm;
    using O = DrillOrder;
    const DrillRow rows[]{
        {T({2, 5}), F::Product, O::Shuffled, 10, 10},
        {T({2, 5}), F::Factor, O::Shuffled, 50, 50},
        {T({7}), F::Factor, O::Shuffled, 100, 100},
        {T({3}), F::Quotient, O::Shuffled, 20, 20},
        {T({1, 9}), F::Product, O::Shuffled, 100, 100},
        {T({8}), F::Product, O::Shuffled, 0, 1},
        {T({2, 5}), F::Factor, O::Rising, 10, 18},
        {T({9, 1}), F::Product, O::Falling, 100, 18},
        {T({4}), F::Quotient, O::Rising, 0, 9},
        {T({6}), F::Factor, O::Falling, 50, 9},
        {DrillTables(), F::Factor, O::Rising, 10, 81},
        {DrillTables(), F::Quotient, O::Falling, 20, 81},
        {DrillTables(), F::Product, O::Shuffled, 100, 100},
    };
    for (const DrillRow& row : rows) {
        SCOPED_TRACE(nameOf(row));
        const std::vector<Fact> facts = playThrough(row);
        ASSERT_EQ(static_cast<std::int32_t>(facts.size()), row.length);
        EXPECT_EQ(drillLengthOf({row.tables, row.form, row.order}, row.chosen), row.length) << "the length the window shows";
        for (const Fact& f : facts) {
            EXPECT_TRUE(row.tables.has(f.first)) << f.first << "×" << f.second;
            EXPECT_GE(f.second, 1);
            EXPECT_LE(f.second, 9);
        }
        const std::size_t round = 9 * row.tables.tables().size();
        if (row.order == DrillOrder::Shuffled) {
            if (row.tables.isAll())
                continue;  // the whole practice set, two shuffled blocks of the 81 facts
            for (std::size_t i = 1; i < facts.size(); ++i)
                EXPECT_NE(facts[i], facts[i - 1]) << "problem " << i + 1 << " repeats the one before";
            for (std::size_t start = 0; start < facts.size(); start += round) {
                const std::size_t end = std::min(facts.size(), start + round);
                const std::set<Fact> distinct(facts.begin() + static_cast<std::ptrdiff_t>(start),
                                              facts.begin() + static_cast<std::ptrdiff_t>(end));
                EXPECT_EQ(distinct.size(), end - start) << "round from problem " << start + 1;
            }
        } else {
            std::vector<Fact> expected;
            for (std::int32_t t : row.tables.tables())
                for (std::int32_t i = 1; i <= 9; ++i)
                    expected.emplace_back(t, row.order == DrillOrder::Rising ? i : 10 - i);
            EXPECT_EQ(facts, expected);
        }
    }
}

// The problem row of each answer form, as the child sees it.
TEST_F(DrillChoiceTest, TheProblemRowStandsAsTheFormIsRead)
{
    struct Row {
        AnswerForm form;
        const char* sign;
        Control tens, ones, factor, answer;  // what each slot shows for 7 × 8 ＝ 56
        std::int32_t tensLeft, onesLeft, factorLeft, answerLeft, frameLeft, frameWidth;
    };
    const Control blank = BlankPicture;
    // The window's own layout, before any drill moves a part.
    view.left[ProductTensSlot] = 352;
    view.left[ProductOnesSlot] = 413;
    view.width[HoleFrame] = 64;
    const Row rows[]{
        // 7 × □ ＝ 56 (the blank's side drawn at random; here the right side)
        {AnswerForm::Factor, "×", digitPicture(5), digitPicture(6), digitPicture(7), blank, 352, 413, 115, 240, 235, 64},
        // 7 × 8 ＝ □□
        {AnswerForm::Product, "×", blank, blank, digitPicture(7), digitPicture(8), 352, 413, 115, 240, 347, 126},
        // 56 ÷ 7 ＝ □
        {AnswerForm::Quotient, "÷", digitPicture(5), digitPicture(6), digitPicture(7), blank, 54, 115, 240, 352, 347, 64},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.form));
        drill.choose({DrillTables::of({7}), row.form, DrillOrder::Shuffled});
        startDrill(Length10);
        presentAs(2, {7, 8, 56, 0, ProblemMark::Unseen}, 1);
        if (row.form == AnswerForm::Factor) {
            view.left[FactorSlot] = 115;
            view.left[AnswerSlot] = 240;
            view.left[HoleFrame] = 235;
        }
        EXPECT_EQ(view.textOf(TimesSign), row.sign);
        EXPECT_EQ(view.textOf(EqualsSign), "＝");
        EXPECT_EQ(view.pictures[ProductTensSlot], row.tens);
        EXPECT_EQ(view.pictures[ProductOnesSlot], row.ones);
        EXPECT_EQ(view.pictures[FactorSlot], row.factor);
        EXPECT_EQ(view.pictures[AnswerSlot], row.answer);
        EXPECT_EQ(view.left[ProductTensSlot], row.tensLeft);
        EXPECT_EQ(view.left[ProductOnesSlot], row.onesLeft);
        EXPECT_EQ(view.left[FactorSlot], row.factorLeft);
        EXPECT_EQ(view.left[AnswerSlot], row.answerLeft);
        EXPECT_EQ(view.left[HoleFrame], row.frameLeft);
        EXPECT_EQ(view.width[HoleFrame], row.frameWidth);
    }
}

// The default drill touches none of what the other forms move: its calls are those of the drill
// that knows no choice.
TEST_F(DrillChoiceTest, TheDefaultDrillMovesNothingElse)
{
    startDrill(Length10);
    for (const std::string& call : view.calls) {
        EXPECT_EQ(call.find("setWidth"), std::string::npos) << call;
        EXPECT_EQ(call.find("setLeft ProductTensSlot"), std::string::npos) << call;
        EXPECT_EQ(call.find("setLeft ProductOnesSlot"), std::string::npos) << call;
    }
}

// A factor drill after a quotient drill stands where a factor drill stands.
TEST_F(DrillChoiceTest, AnotherFormPutsTheRowBack)
{
    drill.choose({DrillTables::of({3}), AnswerForm::Quotient, DrillOrder::Shuffled});
    startDrill(NoLength);
    answerRight();
    drill.choose({});
    startDrill(Length10);
    EXPECT_EQ(view.left[ProductTensSlot], 352);
    EXPECT_EQ(view.left[ProductOnesSlot], 413);
    EXPECT_EQ(view.width[HoleFrame], 64);
    EXPECT_EQ(view.textOf(TimesSign), "×");
}

// The product form's entry: digits typed in order, judged when there are as many as the product
// has; a first digit that cannot begin the product is wrong at once.
TEST_F(DrillChoiceTest, AProductIsTypedDigitByDigit)
{
    enum Outcome { Waiting, Right, Wrong };
    struct Row {
        Problem fact;
        const char* keys;        // digits, 'c' to clear
        Outcome outcome;         // after the last key
        std::int32_t wrongs;     // wrong answers counted
        Control tens, ones;      // what the product's slots show
        bool missed;             // the problem's mark
    };
    const Control blank = BlankPicture;
    const auto d = [](std::int32_t n) { return digitPicture(n); };
    const Problem six{2, 3, 6, 0, ProblemMark::Unseen}, fiftySix{7, 8, 56, 0, ProblemMark::Unseen}, eightyOne{9, 9, 81, 0, ProblemMark::Unseen}, ten{2, 5, 10, 0, ProblemMark::Unseen};
    const Row rows[]{
        {six, "6", Right, 0, d(6), blank, false},
        {six, "5", Wrong, 1, d(5), blank, true},
        {six, "57", Wrong, 1, d(5), blank, true},          // no second digit after a wrong one
        {six, "5c6", Right, 1, d(6), blank, true},
        {six, "66", Right, 0, d(6), blank, false},         // the entry is full
        {six, "0", Wrong, 1, d(0), blank, true},
        {fiftySix, "5", Waiting, 0, d(5), blank, false},   // a right first digit is not wrong
        {fiftySix, "56", Right, 0, d(5), d(6), false},
        {fiftySix, "6", Wrong, 1, d(6), blank, true},
        {fiftySix, "0", Wrong, 1, d(0), blank, true},
        {fiftySix, "57", Wrong, 1, d(5), d(7), true},
        {fiftySix, "57c", Waiting, 1, d(5), blank, true},
        {fiftySix, "57c6", Right, 1, d(5), d(6), true},
        {fiftySix, "561", Right, 0, d(5), d(6), false},    // a third digit is not taken
        {fiftySix, "5cc56", Right, 0, d(5), d(6), false},
        {fiftySix, "6c7c56", Right, 2, d(5), d(6), true},
        {eightyOne, "81", Right, 0, d(8), d(1), false},
        {ten, "10", Right, 0, d(1), d(0), false},
        {ten, "1", Waiting, 0, d(1), blank, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.fact.Product) + " typed " + row.keys);
        drill.choose({DrillTables(), AnswerForm::Product, DrillOrder::Shuffled});
        startDrill(Length100);
        presentAs(5, row.fact, 1);
        view.surface.clear();
        const std::int32_t before = state.WrongCount;
        for (const char* key = row.keys; *key; ++key) {
            if (*key == 'c')
                drill.ClearDigit();
            else
                drill.EnterDigit(*key - '0');
        }
        EXPECT_EQ(state.WrongCount - before, row.wrongs);
        EXPECT_EQ(view.pictures[ProductTensSlot], row.tens);
        EXPECT_EQ(view.pictures[ProductOnesSlot], row.ones);
        EXPECT_EQ(view.pictures[AnswerSlot], digitPicture(row.fact.Multiplier)) << "the multiplier stays";
        EXPECT_EQ(onScreen().Mark, row.missed ? ProblemMark::Missed : ProblemMark::Clean);
        EXPECT_EQ(view.isVisible(MissText), row.outcome == Wrong);
        EXPECT_EQ(state.FeedbackActive == FeedbackOn, row.outcome == Right);
        if (row.outcome == Right) {
            ASSERT_FALSE(view.lines().empty());
            EXPECT_EQ(view.lines().back().text, std::to_string(row.fact.Factor) + "×" + std::to_string(row.fact.Multiplier) + "＝" +
                                                    std::to_string(row.fact.Product));
            ticks(6);
            EXPECT_EQ(state.CurrentProblem, 6) << "the next problem follows";
            EXPECT_EQ(view.pictures[ProductTensSlot], blank);
            EXPECT_EQ(view.pictures[ProductOnesSlot], blank);
        } else {
            EXPECT_TRUE(view.lines().empty());
        }
    }
}

// A quotient is one digit, judged as a factor is; the result line reads as the row.
TEST_F(DrillChoiceTest, AQuotientIsJudgedAsAFactorIs)
{
    drill.choose({DrillTables::of({7}), AnswerForm::Quotient, DrillOrder::Shuffled});
    startDrill(Length10);
    presentAs(3, {7, 8, 56, 0, ProblemMark::Unseen}, 1);
    drill.EnterDigit(7);
    EXPECT_TRUE(view.isVisible(MissText));
    EXPECT_EQ(state.WrongCount, 1);
    drill.ClearDigit();
    drill.EnterDigit(8);
    ASSERT_FALSE(view.lines().empty());
    EXPECT_EQ(view.lines().back().text, "56÷7＝8");
    EXPECT_EQ(view.pictures[AnswerSlot], digitPicture(8));
}

// The word at the end fits the share solved at the first try; it is hidden when a drill starts.
TEST_F(DrillChoiceTest, PraiseFitsTheResult)
{
    const std::pair<std::int32_t, std::string> rows[]{
        {100, "ぜんぶ１回でできたね！"}, {99, "よくできたね！"}, {80, "よくできたね！"},
        {79, "がんばったね！"}, {50, "がんばったね！"}, {49, "さいごまでできたね！"}, {0, "さいごまでできたね！"},
    };
    for (const auto& [percent, words] : rows)
        EXPECT_EQ(praiseFor(percent), words) << percent << " %";

    drill.choose({DrillTables::of({2, 5}), AnswerForm::Product, DrillOrder::Shuffled});
    startDrill(Length10);
    for (int n = 0; n < 10; ++n) {
        if (n < 3) {
            drill.EnterDigit(0);
            drill.ClearDigit();
        }
        answerRight();
        ticks(6);
    }
    EXPECT_EQ(view.textOf(CleanRateBox), "70%");
    EXPECT_TRUE(view.isVisible(PraiseText));
    EXPECT_EQ(view.textOf(PraiseText), "がんばったね！");
    startDrill(Length10);
    EXPECT_FALSE(view.isVisible(PraiseText));
}
