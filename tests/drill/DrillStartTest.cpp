// SPDX-License-Identifier: MIT
#include "DrillFixture.h"
#include "drill/ControlRoles.h"

#include "problems/ProblemSets.h"

#include <set>

// Checks what StartDrill sets up: the drill length, the first problem and its mark, the row and
// open keypad, and the wiping of the previous drill's results. Tests call startDrill with a chosen
// length, or presentAs to put a known fact on screen, then compare DrillState, the problem stores
// and the window model in RecordingView. The last test checks that digits, clears and ticks before
// the first start change nothing.
TEST_F(DrillTest, StartShowsTheFirstProblemAndOpensTheKeypad)
{
    startDrill(Length10);

    EXPECT_EQ(state.DrillLength, 10);
    EXPECT_EQ(state.CurrentProblem, 1);
    EXPECT_EQ(state.EntryStage, 1);
    EXPECT_EQ(state.ClockState, ClockRunning);
    EXPECT_EQ(view.textOf(ProblemNumberBox), "1");
    // The problem on screen is marked Clean before any answer; the ones not yet shown stay Unseen.
    EXPECT_EQ(stores.ProblemStore(1).Mark, ProblemMark::Clean);
    for (std::int32_t slot = 2; slot <= 10; ++slot)
        EXPECT_EQ(stores.ProblemStore(slot).Mark, ProblemMark::Unseen) << "slot " << slot;

    EXPECT_TRUE(view.isVisible(HoleFrame));
    EXPECT_TRUE(view.isVisible(TimesSign));
    EXPECT_TRUE(view.isVisible(EqualsSign));
    EXPECT_EQ(view.textOf(TimesSign), "×");
    EXPECT_EQ(view.textOf(EqualsSign), "＝");
    EXPECT_EQ(view.fontSize[RemainderSign], 36);
    EXPECT_FALSE(view.isEnabled(StartButton));
    EXPECT_FALSE(view.isVisible(KeypadCover));
    for (Control key : KeypadPictures)
        EXPECT_TRUE(view.isEnabled(key)) << controlName(key);
    EXPECT_EQ(view.pictures[FactorSlot], digitPicture(onScreen().Factor));
    EXPECT_EQ(view.pictures[AnswerSlot], BlankPicture);
}

TEST_F(DrillTest, LengthFollowsTheChosenLength)
{
    // 30 is not one of the lengths and gives one problem, as choosing none does. Each later pass
    // also starts over while the previous drill is still running.
    const std::pair<std::int32_t, std::int32_t> cases[]{
        {Length10, 10}, {Length20, 20}, {Length50, 50}, {Length100, 100}, {NoLength, 1}, {30, 1}};
    for (auto [item, length] : cases) {
        startDrill(item);
        EXPECT_EQ(state.DrillLength, length) << "chosen " << item;
        EXPECT_EQ(state.CurrentProblem, 1);
    }
}

TEST_F(DrillTest, ProductShowsBlankTensBelowTen)
{
    struct Case {
        Problem problem;
        Control tens, ones, factor;
    };
    // 6 leaves the tens slot blank, with no leading 0, while 40 still shows its 0 in the ones
    // slot.
    const Case cases[]{{{2, 3, 6}, BlankPicture, digitPicture(6), digitPicture(2)},
                       {{5, 8, 40}, digitPicture(4), digitPicture(0), digitPicture(5)},
                       {{9, 9, 81}, digitPicture(8), digitPicture(1), digitPicture(9)}};
    for (const Case& c : cases) {
        presentAs(5, c.problem, 0);
        EXPECT_EQ(view.pictures[ProductTensSlot], c.tens) << c.problem.Product;
        EXPECT_EQ(view.pictures[ProductOnesSlot], c.ones) << c.problem.Product;
        EXPECT_EQ(view.pictures[FactorSlot], c.factor) << c.problem.Product;
    }
}

// Across many problems both sides come up, and each side places the row the same way.
TEST_F(DrillTest, BlankSideIsDrawnAnewAndPlacesTheRow)
{
    startDrill(Length100);
    std::set<std::int32_t> sides;
    for (int i = 0; i < 60; ++i) {
        // Indexed by HoleSide: 0 puts the blank left of the factor, 1 right of it. The frame sits
        // 5 units left of the answer slot in both.
        const std::int32_t expectedLefts[2][3]{{110, 115, 240}, {235, 240, 115}};
        const auto& lefts = expectedLefts[state.HoleSide];
        ASSERT_EQ(view.left[HoleFrame], lefts[0]);
        ASSERT_EQ(view.left[AnswerSlot], lefts[1]);
        ASSERT_EQ(view.left[FactorSlot], lefts[2]);
        sides.insert(state.HoleSide);
        // Moves on without an answer; 60 steps stay within the 100 problems, so the drill does not
        // end in the loop.
        drill.PresentNextProblem();
    }
    EXPECT_EQ(sides, (std::set<std::int32_t>{0, 1}));
}

TEST_F(DrillTest, StartWipesTheResultListAndHidesTheLastScore)
{
    startDrill(Length10);
    for (int i = 0; i < 10; ++i)
        play(0);
    // The time shows only on the first clock tick after the end; without it MinutesBox would still
    // be hidden.
    drill.ClockTick();
    ASSERT_EQ(view.lines().size(), 10u);
    ASSERT_TRUE(view.isVisible(CleanCountBox));
    ASSERT_TRUE(view.isVisible(MinutesBox));

    view.calls.clear();
    startDrill(Length20);

    // RecordingView drops only what starts inside the drawn rectangle, so an empty surface also
    // shows that the whole result list lay within it.
    EXPECT_TRUE(view.surface.empty());
    EXPECT_EQ(view.pen, GreenColor);
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "drawRectangle 10 150 440 660"), view.calls.end());
    for (Control c : {CleanCountCaption, WrongCountCaption, CleanRateCaption, CleanCountBox, WrongCountBox, CleanRateBox, MinutesBox, SecondsBox, MinutesCaption, SecondsCaption})
        EXPECT_FALSE(view.isVisible(c)) << controlName(c);
}

TEST_F(DrillTest, NewDrillResetsOnlyItsOwnSlotsMarks)
{
    startDrill(Length20);
    // Problems 1, 4, 7, 10, 13, 16 and 19 get a wrong answer, so slots 11 to 20 hold both kinds of
    // mark.
    for (int i = 0; i < 20; ++i)
        play(i % 3 == 0 ? 1 : 0);
    std::vector<ProblemMark> before;
    for (std::int32_t slot = 11; slot <= 20; ++slot)
        before.push_back(stores.ProblemStore(slot).Mark);

    startDrill(Length10);

    for (std::int32_t slot = 11; slot <= 20; ++slot)
        EXPECT_EQ(stores.ProblemStore(slot).Mark, before[static_cast<std::size_t>(slot - 11)]) << "slot " << slot;
    // Slot 1 had a wrong answer and slot 2 none, so both marks differ from those the first drill
    // left.
    EXPECT_EQ(stores.ProblemStore(1).Mark, ProblemMark::Clean);
    EXPECT_EQ(stores.ProblemStore(2).Mark, ProblemMark::Unseen);
}

TEST_F(DrillTest, NothingHappensBeforeTheFirstDrill)
{
    for (std::int32_t d = 0; d <= 9; ++d)
        drill.EnterDigit(d);
    drill.ClearDigit();
    drill.CheckAnswer();
    for (int i = 0; i < 20; ++i) {
        drill.FeedbackTick();
        drill.ClockTick();
    }
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(state.EntryStage, 0);
    EXPECT_EQ(state.FirstDigit, 0);
    EXPECT_EQ(state.WrongCount, 0);
    EXPECT_EQ(state.CheckedUpTo, 0);
    EXPECT_EQ(state.ClockTicks, 0);
}
