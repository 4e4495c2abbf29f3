// SPDX-License-Identifier: MIT
// The worksheet window as a teacher uses it: the sheet she chose stays chosen whatever she ticks,
// every control by the keyboard alone, a short screen, a save that would replace files, the
// problem number's range, Qt's own dialogs in Japanese and what a screen reader is told.
#include "SheetWindowUseFixture.h"

namespace {

// What a teacher does to the tables; each step as she would do it with the mouse.
enum class Action { Clear, UntickZero, ClearThenTickTwoFiveSeven, ClearThenChooseExactDivision, ChooseChosenDivision };

// selectedAfter is compared with the sheet button that ends up checked, so a row whose start and
// selectedAfter agree says that the action must not move the choice.
struct ChoiceCase {
    const char* what;
    const SheetKind* start;
    Action action;
    const SheetKind* selectedAfter;
    bool boxesEnabled;  // the table boxes take ticks
    bool canPrint;      // 印刷… and PDFに保存… are enabled
};

// Only one row expects canPrint to be false: クリア on a sheet of chosen tables leaves it with no
// table at all. With one table gone, or on a fixed sheet, there is still something to print.
const ChoiceCase ChoiceCases[]{
    {"クリア on the full times tables", &BlankTimesTablesSheet, Action::Clear, &BlankTimesTablesSheet, false, true},
    {"クリア on the chosen times tables", &ChosenTimesTablesSheet, Action::Clear, &ChosenTimesTablesSheet, true, false},
    {"2, 5 and 7 ticked after クリア", &ChosenTimesTablesSheet, Action::ClearThenTickTwoFiveSeven, &ChosenTimesTablesSheet,
     true, true},
    {"0の段 unticked on the chosen divisions", &ChosenDivisionSheet, Action::UntickZero, &ChosenDivisionSheet, true, true},
    {"a fixed sheet chosen after クリア", &ChosenTimesTablesSheet, Action::ClearThenChooseExactDivision,
     &ExactDivisionSheet, false, true},
    {"the chosen divisions chosen after the hard ones", &HardDivisionSheet, Action::ChooseChosenDivision,
     &ChosenDivisionSheet, true, true},
};

} // namespace

// All rows run on one window, so the ticks and the sheet of one row are still there when the next
// begins. The steps at the top of the loop put back a known state, and a new row can rely on it.
TEST_F(SheetWindowUseTest, TheSheetChosenStaysChosenAndTheBoxesServeOnlySheetsOfChosenTables)
{
    for (const ChoiceCase& c : ChoiceCases) {
        SCOPED_TRACE(c.what);
        // Every table ticked again, on a sheet whose boxes take ticks, before the case's own start.
        withText<QRadioButton>(caption(ChosenTimesTablesSheet))->click();
        // A click toggles, so 全部 is clicked only when it is unticked, as after the row that leaves
        // just 2, 5 and 7. Clicked while ticked, it would lose its own tick.
        if (!withText<QCheckBox>(QStringLiteral("全部"))->isChecked())
            withText<QCheckBox>(QStringLiteral("全部"))->click();
        withText<QRadioButton>(caption(*c.start))->click();
        switch (c.action) {
        case Action::Clear:
            // In the first row this button is disabled, and click() does nothing on a disabled Qt
            // button. That row therefore expects the full times tables to stay chosen and
            // printable.
            withText<QPushButton>(QStringLiteral("クリア"))->click();
            break;
        case Action::UntickZero:
            // Every table was ticked just before, so this leaves nine and the sheet can still be
            // printed.
            withText<QCheckBox>(QStringLiteral("0の段"))->click();
            break;
        case Action::ClearThenTickTwoFiveSeven:
            withText<QPushButton>(QStringLiteral("クリア"))->click();
            for (const char* table : {"2の段", "5の段", "7の段"})
                withText<QCheckBox>(QString::fromUtf8(table))->click();
            break;
        case Action::ClearThenChooseExactDivision:
            // No table is ticked when the fixed sheet is chosen next. It can be printed all the
            // same, since it brings its own tables and does not use the ticks.
            withText<QPushButton>(QStringLiteral("クリア"))->click();
            withText<QRadioButton>(caption(ExactDivisionSheet))->click();
            break;
        case Action::ChooseChosenDivision:
            withText<QRadioButton>(caption(ChosenDivisionSheet))->click();
            break;
        }
        EXPECT_EQ(selectedSheet(), caption(*c.selectedAfter));
        EXPECT_EQ(withText<QCheckBox>(QStringLiteral("2の段"))->isEnabled(), c.boxesEnabled);
        EXPECT_EQ(withText<QPushButton>(QStringLiteral("クリア"))->isEnabled(), c.boxesEnabled);
        EXPECT_EQ(withText<QPushButton>(QStringLiteral("印刷…"))->isEnabled(), c.canPrint);
        EXPECT_EQ(withText<QPushButton>(QStringLiteral("PDFに保存…"))->isEnabled(), c.canPrint);
        const auto* holds = window.findChild<QLabel*>(QStringLiteral("SheetHolds"));
        // Not every sheet has a text of its own here. Where there is none, the label is built from
        // the ticks, as the check for 2・5・7 below shows.
        if (c.selectedAfter->holds) {
            EXPECT_EQ(holds->text(), qText(c.selectedAfter->holds)) << "what the fixed sheet holds";
        }
        if (!c.canPrint) {
            // With nothing to draw, the stack shows another page in place of the preview, so the
            // page is identified by its object name.
            EXPECT_EQ(window.findChild<QStackedWidget*>()->currentWidget()->objectName(), QStringLiteral("NoTables"));
            EXPECT_EQ(holds->text(), QStringLiteral("段をえらんでください"));
        }
        if (c.action == Action::ClearThenTickTwoFiveSeven) {
            EXPECT_EQ(holds->text(), QStringLiteral("2・5・7の段の問題"));
        }
        // The last argument of tabTo gives the direction: true goes on with Tab, false goes back
        // with Shift+Tab. The first walk ends on a sheet's button, so the focus is put back on the
        // save button before the second.
        withText<QPushButton>(QStringLiteral("PDFに保存…"))->setFocus();
        EXPECT_TRUE(tabTo([](QWidget* w) { return qobject_cast<QRadioButton*>(w) != nullptr; }, true))
            << "Tab reaches the sheets";
        withText<QPushButton>(QStringLiteral("PDFに保存…"))->setFocus();
        EXPECT_TRUE(tabTo([](QWidget* w) { return qobject_cast<QRadioButton*>(w) != nullptr; }, false))
            << "Shift+Tab reaches the sheets";
    }
}

// A parent who cannot see the screen: クリア, tick 2, 5 and 7, the answer sheet, save; nothing but
// the keyboard. The saved answer sheet holds those tables and no other.
TEST_F(SheetWindowUseTest, KeyboardAloneMakesTheSheetOfTheTablesTicked)
{
    ASSERT_TRUE(tabTo([](QWidget* w) { return qobject_cast<QRadioButton*>(w) != nullptr; }));
    // Down moves both the focus and the choice within a group of radio buttons, so each key goes
    // to whatever has the focus now. The limit of 8 ends the loop if the sheet is never reached,
    // and the check after it then fails.
    for (int i = 0; i < 8 && selectedSheet() != caption(ChosenTimesTablesSheet); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(selectedSheet(), caption(ChosenTimesTablesSheet));
    ASSERT_TRUE(tabToText(QStringLiteral("クリア")));
    // Space presses a Qt button by default, while Return need not, so the press is judged by its
    // effect: with no table left, no sheet can be made.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(window.canMakeSheet()) << "Enter pressed クリア";
    // クリア has emptied the boxes, so one Space on each leaves exactly 2, 5 and 7 ticked. The fourth
    // stop, 答え, asks for the answer sheet that is read below.
    for (const char* table : {"2の段", "5の段", "7の段", "答え"}) {
        ASSERT_TRUE(tabToText(QString::fromUtf8(table))) << table;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    const QString target = path("tables.pdf");
    answerModal([this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); },
                [&target](QWidget* dialog) {
                    // Qt's own dialog, opened by the keyboard; what it does with keys is Qt's.
                    auto* files = qobject_cast<QFileDialog*>(dialog);
                    // An ASSERT inside a lambda returns from the lambda only, not from the test.
                    ASSERT_NE(files, nullptr);
                    files->selectFile(target);
                    // QFileDialog makes accept() protected, so it is named through QDialog, where
                    // it is public. The function is virtual, so the file dialog's own version
                    // still runs.
                    QMetaObject::invokeMethod(files, &QDialog::accept);
                });
    ASSERT_TRUE(QFile::exists(path("tables-answers.pdf")));
    // Group 1 is the factor, which names the table: "2 × 7 ＝ 14" gives 2.
    static const QRegularExpression fact(QStringLiteral("(\\d) *× *(\\d) *＝ *(\\d+)"));
    std::set<int> factors;
    for (auto m = fact.globalMatch(pdfText(path("tables-answers.pdf"), QStringLiteral("-layout"))); m.hasNext();)
        factors.insert(m.next().captured(1).toInt());
    // Comparing whole sets catches a missing table as well as one that was not ticked.
    EXPECT_EQ(factors, (std::set<int>{2, 5, 7}));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Status"))->text(),
              QStringLiteral("保存しました：tables.pdf と tables-answers.pdf"));
}

TEST_F(SheetWindowUseTest, FileDialogSpeaksJapanese)
{
    answerModal([this] { withText<QPushButton>(QStringLiteral("PDFに保存…"))->click(); },
                [](QWidget* dialog) {
                    QStringList buttons;
                    for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons())
                        buttons << b->text();
                    EXPECT_TRUE(buttons.join(u' ').contains(QStringLiteral("キャンセル"))) << buttons.join(u' ').toStdString();
                    qobject_cast<QDialog*>(dialog)->reject();
                });
}

// Only the answer sheet's name is taken: saving week.pdf with 答え ticked also writes
// week-answers.pdf. The question must name that second file, although the caller passed only the
// first.
TEST_F(SheetWindowUseTest, ReplacingAnExistingAnswerSheetIsAskedFirst)
{
    withText<QCheckBox>(QStringLiteral("答え"))->click();
    QFile old(path("week-answers.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the answers of last week");
    old.close();
    // No comes first because it must change nothing, so Yes then starts from the same files. In
    // the other order, week.pdf would already exist when No is tried.
    for (const auto& [answer, replaced] : {std::pair{QMessageBox::No, false}, std::pair{QMessageBox::Yes, true}}) {
        answerModal([&] { EXPECT_EQ(window.saveAfterAsking(path("week.pdf")), replaced); },
                    [answer = answer](QWidget* dialog) {
                        auto* question = qobject_cast<QMessageBox*>(dialog);
                        ASSERT_NE(question, nullptr);
                        EXPECT_EQ(question->informativeText(), QStringLiteral("week-answers.pdf"));
                        question->button(answer)->click();
                    });
        EXPECT_EQ(QFile::exists(path("week.pdf")), replaced);
        QFile answers(path("week-answers.pdf"));
        ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
        // A PDF begins with "%PDF-" and the old text does not, so the first bytes tell whether the
        // file was replaced.
        EXPECT_EQ(answers.readAll().startsWith("%PDF-"), replaced);
    }
}

// A 1024 × 600 screen with a panel: the window fits, and every control can be reached in it.
TEST_F(SheetWindowUseTest, ShortScreenKeepsEveryControlInReach)
{
    const QSize screen = window.screen()->availableGeometry().size();
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());
    window.resize(1024 - 16, 600 - 48 - 32);
    // Qt does not let a window shrink below its minimum size, so a layout that needs more than
    // 1008 × 520 shows up here as a different size.
    ASSERT_EQ(window.size(), QSize(1024 - 16, 600 - 48 - 32)) << "the window may be that small";
    QApplication::processEvents();
    // geometry() is relative to the button's parent, so the parent's position is added to compare
    // with the window's rectangle. That holds while the parent sits directly in the window.
    for (const char* always : {"印刷…", "PDFに保存…"})
        EXPECT_TRUE(window.rect().contains(withText<QPushButton>(QString::fromUtf8(always))->geometry().translated(
            withText<QPushButton>(QString::fromUtf8(always))->parentWidget()->pos())))
            << always;
    auto* scroll = window.findChild<QScrollArea*>();
    for (QAbstractButton* choice : scroll->widget()->findChildren<QAbstractButton*>()) {
        // Scrolling is allowed here, one control at a time. The check then asks that the whole
        // control fits in the viewport, not just a part of it.
        scroll->ensureWidgetVisible(choice);
        const QRect inView(choice->mapTo(scroll->viewport(), QPoint()), choice->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inView)) << choice->text().toStdString();
    }
}

TEST_F(SheetWindowUseTest, ProblemNumberTakesWhatTheCommandLineTakes)
{
    auto* edit = window.findChild<QLineEdit*>(QStringLiteral("SeedEdit"));
    // The limit is 4294967295, the largest 32-bit unsigned number, and a key that would pass it is
    // refused. Of 4294967296 the last digit is dropped, leaving 429496729; of ten nines, nine
    // remain.
    for (const auto& [typed, shown] : {std::pair{"9999999999", "999999999"}, std::pair{"4294967295", "4294967295"},
                                       std::pair{"4294967296", "429496729"}, std::pair{"0", "0"}}) {
        // With the old text selected, the first key replaces it, so the rows do not run together.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(shown)) << typed;
        // The choice must follow each key typed, with no Enter and no change of focus.
        EXPECT_EQ(window.choice().seed, std::stoul(shown)) << typed;
    }
}

TEST_F(SheetWindowUseTest, ScreenReaderHearsTheFieldThePreviewAndEveryStatus)
{
    // The name is asked for through the accessibility interface, which is what a screen reader
    // gets, and not read from the widget's property.
    const auto nameOf = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(nameOf(window.findChild<QLineEdit*>(QStringLiteral("SeedEdit"))), QStringLiteral("問題の番号"));
    withText<QCheckBox>(QStringLiteral("答え"))->click();
    const QString description =
        QAccessible::queryAccessibleInterface(window.preview())->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(caption(BlankTimesTablesSheet))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("答えのプリントつき"))) << description.toStdString();

    withText<QRadioButton>(caption(ChosenTimesTablesSheet))->click();
    auto* clear = withText<QPushButton>(QStringLiteral("クリア"));
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Space);
    // The focus stays on クリア after it is pressed, so the message has to be in that button's own
    // description as well as in the label elsewhere in the window.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(clear)->text(QAccessible::Description),
              QStringLiteral("段をえらんでください"))
        << "spoken where the focus is, after クリア";
}

// The window shows the program's icon in every size once it is up (it is set after the first
// frame, as the drill window's is).
TEST_F(SheetWindowUseTest, WindowCarriesTheProgramsIcon)
{
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.windowIcon().availableSizes().size(), 6);
}

// Switch access and voice control change the controls through their accessible actions and
// values, with no click and no key: the window follows what the controls show.
TEST_F(SheetWindowUseTest, ChangesMadeByAnAssistiveToolAreFollowed)
{
    // The toggle action changes a check box without a click: Qt emits toggled but not clicked. A
    // window that listened to clicked alone would miss it.
    const auto toggle = [](QWidget* w) {
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(w)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::toggleAction());
    };
    withText<QRadioButton>(caption(ChosenTimesTablesSheet))->click();
    withText<QPushButton>(QStringLiteral("クリア"))->click();
    ASSERT_FALSE(window.canMakeSheet());
    for (const char* table : {"2の段", "5の段", "7の段"})
        toggle(withText<QCheckBox>(QString::fromUtf8(table)));
    TableChoice wanted;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        wanted.setChecked(box, box == 2 || box == 5 || box == 7);
    // Every box is compared, so a tick that landed on a table nobody asked for fails too.
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        EXPECT_EQ(window.choice().tables.isChecked(box), wanted.isChecked(box)) << "table box " << box;
    // The choice alone is not enough: the button, the label and the preview page must have
    // followed it as well.
    EXPECT_TRUE(withText<QPushButton>(QStringLiteral("PDFに保存…"))->isEnabled());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("SheetHolds"))->text(), QStringLiteral("2・5・7の段の問題"));
    EXPECT_EQ(window.findChild<QStackedWidget*>()->currentWidget(), window.preview());

    toggle(withText<QCheckBox>(QStringLiteral("答え")));
    EXPECT_TRUE(window.choice().answers);
    toggle(withText<QCheckBox>(QStringLiteral("名前欄")));
    // 名前欄 starts ticked, so one toggle turns it off, whereas 答え starts unticked and is turned on.
    EXPECT_FALSE(window.choice().nameField);
    // Setting the value this way emits textChanged but not textEdited, which Qt keeps for the
    // user's own typing. The number has to be followed through the former.
    QAccessible::queryAccessibleInterface(window.findChild<QLineEdit*>(QStringLiteral("SeedEdit")))
        ->setText(QAccessible::Value, QStringLiteral("77"));
    EXPECT_EQ(window.choice().seed, 77u);
}
