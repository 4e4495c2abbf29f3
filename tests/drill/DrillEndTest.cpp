// SPDX-License-Identifier: MIT
#include "DrillFixture.h"
#include "drill/ControlRoles.h"

#include <algorithm>
#include <vector>

namespace {

// Checks what the end of a drill puts on screen: the clean and wrong counts, the rate, the closed
// row and keypad, and the elapsed time. Tests feed digits and ticks to the drill through
// DrillTest, then read the outcome from the window model and call log in RecordingView. The score
// appears as the drill ends, by its last problem or by FinishDrill, but the time needs one more
// ClockTick.
struct Score {
    std::string clean, wrong, rate;
};

} // namespace

class ScoreTest : public DrillTest {
protected:
    // Plays a whole drill: wrongsPerProblem[i] wrong answers before the right one on problem i+1.
    Score playDrill(std::int32_t item, const std::vector<int>& wrongsPerProblem)
    {
        startDrill(item);
        // The list needs one entry per problem, since the boxes are read right after the loop and
        // hold this drill's score only once its last problem is answered.
        for (int wrongs : wrongsPerProblem)
            play(wrongs);
        return {view.textOf(CleanCountBox), view.textOf(WrongCountBox), view.textOf(CleanRateBox)};
    }
};

TEST_F(ScoreTest, WrongAnswersCountOnlyThisDrill)
{
    // 10 problems, 7 at the first try, 4 wrong answers.
    const Score first = playDrill(Length10, {0, 2, 0, 0, 1, 0, 0, 1, 0, 0});
    EXPECT_EQ(first.clean, "7");
    EXPECT_EQ(first.wrong, "4");
    EXPECT_EQ(first.rate, "70%");
    EXPECT_EQ(state.CleanCount, 7);

    // 20 problems, 12 at the first try, 9 wrong answers: the first drill's 4 are not counted.
    const Score second =
        playDrill(Length20, {0, 1, 0, 2, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0});
    // 8 problems with mistakes leave 12 of 20 clean, 60 %; a running total would read 13 wrong.
    EXPECT_EQ(second.clean, "12");
    EXPECT_EQ(second.wrong, "9");
    EXPECT_EQ(second.rate, "60%");

    // A perfect drill after one with mistakes reads no mistake.
    const Score perfect = playDrill(Length10, std::vector<int>(10, 0));
    EXPECT_EQ(perfect.clean, "10");
    EXPECT_EQ(perfect.wrong, "0");
}

TEST_F(ScoreTest, RateIsWholePercentDroppingTheFraction)
{
    EXPECT_EQ(playDrill(Length10, std::vector<int>(10, 0)).rate, "100%");
    EXPECT_EQ(playDrill(Length10, std::vector<int>(10, 1)).rate, "0%");
    // With no length chosen the drill has one problem, so the rate can only be 100 % or 0 %.
    EXPECT_EQ(playDrill(NoLength, {0}).rate, "100%");
    EXPECT_EQ(playDrill(NoLength, {3}).rate, "0%");

    std::vector<int> twoThirdsClean(50, 0);
    for (std::size_t i = 0; i < 50; i += 3)
        twoThirdsClean[i] = 1;  // 17 missed, 33 clean: 66.0 %
    EXPECT_EQ(playDrill(Length50, twoThirdsClean).rate, "66%");

    // A drill ended by its hidden finish button after three problems, two at the first try:
    // 66.67 % shows as 66 %, and 1 of 3 as 33 %.
    startDrill(Length10);
    play(0);
    play(1);
    play(0);
    // play has already brought up the fourth problem, but it is not in the divisor: 2 of 3 gives
    // 66 %, where 2 of 4 would give 50 %.
    drill.FinishDrill();
    EXPECT_EQ(view.textOf(CleanRateBox), "66%");
    startDrill(Length10);
    play(1);
    play(0);
    play(1);
    drill.FinishDrill();
    EXPECT_EQ(view.textOf(CleanRateBox), "33%");
}

TEST_F(ScoreTest, FinishShowsTheScoreAndClosesTheRow)
{
    playDrill(Length100, std::vector<int>(100, 0));

    EXPECT_EQ(view.lines().size(), 100u);
    for (Control caption : {CleanCountCaption, WrongCountCaption, CleanRateCaption})
        EXPECT_TRUE(view.isVisible(caption)) << controlName(caption);
    EXPECT_EQ(view.textOf(CleanCountCaption), "１回で正解した数　");
    EXPECT_EQ(view.textOf(WrongCountCaption), "まちがった回数　");
    EXPECT_EQ(view.textOf(CleanRateCaption), "１発正解の割合　");
    for (Control box : {CleanCountBox, WrongCountBox, CleanRateBox}) {
        EXPECT_TRUE(view.isVisible(box));
        EXPECT_EQ(view.fontSize[box], 18);
        EXPECT_EQ(view.fontColor[box], YellowColor);
    }
    for (Control slot : {ProductTensSlot, ProductOnesSlot, FactorSlot, AnswerSlot, SecondDigitSlot})
        EXPECT_EQ(view.pictures[slot], BlankPicture) << controlName(slot);
    for (Control sign : {TimesSign, EqualsSign, RemainderSign})
        EXPECT_EQ(view.textOf(sign), "");
    EXPECT_FALSE(view.isVisible(HoleFrame));
    // RecordingView takes a control nobody touched as enabled, so this passes only after a disable
    // call for the key.
    for (Control key : KeypadPictures)
        EXPECT_FALSE(view.isEnabled(key)) << controlName(key);
    EXPECT_TRUE(view.isVisible(KeypadCover));
    // The order counts: the search for bringToFront starts at the show call. If show is absent,
    // both searches stop at the end and the check fails.
    const auto shown = std::find(view.calls.begin(), view.calls.end(), "show KeypadCover");
    EXPECT_NE(std::find(shown, view.calls.end(), "bringToFront KeypadCover"), view.calls.end());
    EXPECT_TRUE(view.isEnabled(StartButton));
}

TEST_F(ScoreTest, ClockShowsMinutesAndSecondsOnceAfterTheEnd)
{
    struct Case {
        int ticks;
        const char* minutes;
        const char* seconds;
    };
    // Ten ticks make a second and fractions drop: 837 ticks are 83.7 s, shown as 1 and 23. Minutes
    // run past 59, as 75 shows, and seconds below ten get no leading zero.
    for (const Case& c : {Case{837, "1", "23"}, Case{599, "0", "59"}, Case{600, "1", "0"},
                          Case{45000, "75", "0"}, Case{55, "0", "5"}}) {
        SCOPED_TRACE(c.ticks);
        startDrill(NoLength);
        for (int i = 0; i < c.ticks; ++i)
            drill.ClockTick();
        drill.EnterDigit(onScreen().Multiplier);  // the last answer
        EXPECT_FALSE(view.isVisible(MinutesBox)) << "the time waits for the next tick";

        // This tick shows the time without adding to it: after 599 ticks the display is 0 and 59,
        // where a 600th would make it 1 and 0.
        drill.ClockTick();
        EXPECT_TRUE(view.isVisible(MinutesBox));
        EXPECT_TRUE(view.isVisible(SecondsBox));
        EXPECT_EQ(view.textOf(MinutesBox), c.minutes);
        EXPECT_EQ(view.textOf(SecondsBox), c.seconds);
        EXPECT_EQ(view.textOf(MinutesCaption), "分");
        EXPECT_EQ(view.textOf(SecondsCaption), "秒");
        EXPECT_EQ(view.fontSize[MinutesCaption], 14);
        EXPECT_EQ(view.fontColor[MinutesBox], YellowColor);

        view.calls.clear();
        for (int i = 0; i < 50; ++i)
            drill.ClockTick();
        EXPECT_TRUE(view.calls.empty()) << "shown once only";
        EXPECT_EQ(state.ClockState, ClockIdle);
    }
}

TEST_F(ScoreTest, FinishingAgainShowsTheSameTimeAgain)
{
    startDrill(NoLength);
    for (int i = 0; i < 123; ++i)
        drill.ClockTick();
    drill.EnterDigit(onScreen().Multiplier);
    drill.ClockTick();
    // Counting these would give 423 ticks, 42 s, instead of the 12 s expected from 123 ticks.
    for (int i = 0; i < 300; ++i)
        drill.ClockTick();  // the clock stands still between drills

    drill.EnterDigit(0);  // the keyboard makes the last entry right again
    drill.ClockTick();
    EXPECT_EQ(view.textOf(MinutesBox), "0");
    EXPECT_EQ(view.textOf(SecondsBox), "12");
}
