// SPDX-License-Identifier: MIT
// A million random keypad, keyboard, start and timer events on the drill, with the rules'
// invariants checked after each. The seed is printed; VELMORA_PLAY_SEED replays a run and
// VELMORA_DRILL_EVENTS changes its length.
#include "DrillFixture.h"
#include "drill/DrillLengths.h"
#include "drill/ControlRoles.h"

#include <cstdlib>
#include <iostream>
#include <random>

namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : fallback;
}

} // namespace

TEST_F(DrillTest, RandomEventsKeepTheRules)
{
    const std::uint64_t seed = envNumber("VELMORA_PLAY_SEED", std::random_device{}());
    const std::uint64_t events = envNumber("VELMORA_DRILL_EVENTS", 1'000'000);
    std::cout << "random drill: seed " << seed << ", " << events << " events" << std::endl;
    std::mt19937_64 rng(seed);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    view.recordCalls = false;

    std::int32_t lastWrongCount = 0;
    std::uint64_t drillsEnded = 0;
    bool wasRunning = false;
    // The next digit of the right answer to the problem on screen, in the running drill's form.
    const auto rightDigit = [&] {
        const Problem& p = onScreen();
        if (drill.drillChoice().form != AnswerForm::Product)
            return p.Multiplier;
        if (p.Product >= 10 && state.EntryStage == 1)
            return p.Product / 10;
        return p.Product % 10;
    };
    for (std::uint64_t event = 1; event <= events; ++event) {
        const int kind = pick(11);
        switch (kind) {
        case 0:
        case 1:
        case 2: {
            const bool right = state.CurrentProblem > 0 && pick(3) > 0;
            drill.EnterDigit(right ? rightDigit() : pick(10));
            break;
        }
        case 3: drill.ClearDigit(); break;
        case 4: drill.CheckAnswer(); break;
        case 5:
        case 6: drill.FeedbackTick(); break;
        case 7: drill.ClockTick(); break;
        case 8:
            // The start button works only while it is enabled.
            if (view.isEnabled(StartButton))
                drill.StartDrill();
            break;
        case 9:
            // One of the lengths, or none chosen.
            if (const std::int32_t item = pick(5) - 1; item >= 0)
                view.chosen = DrillLengths[item].problems;
            else
                view.chosen = 0;
            // Now and then other 段, another answer form or order for the drills to come.
            if (pick(4) == 0) {
                DrillTables tables;
                for (std::int32_t t = 1; t <= 9; ++t)
                    if (pick(4) == 0)
                        tables = tables.with(t, true);
                drill.choose({tables, static_cast<AnswerForm>(pick(3)), static_cast<DrillOrder>(pick(3))});
            }
            break;
        default:
            // A careful answer left alone until the next problem comes: drills reach their end.
            if (state.CurrentProblem > 0 && state.ClockState == ClockRunning) {
                while (state.EntryStage > 1)
                    drill.ClearDigit();
                drill.EnterDigit(rightDigit());
                if (state.EntryStage == 2 && drill.drillChoice().form == AnswerForm::Product && onScreen().Product >= 10)
                    drill.EnterDigit(rightDigit());
            }
            ticks(6);
            break;
        }

        const bool running = state.ClockState == ClockRunning;
        drillsEnded += wasRunning && !running;
        const bool started = running && !wasRunning;
        wasRunning = running;
        const auto where = [&] { return ::testing::Message() << "seed " << seed << ", event " << event << " (kind " << kind << ")"; };
        if (state.CurrentProblem > 0) {
            ASSERT_GE(state.EntryStage, 1) << where();
            ASSERT_LE(state.EntryStage, 3) << where();
            ASSERT_LE(state.CurrentProblem, state.DrillLength) << where();
            // The 段 of the fact as the row reads it: □ × 7 ＝ 14 is 2 × 7.
            const bool blankFirst = drill.drillChoice().form == AnswerForm::Factor && state.HoleSide == 0;
            const std::int32_t table = blankFirst ? onScreen().Multiplier : onScreen().Factor;
            ASSERT_TRUE(drill.drillChoice().tables.has(table)) << where() << ": a fact of the chosen 段";
        }
        // Within a drill the wrong answers only add up; a drill starts counting from 0.
        if (started) {
            ASSERT_EQ(state.WrongCount, 0) << where();
            lastWrongCount = 0;
        }
        ASSERT_GE(state.WrongCount, lastWrongCount) << where();
        lastWrongCount = state.WrongCount;
        ASSERT_EQ(view.isVisible(KeypadCover), state.CurrentProblem == 0 ? false : !running)
            << where() << ": the cover lies over the keypad exactly when no drill runs";
        ASSERT_EQ(view.isEnabled(StartButton), !running) << where();
        if (view.isVisible(CleanCountBox)) {
            ASSERT_LE(state.CleanCount, state.CheckedUpTo) << where();
        }
        const ProblemMark mark = stores.ProblemStore(1 + pick(100)).Mark;
        ASSERT_TRUE(mark == ProblemMark::Unseen || mark == ProblemMark::Missed || mark == ProblemMark::Clean) << where();
    }
    std::cout << "random drill: " << drillsEnded << " drills ended, " << state.WrongCount << " wrong answers" << std::endl;
    EXPECT_GT(drillsEnded, 0u) << "seed " << seed;
}
