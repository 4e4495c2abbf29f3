// SPDX-License-Identifier: MIT
// The けんてい card as it prints and as a window shows it, and a record's CSV written like a sheet.
#include "qtsupport/Translations.h"
#include "worksheets/qt/KenteiCardPdf.h"
#include "output/SafeBytes.h"

#include "../support/PdfText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes けんてい cards as a PDF file, as PDF bytes and as a picture, and checks the results from
// outside: PDFs are read back with pdftotext and pdfinfo, pictures by counting red pixels.
// cardWordsOf turns a PDF into words with positions, find looks one up, and a stamp's date is then
// compared with its row and column headings. The card's language comes from translations installed
// on the application, which the tests share, so both PDF tests install the one they need. The last
// test writes a CSV over an old file, then forces failures that must leave things as they were.
struct CardWord {
    QString text;
    double x, y;  // the middle of its box, in points
};

std::vector<CardWord> cardWordsOf(const QString& pdf)
{
    const QString html = pdfText(pdf, {QStringLiteral("-bbox")});
    // Groups 1 to 4 are the left, top, right and bottom edges and group 5 is the text. Being
    // static, the pattern is built once for all calls.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<CardWord> words;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        // The middle is the mean of two opposite edges: left 100 and right 140 give x 120. Middles
        // let a short date be compared with a longer heading in the same column.
        words.push_back({match.captured(5), (match.captured(1).toDouble() + match.captured(3).toDouble()) / 2,
                         (match.captured(2).toDouble() + match.captured(4).toDouble()) / 2});
    }
    return words;
}

// Gives the first word whose whole text matches, or null. The pointer leads into the vector, so it
// holds only while that vector lives unchanged.
const CardWord* find(const std::vector<CardWord>& words, const QString& text)
{
    const auto found = std::find_if(words.begin(), words.end(), [&](const CardWord& w) { return w.text == text; });
    return found == words.end() ? nullptr : &*found;
}

// A pdfinfo that does not finish within 20 seconds, returns an error code or prints no page count
// gives -1, which no expected count equals, so the calling check fails.
int pagesOf(const QString& pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(20000) || pdfinfo.exitCode() != 0)
        return -1;
    const auto match = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The first index is the table less one, the second the order: 0 上がり, 1 下がり, 2 ばらばら. No two stamps
// share a row or a column, so a date put in another stamp's place is noticed.
KenteiCardData threeStamps()
{
    KenteiCardData card;
    card.childName = "やまだ花子";
    card.stampDates[1][0] = "4/5";     // 2の段 上がり
    card.stampDates[6][2] = "12/15";   // 7の段 ばらばら
    card.stampDates[8][1] = "1/20";    // 9の段 下がり
    return card;
}

// The strongly red pixels of a picture: the はなまる's, nothing else on the card is that red.
int hanamaruPixels(const QImage& image)
{
    // The test on each pixel is a bool, which adds 1 or 0. White fails on its green, and so does
    // an edge pixel half blended with white, at about 128, so only the full colour counts.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 40 && c.blue() < 110;
        }
    return count;
}

} // namespace

TEST(KenteiCard, ThePrintedCardShowsTheNameAndEachStampInItsRowAndColumn)
{
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Japanese, QLocale::Japan));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("card.pdf"));
    std::string error;
    ASSERT_TRUE(writeKenteiCardPdf(threeStamps(), target.toStdString(), error)) << error;
    EXPECT_EQ(pagesOf(target), 1);

    const std::vector<CardWord> words = cardWordsOf(target);
    for (const char* text : {"九九けんてい", "やまだ花子", "なまえ", "上がり", "下がり", "ばらばら", "１の段", "９の段"})
        EXPECT_TRUE(find(words, QString::fromUtf8(text))) << text;
    const struct {
        const char* date;
        const char* row;
        const char* column;
    } stamps[]{{"4/5", "２の段", "上がり"}, {"12/15", "７の段", "ばらばら"}, {"1/20", "９の段", "下がり"}};
    for (const auto& stamp : stamps) {
        SCOPED_TRACE(stamp.date);
        const CardWord* date = find(words, QString::fromUtf8(stamp.date));
        const CardWord* row = find(words, QString::fromUtf8(stamp.row));
        const CardWord* column = find(words, QString::fromUtf8(stamp.column));
        // find gives null for a missing word, and the checks below read through all three
        // pointers, so the test has to stop here.
        ASSERT_TRUE(date && row && column);
        // A row is about 60 points high and a column about 130 wide.
        EXPECT_NEAR(date->y, row->y, 15);
        // The 60 points allowed are just under half a column, so a date in the middle of the next
        // column, about 130 away, fails.
        EXPECT_NEAR(date->x, column->x, 60);
    }
    // Nothing else is dated.
    EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const CardWord& w) { return w.text.contains(QLatin1Char('/')); }), 3);

    // The same card in memory, for the print service.
    const QByteArray pdf = kenteiCardPdf(threeStamps(), error);
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << error;
    // The PDF tools read files, so the bytes go to disk first. The close below flushes them before
    // another process opens the file.
    QFile copy(dir.filePath(QStringLiteral("memory.pdf")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(pdf);
    copy.close();
    EXPECT_EQ(pagesOf(copy.fileName()), 1);
    EXPECT_TRUE(pdfText(copy.fileName()).contains(QStringLiteral("12/15")));
}

TEST(KenteiCard, AnEnglishCatalogueGivesAnEnglishCard)
{
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates));
    std::string error;
    const QByteArray pdf = kenteiCardPdf(threeStamps(), error);
    // Japanese is put back as soon as the bytes exist, before any assertion can leave the test
    // early, so later tests do not inherit English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Japanese, QLocale::Japan));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("card.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const QString text = pdfText(file.fileName());
    EXPECT_TRUE(text.contains(QStringLiteral("Shuffled"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Name"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("けんてい"))) << text.toStdString();
    // The name is the card's data and not a catalogue text, so it stays the same in either
    // language.
    EXPECT_TRUE(text.contains(QStringLiteral("やまだ花子")));
}

TEST(KenteiCard, TheWindowsPictureIsTheA4PageWithItsStamps)
{
    for (int width : {210, 600}) {
        const QImage stamped = kenteiCardImage(threeStamps(), width);
        ASSERT_FALSE(stamped.isNull());
        EXPECT_EQ(stamped.width(), width);
        // The tolerance is one pixel of height: 600 wide calls for 848.57, and either 848 or 849
        // passes.
        EXPECT_NEAR(static_cast<double>(stamped.height()) / stamped.width(), 297.0 / 210.0, 1.0 / width);
        // This card differs from the stamped one only in its dates, so red found in one picture
        // and not in the other comes from the stamps. The least accepted grows with the width:
        // more than 52 pixels at 210 and more than 150 at 600.
        KenteiCardData none = threeStamps();
        none.stampDates = {};
        const QImage empty = kenteiCardImage(none, width);
        EXPECT_EQ(hanamaruPixels(empty), 0) << width;
        EXPECT_GT(hanamaruPixels(stamped), width / 4) << width;
        // The corners are the paper's margin: white.
        EXPECT_EQ(stamped.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(stamped.pixelColor(width - 1, stamped.height() - 1), QColor(Qt::white));
    }
    EXPECT_TRUE(kenteiCardImage(threeStamps(), 0).isNull());
}

// A record's CSV goes to its file as a sheet does: whole, or not at all.
TEST(SafeBytes, ACsvReplacesTheOldFileWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("きろく-たろう.csv"));
    // A failed ASSERT inside a lambda returns from the lambda only, and the test goes on. It also
    // needs a void return, which this lambda has.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    write(target, "last week\r\n");
    // The first three bytes are the UTF-8 byte order mark, and the quoted field holds a comma. The
    // file has to match byte for byte, line ends included.
    const QByteArray csv = "\xEF\xBB\xBF" "なまえ,日時\r\n\"a,b\",2026-12-15 09:30:05\r\n";
    std::string error;
    ASSERT_TRUE(writeBytesSafely(QFile::encodeName(target).toStdString(), csv, error)) << error;
    EXPECT_EQ(read(target), csv);
    // Hidden entries are counted too, so a temporary file whose name starts with a dot would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1)
        << "no temporary file is left";

    // A failure is said, and the old file stays as it was, with no temporary file beside it.
    const QString shut = dir.filePath(QStringLiteral("shut"));
    ASSERT_TRUE(QDir().mkdir(shut));
    // Each row brings about one kind of failure: around(true) sets the obstacle up just before the
    // write and around(false) takes it away. said is a part of the path that the error has to
    // contain.
    const struct {
        const char* what;
        QString target;
        std::function<void(bool)> around;  // true before writing, false after
        const char* said;
    } rows[]{
        {"a folder that does not exist", dir.filePath(QStringLiteral("nowhere/x.csv")), [](bool) {}, "nowhere"},
        // Root writes in any folder: the row counts only for a user.
        {"a folder that may not be written", shut + QStringLiteral("/old.csv"),
         [&](bool before) { ::chmod(QFile::encodeName(shut).constData(), before && ::geteuid() != 0 ? 0555 : 0755); }, "shut"},
        // A full disk, for anyone: the file-size limit fails the write itself.
        {"a write that fails", target,
         [](bool before) {
             // Static, because the limit saved by the first call has to be there for the second,
             // which restores it.
             static rlimit was{};
             if (before) {
                 ::getrlimit(RLIMIT_FSIZE, &was);
                 // Only the soft limit is lowered. The hard limit stays, so the process may raise
                 // the soft one again without privileges. At 8 bytes the CSV cannot fit.
                 rlimit small = was;
                 small.rlim_cur = 8;
                 ::setrlimit(RLIMIT_FSIZE, &small);
             } else {
                 ::setrlimit(RLIMIT_FSIZE, &was);
             }
         },
         "きろく-たろう.csv"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The old file is written and the folder listed before the obstacle goes up, as either
        // obstacle would also hinder this set-up. The first row's folder does not exist, so it
        // gets no old file.
        if (QFileInfo(row.target).dir().exists())
            write(row.target, "kept\r\n");
        const QStringList before = QFileInfo(row.target).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        row.around(true);
        error.clear();
        const bool written = writeBytesSafely(QFile::encodeName(row.target).toStdString(), csv, error);
        // The size limit holds for the whole process, so it is lifted before the checks, which may
        // themselves print to a file. The folder's mode is also back before any continue.
        row.around(false);
        // Permission bits do not stop root, so there the write may succeed and this row proves
        // nothing.
        if (row.target.startsWith(shut) && ::geteuid() == 0)
            continue;
        EXPECT_FALSE(written);
        EXPECT_NE(error.find(row.said), std::string::npos) << error;
        if (QFileInfo(row.target).dir().exists()) {
            EXPECT_EQ(read(row.target), QByteArray("kept\r\n"));
            EXPECT_EQ(QFileInfo(row.target).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        }
    }
}
