// SPDX-License-Identifier: MIT
// The worksheet window as a teacher uses it, further: the boxes and descriptions of each sheet, a
// short screen showing every choice, the window's frame and status for a screen reader, saving,
// and the にがてプリント of each child of the record.
#include "SheetWindowUseFixture.h"

#include "classwindow/ClassWindow.h"
#include "records/PupilFile.h"

// The table boxes of a fixed sheet show the tables it holds; a sheet's choice says what it holds.
TEST_F(SheetWindowUseTest, BoxesAndDescriptionsShowWhatTheSheetHolds)
{
    struct Case {
        const SheetKind* sheet;
        const char* ticked;  // the boxes shown ticked, 1 to 9 then 0
    };
    const auto shown = [this] {
        std::string ticked;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
            if (withText<QCheckBox>(QString::number(n) + QStringLiteral("の段"))->isChecked())
                ticked += std::to_string(n);
        return ticked;
    };
    withText<QRadioButton>(caption(ChosenTimesTablesSheet))->click();
    withText<QPushButton>(QStringLiteral("クリア"))->click();
    withText<QCheckBox>(QStringLiteral("6の段"))->click();
    for (const Case& c : {Case{&BlankTimesTablesSheet, "123456789"}, Case{&ExactDivisionSheet, "123456789"},
                          Case{&RemainderDivisionSheet, ""}, Case{&HardDivisionSheet, ""}, Case{&HundredGridSheet, "6"},
                          Case{&ChosenDivisionSheet, "6"}}) {
        SCOPED_TRACE(c.sheet->caption);
        withText<QRadioButton>(caption(*c.sheet))->click();
        EXPECT_EQ(shown(), c.ticked);
    }
    // From 100マス計算 to the hard divisions with the arrow keys, as a screen reader user goes.
    auto* grid = withText<QRadioButton>(caption(HundredGridSheet));
    auto* hard = withText<QRadioButton>(caption(HardDivisionSheet));
    grid->click();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    ASSERT_TRUE(hard->isChecked());
    const auto descriptionOf = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    EXPECT_EQ(descriptionOf(hard), qText(HardDivisionSheet.holds));
    EXPECT_EQ(descriptionOf(grid), QStringLiteral("6の段の問題"));
}

// On a 1024 × 600 screen with a panel, the sheet, its tables, 答え, the number and まい数 are all
// in view at once, without scrolling.
TEST_F(SheetWindowUseTest, ShortScreenShowsEveryChoiceAtOnce)
{
    window.resize(1024 - 16, 600 - 48 - 32);
    QApplication::processEvents();
    auto* scroll = window.findChild<QScrollArea*>();
    scroll->verticalScrollBar()->setValue(0);
    std::vector<QWidget*> choices;
    for (QRadioButton* sheet : window.findChildren<QRadioButton*>())
        choices.push_back(sheet);
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        choices.push_back(box);
    choices.push_back(window.findChild<QLineEdit*>(QStringLiteral("SeedEdit")));
    choices.push_back(window.findChild<QSpinBox*>(QStringLiteral("SheetCount")));
    choices.push_back(withText<QPushButton>(QStringLiteral("名簿…")));
    for (QWidget* choice : choices) {
        const QRect inView(choice->mapTo(scroll->viewport(), QPoint()), choice->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inView))
            << choice->accessibleName().toStdString() << " " << choice->property("text").toString().toStdString();
    }
}

// A screen reader finds the window as a frame with its name, and the status line as an alert
// that reads what it says (the announcements themselves are heard through AT-SPI, see
// tests/accessibility).
TEST_F(SheetWindowUseTest, WindowIsAFrameAndTheStatusAnAlert)
{
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), window.windowTitle());
    ASSERT_TRUE(window.savePdf(path("said.pdf")));
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window.findChild<QLabel*>(QStringLiteral("Status")));
    EXPECT_EQ(status->role(), QAccessible::AlertMessage);
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("保存しました：said.pdf"));
}

// The save dialog offers a file named after the sheet.
TEST_F(SheetWindowUseTest, SaveDialogNamesTheFileAfterTheSheet)
{
    withText<QRadioButton>(caption(HundredGridSheet))->click();
    withText<QPushButton>(QStringLiteral("クリア"))->click();
    for (const char* table : {"6の段", "7の段"})
        withText<QCheckBox>(QString::fromUtf8(table))->click();
    answerModal([this] { withText<QPushButton>(QStringLiteral("PDFに保存…"))->click(); },
                [](QWidget* dialog) {
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(name, nullptr);
                    EXPECT_EQ(name->text(), QStringLiteral("100マス計算 6・7の段.pdf"));
                    qobject_cast<QDialog*>(dialog)->reject();
                });
}

// 「クラス…」 asks for a class's folder and opens the class window on it, a window of its own.
TEST_F(SheetWindowUseTest, ClassButtonOpensTheClassWindowOnTheFolderChosen)
{
    const QString folder = path("3-2");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/はなこ.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    RecordedAnswer answer;
    answer.when = 1765800000000;
    answer.factor = 7;
    answer.multiplier = 8;
    answer.form = "product";
    answer.order = "shuffled";
    file.write(QByteArray::fromStdString(pupilRecordFile("はなこ", {answer}, {})));
    file.close();
    answerModal([this] { withText<QPushButton>(QStringLiteral("クラス…"))->click(); },
                [&folder](QWidget* dialog) {
                    auto* files = qobject_cast<QFileDialog*>(dialog);
                    ASSERT_NE(files, nullptr);
                    files->selectFile(folder);
                    static_cast<QDialog*>(files)->accept();
                });
    auto* classWindow = window.findChild<ClassWindow*>();
    ASSERT_NE(classWindow, nullptr);
    EXPECT_TRUE(classWindow->isWindow() && classWindow->isVisible());
    EXPECT_EQ(classWindow->windowTitle(), QStringLiteral("クラス：3-2"));
    ASSERT_TRUE(QTest::qWaitFor([classWindow] { return !classWindow->reading(); }, 20000));
    ASSERT_EQ(classWindow->classFolder().pupils.size(), 1u);
    EXPECT_EQ(classWindow->classFolder().pupils.front().name, "はなこ");
    classWindow->close();
}

// Another program keeps writing in the folder (holds its lock): the save waits beside the window,
// which answers a key every 100 ms, says that it saves and offers to give up; given up, nothing is
// written; once the folder is free, the save goes through.
TEST_F(SheetWindowUseTest, SaveWaitingForTheFolderKeepsTheWindowAnswering)
{
    const int folder = ::open(dir.path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("CancelWait"));
    ASSERT_NE(cancel, nullptr);
    auto* status = window.findChild<QLabel*>(QStringLiteral("Status"));
    struct Row {
        const char* what;
        bool givenUp;  // else the folder is freed
    };
    for (const Row row : {Row{"given up", true}, Row{"the folder freed", false}}) {
        SCOPED_TRACE(row.what);
        bool saved = row.givenUp, done = false;
        QTimer::singleShot(0, &window, [&] {
            saved = window.savePdf(path("held.pdf"));
            done = true;
        });
        QTimer::singleShot(1000, &window, [&] {
            EXPECT_TRUE(cancel->isVisible());
            EXPECT_EQ(status->text(), QStringLiteral("保存しています…"));
            if (row.givenUp)
                cancel->click();
            else
                ::flock(folder, LOCK_UN);
        });
        const KeyProbe probe = pressKeysEvery100Milliseconds(window, 2000);
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 15000));
        std::cout << row.what << ": longest gap between key presses answered " << probe.longestGap << " ms\n";
        EXPECT_LT(probe.longestGap, 300) << "the window froze";
        EXPECT_EQ(saved, !row.givenUp);
        EXPECT_EQ(QFile::exists(path("held.pdf")), !row.givenUp);
        EXPECT_FALSE(cancel->isVisible());
        if (row.givenUp) {
            EXPECT_EQ(status->text(), QStringLiteral("やめました"));
        }
    }
    ::close(folder);
}

// にがてプリント: with no record, a line says so and none is started; with one, the names to choose
// from, reached by Tab and named for a screen reader, and for each child the sheet the command
// line makes, or the line that says why there is none. The record is read, never changed.
TEST_F(SheetWindowUseTest, WeakSheetOfEachChildOfTheRecordOrTheLineWhyNot)
{
    const QString record = RecordStore::defaultPath();  // in this test's own data folder
    auto* weak = withText<QRadioButton>(caption(WeakFactsSheet));
    auto* children = window.findChild<QComboBox*>(QStringLiteral("ChildChoice"));
    auto* stack = window.findChild<QStackedWidget*>();
    auto* line = window.findChild<QLabel*>(QStringLiteral("NoChildSheet"));
    EXPECT_FALSE(children->isVisible()) << "only with にがてプリント";
    const auto chooseWeak = [&] {
        withText<QRadioButton>(caption(BlankTimesTablesSheet))->click();
        weak->click();
        return QTest::qWaitFor([&] { return !line->text().startsWith(QStringLiteral("きろくを読んでいます")); });
    };

    ASSERT_TRUE(chooseWeak());
    EXPECT_TRUE(children->isVisible());
    EXPECT_EQ(stack->currentWidget(), line);
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("きろくがまだありません（"))) << line->text().toStdString();
    EXPECT_FALSE(withText<QPushButton>(QStringLiteral("PDFに保存…"))->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(record).absolutePath())) << "a record was started";

    {
        QString notice, error;
        const auto store = RecordStore::open(record, notice);
        ASSERT_TRUE(store) << notice.toStdString();
        std::int64_t when = 1700000000000;
        const auto keep = [&](const char* name, std::int32_t factor, std::int32_t multiplier, const char* marks) {
            if (!store->names().contains(QString::fromUtf8(name)))
                store->addName(QString::fromUtf8(name), error);
            for (const char* mark = marks; *mark; ++mark)
                store->add(QString::fromUtf8(name),
                           {when++, factor, multiplier, "factor", "shuffled", *mark != '-', "", *mark == 's' ? 9000 : 1500, 0, "", false}, error);
        };
        for (auto [factor, multiplier, marks] : {std::tuple{7, 8, "+-"}, {6, 7, "s"}, {3, 4, "+"}, {2, 2, "+++"}, {5, 5, "+++"}, {9, 9, "+++"}})
            keep("たろう", factor, multiplier, marks);
        keep("はなこ", 4, 6, "---");
        for (std::int32_t m = 1; m <= 4; ++m)
            keep("じろう", 2, m, "+++");
        ASSERT_EQ(store->answerCount(QStringLiteral("たろう")) + store->answerCount(QStringLiteral("じろう")), 25) << error.toStdString();
    }
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    file.close();

    ASSERT_TRUE(chooseWeak());
    ASSERT_TRUE(QTest::qWaitFor([&] { return children->count() == 3; }));
    weak->setFocus();
    ASSERT_TRUE(tabTo([&](QWidget* w) { return w == children; })) << "Tab goes from the sheets to the names";
    // On Linux a combo box's accessible name is the name shown in it; its caption is the label
    // that a screen reader reads with it.
    EXPECT_EQ(children->accessibleName(), QStringLiteral("だれのプリント"));
    QStringList labels;
    for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(children)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList{QStringLiteral("だれのプリント")});
    setSeed("4242");
    struct Case {
        const char* child;
        const char* line;  // empty: the sheet is shown
    };
    for (const Case& c : {Case{"はなこ", "はなこ：きろくがまだ少ないので、にがてがわかりません（こたえが10こより少ない）"},
                          Case{"たろう", ""},
                          Case{"じろう", "じろう：にがてはありません。こたえた九九は、ぜんぶできています"}}) {
        SCOPED_TRACE(c.child);
        // By the keyboard, as a teacher goes through the names.
        while (children->currentText() != QString::fromUtf8(c.child) && children->currentIndex() + 1 < children->count())
            QTest::keyClick(children, Qt::Key_Down);
        while (children->currentText() != QString::fromUtf8(c.child) && children->currentIndex() > 0)
            QTest::keyClick(children, Qt::Key_Up);
        ASSERT_EQ(children->currentText(), QString::fromUtf8(c.child));
        EXPECT_EQ(window.canMakeSheet(), !*c.line);
        EXPECT_EQ(withText<QPushButton>(QStringLiteral("PDFに保存…"))->isEnabled(), !*c.line);
        if (*c.line) {
            EXPECT_EQ(stack->currentWidget(), line);
            EXPECT_EQ(line->text(), QString::fromUtf8(c.line));
            EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("SheetHolds"))->text(), QString::fromUtf8(c.line));
            continue;
        }
        EXPECT_EQ(stack->currentWidget(), window.preview());
        EXPECT_EQ(window.preview()->pageCount(), 1);
        ASSERT_TRUE(window.savePdf(path("window.pdf")));
        std::ostringstream out, err;
        ASSERT_EQ(runWorksheetCommand({"velmora", "--worksheet", "weak", "--child", c.child, "--seed", "4242", "--output",
                                       path("command.pdf").toStdString()}, out, err), ExitOk) << err.str();
        EXPECT_EQ(pdfText(path("window.pdf"), QStringLiteral("-bbox")), pdfText(path("command.pdf"), QStringLiteral("-bbox")));
        EXPECT_TRUE(pdfText(path("window.pdf"), QStringLiteral("-raw")).contains(QStringLiteral("たろう")));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), before) << "the record was changed";
    file.close();

    // A name made in the drill window meanwhile is there when the teacher comes back.
    {
        QString notice, error;
        const auto store = RecordStore::open(record, notice);
        ASSERT_TRUE(store && store->addName(QStringLiteral("さくら"), error)) << notice.toStdString() << error.toStdString();
    }
    QWidget drillWindow;
    drillWindow.show();
    drillWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&drillWindow));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return children->findText(QStringLiteral("さくら")) >= 0; }));
}
