// SPDX-License-Identifier: MIT
// The 九九検定表 as PDF, read back: a class of 40 on one landscape page, each day in its step's
// column on its pupil's line; more pupils go on to the next page.
#include "ClassFiles.h"
#include "../support/PdfText.h"
#include "classwindow/KenteiChartPdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes charts with writeKenteiChartPdf, turns them back into words with their boxes, and checks
// layout by comparing those boxes. classOf makes the pupils, pagesOfWords splits the text output
// into pages, and wordOn finds the captions and names from which the tests work out where each
// date must stand. No column position is fixed in the tests: they measure the grid from the
// printed captions.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The words of each page that pdftotext -bbox finds.
std::vector<std::vector<Word>> pagesOfWords(const QString& pdf)
{
    std::vector<std::vector<Word>> pages;
    const QString boxes = pdfText(pdf, {QStringLiteral("-bbox")});
    // One pattern matches page starts and words alike, so a single pass meets them in document
    // order and each word falls to the page opened last. Groups 1 to 4 are the box, group 5 the
    // text.
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto m = word.globalMatch(boxes); m.hasNext();) {
        const auto found = m.next();
        if (found.captured(0) == QStringLiteral("<page ")) {
            pages.emplace_back();
            continue;
        }
        // back() on an empty vector is undefined, so a word before the first page mark is dropped.
        if (pages.empty())
            continue;
        pages.back().push_back({found.captured(5), found.captured(1).toDouble(), found.captured(2).toDouble(),
                                found.captured(3).toDouble(), found.captured(4).toDouble()});
    }
    return pages;
}

// Gives the first exact match, or null. The pointer points into the page's vector, so that must
// outlive it.
const Word* wordOn(const std::vector<Word>& page, const QString& text)
{
    for (const Word& w : page)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Pupils named せいと01 …; the n-th passed 段 n % 9 + 1 上がり on December (n % 28 + 1) and nothing else.
KenteiChartData classOf(int pupils)
{
    KenteiChartData chart;
    chart.className = "3年2組";
    for (int n = 0; n < pupils; ++n) {
        KenteiChartPupil pupil;
        pupil.name = QStringLiteral("せいと%1").arg(n + 1, 2, 10, QLatin1Char('0')).toStdString();
        // The cycles of 9 and 28 differ, so pupils who share a day stand in different columns: n =
        // 0 and n = 28 both have 12/1, but in the first and second 段.
        pupil.dates[static_cast<std::size_t>(n % 9)][0] = "12/" + std::to_string(n % 28 + 1);
        chart.pupils.push_back(pupil);
    }
    return chart;
}

TEST(KenteiChart, AClassOfFortyFitsOnePageEachDayInItsCell)
{
    QTemporaryDir dir;
    for (const ChartPaper paper : {ChartPaper::A4, ChartPaper::B4}) {
        const QString pdf = dir.filePath(QStringLiteral("chart-%1.pdf").arg(static_cast<int>(paper)));
        std::string error;
        ASSERT_TRUE(writeKenteiChartPdf(classOf(40), paper, QFile::encodeName(pdf).toStdString(), error)) << error;
        const auto pages = pagesOfWords(pdf);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<Word>& page = pages.front();
        ASSERT_NE(wordOn(page, QStringLiteral("3年2組")), nullptr);
        const Word* nameHeader = wordOn(page, QStringLiteral("なまえ"));
        ASSERT_NE(nameHeader, nullptr);
        const Word* firstTable = wordOn(page, QStringLiteral("１の段"));
        const Word* ninthTable = wordOn(page, QStringLiteral("９の段"));
        // Both must be found before middle reads through the pointers.
        ASSERT_TRUE(firstTable && ninthTable);
        // Each 段's caption stands over the middle of its three steps.
        const auto middle = [](const Word* w) { return (w->xMin + w->xMax) / 2; };
        // From the first caption's middle to the ninth's is 8 段 of 3 steps, hence 24.
        const double stepWidth = (middle(ninthTable) - middle(firstTable)) / 24;
        for (int n = 0; n < 40; ++n) {
            const Word* name = wordOn(page, QStringLiteral("せいと%1").arg(n + 1, 2, 10, QLatin1Char('0')));
            ASSERT_NE(name, nullptr) << n;
            EXPECT_LT(name->xMax, firstTable->xMin) << "names at the left";
            // The day on the name's line, in the 上がり column of its 段.
            const QString day = QStringLiteral("12/%1").arg(n % 28 + 1);
            const Word* date = nullptr;
            // The day alone is not enough, since it comes again after 28 pupils; the vertical
            // middles must also agree to within 2 units.
            for (const Word& w : page)
                if (w.text == day && std::abs((w.yMin + w.yMax) / 2 - (name->yMin + name->yMax) / 2) < 2)
                    date = &w;
            ASSERT_NE(date, nullptr) << day.toStdString() << " beside " << n;
            // A caption's middle is that of its second step, so 上がり lies one step to the left. For
            // n = 10, the second 段, that is 1 * 3 - 1 = 2 steps right of the first caption.
            const double rising = middle(firstTable) + ((n % 9) * 3 - 1) * stepWidth;
            EXPECT_GT(date->xMin, rising - stepWidth / 2) << n;
            EXPECT_LT(date->xMax, rising + stepWidth / 2) << n;
        }
    }
}

TEST(KenteiChart, MorePupilsGoOnTheNextPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    std::string error;
    // One pupil more than the 40 that fill a page, so the break must fall exactly between せいと40
    // and せいと41.
    ASSERT_TRUE(writeKenteiChartPdf(classOf(41), ChartPaper::A4, QFile::encodeName(pdf).toStdString(), error)) << error;
    const auto pages = pagesOfWords(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(wordOn(pages[0], QStringLiteral("せいと40")), nullptr);
    EXPECT_EQ(wordOn(pages[0], QStringLiteral("せいと41")), nullptr);
    EXPECT_NE(wordOn(pages[1], QStringLiteral("せいと41")), nullptr);
    EXPECT_NE(wordOn(pages[1], QStringLiteral("なまえ")), nullptr) << "the header again";
}

}  // namespace
