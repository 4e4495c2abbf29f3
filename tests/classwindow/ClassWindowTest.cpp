// SPDX-License-Identifier: MIT
// The class window over a folder the test writes: the pupils, the class map, the 九九検定表, the
// files passed over, a reading stopped, and the chart saved.
#include "ClassFiles.h"
#include "../support/PdfText.h"
#include "classwindow/ClassWindow.h"
#include "qtsupport/WorkArea.h"
#include "classwindow/PupilMapWindow.h"
#include "mapgrid/MapGrid.h"
#include "records/PupilFile.h"
#include "records/RecordCsv.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// はなこ gives her pupil's file with two はなまる; たろう's record is his CSV, in a folder of its
// own; two files are no record.
class ClassWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const std::vector<RecordedAnswer> hanako{answerOf(morningOf(14), 2, 3, true), answerOf(morningOf(14) + 10000, 2, 3, true),
                                                 answerOf(morningOf(15), 2, 3, true), answerOf(morningOf(15) + 5000, 7, 8, false)};
        const std::vector<KenteiStamp> stamps{{3, KenteiStep::Rising, morningOf(14), 5}, {3, KenteiStep::Falling, morningOf(15), 5}};
        writeFile(dir.filePath(QStringLiteral("はなこ.csv")), pupilRecordFile("はなこ", hanako, stamps));
        const std::vector<RecordedAnswer> tarou{answerOf(morningOf(13), 7, 8, false), answerOf(morningOf(16), 6, 7, true, 6000),
                                                answerOf(morningOf(16) + 4000, 2, 3, true)};
        writeFile(dir.filePath(QStringLiteral("tarou/きろく-たろう.csv")), recordCsv("たろう", tarou));
        writeFile(dir.filePath(QStringLiteral("broken.csv")), "this is no record\r\n");
        writeFile(dir.filePath(QStringLiteral("notes.txt")), "bring the cards on Monday\n");
    }

    std::unique_ptr<ClassWindow> openClass(const QString& folder)
    {
        auto window = std::make_unique<ClassWindow>(folder);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window->reading(); }, 20000));
        return window;
    }

    template <typename T>
    static T* child(const QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir dir;
};

TEST_F(ClassWindowTest, ShowsEachPupilAndTheFilesPassedOver)
{
    const auto window = openClass(dir.path());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("クラス：") + QFileInfo(dir.path()).fileName());
    auto* pupils = child<QTableWidget>(*window, "PupilTable");
    ASSERT_EQ(pupils->rowCount(), 2);
    // Name, answers, last day, にがて, できた, けんてい, files.
    const QStringList rows[]{
        {QStringLiteral("たろう"), QStringLiteral("3"), QStringLiteral("2026-12-16"), QStringLiteral("2"), QStringLiteral("0"),
         QStringLiteral("0 / 27"), QStringLiteral("tarou/きろく-たろう.csv")},
        {QStringLiteral("はなこ"), QStringLiteral("4"), QStringLiteral("2026-12-15"), QStringLiteral("1"), QStringLiteral("1"),
         QStringLiteral("2 / 27"), QStringLiteral("はなこ.csv")},
    };
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            EXPECT_EQ(pupils->item(row, column)->text(), rows[row][column]) << "row " << row << ", column " << column;

    auto* skipped = child<QListWidget>(*window, "SkippedFiles");
    ASSERT_EQ(skipped->count(), 2);
    // The file, the line where it went wrong, and why, in the window's language.
    const QString broken = QStringLiteral("broken.csv（1行め）：");
    EXPECT_TRUE(skipped->item(0)->text().startsWith(broken) && skipped->item(0)->text().size() > broken.size() + 3)
        << skipped->item(0)->text().toStdString();
    EXPECT_TRUE(skipped->item(1)->text().startsWith(QStringLiteral("notes.txt："))) << skipped->item(1)->text().toStdString();
    EXPECT_TRUE(child<QLabel>(*window, "ClassStatus")->text().startsWith(QStringLiteral("2人")));

    // Enter on a pupil's row, as a double-click, opens her own map.
    pupils->setFocus();
    pupils->setCurrentCell(1, 0);
    QTest::keyClick(pupils, Qt::Key_Return);
    auto* map = window->findChild<PupilMapWindow*>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->windowTitle(), QStringLiteral("はなこ の 九九マップ"));
    EXPECT_EQ(map->grid()->item(6, 7)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("7×8 しちはごじゅうろく にがて"));
    EXPECT_EQ(map->grid()->item(1, 2)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("2×3 にさんがろく できた"));
    EXPECT_EQ(map->grid()->item(5, 6)->background().color(), factStateColour(FactState::NeverSeen));
}

// Each cell counts the pupils who have the fact にがて, bluer the more of the class they are.
TEST_F(ClassWindowTest, TheClassMapCountsWeakPupilsPerFact)
{
    const auto window = openClass(dir.path());
    auto* map = child<MapGrid>(*window, "ClassMap");
    const QColor white(Qt::white), blue = factStateColour(FactState::Weak);
    const struct {
        int factor, multiplier;
        const char *shown, *read, *inTip;
        QColor colour;  // invalid: strictly between white and blue
    } cells[]{
        {7, 8, "7×8\n2", "7×8 にがて 2人", "できた 0人", blue},
        {6, 7, "6×7\n1", "6×7 にがて 1人", "まだ 1人", QColor()},
        {2, 3, "2×3\n0", "2×3 にがて 0人", "もうすこし 1人", white},
        {2, 3, "2×3\n0", "2×3 にがて 0人", "できた 1人", white},
        {9, 9, "9×9\n0", "9×9 にがて 0人", "まだ 2人", white},
    };
    for (const auto& c : cells) {
        const QTableWidgetItem* cell = map->item(c.factor - 1, c.multiplier - 1);
        EXPECT_EQ(cell->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(cell->data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(c.read));
        EXPECT_TRUE(cell->toolTip().contains(QString::fromUtf8(c.inTip))) << cell->toolTip().toStdString();
        const QColor shown = cell->background().color();
        if (c.colour.isValid())
            EXPECT_EQ(shown, c.colour) << c.read;
        else
            EXPECT_TRUE(shown != white && shown != blue && shown.blue() == 255 && shown.red() < 255 && shown.red() > blue.red()) << c.read;
    }
}

TEST_F(ClassWindowTest, TheKenteiChartShowsTheDayOfEachStepPassed)
{
    const auto window = openClass(dir.path());
    auto* chart = child<QTableWidget>(*window, "KenteiChart");
    ASSERT_EQ(chart->rowCount(), 2);
    ASSERT_EQ(chart->columnCount(), 27);
    EXPECT_EQ(chart->verticalHeaderItem(1)->text(), QStringLiteral("はなこ"));
    EXPECT_EQ(chart->horizontalHeaderItem(7)->text(), QStringLiteral("3の段\n下がり"));
    const QString rising = QString::fromStdString(kenteiStampDate(morningOf(14)));
    const QString falling = QString::fromStdString(kenteiStampDate(morningOf(15)));
    for (int column = 0; column < 27; ++column) {
        const QString expected = column == 6 ? rising : column == 7 ? falling
                                                                    : QString();
        EXPECT_EQ(chart->item(1, column)->text(), expected) << "column " << column;
        EXPECT_EQ(chart->item(0, column)->text(), QString()) << "たろう passed nothing";
    }
    EXPECT_EQ(chart->item(1, 6)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("はなこ 3の段 上がり ") + rising);

    // Saved on B4, landscape: the names and the day in the PDF, on a page of JIS B4 turned.
    child<QComboBox>(*window, "ChartPaper")->setCurrentIndex(1);
    const QString pdf = dir.filePath(QStringLiteral("out/chart.pdf"));
    QDir().mkpath(QFileInfo(pdf).absolutePath());
    ASSERT_TRUE(window->saveChart(pdf)) << child<QLabel>(*window, "ClassStatus")->text().toStdString();
    const QString text = pdfText(pdf, {QStringLiteral("-layout")});
    EXPECT_TRUE(text.contains(QStringLiteral("はなこ")) && text.contains(QStringLiteral("たろう")) && text.contains(rising)) << text.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString size = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(size.contains(QStringLiteral("Page size:       1032 x 729 pts"))) << size.toStdString();
    EXPECT_FALSE(window->saveChart(dir.filePath(QStringLiteral("no-such-folder/chart.pdf"))));
    EXPECT_TRUE(child<QLabel>(*window, "ClassStatus")->text().startsWith(QStringLiteral("ほぞんできませんでした")));
}

// 「やめる」 in the middle of a large folder keeps what was read and leaves the window working;
// a window closed in the middle of a reading goes without waiting for the whole folder.
TEST_F(ClassWindowTest, AReadingStoppedLeavesAUsableWindow)
{
    const std::string file = recordCsv("じろう", {answerOf(morningOf(14), 7, 8, false)});
    constexpr int Files = 3000;
    for (int i = 0; i < Files; ++i)
        writeFile(dir.filePath(QStringLiteral("many/%1.csv").arg(i, 4, 10, QLatin1Char('0'))), file);

    ClassWindow window(dir.filePath(QStringLiteral("many")));
    QSignalSpy shown(&window, &ClassWindow::folderShown);
    ASSERT_TRUE(window.reading());
    child<QPushButton>(window, "StopReadingButton")->click();
    window.show();
    ASSERT_TRUE(shown.wait(20000));
    EXPECT_TRUE(window.classFolder().cancelled);
    EXPECT_TRUE(child<QLabel>(window, "ClassStatus")->text().startsWith(QStringLiteral("とちゅうで やめました")));
    auto* tabs = child<QTabWidget>(window, "ClassTabs");
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(child<QPushButton>(window, "SaveChartButton")->isEnabled());

    // Read again to the end: one pupil, in every file.
    window.readFolder();
    ASSERT_TRUE(shown.wait(60000));
    ASSERT_FALSE(window.classFolder().cancelled);
    ASSERT_EQ(window.classFolder().pupils.size(), 1u);
    EXPECT_EQ(window.classFolder().pupils.front().files.size(), static_cast<std::size_t>(Files));
    EXPECT_EQ(child<MapGrid>(window, "ClassMap")->item(6, 7)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("7×8 にがて 1人"));

    auto closing = std::make_unique<ClassWindow>(dir.filePath(QStringLiteral("many")));
    closing->show();
    ASSERT_TRUE(closing->reading());
    closing->close();
    closing.reset();
}

// A folder that is not there says so, and shows nobody.
TEST_F(ClassWindowTest, AFolderThatCannotBeReadIsSaid)
{
    const auto window = openClass(dir.filePath(QStringLiteral("no-such-class")));
    EXPECT_TRUE(child<QLabel>(*window, "ClassStatus")->text().startsWith(QStringLiteral("フォルダーを よめませんでした：")));
    EXPECT_EQ(child<QTableWidget>(*window, "PupilTable")->rowCount(), 0);
}

// On a screen smaller than its pages want (the tests' netbook, 1024 × 600), the window opens
// within the screen, its frame's allowance around it.
TEST_F(ClassWindowTest, OpensWithinASmallScreen)
{
    const auto window = openClass(dir.filePath(QStringLiteral("no-such-class")));
    const QSize screen = window->screen()->availableGeometry().size();
    ASSERT_LT(screen.height(), 680) << "the test needs a screen smaller than the window's own size";
    EXPECT_LE(window->width() + FrameAllowance.width(), screen.width());
    EXPECT_LE(window->height() + FrameAllowance.height(), screen.height());
}

}  // namespace
