// SPDX-License-Identifier: MIT
// Worksheets through Qt's printer into a real PDF, read back with pdftotext: what the print
// operations asked for is where it lands on paper.
#include "worksheets/SheetPresets.h"
#include "qtsupport/FontSubstitutions.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include "../support/PdfText.h"
#include "../support/Prerequisites.h"
#include "../worksheets/RecordingCanvas.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

struct Word {
    QString text;
    double x, top, bottom;  // where the text starts and its box's height, in printer dots at 600 dpi
};

// The words of a PDF with their boxes, as pdftotext -bbox gives them, in dots.
std::vector<Word> wordsOf(const QString& pdf)
{
    const QString html = pdfText(pdf, {QStringLiteral("-bbox")});
    EXPECT_FALSE(html.isEmpty()) << "pdftotext could not read " << pdf.toStdString();
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        constexpr double DotsPerPoint = 600.0 / 72.0;
        words.push_back({match.captured(4), match.captured(1).toDouble() * DotsPerPoint,
                         match.captured(2).toDouble() * DotsPerPoint, match.captured(3).toDouble() * DotsPerPoint});
    }
    return words;
}

// The font sizes a PDF's text is set in (the Tf operators of its compressed content streams), in
// device dots.
std::set<int> fontSizesOf(const QString& pdf)
{
    QFile file(pdf);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::set<int> sizes;
    static const QRegularExpression stream(QStringLiteral("stream\\r?\\n"));
    static const QRegularExpression tf(QStringLiteral(R"re(/F\d+ ([\d.]+) Tf)re"));
    for (qsizetype at = bytes.indexOf("stream\n"); at >= 0; at = bytes.indexOf("stream\n", at + 1)) {
        const qsizetype begin = at + 7, end = bytes.indexOf("endstream", begin);
        if (bytes.at(begin) != '\x78')
            continue;  // not a zlib stream
        // qUncompress wants the length first; a generous guess serves.
        const QByteArray content = qUncompress(QByteArray("\x00\x10\x00\x00", 4) + bytes.mid(begin, end - begin));
        for (auto m = tf.globalMatch(QString::fromLatin1(content)); m.hasNext();)
            sizes.insert(qRound(m.next().captured(1).toDouble()));
    }
    return sizes;
}

// The pixel size at which a face's whole cell, ascent plus descent, is `height` dots.
int sizeForCell(const char* face, int height)
{
    QFont font = fontByName(QString::fromUtf8(face));
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    return qRound(height * 1000.0 / (metrics.ascent() + metrics.descent()));
}

// How high the digits' ink of a face stands at a pixel size.
double digitInkAt(const char* face, int size)
{
    QFont font = fontByName(QString::fromUtf8(face));
    font.setPixelSize(size);
    const QRawFont raw = QRawFont::fromFont(font);
    QRectF ink;
    for (quint32 glyph : raw.glyphIndexesForString(QStringLiteral("0123456789")))
        ink |= raw.boundingRect(glyph);
    return ink.height();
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
    QFile sheetFile(sheet), answersFile(answers);
    ASSERT_TRUE(sheetFile.open(QIODevice::WriteOnly) && answersFile.open(QIODevice::WriteOnly));
    canvas.printToPdf({&sheetFile, &answersFile}, 600,
                      QPageLayout(QPageSize(QSize(576, 816), QPageSize::Point, {}, QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    ASSERT_EQ(canvas.printablePage()->width, 4800);
    ASSERT_EQ(canvas.printablePage()->height, 6800);

    RunState onPaper, recorded;
    RecordingCanvas record;
    SheetPresets paper(onPaper.stores, onPaper.state, onPaper.random, canvas);
    SheetPresets script(recorded.stores, recorded.state, recorded.random, record);
    for (SheetPresets* presets : {&paper, &script}) {
        presets->setup().setAnswerSheet(true);
        ASSERT_TRUE(presets->PresetHardDivision()) << presets->errorMessage();
    }
    sheetFile.close();
    answersFile.close();

    const std::vector<Word> words = wordsOf(sheet);
    ASSERT_FALSE(words.empty());
    const auto expectWordAt = [&](const RecordingCanvas::Item& item) {
        const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) {
            // Where a line starts, and within its cell's height.
            return w.text == QString::fromStdString(item.text) && std::abs(w.x - item.x) < 12 &&
                   (w.top + w.bottom) / 2 > item.y && (w.top + w.bottom) / 2 < item.y + std::abs(item.fontHeight);
        });
        EXPECT_NE(found, words.end()) << item.text << " at " << item.x << ", " << item.y;
    };
    const auto texts = record.texts(0);
    ASSERT_EQ(texts[0].text, "名前（");
    expectWordAt(texts[0]);
    expectWordAt(texts[1]);
    // The first problems' dividends and divisors, and one in the last row.
    for (std::size_t i : {std::size_t{2}, std::size_t{3}, std::size_t{4}, std::size_t{6}, std::size_t{8}, texts.size() - 4})
        expectWordAt(texts[i]);

    // A positive font height is the whole character cell: the gothic face is set at the size that
    // makes its cell that high.
    const int glyphSize = texts[2].fontHeight, nameHeight = texts[0].fontHeight;
    ASSERT_GT(glyphSize, 0);
    std::set<int> sizes = fontSizesOf(sheet);
    EXPECT_EQ(sizes.erase(sizeForCell("MSゴシック", nameHeight)), 1u) << "the name field's size";
    EXPECT_EQ(sizes.erase(sizeForCell("MSゴシック", glyphSize)), 1u) << "the signs' size";
    // The digit face is set so that its digits fill three quarters of the cell.
    ASSERT_EQ(sizes.size(), 1u) << "one size for the digits";
    EXPECT_NEAR(digitInkAt("FC数字書体05", *sizes.begin()), 0.75 * glyphSize, 2.0);

    // The answer sheet is a file of its own with every quotient.
    const std::vector<Word> answerWords = wordsOf(answers);
    EXPECT_GE(answerWords.size(), 400u);
    EXPECT_EQ(std::count_if(answerWords.begin(), answerWords.end(), [](const Word& w) { return w.text.contains(QStringLiteral("名前")); }), 0);
}

TEST(QtPrintCanvas, NoPrinterIsSaidAndNothingIsPrinted)
{
    // Qt's printer without a printer turns into a PDF printer; nothing may land in the folder.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QtPrintCanvas canvas;
    EXPECT_FALSE(canvas.usePrinter(QStringLiteral("no-such-printer-here")));
    EXPECT_NE(canvas.errorMessage().find("no-such-printer-here"), std::string::npos);
    EXPECT_FALSE(canvas.printablePage());
    EXPECT_FALSE(canvas.BeginDoc());
    EXPECT_EQ(canvas.errorMessage(), "no printer is installed");
    canvas.textOut(100, 100, "1");
    canvas.EndDoc();
    QDir::setCurrent(before);
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No spooler: the tests see a machine without printers, whatever this one has.
    qputenv("CUPS_SERVER", "/nonexistent/velmora-test/cups.sock");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    ::testing::AddGlobalTestEnvironment(new Prerequisites({FaceUse::Sheets}, true));
    return RUN_ALL_TESTS();
}
