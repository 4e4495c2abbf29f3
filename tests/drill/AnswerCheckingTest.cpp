// SPDX-License-Identifier: MIT
#include "DrillFixture.h"
#include "drill/ControlRoles.h"

#include <string>

namespace {

// The digit to type is the second number, here 8; the third is the number shown as the result and
// the last the remainder. A remainder of 0 means that one digit settles the answer.
constexpr Problem SevenTimesEight{7, 8, 56, 0};
// 3 × 4 + 2 = 14, so the child types 4 and then 2.
constexpr Problem FourteenByThree{3, 4, 14, 2};  // 14 ÷ 3 ＝ 4 … 2

// The stage tells how much has been entered: 1 nothing, 2 one digit, 3 both. A digit typed at
// stage 3 is not stored.
struct EntryCase {
    const char* name;
    Problem problem;
    const char* keys;  // digits, and C for the clear key
    // What holds after the last key:
    std::int32_t stage, firstDigit, secondDigit, wrongCount;
    // Missed is final for the problem: "5C8" ends on the right digit and still counts as missed.
    ProblemMark mark;
    // Every check that finds the entry right draws a line, so "80" draws two, and clearing removes
    // none: "42C" still has its one.
    std::size_t resultLines;  // drawn on the surface since the problem was shown
    bool wrongSignsUp;        // "ちがうよ" and the mouse face
    Control answerSlot, secondSlot;
    // Goes up with the first digit of a problem with a remainder and is emptied with the last
    // clear.
    const char* remainderSign;
};

// Each row: the keys typed on a freshly shown problem, and what the child sees afterwards.
const EntryCase EntryCases[]{
    {"right first digit", SevenTimesEight, "8", 2, 8, 0, 0, ProblemMark::Clean, 1, false, digitPicture(8), BlankPicture, ""},
    {"wrong first digit", SevenTimesEight, "5", 2, 5, 0, 1, ProblemMark::Missed, 0, true, digitPicture(5), BlankPicture, ""},
    {"clear after wrong first digit", SevenTimesEight, "5C", 1, 0, 0, 1, ProblemMark::Missed, 0, false, BlankPicture, BlankPicture, ""},
    {"right digit after clearing a wrong one", SevenTimesEight, "5C8", 2, 8, 0, 1, ProblemMark::Missed, 1, false, digitPicture(8), BlankPicture, ""},
    {"clear at stage 1", SevenTimesEight, "C", 1, 0, 0, 0, ProblemMark::Clean, 0, false, BlankPicture, BlankPicture, ""},
    {"0 after wrong first digit counts nothing", SevenTimesEight, "50", 3, 5, 0, 1, ProblemMark::Missed, 0, true, digitPicture(5), digitPicture(0), ""},
    {"other digit after wrong first digit", SevenTimesEight, "53", 3, 5, 3, 2, ProblemMark::Missed, 0, true, digitPicture(5), digitPicture(3), ""},
    {"digit at stage 3 is discarded but checked", SevenTimesEight, "534", 3, 5, 3, 3, ProblemMark::Missed, 0, true, digitPicture(5), digitPicture(3), ""},
    {"clear from 3 to 2 rechecks the wrong first digit", SevenTimesEight, "50C", 2, 5, 0, 2, ProblemMark::Missed, 0, true, digitPicture(5), BlankPicture, ""},
    {"0 in feedback period is right again", SevenTimesEight, "80", 3, 8, 0, 0, ProblemMark::Clean, 2, false, digitPicture(8), digitPicture(0), ""},
    {"other digit in feedback period is wrong", SevenTimesEight, "83", 3, 8, 3, 1, ProblemMark::Missed, 1, true, digitPicture(8), digitPicture(3), ""},
    {"clear after that makes it right again", SevenTimesEight, "83C", 2, 8, 0, 1, ProblemMark::Missed, 2, false, digitPicture(8), BlankPicture, ""},
    {"remainder: right first digit waits", FourteenByThree, "4", 2, 4, 0, 0, ProblemMark::Clean, 0, false, digitPicture(4), BlankPicture, "…"},
    {"remainder: both right", FourteenByThree, "42", 3, 4, 2, 0, ProblemMark::Clean, 1, false, digitPicture(4), digitPicture(2), "…"},
    {"remainder: wrong first digit at once", FourteenByThree, "5", 2, 5, 0, 1, ProblemMark::Missed, 0, true, digitPicture(5), BlankPicture, "…"},
    {"remainder: wrong second digit", FourteenByThree, "41", 3, 4, 1, 1, ProblemMark::Missed, 0, true, digitPicture(4), digitPicture(1), "…"},
    {"remainder: right second after wrong first", FourteenByThree, "52", 3, 5, 2, 1, ProblemMark::Missed, 0, true, digitPicture(5), digitPicture(2), "…"},
    {"remainder: clear takes back the second digit", FourteenByThree, "42C", 2, 4, 0, 0, ProblemMark::Clean, 1, false, digitPicture(4), BlankPicture, "…"},
    {"remainder: clear twice empties the sign", FourteenByThree, "42CC", 1, 0, 0, 0, ProblemMark::Clean, 1, false, BlankPicture, BlankPicture, ""},
};

} // namespace

// Wrong checks add up and are never taken back. For "534" on 7 × 8 the 5 gives 1, the 3 gives 2,
// and the 4 is dropped but the entry is checked once more, which gives 3. For "50C" the 5 gives 1,
// the 0 adds nothing, and the clear checks the 5 again, which gives 2.
TEST_F(DrillTest, EntryAndCheckTable)
{
    for (const EntryCase& c : EntryCases) {
        SCOPED_TRACE(c.name);
        // The rows present their problems without starting a new drill, so the count would
        // otherwise run on from row to row.
        state.WrongCount = 0;
        presentAs(27, c.problem, 1);
        // Emptied after the problem is up, so that only what the keys draw is counted.
        view.surface.clear();
        for (const char* key = c.keys; *key; ++key) {
            if (*key == 'C')
                drill.ClearDigit();
            else
                drill.EnterDigit(*key - '0');
        }
        EXPECT_EQ(state.EntryStage, c.stage);
        EXPECT_EQ(state.FirstDigit, c.firstDigit);
        EXPECT_EQ(state.SecondDigit, c.secondDigit);
        EXPECT_EQ(state.WrongCount, c.wrongCount);
        EXPECT_EQ(onScreen().Mark, c.mark);
        EXPECT_EQ(view.lines().size(), c.resultLines);
        EXPECT_EQ(view.isVisible(MissText), c.wrongSignsUp);
        EXPECT_EQ(view.isVisible(MissPicture), c.wrongSignsUp);
        // Text and picture are compared only while they are up; the table says nothing about what
        // hidden controls hold.
        if (c.wrongSignsUp) {
            EXPECT_EQ(view.textOf(MissText), "ちがうよ");
            EXPECT_EQ(view.pictures[MissPicture], MouseFace);
        }
        EXPECT_EQ(view.pictures[AnswerSlot], c.answerSlot);
        EXPECT_EQ(view.pictures[SecondDigitSlot], c.secondSlot);
        EXPECT_EQ(view.textOf(RemainderSign), c.remainderSign);
        // Holds for every row, even the one where the clear key alone is pressed and no digit is
        // ever entered.
        EXPECT_EQ(state.CheckedUpTo, 27);
    }
}

// The same fact is written the way round it was shown: with side 0 {7, 8} reads 8×7, with side 1
// it reads 7×8, and the digit to type is 8 in both. "1C8" also draws a single line, as the wrong 1
// draws none, but with the mark for a miss.
TEST_F(DrillTest, ResultLineRepeatsTheProblemAsShownAndItsMark)
{
    struct Case {
        Problem problem;
        std::int32_t holeSide;
        const char* keys;
        const char* line;
        Control mark;
    };
    const Case cases[]{{SevenTimesEight, 0, "8", "8×7＝56", FirstTryMark},
                       {SevenTimesEight, 1, "8", "7×8＝56", FirstTryMark},
                       {SevenTimesEight, 1, "1C8", "7×8＝56", MissedMark},
                       {FourteenByThree, 1, "42", "3×4＝14…2", FirstTryMark}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        presentAs(27, c.problem, c.holeSide);
        view.surface.clear();
        for (const char* key = c.keys; *key; ++key)
            *key == 'C' ? drill.ClearDigit() : drill.EnterDigit(*key - '0');

        // Exactly two things in this order, the line and then its mark, 14 to the left and 3
        // lower. Problem 27 is the second in the second column: x = 40 + 100 and y = 200 + 18.
        ASSERT_EQ(view.surface.size(), 2u);
        EXPECT_EQ(view.surface[0].text, c.line);
        EXPECT_EQ(view.surface[0].x, 140);
        EXPECT_EQ(view.surface[0].y, 218);
        EXPECT_EQ(view.surface[1].picture, c.mark);
        EXPECT_EQ(view.surface[1].x, 126);
        EXPECT_EQ(view.surface[1].y, 221);
    }
}

// Counting from 0, problem n is in column (n − 1) / 25 and row (n − 1) % 25, with columns 100
// apart and rows 18 apart. For 100 that is column 3 and row 24: x = 40 + 300 = 340, y = 200 + 432
// = 632.
TEST_F(DrillTest, ResultListFillsColumnsOfTwentyFive)
{
    // The first and last place of the first column, the start of the second, and the end of the
    // fourth.
    const std::pair<std::int32_t, std::pair<std::int32_t, std::int32_t>> places[]{
        {1, {40, 200}}, {25, {40, 632}}, {26, {140, 200}}, {100, {340, 632}}};
    for (auto [number, at] : places) {
        presentAs(number, SevenTimesEight, 0);
        view.surface.clear();
        drill.EnterDigit(8);
        ASSERT_FALSE(view.lines().empty());
        EXPECT_EQ(view.lines().back().x, at.first) << "problem " << number;
        EXPECT_EQ(view.lines().back().y, at.second) << "problem " << number;
    }
}

TEST_F(DrillTest, RightAnswerCheersWithOkAndAReward)
{
    presentAs(3, SevenTimesEight, 0);
    drill.EnterDigit(8);

    EXPECT_TRUE(view.isVisible(OkText));
    EXPECT_EQ(view.textOf(OkText), "ＯＫ!");
    EXPECT_EQ(view.fontColor[OkText], YellowColor);
    EXPECT_EQ(view.fontSize[OkText], 20);
    EXPECT_TRUE(view.isVisible(RewardSlot));
    // Which reward comes up is left to chance, so any of the set will do.
    EXPECT_NE(std::find(RewardPictures.begin(), RewardPictures.end(), view.pictures[RewardSlot]), RewardPictures.end());
    EXPECT_EQ(state.FeedbackActive, 1);
}

// Chance decides, so the number of rounds has to be large: with nineteen equally likely pictures,
// the odds that a given one stays away for 600 rounds are (18/19)^600, far below one in a billion.
TEST_F(DrillTest, RewardsComeFromAllNineteenPictures)
{
    std::set<Control> shown;
    presentAs(3, SevenTimesEight, 0);
    drill.EnterDigit(8);
    for (int i = 0; i < 600; ++i) {
        drill.EnterDigit(0);  // right again during the feedback period: a new reward each time
        drill.ClearDigit();
        // Looked at after the clear, which checks the remaining 8 again and so brings a reward of
        // its own.
        shown.insert(view.pictures[RewardSlot]);
    }
    EXPECT_EQ(shown, std::set<Control>(RewardPictures.begin(), RewardPictures.end()));
}

TEST_F(DrillTest, SixthTickEndsTheFeedbackAndPresentsTheNextProblem)
{
    startDrill(Length10);
    drill.EnterDigit(onScreen().Multiplier);
    // One tick short of the end: everything still stands and the count is 5.
    ticks(5);
    EXPECT_TRUE(view.isVisible(OkText));
    EXPECT_EQ(state.CurrentProblem, 1);
    EXPECT_EQ(state.FeedbackTicks, 5);

    // The sixth tick both ends the feedback and presents the next problem, with the entry and the
    // count back at their start.
    drill.FeedbackTick();

    EXPECT_FALSE(view.isVisible(OkText));
    EXPECT_EQ(state.CurrentProblem, 2);
    EXPECT_EQ(view.textOf(ProblemNumberBox), "2");
    EXPECT_EQ(state.EntryStage, 1);
    EXPECT_EQ(state.FeedbackActive, 0);
    EXPECT_EQ(state.FeedbackTicks, 0);
    EXPECT_EQ(view.pictures[AnswerSlot], BlankPicture);
    EXPECT_EQ(view.pictures[SecondDigitSlot], BlankPicture);
    EXPECT_TRUE(view.isVisible(RewardSlot)) << "the reward stays up over the next problem";

    // The reward goes down only at the next check.
    drill.EnterDigit(wrongDigit());
    EXPECT_FALSE(view.isVisible(RewardSlot));
}

// The 3 makes the entry 83, which is wrong, and the clear empties it; either way the problem is no
// longer answered and must not be left behind.
TEST_F(DrillTest, DigitOrClearDuringFeedbackStopsThePeriod)
{
    for (char key : {'3', 'C'}) {
        SCOPED_TRACE(key);
        presentAs(4, SevenTimesEight, 0);
        drill.EnterDigit(8);
        ticks(3);
        key == 'C' ? drill.ClearDigit() : drill.EnterDigit(3);
        // Far more than the six ticks a period lasts. The count stays at 3, so ticks do nothing
        // while no feedback is active.
        ticks(20);
        EXPECT_EQ(state.CurrentProblem, 4) << "the problem stays on screen";
        EXPECT_TRUE(view.isVisible(OkText)) << "ＯＫ! stays until a later period runs out";
        EXPECT_EQ(state.FeedbackActive, 0);
        EXPECT_EQ(state.FeedbackTicks, 3);

        // Making the entry right again draws the line again and restarts the count.
        key == 'C' ? drill.EnterDigit(8) : drill.ClearDigit();
        // A fresh period starts from 0 and not from the 3 reached before, so it takes six full
        // ticks again.
        EXPECT_EQ(state.FeedbackActive, 1);
        EXPECT_EQ(state.FeedbackTicks, 0);
        ticks(6);
        EXPECT_EQ(state.CurrentProblem, 5);
        EXPECT_FALSE(view.isVisible(OkText));
    }
}

// A drill without a chosen length has one problem, so its first right answer is also the last.
TEST_F(DrillTest, LastRightAnswerFinishesInTheSameCheck)
{
    startDrill(NoLength);
    ASSERT_EQ(state.DrillLength, 1);
    drill.EnterDigit(onScreen().Multiplier);

    EXPECT_TRUE(view.isEnabled(StartButton));
    EXPECT_TRUE(view.isVisible(KeypadCover));
    EXPECT_EQ(view.textOf(CleanRateBox), "100%");
    EXPECT_EQ(view.lines().size(), 1u) << "the line is drawn before the drill finishes";

    // The feedback still runs out after the end and takes ＯＫ! down, but there is no problem to
    // move on to.
    ticks(6);
    EXPECT_FALSE(view.isVisible(OkText));
    EXPECT_EQ(state.CurrentProblem, 1) << "nothing is presented after the last problem";
}

// 2 + 4 = 6 ticks: had the old feedback lived on into the new drill, it would end here and skip to
// problem 2.
TEST_F(DrillTest, NewDrillDuringLastFeedbackPresentsNothingExtra)
{
    startDrill(NoLength);
    drill.EnterDigit(onScreen().Multiplier);
    ticks(2);
    startDrill(Length10);
    ticks(4);
    EXPECT_EQ(state.CurrentProblem, 1);
    EXPECT_FALSE(view.isVisible(OkText));
    EXPECT_EQ(view.pictures[AnswerSlot], BlankPicture);
}

// Once a drill has ended its problems are over: keys typed on the score screen, the keyboard's
// as much as the keypad's, change nothing, whatever the last problem's entry was.
TEST_F(DrillTest, KeysAfterTheEndChangeNothing)
{
    struct Row {
        const char* keys;  // digits, 'c' to clear, 'r' the last problem's right answer, 'w' a wrong digit
    };
    // The rows start from the finished entry and try a further digit, a clear, and a digit after a
    // clear, which would count as a new answer if the drill were still running.
    for (const Row row : {Row{"0"}, Row{"r"}, Row{"w"}, Row{"c"}, Row{"cw"}, Row{"c0"}, Row{"5cc"}}) {
        SCOPED_TRACE(row.keys);
        startDrill(NoLength);
        // Read while the problem is open, as the rows below need it after the drill has ended.
        const std::int32_t answer = onScreen().Multiplier;
        drill.EnterDigit(answer);
        ASSERT_EQ(view.textOf(CleanRateBox), "100%");
        const RecordingView before = view;
        const DrillState stateBefore = state;
        // Forgets the calls made by the drill itself, so that whatever is recorded from here on
        // comes from the keys.
        view.calls.clear();
        // 'w' types (answer + 1) % 10, which stays a single digit and always differs from the
        // answer: 8 gives 9, and 9 gives 0.
        for (const char* key = row.keys; *key; ++key) {
            if (*key == 'c')
                drill.ClearDigit();
            else
                drill.EnterDigit(*key == 'r' ? answer : *key == 'w' ? (answer + 1) % 10 : *key - '0');
        }
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(view.calls.empty()) << view.calls.front();
        EXPECT_EQ(onScreen().Mark, ProblemMark::Clean);
        EXPECT_EQ(state.WrongCount, stateBefore.WrongCount);
        EXPECT_EQ(state.EntryStage, stateBefore.EntryStage);
        EXPECT_EQ(state.ClockState, ClockStopRequested) << "the clock still shows the drill's own time";
        EXPECT_FALSE(view.isVisible(MissText));
        // Compares the text of all controls at once, so a change in one not named above is caught
        // as well.
        EXPECT_EQ(view.text, before.text);
    }
}
