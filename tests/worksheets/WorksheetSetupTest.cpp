// SPDX-License-Identifier: MIT
#include "worksheets/SheetPresets.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Drives the worksheet set-up and the four presets through one shared state and checks what they
// leave behind: the selection weight, the 全部 box, the preset flags, the grid values and the print
// jobs. Googletest builds a new fixture for each TEST_F and SetUp ticks every table, so a test
// begins at weight 100 with all three preset flags on. Within a test the state carries over from
// step to step, and the expected values depend on that order. Printing goes to a recording canvas,
// so jobs can be counted and read without a printer.
class SetupTest : public ::testing::Test {
protected:
    ProblemStores stores;
    WorksheetState state;
    RandomSource random{3};
    RecordingCanvas canvas;
    // Members are initialised in the order they are declared, so the four objects handed in here
    // have to stay above presets, and the setup reference below it.
    SheetPresets presets{stores, state, random, canvas};
    WorksheetSetup& setup = presets.setup();

    void SetUp() override { setup.startWithEveryTable(); }

    // "1 1 1" for the times-tables, remainder-division and exact-division presets enabled.
    std::string presetsEnabled() const
    {
        // The space goes in only once out holds a digit, so the result has none in front and can
        // be compared whole.
        std::string out;
        for (TablePreset p : {TablePreset::TimesTables, TablePreset::RemainderDivision, TablePreset::ExactDivision})
            out += std::string(out.empty() ? "" : " ") + (setup.isPresetEnabled(p) ? "1" : "0");
        return out;
    }
};


} // namespace

TEST_F(SetupTest, TableChoiceKeepsWeightAllBoxAndPresetsInStep)
{
    struct Step {
        const char* action;
        std::function<void(WorksheetSetup&)> run;
        std::int32_t weight;
        bool all;
        const char* presets;  // times tables, remainder division, exact division
    };
    // The steps run in this order on one setup, each starting where the last ended. A ticked table
    // weighs 10: after the clear, ２の段 gives 10, ５の段 20 and ０の段 30, and the flags come on at 20 for
    // remainder division and at 30 for exact division. Un-ticking 全部 alone leaves the weight at
    // 100 yet turns the times-tables flag off, so that flag does not follow the weight alone.
    const Step steps[]{
        {"start", [](WorksheetSetup&) {}, 100, true, "1 1 1"},
        {"un-tick ３の段", [](WorksheetSetup& s) { s.TableBoxChanged(3, false); }, 90, false, "0 1 1"},
        {"tick it again", [](WorksheetSetup& s) { s.TableBoxChanged(3, true); }, 100, true, "1 1 1"},
        {"tick it once more: no change", [](WorksheetSetup& s) { s.TableBoxChanged(3, true); }, 100, true, "1 1 1"},
        {"clear", [](WorksheetSetup& s) { s.ClearTableChoice(); }, 0, false, "0 0 0"},
        {"tick ２の段", [](WorksheetSetup& s) { s.TableBoxChanged(2, true); }, 10, false, "0 0 0"},
        {"tick ５の段: two tables", [](WorksheetSetup& s) { s.TableBoxChanged(5, true); }, 20, false, "0 1 0"},
        {"tick ０の段: three tables", [](WorksheetSetup& s) { s.TableBoxChanged(TableChoice::ZeroTableBox, true); }, 30, false, "0 1 1"},
        {"tick 全部", [](WorksheetSetup& s) { s.SelectAllTables(true); }, 100, true, "1 1 1"},
        {"un-tick 全部 alone", [](WorksheetSetup& s) { s.SelectAllTables(false); }, 100, false, "0 1 1"},
        {"tick 全部 again", [](WorksheetSetup& s) { s.SelectAllTables(true); }, 100, true, "1 1 1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        s.run(setup);
        EXPECT_EQ(state.SelectionWeight, s.weight);
        EXPECT_EQ(setup.allTables(), s.all);
        EXPECT_EQ(presetsEnabled(), s.presets);
    }
}

// Clearing goes box by box: the weight falls in tens and the presets go off on the way down;
// ticking "全部" then ticks them one by one on the way up.
TEST_F(SetupTest, ClearingAndTickingAllPassThroughEveryWeight)
{
    std::vector<std::int32_t> weights;
    for (int n = 1; n <= 10; ++n) {
        setup.TableBoxChanged(n, false);
        weights.push_back(state.SelectionWeight);
        if (state.SelectionWeight == 20) {
            EXPECT_EQ(presetsEnabled(), "0 1 0") << "the exact-division preset goes off at 20";
        }
        if (state.SelectionWeight == 10) {
            EXPECT_EQ(presetsEnabled(), "0 0 0") << "the remainder-division preset goes off at 10";
        }
    }
    // The whole series is compared, so a box that takes off more or less than 10 shows even if the
    // last weight is 0.
    EXPECT_EQ(weights, (std::vector<std::int32_t>{90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));

    setup.SelectAllTables(true);
    EXPECT_EQ(state.SelectionWeight, 100);
    // The weight does not tell which boxes are ticked, so each is asked for itself.
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(setup.tables().isChecked(n));
    EXPECT_EQ(presetsEnabled(), "1 1 1");
}

TEST_F(SetupTest, PresetsLeaveTheirState)
{
    struct Case {
        const char* name;
        bool (SheetPresets::*preset)();
        std::int32_t printCount, problemCount, rows, across, weight;
        bool zeroTable, all;
        const char* presets;
    };
    // The cases share one fixture, so a preset has to undo what the one before it left: exact
    // division ends with ０の段 un-ticked and weight 90, and the times-tables case after it expects
    // 100 with the box ticked again. Remainder division stores 324 problems but prints 100, as
    // many as 25 rows of 4 columns hold.
    const Case cases[]{
        {"exact division", &SheetPresets::PresetExactDivision, 90, 90, 22, 7, 90, false, false, "0 1 1"},
        {"times tables", &SheetPresets::PresetBlankTimesTables, 81, 81, 21, 6, 100, true, true, "1 1 1"},
        {"remainder division", &SheetPresets::PresetRemainderDivision, 100, 324, 25, 8, 100, true, true, "1 1 1"},
        {"hard division", &SheetPresets::PresetHardDivision, 100, 100, 25, 8, 100, true, true, "1 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.jobs.clear();
        // The inner parentheses are needed because a call binds tighter than .* does. A failed
        // preset ends the test here, since the values below could be those of the case before.
        ASSERT_TRUE((presets.*c.preset)());
        EXPECT_EQ(state.PrintCount, c.printCount);
        EXPECT_EQ(stores.ProblemCount, c.problemCount);
        EXPECT_EQ(setup.value(GridValue::Rows), c.rows);
        EXPECT_EQ(setup.value(GridValue::Columns), 4);
        EXPECT_EQ(setup.value(GridValue::GlyphsDown), 1);
        EXPECT_EQ(setup.value(GridValue::GlyphsAcross), c.across);
        // The set-up's value and the layout's field are checked apart, so one that changes without
        // the other is caught.
        EXPECT_EQ(state.layout.GlyphsAcross, c.across);
        EXPECT_EQ(state.layout.GridRows, c.rows);
        EXPECT_EQ(state.layout.TopMargin, 340);
        EXPECT_EQ(state.SelectionWeight, c.weight);
        EXPECT_EQ(setup.isTableTicked(TableChoice::ZeroTableBox), c.zeroTable);
        EXPECT_EQ(setup.allTables(), c.all);
        EXPECT_EQ(presetsEnabled(), c.presets);
        EXPECT_EQ(canvas.jobs.size(), 1u);
    }
}

TEST_F(SetupTest, AnswerBoxAddsTheAnswerSheetAndNameBoxTheNameField)
{
    setup.setAnswerSheet(true);
    setup.setNameField(false);
    ASSERT_TRUE(presets.PresetHardDivision());
    ASSERT_EQ(canvas.jobs.size(), 2u);
    for (const auto& item : canvas.jobs[0])
        EXPECT_NE(item.text, "名前（");
}

TEST_F(SetupTest, GridValueChangeTouchesOnlyItsOwnVariable)
{
    ASSERT_TRUE(presets.PresetRemainderDivision());
    // This has to be a copy: through a reference the checks below would compare the changed layout
    // with itself.
    const WorksheetLayout before = state.layout;
    setup.GridValueChanged(GridValue::Columns, 3);
    EXPECT_EQ(state.layout.GridColumns, 3);
    EXPECT_EQ(state.layout.ColumnPitch, before.ColumnPitch);
    EXPECT_EQ(state.layout.GlyphWidth, before.GlyphWidth);
}

TEST_F(SetupTest, FailedPrintStopsThePresetAndSaysWhy)
{
    canvas.hasPrinter = false;
    EXPECT_FALSE(presets.PresetBlankTimesTables());
    EXPECT_EQ(presets.errorMessage(), "no printer is installed");
    EXPECT_EQ(stores.ProblemCount, 81) << "the steps before the printer keep their effect";
    EXPECT_TRUE(canvas.jobs.empty());
}

// The presets over and over, with the boxes and grid changed between runs as a teacher might:
// every run prints its sheets, and nothing reads or writes past the stores (the sanitizer build
// runs this too).
TEST_F(SetupTest, PresetsRunOverAndOver)
{
    bool (SheetPresets::*const all[])(){&SheetPresets::PresetBlankTimesTables, &SheetPresets::PresetExactDivision,
                                        &SheetPresets::PresetRemainderDivision, &SheetPresets::PresetHardDivision};
    // The remainders have different periods, so boxes, columns and presets meet in changing
    // combinations. Run 7 un-ticks box 8, sets 2 columns, keeps the name field, leaves out the
    // answer sheet and calls PresetHardDivision, so one job is expected.
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        setup.setAnswerSheet(run % 2 == 0);
        setup.setNameField(run % 3 != 0);
        setup.TableBoxChanged(1 + run % 10, run % 4 == 0);
        setup.GridValueChanged(GridValue::Columns, 1 + run % 6);
        canvas.jobs.clear();
        ASSERT_TRUE((presets.*all[run % 4])());
        // The count is asserted before jobs[0] is read, because indexing an empty list is
        // undefined.
        ASSERT_EQ(canvas.jobs.size(), run % 2 == 0 ? 2u : 1u);
        ASSERT_GT(canvas.jobs[0].size(), 80u);
    }
}
