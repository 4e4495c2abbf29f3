// SPDX-License-Identifier: MIT
// The worksheet window, driven on the offscreen platform: its preview, its saved PDFs against the
// command line's, sheets of chosen tables, and a save that cannot be done.
#include "SheetWindowFixture.h"

#include "commandline/WorksheetCommand.h"
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Translations.h"
#include "../support/NoSchoolServer.h"
#include "../support/Prerequisites.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

TEST_F(SheetWindowTest, PreviewShowsTheSheetAndItsAnswerSheet)
{
    for (const Preset& preset : Presets) {
        withText<QRadioButton>(QString::fromUtf8(preset.sheet->caption))->click();
        // This test's data folder holds no record: にがてプリント says so in place of the preview
        // (see WeakSheetOfEachChildOfTheRecordOrTheLineWhyNot).
        if (preset.sheet->tables == SheetTables::OfChild) {
            EXPECT_TRUE(QTest::qWaitFor([this] {
                return window.findChild<QStackedWidget*>()->currentWidget()->objectName() == QStringLiteral("NoChildSheet") &&
                       !window.canMakeSheet() && !window.findChild<QLabel*>(QStringLiteral("NoChildSheet"))->text().startsWith(QStringLiteral("きろくを読んで"));
            }));
            continue;
        }
        // The cards of every table are seven pairs of a front and a back page.
        EXPECT_EQ(window.preview()->pageCount(), preset.sheet == &KukuCardsSheet ? 14 : 1) << preset.sheet->name;
    }
    withText<QRadioButton>(QString::fromUtf8(Presets[0].sheet->caption))->click();
    withText<QCheckBox>(QStringLiteral("答え"))->click();
    EXPECT_EQ(window.preview()->pageCount(), 2);
    withText<QCheckBox>(QStringLiteral("答え"))->click();
    EXPECT_EQ(window.preview()->pageCount(), 1);
}

// Every control redraws the preview by itself: each change, made alone as a user makes it, is
// shown at once, and what is shown is what drawing the preview afresh shows.
TEST_F(SheetWindowTest, EachControlOnItsOwnRedrawsThePreview)
{
    const auto shown = [this] { return window.preview()->grab().toImage(); };
    const auto box = [this](const char* caption) {
        return [this, caption] { withText<QCheckBox>(QString::fromUtf8(caption))->click(); };
    };
    const auto sheet = [this](const SheetKind& kind) {
        return [this, &kind] { withText<QRadioButton>(QString::fromUtf8(kind.caption))->click(); };
    };
    const auto typeNumber = [this] {
        auto* edit = window.findChild<QLineEdit*>(QStringLiteral("SeedEdit"));
        edit->selectAll();
        QTest::keyClicks(edit, edit->text() == QStringLiteral("4242") ? QStringLiteral("4243") : QStringLiteral("4242"));
    };

    // In an order where each change shows: the table boxes serve the sheets of chosen tables, and
    // of those only 100マス計算 has a row for the zero table; 全部 only adds to a sheet missing
    // one of them. (クリア leaves no sheet to preview: see the sheet-choice tests.)
    std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"問題の番号", typeNumber},
        {"べつの問題", [this] { withText<QPushButton>(QStringLiteral("べつの問題"))->click(); }},
        {"名前欄", box("名前欄")},
        {"答え", box("答え")},
    };
    for (const SheetKind* kind : {Presets[1].sheet, Presets[2].sheet, Presets[3].sheet, Presets[0].sheet,
                                  &ChosenTimesTablesSheet, &ChosenDivisionSheet, &HundredGridSheet})
        steps.emplace_back(kind->caption, sheet(*kind));
    steps.emplace_back("0の段", box("0の段"));
    for (const char* table : {"1の段", "2の段", "3の段", "4の段", "5の段", "6の段", "7の段", "8の段", "9の段"}) {
        steps.emplace_back(std::string(table) + " off", box(table));
        if (std::string_view(table) != "9の段")
            steps.emplace_back(std::string(table) + " on", box(table));
    }
    steps.emplace_back("全部", box("全部"));

    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        const QImage before = shown();
        change();
        const QImage after = shown();
        EXPECT_TRUE(after != before) << "the preview did not change";
        window.preview()->updatePreview();
        EXPECT_TRUE(after == shown()) << "the preview does not show the window's choice";
    }
}

// Saved from the window with a seed, a sheet is the command line's sheet with that seed; so is a
// class set, whose line above the preview names its first and last numbers.
TEST_F(SheetWindowTest, SavedPdfsAreTheCommandLinesForTheSameSeed)
{
    struct Case {
        const SheetKind* sheet;
        int sheets;
        const char* name;
        const char* followers;  // the line above the preview; empty: none shown
        const char* classList = nullptr;  // 名簿: its names, a line each, instead of a number of sheets
    };
    for (const Case& c : {Case{&RemainderDivisionSheet, 1, "remainder-division", ""},
                          Case{&HundredGridSheet, 2, "hundred-grid", "1まいめ（番号 4242）。このあと 1まい、番号 4243 まで"},
                          Case{&ExactDivisionSheet, 3, "exact-division", "1まいめ（番号 4242）。このあと 2まい、番号 4244 まで"},
                          Case{&HardDivisionSheet, 3, "hard-division", "1まいめ（番号 4242）。このあと 2まい、番号 4244 まで",
                               "山田 花子\n\nJohn\nアリス\n"}}) {
        SCOPED_TRACE(c.name);
        withText<QRadioButton>(QString::fromUtf8(c.sheet->caption))->click();
        if (!window.choice().answers)
            withText<QCheckBox>(QStringLiteral("答え"))->click();
        std::vector<std::string> count{"--sheets", std::to_string(c.sheets)};
        if (c.classList) {
            const QString names = dir.filePath(QStringLiteral("names.txt"));
            QFile file(names);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.classList);
            file.close();
            ASSERT_TRUE(window.readClassListFile(names));
            EXPECT_FALSE(window.findChild<QSpinBox*>(QStringLiteral("SheetCount"))->isEnabled())
                << "the class list says how many sheets";
            count = {"--names", names.toStdString()};
        } else {
            window.findChild<QSpinBox*>(QStringLiteral("SheetCount"))->setValue(c.sheets);
        }
        setSeed("4242");
        const auto* followers = window.findChild<QLabel*>(QStringLiteral("Followers"));
        EXPECT_EQ((followers->isVisible() ? followers->text() : QString()).toStdString(), c.followers);
        const QString ours = path(c.name) + QStringLiteral("-window");
        ASSERT_TRUE(window.savePdf(ours + QStringLiteral(".pdf")));

        std::ostringstream out, err;
        const QString theirs = path(c.name) + QStringLiteral("-command");
        ASSERT_EQ(runWorksheetCommand({"velmora", "--worksheet", c.name, "--answers", "--seed", "4242", count[0], count[1],
                                       "--output", (theirs + QStringLiteral(".pdf")).toStdString()},
                                      out, err),
                  ExitOk)
            << err.str();
        if (c.classList) {
            EXPECT_TRUE(pdfText(ours + QStringLiteral("-answers.pdf"), QStringLiteral("-raw")).contains(QStringLiteral("アリス")));
        }
        for (const char* sheet : {"", "-answers"}) {
            const QString a = ours + QString::fromLatin1(sheet) + ".pdf";
            const QString b = theirs + QString::fromLatin1(sheet) + ".pdf";
            EXPECT_EQ(pdfText(a, QStringLiteral("-bbox")), pdfText(b, QStringLiteral("-bbox"))) << sheet;
        }
    }
}

// The boxes show the set-up's rules as a teacher clicks: "全部" follows the table boxes and ticks
// them all, "クリア" clears them, and a fixed sheet shows its own tables while the ticks wait.
TEST_F(SheetWindowTest, TableBoxesShowTheAllAndClearRules)
{
    const auto box = [this](const char* caption) { return withText<QCheckBox>(QString::fromUtf8(caption)); };
    const auto ticks = [&box] {
        std::string shown;
        for (const char* table : {"1の段", "2の段", "3の段", "4の段", "5の段", "6の段", "7の段", "8の段", "9の段", "0の段"})
            shown += box(table)->isChecked() ? "1" : "0";
        return shown + (box("全部")->isChecked() ? " all" : " -");
    };
    struct Step {
        const char* what;
        std::function<void()> run;
        const char* shown;  // the ten boxes 1 to 9 and 0, then 全部
    };
    const Step steps[]{
        {"the chosen tables", [this] { withText<QRadioButton>(qText(ChosenTimesTablesSheet.caption))->click(); }, "1111111111 all"},
        {"un-tick 3の段", [&box] { box("3の段")->click(); }, "1101111111 -"},
        {"tick it again", [&box] { box("3の段")->click(); }, "1111111111 all"},
        {"un-tick 全部 alone", [&box] { box("全部")->click(); }, "1111111111 -"},
        {"クリア", [this] { withText<QPushButton>(QStringLiteral("クリア"))->click(); }, "0000000000 -"},
        {"tick 0の段", [&box] { box("0の段")->click(); }, "0000000001 -"},
        {"the hard divisions show none", [this] { withText<QRadioButton>(qText(HardDivisionSheet.caption))->click(); }, "0000000000 -"},
        {"the times tables show 1 to 9", [this] { withText<QRadioButton>(qText(BlankTimesTablesSheet.caption))->click(); }, "1111111110 -"},
        {"the chosen tables again", [this] { withText<QRadioButton>(qText(ChosenTimesTablesSheet.caption))->click(); }, "0000000001 -"},
        {"tick 全部", [&box] { box("全部")->click(); }, "1111111111 all"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(ticks(), step.shown);
    }
}

TEST_F(SheetWindowTest, SheetOfTablesTwoAndFiveHoldsOnlyThose)
{
    withText<QRadioButton>(QString::fromUtf8(ChosenTimesTablesSheet.caption))->click();
    withText<QPushButton>(QStringLiteral("クリア"))->click();
    withText<QCheckBox>(QStringLiteral("2の段"))->click();
    withText<QCheckBox>(QStringLiteral("5の段"))->click();
    withText<QCheckBox>(QStringLiteral("答え"))->click();
    EXPECT_EQ(window.preview()->pageCount(), 2);
    ASSERT_TRUE(window.savePdf(path("tables.pdf")));

    // The answer sheet, row by row as the problems are placed: factor × multiplier ＝ product.
    const QString answers = pdfText(path("tables-answers.pdf"), QStringLiteral("-layout"));
    static const QRegularExpression fact(QStringLiteral("(\\d) *× *(\\d) *＝ *(\\d+)"));
    std::vector<QString> facts;
    for (auto m = fact.globalMatch(answers); m.hasNext();) {
        const auto match = m.next();
        const int factor = match.captured(1).toInt(), multiplier = match.captured(2).toInt();
        EXPECT_TRUE(factor == 2 || factor == 5) << match.captured(0).toStdString();
        EXPECT_EQ(match.captured(3).toInt(), factor * multiplier);
        const QString problem = match.captured(1) + match.captured(2);
        if (!facts.empty()) {
            EXPECT_NE(facts.back(), problem) << "twice in a row after " << facts.size() << " problems";
        }
        facts.push_back(problem);
    }
    EXPECT_EQ(facts.size(), 81u) << "the full sheet's count";
}

TEST_F(SheetWindowTest, SaveIntoAFolderThatCannotBeWrittenSaysSoAndLeavesNoFile)
{
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray where = QFile::encodeName(folder);
    // Root writes anywhere a mode allows nothing: as root the folder is mounted read-only.
    if (::geteuid() == 0) {
        if (::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, where.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            GTEST_SKIP() << "this machine does not let a folder be mounted read-only";
    } else {
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    EXPECT_FALSE(window.savePdf(folder + QStringLiteral("/sheet.pdf")));
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("Failure"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("PDFを保存できませんでした。"));
    // The reason comes from the layer that writes files, in the window's language.
    EXPECT_TRUE(box->informativeText().startsWith(QStringLiteral("フォルダー ") + folder + QStringLiteral(" に書けません")))
        << box->informativeText().toStdString();
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    box->close();
    EXPECT_TRUE(window.isEnabled()) << "the window stays usable";
    if (::geteuid() == 0)
        ::umount(where.constData());
}

// The window's first frame shows the sheets and the buttons; the right column comes right after it,
// in the place kept for it, so that nothing on the screen moves.
TEST(WorksheetWindowStart, TheRightColumnFollowsTheFirstFrameWithoutMovingAnything)
{
    WorksheetWindow window;
    QSignalSpy up(&window, &WorksheetWindow::firstFramePainted);
    window.show();
    const auto placeOf = [&window](const QWidget* w) { return QRect(w->mapTo(&window, QPoint()), w->size()); };
    auto* details = window.findChild<QWidget*>(QStringLiteral("ChoiceDetails"));
    auto* seed = window.findChild<QLineEdit*>(QStringLiteral("SeedEdit"));
    auto* previewArea = window.findChild<QStackedWidget*>();
    ASSERT_TRUE(details && seed && previewArea);
    // The column, the preview's area and every button shown beside the column.
    const auto places = [&] {
        std::vector<QRect> places{placeOf(details), placeOf(previewArea)};
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->isVisible() && !details->isAncestorOf(button))
                places.push_back(placeOf(button));
        return places;
    };
    const std::vector<QRect> before = places();
    ASSERT_TRUE(up.isEmpty()) << "no frame painted yet";
    EXPECT_FALSE(seed->isVisible());
    EXPECT_TRUE(window.findChildren<QRadioButton*>().front()->isVisible());
    EXPECT_GT(details->width(), 0) << "the right column's place is kept";

    ASSERT_TRUE(up.wait());
    EXPECT_TRUE(seed->isVisible());
    EXPECT_EQ(places(), before);
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent/velmora-test/cups.sock");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // A data folder of the tests' own: no test reads or starts the record of whoever runs them.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    keepRecordsOffAnyServer();
    // The windows speak Japanese, as the program sets them up.
    installTranslations(app, QLocale(QLocale::Japanese, QLocale::Japan));
    installFontSubstitutions();
    ::testing::AddGlobalTestEnvironment(new Prerequisites({FaceUse::Window, FaceUse::Sheets}, true));
    return RUN_ALL_TESTS();
}
