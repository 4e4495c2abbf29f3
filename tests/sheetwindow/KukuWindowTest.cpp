// SPDX-License-Identifier: MIT
// The sheets of 九九 in the worksheet window: the order and the blank chart offered where their sheet
// takes them, and what the window saves is the command line's sheet for the same choice and paper.
#include "SheetWindowFixture.h"

#include "commandline/WorksheetCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <sstream>

// Takes one window through four rows of sheet, order, blank chart and paper, setting each through
// the window's own controls. For each row it checks which controls are enabled, saves a PDF from
// the window, runs the worksheet command in the same process with matching arguments, and compares
// the words and their places in both. The window is shared, so control states carry over from row
// to row.
TEST_F(SheetWindowTest, KukuSheetsSaveAsTheCommandLineMakesThem)
{
    struct Case {
        const SheetKind* sheet;
        const char* order;  // the order's button, or null
        bool blank;
        int paper;  // in the paper's list: A4, B4, A3
        std::vector<std::string> arguments;
        bool answers;
    };
    // The falling row passes no --paper though it picks index 0, so it also holds the command's
    // default to A4.
    const Case cases[]{
        {&KukuSheet, "OrderShuffled", false, 1, {"kuku", "--order", "shuffled", "--paper", "B4"}, true},
        {&KukuSheet, "OrderFalling", false, 0, {"kuku", "--order", "falling"}, true},
        {&KukuChartSheet, nullptr, true, 2, {"kuku-chart", "--blank", "--paper", "A3"}, true},
        {&KukuCardsSheet, nullptr, false, 1, {"kuku-cards", "--paper", "B4"}, false},
    };
    auto* paper = window.findChild<QComboBox*>(QStringLiteral("SheetPaper"));
    auto* blank = window.findChild<QCheckBox*>(QStringLiteral("ChartBlank"));
    ASSERT_TRUE(paper && blank);
    // Ticked once for all rows; the cards row must then report no answers without another click.
    if (!window.choice().answers)
        withText<QCheckBox>(QStringLiteral("答え"))->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " on " + paper->itemText(c.paper).toStdString());
        withText<QRadioButton>(QString::fromUtf8(c.sheet->caption))->click();
        for (const char* key : {"OrderRising", "OrderFalling", "OrderShuffled"})
            EXPECT_EQ(window.findChild<QRadioButton*>(QString::fromLatin1(key))->isEnabled(), c.sheet == &KukuSheet) << key;
        EXPECT_EQ(blank->isEnabled(), c.sheet == &KukuChartSheet);
        if (c.order)
            window.findChild<QRadioButton*>(QString::fromLatin1(c.order))->click();
        // A disabled box ignores click(), so a tick left by the chart row is let be on the cards
        // row.
        if (blank->isChecked() != c.blank && blank->isEnabled())
            blank->click();
        paper->setCurrentIndex(c.paper);
        setSeed("31");
        EXPECT_EQ(window.choice().answers, c.answers) << "the cards' answers are on their backs";
        EXPECT_EQ(withText<QCheckBox>(QStringLiteral("答え"))->isEnabled(), c.answers);

        const QString ours = path("window.pdf"), theirs = path("command.pdf");
        ASSERT_TRUE(window.savePdf(ours));
        std::vector<std::string> command{"velmora", "--worksheet"};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        // --output comes last because the path pushed next is its value: kuku --order falling
        // --seed 31 --output, then command.pdf, then --answers.
        for (const char* more : {"--seed", "31", "--output"})
            command.emplace_back(more);
        command.push_back(theirs.toStdString());
        if (c.answers)
            command.emplace_back("--answers");
        std::ostringstream out, err;
        ASSERT_EQ(runWorksheetCommand(command, out, err), ExitOk) << err.str();
        const QString pages = pdfText(ours, QStringLiteral("-bbox"));
        EXPECT_EQ(pages, pdfText(theirs, QStringLiteral("-bbox")));
        if (c.answers) {
            EXPECT_EQ(pdfText(path("window-answers.pdf"), QStringLiteral("-bbox")),
                      pdfText(path("command-answers.pdf"), QStringLiteral("-bbox")));
        }
        // Bites only on rows without answers, where a separate answers file must not appear.
        EXPECT_FALSE(QFile::exists(path("window-answers.pdf")) && !c.answers);
        // Every row reuses these names; the chart row's window-answers.pdf, left behind, would
        // fail the cards row's check above.
        QFile::remove(ours);
        QFile::remove(theirs);
        QFile::remove(path("window-answers.pdf"));
        QFile::remove(path("command-answers.pdf"));
    }
}
