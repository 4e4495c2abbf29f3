// SPDX-License-Identifier: MIT
// The 九九けんてい card: a page a child colours in with はなまる, one for each step passed.
#include "worksheets/KenteiCard.h"

#include "common/Faces.h"
#include "common/TextColumns.h"
#include "common/Translatable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The rows' and the columns' captions: the 段, and the steps in their order (上がり, 下がり,
// ばらばら, the words of the steps' own captions in records/Kentei, so one catalogue entry each).
constexpr const char* RowCaptions[9]{
    QT_TRANSLATE_NOOP("velmora", "１の段"), QT_TRANSLATE_NOOP("velmora", "２の段"), QT_TRANSLATE_NOOP("velmora", "３の段"),
    QT_TRANSLATE_NOOP("velmora", "４の段"), QT_TRANSLATE_NOOP("velmora", "５の段"), QT_TRANSLATE_NOOP("velmora", "６の段"),
    QT_TRANSLATE_NOOP("velmora", "７の段"), QT_TRANSLATE_NOOP("velmora", "８の段"), QT_TRANSLATE_NOOP("velmora", "９の段")};
constexpr const char* StepCaptions[3]{QT_TRANSLATE_NOOP("velmora", "上がり"), QT_TRANSLATE_NOOP("velmora", "下がり"),
                                      QT_TRANSLATE_NOOP("velmora", "ばらばら")};

// Colours a child likes: a red はなまる, a warm frame, a pale colour for each step's column.
constexpr std::uint32_t HanamaruRed = 0xE60033;
constexpr std::uint32_t TitleRed = 0xE4572E;
constexpr std::uint32_t FrameOrange = 0xF6A623;
constexpr std::uint32_t GridBrown = 0x8A6D52;
constexpr std::uint32_t TextBrown = 0x4A3422;
constexpr std::uint32_t StillToCome = 0xE3DAD0;
constexpr std::uint32_t RowPale = 0xEAF7E1;
constexpr std::uint32_t StepPale[3]{0xFFF1B8, 0xD5EEFF, 0xFFDDEA};
constexpr std::uint32_t CornerFlowers[4]{0xFF8FB1, 0x7CC8F2, 0x9ADB7E, 0xFFC94A};

using Point = std::pair<double, double>;

// A closed or open line through the points, on whole dots.
void polyline(PrintCanvas& canvas, const std::vector<Point>& points)
{
    if (points.empty())
        return;
    const auto dot = [](double v) { return static_cast<std::int32_t>(std::lround(v)); };
    canvas.moveTo(dot(points.front().first), dot(points.front().second));
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.lineTo(dot(points[i].first), dot(points[i].second));
}

// Petals as a teacher draws them around a circle: `petals` round lobes in one closed line, each
// an arc of a small circle on a ring, meeting its neighbours at 0.78 of `radius`.
std::vector<Point> petalsAround(double x, double y, double radius, std::int32_t petals)
{
    constexpr std::int32_t StepsPerPetal = 40;
    const double ring = 0.7 * radius, petal = 0.3 * radius;
    const double half = std::numbers::pi / petals;
    std::vector<Point> points;
    for (std::int32_t j = 0; j < petals; ++j) {
        const double middle = 2 * half * j - std::numbers::pi / 2;
        for (std::int32_t i = 0; i <= StepsPerPetal; ++i) {
            // Where the ray at this angle leaves the petal's circle.
            const double off = -half + 2 * half * i / StepsPerPetal;
            const double across = ring * std::sin(off);
            const double r = ring * std::cos(off) + std::sqrt(std::max(0.0, petal * petal - across * across));
            points.emplace_back(x + r * std::cos(middle + off), y + r * std::sin(middle + off));
        }
    }
    points.push_back(points.front());
    return points;
}

// The spiral inside: two and a half turns from the middle out to 0.58 of the radius.
std::vector<Point> spiralIn(double x, double y, double radius)
{
    constexpr std::int32_t Steps = 300;
    constexpr double Turns = 2.5;
    std::vector<Point> points;
    for (std::int32_t i = 0; i <= Steps; ++i) {
        const double share = static_cast<double>(i) / Steps;
        const double r = radius * (0.04 + 0.54 * share), a = 2 * std::numbers::pi * Turns * share;
        points.emplace_back(x + r * std::cos(a), y + r * std::sin(a));
    }
    return points;
}

std::vector<Point> circle(double x, double y, double radius)
{
    constexpr std::int32_t Steps = 120;
    std::vector<Point> points;
    for (std::int32_t i = 0; i <= Steps; ++i) {
        const double a = 2 * std::numbers::pi * i / Steps;
        points.emplace_back(x + radius * std::cos(a), y + radius * std::sin(a));
    }
    return points;
}

void hanamaru(PrintCanvas& canvas, double x, double y, double radius, std::uint32_t color)
{
    canvas.setPen(color, std::max<std::int32_t>(1, static_cast<std::int32_t>(radius / 13)));
    polyline(canvas, petalsAround(x, y, radius, 8));
    polyline(canvas, spiralIn(x, y, radius));
}

// A text's width estimated from its columns (half an em for a narrow character, a whole one for a
// wide one): exact for the sheets' fixed-pitch gothic, near for the school hand.
std::int32_t widthOf(std::string_view text, std::int32_t em) { return columnsOf(text) * em / 2; }

// The em of a text as large as `em` but no wider than `room`: a translation may be longer.
std::int32_t fitted(std::string_view text, std::int32_t em, std::int32_t room)
{
    const std::int32_t columns = std::max<std::int32_t>(1, columnsOf(text));
    return std::max<std::int32_t>(1, std::min(em, room * 2 / columns));
}

// A text centred on x, its em box's middle on y, within `room` across.
void centred(PrintCanvas& canvas, std::int32_t x, std::int32_t y, std::int32_t largestEm, std::string_view text,
             std::int32_t room)
{
    const std::int32_t em = fitted(text, largestEm, room);
    canvas.setFontHeight(-em);
    canvas.textOut(x - widthOf(text, em) / 2, y - em * 11 / 20, text);
}

// The frame, with a flower in each corner.
void drawFrame(PrintCanvas& canvas, std::int32_t width, std::int32_t height, std::int32_t u)
{
    canvas.setPen(FrameOrange, u * 6 / 10);
    canvas.rectangle(u, u, width - u, height - u);
    canvas.setPen(FrameOrange, 0);
    canvas.rectangle(2 * u, 2 * u, width - 2 * u, height - 2 * u);
    const std::int32_t corners[4][2]{{5 * u, 5 * u}, {width - 5 * u, 5 * u}, {5 * u, height - 5 * u}, {width - 5 * u, height - 5 * u}};
    for (std::int32_t i = 0; i < 4; ++i) {
        canvas.setPen(CornerFlowers[i], u * 4 / 10);
        polyline(canvas, petalsAround(corners[i][0], corners[i][1], 2.4 * u, 6));
        polyline(canvas, circle(corners[i][0], corners[i][1], 0.5 * u));
    }
}

// The title, a line that says what to do, and the child's name on its line.
void drawHeading(PrintCanvas& canvas, const std::string& childName, std::int32_t width, std::int32_t u)
{
    canvas.setFontName(SheetDigitFace);
    canvas.setPen(TitleRed, 0);
    centred(canvas, width / 2, 10 * u, 9 * u, canvas.word(QT_TRANSLATE_NOOP("velmora", "九九けんてい")), width - 16 * u);
    canvas.setPen(TextBrown, 0);
    canvas.setFontName(SheetSignFace);
    centred(canvas, width / 2, 21 * u, 3 * u,
            canvas.word(QT_TRANSLATE_NOOP("velmora", "ぜんぶ １回で はやく こたえられたら、はなまるが もらえるよ")), width - 12 * u);
    const std::string label = canvas.word(QT_TRANSLATE_NOOP("velmora", "なまえ"));
    const std::int32_t labelLeft = 14 * u, lineRight = width - 14 * u, baseline = 31 * u;
    canvas.setFontHeight(-4 * u);
    canvas.textOut(labelLeft, baseline - 5 * u, label);
    const std::int32_t nameLeft = labelLeft + widthOf(label, 4 * u) + 3 * u;
    const std::int32_t nameEm = fitted(childName, 5 * u, lineRight - nameLeft);
    canvas.setFontHeight(-nameEm);
    canvas.textOut(nameLeft, baseline - u - nameEm, childName);
    canvas.setPen(GridBrown, 0);
    canvas.moveTo(nameLeft - u, baseline);
    canvas.lineTo(lineRight, baseline);
}

// The grid's place on the page: the steps' captions in a band on top, the 段 in a column on the
// left, a row for each 段.
struct Grid {
    std::int32_t left, top, headerBottom, labelRight, column, row;

    std::int32_t columnLeft(std::int32_t step) const { return labelRight + step * column; }
    std::int32_t right() const { return columnLeft(3); }
    std::int32_t bottom() const { return headerBottom + 9 * row; }
    std::int32_t rowMiddle(std::int32_t table) const { return headerBottom + (table - 1) * row + row / 2; }
};

void drawGrid(PrintCanvas& canvas, const Grid& g, std::int32_t u)
{
    canvas.setPen(GridBrown, 0);
    canvas.setBrush(RowPale);
    canvas.rectangle(g.left, g.top, g.labelRight + 1, g.bottom() + 1);
    for (std::int32_t step = 0; step < 3; ++step) {
        canvas.setBrush(StepPale[step]);
        canvas.rectangle(g.columnLeft(step), g.top, g.columnLeft(step) + g.column + 1, g.headerBottom + 1);
        canvas.setBrush(PaperWhite);
        canvas.rectangle(g.columnLeft(step), g.headerBottom, g.columnLeft(step) + g.column + 1, g.bottom() + 1);
    }
    for (std::int32_t table = 1; table < 9; ++table) {
        canvas.moveTo(g.left, g.headerBottom + table * g.row);
        canvas.lineTo(g.right(), g.headerBottom + table * g.row);
    }
    canvas.setPen(GridBrown, u * 4 / 10);
    canvas.moveTo(g.left, g.top);
    for (const auto& [x, y] : {std::pair{g.right(), g.top}, {g.right(), g.bottom()}, {g.left, g.bottom()}, {g.left, g.top}})
        canvas.lineTo(x, y);

    canvas.setFontName(SheetSignFace);
    canvas.setPen(TextBrown, 0);
    for (std::int32_t step = 0; step < 3; ++step)
        centred(canvas, g.columnLeft(step) + g.column / 2, (g.top + g.headerBottom) / 2, 4 * u, canvas.word(StepCaptions[step]),
                g.column - u);
    for (std::int32_t table = 1; table <= 9; ++table)
        centred(canvas, (g.left + g.labelRight) / 2, g.rowMiddle(table), 4 * u, canvas.word(RowCaptions[table - 1]),
                g.labelRight - g.left - u);
}

// A はなまる with its date in each passed cell; a pale circle where one is still to come.
void drawStamps(PrintCanvas& canvas, const Grid& g, const KenteiCardData& card, std::int32_t u)
{
    const double radius = std::min(g.row * 0.42, g.column * 0.22);
    canvas.setFontName(SheetDigitFace);
    for (std::int32_t table = 1; table <= 9; ++table) {
        const std::int32_t y = g.rowMiddle(table);
        for (std::int32_t step = 0; step < 3; ++step) {
            const std::string& date = card.stampDates[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(step)];
            const double x = g.columnLeft(step) + 1.5 * u + radius;
            if (date.empty()) {
                canvas.setPen(StillToCome, u * 3 / 10);
                polyline(canvas, circle(x, y, radius * 0.8));
                continue;
            }
            hanamaru(canvas, x, y, radius, HanamaruRed);
            canvas.setPen(HanamaruRed, 0);
            const std::int32_t dateLeft = static_cast<std::int32_t>(x + radius) + u, cellRight = g.columnLeft(step) + g.column;
            centred(canvas, (dateLeft + cellRight) / 2, y, 7 * u / 2, date, cellRight - dateLeft - u / 2);
        }
    }
}

} // namespace

bool drawKenteiCard(PrintCanvas& canvas, const KenteiCardData& card)
{
    const std::optional<PrintablePage> page = canvas.printablePage();
    if (!page || !canvas.BeginDoc())
        return false;
    const std::int32_t width = page->width, height = page->height;
    // One unit for every length: a hundredth of the page's width, less on a squat page.
    const std::int32_t u = std::max<std::int32_t>(1, std::min(width / 100, height / 140));
    drawFrame(canvas, width, height, u);
    drawHeading(canvas, card.childName, width, u);
    const std::int32_t top = 36 * u, headerBottom = top + 7 * u, labelRight = 25 * u;
    const Grid grid{6 * u, top, headerBottom, labelRight, (width - 6 * u - labelRight) / 3, (height - 6 * u - headerBottom) / 9};
    drawGrid(canvas, grid, u);
    drawStamps(canvas, grid, card, u);
    return canvas.EndDoc();
}
