// SPDX-License-Identifier: MIT
// A drill of given facts (a child's にがて, a けんてい step) and what it tells a listener: each
// problem shown, each answered with its first try and wrong entries, and the end.
#include "DrillFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fact = std::pair<std::int32_t, std::int32_t>;

// Every event, in order: "shown", "answered 7×8 first" or "answered 7×8 wrong 5,57", "finished".
class ListenerLog : public AnswerListener {
public:
    std::vector<std::string> events;
    std::vector<AnsweredProblem> answered;

    void problemShown() override { events.push_back("shown"); }
    void problemAnswered(const AnsweredProblem& a) override
    {
        std::string line = "answered " + std::to_string(a.factor) + "×" + std::to_string(a.multiplier);
        if (a.firstTry) {
            line += " first";
        } else {
            line += " wrong";
            for (std::size_t i = 0; i < a.wrongEntries.size(); ++i)
                line += (i == 0 ? " " : ",") + a.wrongEntries[i];
        }
        events.push_back(line);
        answered.push_back(a);
    }
    void drillFinished() override { events.push_back("finished"); }
    void drillStopped() override { events.push_back("stopped"); }
};

} // namespace

class AskedFactsTest : public DrillTest {
protected:
    ListenerLog log;
    void SetUp() override { drill.listen(&log); }

    // Types the keys ('c' clears) and, when the problem was answered, lets the feedback run out.
    void type(const std::string& keys)
    {
        for (char key : keys) {
            if (key == 'c')
                drill.ClearDigit();
            else
                drill.EnterDigit(key - '0');
        }
        if (state.FeedbackActive == FeedbackOn)
            ticks(6);
    }
};

// Each row: facts asked in a form and order, the keys typed for each problem, what the drill
// presented and what the listener heard. The chosen 段 and length do not matter to such a drill.
TEST_F(AskedFactsTest, TheDrillAsksTheGivenFactsAndTellsEachAnswer)
{
    struct Row {
        const char* name;
        std::vector<Fact> facts;
        AnswerForm form;
        DrillOrder order;
        std::vector<std::string> keys;  // one entry per problem
        std::vector<std::string> heard;
    };
    const Row rows[]{
        {"product, wrong digits", {{7, 8}, {2, 3}, {9, 9}}, AnswerForm::Product, DrillOrder::Rising,
         {"57c6", "5c6", "6c5c81"},
         {"shown", "answered 7×8 wrong 57", "shown", "answered 2×3 wrong 5", "shown", "answered 9×9 wrong 6,5", "finished"}},
        {"product, first tries", {{2, 5}, {1, 1}}, AnswerForm::Product, DrillOrder::Falling, {"10", "1"},
         {"shown", "answered 2×5 first", "shown", "answered 1×1 first", "finished"}},
        {"factor in order: the blank is the multiplier", {{3, 4}, {3, 5}}, AnswerForm::Factor, DrillOrder::Falling,
         {"4", "2c5"},
         {"shown", "answered 3×4 first", "shown", "answered 3×5 wrong 2", "finished"}},
        {"quotient", {{6, 7}}, AnswerForm::Quotient, DrillOrder::Shuffled, {"8c7"},
         {"shown", "answered 6×7 wrong 8", "finished"}},
        {"a clear in the feedback takes nothing back: the answer is told once", {{7, 8}, {2, 3}}, AnswerForm::Product,
         DrillOrder::Rising, {"56c6", "6"},
         {"shown", "answered 7×8 first", "shown", "answered 2×3 first", "finished"}},
        {"facts outside the table are dropped", {{0, 3}, {4, 10}, {5, 5}}, AnswerForm::Product, DrillOrder::Shuffled,
         {"25"}, {"shown", "answered 5×5 first", "finished"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log.events.clear();
        log.answered.clear();
        drill.choose({DrillTables::of({2}), AnswerForm::Factor, DrillOrder::Shuffled});
        drill.askNext(row.facts, row.form, row.order);
        startDrill(Length100);
        std::vector<Fact> presented;
        for (const std::string& keys : row.keys) {
            ASSERT_EQ(state.ClockState, ClockRunning);
            presented.emplace_back(onScreen().Factor, onScreen().Multiplier);
            if (row.form == AnswerForm::Factor && row.order != DrillOrder::Shuffled) {
                EXPECT_EQ(state.HoleSide, 1);
            }
            type(keys);
        }
        EXPECT_EQ(state.DrillLength, static_cast<std::int32_t>(row.keys.size()));
        EXPECT_NE(state.ClockState, ClockRunning) << "the drill ends with its last fact";
        EXPECT_EQ(log.events, row.heard);
        for (const AnsweredProblem& a : log.answered) {
            EXPECT_EQ(a.form, row.form);
            EXPECT_EQ(a.order, row.order);
        }
        std::vector<Fact> asked;
        for (const Fact& f : row.facts) {
            if (f.first >= 1 && f.first <= 9 && f.second >= 1 && f.second <= 9)
                asked.push_back(f);
        }
        EXPECT_EQ(presented, asked);
    }
}

// The drill after an asked one is built from the choice again, with its form and length.
TEST_F(AskedFactsTest, TheNextDrillIsTheChosenOneAgain)
{
    drill.choose({DrillTables::of({2}), AnswerForm::Factor, DrillOrder::Rising});
    drill.askNext({{9, 9}}, AnswerForm::Product, DrillOrder::Shuffled);
    startDrill(Length10);
    EXPECT_EQ(drill.drillChoice().form, AnswerForm::Product);
    type("81");
    ASSERT_NE(state.ClockState, ClockRunning);

    startDrill(Length10);
    EXPECT_EQ(drill.drillChoice().form, AnswerForm::Factor);
    EXPECT_EQ(state.DrillLength, 9);
    for (std::int32_t m = 1; m <= 9; ++m) {
        EXPECT_EQ(onScreen().Factor, 2);
        EXPECT_EQ(onScreen().Multiplier, m);
        type(std::to_string(m));
    }
    EXPECT_EQ(log.answered.size(), 10u);
}

// The fact is told as the row reads it, whichever side the blank takes: □ × 7 ＝ 42 is 6 × 7, and a
// given fact 6 × 7 is asked so that its row reads 6 × 7 on either side.
TEST_F(AskedFactsTest, TheFactIsToldAsTheRowReadsIt)
{
    presentAs(1, Problem{7, 6, 42, 0, ProblemMark::Unseen}, 0);
    drill.EnterDigit(6);
    presentAs(2, Problem{7, 6, 42, 0, ProblemMark::Unseen}, 1);
    drill.EnterDigit(6);
    ASSERT_EQ(log.answered.size(), 2u);
    EXPECT_EQ(std::pair(log.answered[0].factor, log.answered[0].multiplier), std::pair(6, 7)) << "□ × 7 ＝ 42";
    EXPECT_EQ(std::pair(log.answered[1].factor, log.answered[1].multiplier), std::pair(7, 6)) << "7 × □ ＝ 42";

    std::set<std::int32_t> sides;
    for (int round = 0; round < 40; ++round) {
        log.answered.clear();
        drill.askNext({{6, 7}}, AnswerForm::Factor, DrillOrder::Shuffled);
        startDrill(Length10);
        sides.insert(state.HoleSide);
        // The blank holds the number missing from the row as it reads.
        type(std::to_string(state.HoleSide == 0 ? 6 : 7));
        ASSERT_EQ(log.answered.size(), 1u) << "round " << round;
        EXPECT_EQ(std::pair(log.answered[0].factor, log.answered[0].multiplier), std::pair(6, 7)) << "round " << round;
    }
    EXPECT_EQ(sides.size(), 2u) << "the blank takes both sides";
}

// 段 chosen × side of the blank → the row as the child reads it (the digit beside the blank, the
// line in the result list) and the fact filed. A drill of chosen 段 reads as a fact of those 段
// on either side: □ × 7 ＝ 14 in a 2の段 drill, never □ × 2 ＝ 14. A drill of every 段 files the
// fact as its row reads, whichever way it stands.
TEST_F(AskedFactsTest, AFactIsFiledUnderTheTableItsRowReadsAs)
{
    struct Row {
        DrillTables tables;
        std::int32_t side;  // HoleSide: 0 the blank in front, 1 behind
    };
    const Row rows[]{
        {DrillTables::of({2, 5}), 0}, {DrillTables::of({2, 5}), 1}, {DrillTables::of({7}), 0},
        {DrillTables::of({7}), 1},    {DrillTables(), 0},           {DrillTables(), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("tables " + std::to_string(row.tables.bits()) + " side " + std::to_string(row.side));
        drill.choose({row.tables, AnswerForm::Factor, DrillOrder::Shuffled});
        startDrill(Length100);
        std::int32_t seen = 0;
        while (state.ClockState == ClockRunning && seen < 6) {
            const bool wanted = state.HoleSide == row.side;
            const Problem shown = onScreen();
            // The number beside the blank, and the one the blank hides.
            const std::int32_t beside = shown.Factor;
            const std::int32_t hidden = shown.Multiplier;
            const Fact read = row.side == 0 ? Fact{hidden, beside} : Fact{beside, hidden};
            const Control besidePicture = view.pictures[FactorSlot];
            log.answered.clear();
            view.surface.clear();
            type(std::to_string(hidden));
            if (!wanted)
                continue;
            ++seen;
            ASSERT_EQ(besidePicture, digitPicture(beside));
            ASSERT_EQ(log.answered.size(), 1u);
            EXPECT_EQ(Fact(log.answered[0].factor, log.answered[0].multiplier), read) << "filed as the row reads";
            EXPECT_TRUE(row.tables.has(read.first)) << read.first << "×" << read.second << " is no fact of the 段 chosen";
            const std::string line = std::to_string(read.first) + "×" + std::to_string(read.second) + "＝" +
                                     std::to_string(read.first * read.second);
            EXPECT_TRUE(std::any_of(view.surface.begin(), view.surface.end(),
                                    [&](const auto& drawn) { return drawn.text == line; }))
                << "the result list says " << line;
        }
        EXPECT_EQ(seen, 6) << "the blank stood on this side six times";
    }
}

// やめる mid-drill, between problems and during a right answer's cheer: the drill ends at once
// without a score, the answers given so far were told, keys change nothing, the feedback's end
// presents nothing, and the next drill starts afresh. A drill that is not running has nothing to stop.
TEST_F(AskedFactsTest, AStoppedDrillEndsAtOnceWithoutAScore)
{
    for (const bool duringCheer : {false, true}) {
        SCOPED_TRACE(duringCheer ? "during the cheer" : "between problems");
        log.events.clear();
        log.answered.clear();
        drill.choose({DrillTables::of({3}), AnswerForm::Factor, DrillOrder::Rising});
        startDrill(Length10);
        type("1");
        type("2");
        if (duringCheer)
            drill.EnterDigit(3);  // right: the cheer runs
        drill.StopDrill();
        EXPECT_EQ(log.events.back(), "stopped");
        EXPECT_EQ(std::count(log.events.begin(), log.events.end(), std::string("finished")), 0);
        EXPECT_EQ(log.answered.size(), duringCheer ? 3u : 2u) << "the answers given stay told";
        EXPECT_FALSE(drill.running());
        EXPECT_TRUE(view.isEnabled(StartButton));
        EXPECT_TRUE(view.isVisible(KeypadCover));
        EXPECT_FALSE(view.isVisible(OkText));
        for (Control score : {CleanCountBox, WrongCountBox, CleanRateBox, MinutesBox, SecondsBox, PraiseText})
            EXPECT_FALSE(view.isVisible(score)) << controlName(score);
        EXPECT_EQ(view.pictures[FactorSlot], BlankPicture);
        const std::int32_t shown = state.CurrentProblem;
        const std::size_t events = log.events.size();
        drill.EnterDigit(4);
        ticks(20);
        for (int i = 0; i < 20; ++i)
            drill.ClockTick();
        EXPECT_EQ(state.CurrentProblem, shown) << "nothing comes after a stop";
        EXPECT_EQ(log.events.size(), events);
        EXPECT_FALSE(view.isVisible(MinutesBox)) << "the clock shows no time";
        drill.StopDrill();
        EXPECT_EQ(log.events.size(), events) << "a second stop is nothing";
        log.answered.clear();
        startDrill(Length10);
        EXPECT_TRUE(drill.running());
        EXPECT_EQ(state.CurrentProblem, 1);
        type("1");
        EXPECT_EQ(log.answered.size(), 1u);
    }
}
