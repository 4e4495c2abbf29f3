// SPDX-License-Identifier: MIT
// Worksheets through Qt's printer into a real PDF, read back with pdftotext: what the print
// operations asked for is where it lands on paper.
#include "worksheets/WorksheetPanel.h"
#include "qtsupport/FontSubstitutions.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include "../worksheets/RecordingCanvas.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Word {
    QString text;
    double x, y;  // top-left, in printer dots at 600 dpi
};

// The words of a PDF with their boxes, as pdftotext -bbox gives them, in dots.
std::vector<Word> wordsOf(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        constexpr double DotsPerPoint = 600.0 / 72.0;
        words.push_back({match.captured(3), match.captured(1).toDouble() * DotsPerPoint,
                         match.captured(2).toDouble() * DotsPerPoint});
    }
    return words;
}

struct RunState {
    ProblemStores stores;
    WorksheetState state;
    RandomSource random{2012};
};

} // namespace

TEST(QtPrintCanvas, PdfWordsStandWhereTheSheetPutThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sheet = dir.filePath(QStringLiteral("hard.pdf"));
    const QString answers = dir.filePath(QStringLiteral("hard-answers.pdf"));

    // A page whose printable area is 4800 × 6800 dots at 600 dpi, as the recording canvas has.
    QtPrintCanvas canvas;
    canvas.printToPdf({sheet, answers});
    canvas.printer().setResolution(600);
    canvas.printer().setPageLayout(QPageLayout(QPageSize(QSize(576, 816), QPageSize::Point, {}, QPageSize::ExactMatch),
                                               QPageLayout::Portrait, QMarginsF()));
    ASSERT_EQ(canvas.printablePage()->width, 4800);
    ASSERT_EQ(canvas.printablePage()->height, 6800);

    RunState onPaper, recorded;
    RecordingCanvas record;
    WorksheetPanel paper(onPaper.stores, onPaper.state, onPaper.random, canvas);
    WorksheetPanel script(recorded.stores, recorded.state, recorded.random, record);
    for (WorksheetPanel* panel : {&paper, &script}) {
        panel->setTicked(CheckBox13, true);
        ASSERT_TRUE(panel->PresetHardDivision()) << panel->errorMessage();
    }

    const std::vector<Word> words = wordsOf(sheet);
    ASSERT_FALSE(words.empty());
    const auto expectWordAt = [&](const RecordingCanvas::Item& item) {
        const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) {
            return w.text == QString::fromStdString(item.text) && std::abs(w.x - item.x) < 12 && std::abs(w.y - item.y) < 40;
        });
        EXPECT_NE(found, words.end()) << item.text << " at " << item.x << ", " << item.y;
    };
    const auto texts = record.texts(0);
    ASSERT_EQ(texts[0].text, "名前（");
    expectWordAt(texts[0]);
    expectWordAt(texts[1]);
    // The first problems' dividends and divisors, and one in the last row.
    for (std::size_t i : {std::size_t{2}, std::size_t{4}, std::size_t{6}, std::size_t{8}, texts.size() - 4})
        expectWordAt(texts[i]);

    // The answer sheet is a file of its own with every quotient.
    const std::vector<Word> answerWords = wordsOf(answers);
    EXPECT_GE(answerWords.size(), 400u);
    EXPECT_EQ(std::count_if(answerWords.begin(), answerWords.end(), [](const Word& w) { return w.text.contains(QStringLiteral("名前")); }), 0);
}

TEST(QtPrintCanvas, NoPrinterIsSaidAndNothingIsPrinted)
{
    QtPrintCanvas canvas;
    EXPECT_FALSE(canvas.usePrinter(QStringLiteral("no-such-printer-here")));
    EXPECT_NE(canvas.errorMessage().find("no-such-printer-here"), std::string::npos);
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    return RUN_ALL_TESTS();
}
