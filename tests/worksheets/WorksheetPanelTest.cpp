// SPDX-License-Identifier: MIT
#include "worksheets/WorksheetPanel.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// Records what the panel shows on its widgets.
class RecordingPanelView : public PanelView {
public:
    // An entry appears in ticked, enabled or values once the panel has set that control, so a
    // missing key means the panel never touched it. Reading through operator[] would add the key
    // with false or 0, so check count first where that difference matters.
    std::map<PanelControl, bool> ticked, enabled;
    std::map<PanelControl, std::int32_t> values;
    int printerSetups = 0;
    void setTicked(PanelControl box, bool t) override { ticked[box] = t; }
    void setEnabled(PanelControl button, bool e) override { enabled[button] = e; }
    void setValue(PanelControl spinEdit, std::int32_t v) override { values[spinEdit] = v; }
    void runPrinterSetup() override { ++printerSetups; }
};

// GoogleTest builds a new fixture for each test, so ticks, stores and recorded jobs never carry
// over. The panel works on the other members themselves, which is why the tests can read its
// effects in state, stores and canvas. They must stay declared before it, as members are
// constructed in the order of declaration.
class PanelTest : public ::testing::Test {
protected:
    ProblemStores stores;
    WorksheetState state;
    // A fixed seed gives every run of a test the same random sequence.
    RandomSource random{3};
    RecordingCanvas canvas;
    RecordingPanelView view;
    WorksheetPanel panel{stores, state, random, canvas};

    void SetUp() override
    {
        // The view is attached before FormCreate, so whatever the panel shows while it sets itself
        // up is recorded too.
        panel.setView(&view);
        panel.FormCreate();
    }

    // "1 1 1" for TimesTablesButton, RemainderDivisionButton, ExactDivisionButton enabled.
    std::string presetButtons() const
    {
        // Spaces go in front of the second and third digit, as out is empty for the first one
        // alone.
        std::string out;
        for (PanelControl b : {TimesTablesButton, RemainderDivisionButton, ExactDivisionButton})
            out += std::string(out.empty() ? "" : " ") + (panel.isEnabled(b) ? "1" : "0");
        return out;
    }
};


} // namespace

TEST_F(PanelTest, TableChoiceKeepsWeightAllBoxAndPresetButtonsInStep)
{
    // The steps run in order on one panel, and each expected value is the state after all the
    // steps up to it. Moving or inserting a step changes what the later ones must expect.
    struct Step {
        const char* action;
        std::function<void(WorksheetPanel&)> run;
        std::int32_t weight;
        bool all;
        const char* buttons;  // TimesTablesButton RemainderDivisionButton ExactDivisionButton
    };
    // Each ticked table adds 10 to the weight, so un-ticking one of ten gives 90.
    // RemainderDivisionButton needs 20 and ExactDivisionButton 30. TimesTablesButton follows the
    // "全部" box and not the weight: with "全部" un-ticked alone the weight stays 100, yet the buttons
    // read "0 1 1".
    const Step steps[]{
        {"start", [](WorksheetPanel&) {}, 100, true, "1 1 1"},
        {"un-tick ３の段", [](WorksheetPanel& p) { p.setTicked(CheckBox3, false); }, 90, false, "0 1 1"},
        {"tick it again", [](WorksheetPanel& p) { p.setTicked(CheckBox3, true); }, 100, true, "1 1 1"},
        {"tick it once more: no change", [](WorksheetPanel& p) { p.setTicked(CheckBox3, true); }, 100, true, "1 1 1"},
        {"clear", [](WorksheetPanel& p) { p.ClearTableChoice(); }, 0, false, "0 0 0"},
        {"tick ２の段", [](WorksheetPanel& p) { p.setTicked(CheckBox2, true); }, 10, false, "0 0 0"},
        {"tick ５の段: two tables", [](WorksheetPanel& p) { p.setTicked(CheckBox5, true); }, 20, false, "0 1 0"},
        {"tick ０の段: three tables", [](WorksheetPanel& p) { p.setTicked(CheckBox10, true); }, 30, false, "0 1 1"},
        {"tick 全部", [](WorksheetPanel& p) { p.setTicked(AllTablesBox, true); }, 100, true, "1 1 1"},
        {"un-tick 全部 alone", [](WorksheetPanel& p) { p.setTicked(AllTablesBox, false); }, 100, false, "0 1 1"},
        {"tick 全部 again", [](WorksheetPanel& p) { p.setTicked(AllTablesBox, true); }, 100, true, "1 1 1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        s.run(panel);
        EXPECT_EQ(state.SelectionWeight, s.weight);
        EXPECT_EQ(panel.isTicked(AllTablesBox), s.all);
        EXPECT_EQ(presetButtons(), s.buttons);
        // The view has no entry for the box until the panel sets it. Such a box counts as ticked,
        // which is what the start step expects.
        EXPECT_EQ(view.ticked.count(AllTablesBox) ? view.ticked[AllTablesBox] : true, s.all) << "the widget shows it";
    }
}

// Clearing goes box by box: the weight falls in tens and the buttons go off on the way down;
// ticking "全部" then ticks them one by one on the way up.
TEST_F(PanelTest, ClearingAndTickingAllPassThroughEveryWeight)
{
    // All ten boxes are ticked after SetUp, so the first weight noted is 90 and the tenth is 0.
    std::vector<std::int32_t> weights;
    for (int n = 1; n <= 10; ++n) {
        panel.setTicked(tableBox(n), false);
        weights.push_back(state.SelectionWeight);
        // Reached at n = 8, when the boxes for 9 and 10 are the ones left.
        if (state.SelectionWeight == 20) {
            EXPECT_EQ(presetButtons(), "0 1 0") << "ExactDivisionButton goes off at 20";
        }
        if (state.SelectionWeight == 10) {
            EXPECT_EQ(presetButtons(), "0 0 0") << "RemainderDivisionButton goes off at 10";
        }
    }
    // The whole list is compared because the checks in the loop depend on it: if the weight
    // skipped 20 or 10, their conditions would never hold and they would pass unrun.
    EXPECT_EQ(weights, (std::vector<std::int32_t>{90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));

    // From 0, the weight comes to 100 only if each of the ten boxes is counted exactly once.
    panel.setTicked(AllTablesBox, true);
    EXPECT_EQ(state.SelectionWeight, 100);
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(panel.tables().isChecked(n));
    EXPECT_EQ(presetButtons(), "1 1 1");
}

TEST_F(PanelTest, PresetsLeaveTheirState)
{
    // What one preset must leave in the state, the stores, the spin edits and the boxes. The
    // preset is held as a pointer to member, so one loop can run them all.
    struct Case {
        const char* name;
        bool (WorksheetPanel::*preset)();
        std::int32_t printCount, problemCount, rows, across, weight;
        bool zeroTable, all;
        const char* buttons;
    };
    // The order matters, as the cases share one panel: exact division leaves the ０の段 box off at
    // weight 90, and the times tables after it must bring it back to 100. Remainder division fills
    // the store with 324 problems but prints 100. Exact division has 90 problems for 22 rows of 4,
    // which is 88 cells, so two go below the grid.
    const Case cases[]{
        {"exact division", &WorksheetPanel::PresetExactDivision, 90, 90, 22, 7, 90, false, false, "0 1 1"},
        {"times tables", &WorksheetPanel::PresetBlankTimesTables, 81, 81, 21, 6, 100, true, true, "1 1 1"},
        {"remainder division", &WorksheetPanel::PresetRemainderDivision, 100, 324, 25, 8, 100, true, true, "1 1 1"},
        {"hard division", &WorksheetPanel::PresetHardDivision, 100, 100, 25, 8, 100, true, true, "1 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The canvas keeps every job, so it is emptied for the count at the end of the loop to
        // cover this preset alone.
        canvas.jobs.clear();
        ASSERT_TRUE((panel.*c.preset)());
        EXPECT_EQ(state.PrintCount, c.printCount);
        EXPECT_EQ(stores.ProblemCount, c.problemCount);
        EXPECT_EQ(panel.value(RowsField), c.rows);
        EXPECT_EQ(panel.value(ColumnsField), 4);
        EXPECT_EQ(panel.value(GlyphsDownField), 1);
        EXPECT_EQ(panel.value(GlyphsAcrossField), c.across);
        // The panel's own value is not enough: the widget must have been told as well.
        EXPECT_EQ(view.values[GlyphsAcrossField], c.across);
        EXPECT_EQ(state.layout.GridRows, c.rows);
        EXPECT_EQ(state.layout.TopMargin, 340);
        EXPECT_EQ(state.SelectionWeight, c.weight);
        EXPECT_EQ(panel.isTicked(CheckBox10), c.zeroTable);
        EXPECT_EQ(panel.isTicked(AllTablesBox), c.all);
        EXPECT_EQ(presetButtons(), c.buttons);
        EXPECT_EQ(canvas.jobs.size(), 1u);
    }
}

TEST_F(PanelTest, AnswerBoxAddsTheAnswerSheetAndNameBoxTheNameField)
{
    // The boxes are set before the preset, since the preset itself prints and reads them then.
    panel.setTicked(AnswerSheetBox, true);
    panel.setTicked(NameFieldBox, false);
    ASSERT_TRUE(panel.PresetHardDivision());
    ASSERT_EQ(canvas.jobs.size(), 2u);
    for (const auto& item : canvas.jobs[0])
        EXPECT_NE(item.text, "名前（");
}

TEST_F(PanelTest, SpinEditChangeTouchesOnlyItsOwnVariable)
{
    // The preset fills the layout with computed measures for four columns, which gives the
    // comparison real values to hold on to.
    ASSERT_TRUE(panel.PresetRemainderDivision());
    const WorksheetLayout before = state.layout;
    // Only the column count moves from 4 to 3. The pitch and glyph width stay as computed for four
    // columns.
    panel.setValue(ColumnsField, 3);
    EXPECT_EQ(state.layout.GridColumns, 3);
    EXPECT_EQ(state.layout.ColumnPitch, before.ColumnPitch);
    EXPECT_EQ(state.layout.GlyphWidth, before.GlyphWidth);
}

TEST_F(PanelTest, FailedPrintStopsThePresetAndSaysWhy)
{
    // The canvas now gives no printable page and refuses BeginDoc, and its own message is the one
    // the panel must pass on.
    canvas.hasPrinter = false;
    EXPECT_FALSE(panel.PresetBlankTimesTables());
    EXPECT_EQ(panel.errorMessage(), "no printer is installed");
    EXPECT_EQ(stores.ProblemCount, 81) << "the steps before the printer keep their effect";
    EXPECT_TRUE(canvas.jobs.empty());

    // Opening the setup must reach the view even after a failed print with no printer.
    panel.OpenPrinterSetup();
    EXPECT_EQ(view.printerSetups, 1);
}

// The presets over and over, with the boxes and grid changed between runs as a teacher might:
// every run prints its sheets, and nothing reads or writes past the stores (the sanitizer build
// runs this too).
TEST_F(PanelTest, PresetsRunOverAndOver)
{
    bool (WorksheetPanel::*const presets[])(){&WorksheetPanel::PresetBlankTimesTables, &WorksheetPanel::PresetExactDivision,
                                              &WorksheetPanel::PresetRemainderDivision, &WorksheetPanel::PresetHardDivision};
    // The settings repeat at different periods, so their combinations keep shifting. A table box
    // is ticked on every fourth run and un-ticked on the others: run 0 ticks box 1, run 1 un-ticks
    // box 2.
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        panel.setTicked(AnswerSheetBox, run % 2 == 0);
        panel.setTicked(NameFieldBox, run % 3 != 0);
        panel.setTicked(tableBox(1 + run % 10), run % 4 == 0);
        panel.setValue(ColumnsField, 1 + run % 6);
        canvas.jobs.clear();
        ASSERT_TRUE((panel.*presets[run % 4])());
        ASSERT_EQ(canvas.jobs.size(), run % 2 == 0 ? 2u : 1u);
        // The smallest print count of the four presets is 81, and each problem draws at least one
        // item.
        ASSERT_GT(canvas.jobs[0].size(), 80u);
    }
}
