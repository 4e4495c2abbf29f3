// SPDX-License-Identifier: MIT
// The 九九検定表: a teacher's table of which pupil passed which step of the けんてい, and when.
#include "classwindow/KenteiChart.h"

#include "common/Faces.h"
#include "common/TextColumns.h"
#include "common/Translatable.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// The 段 as the けんてい card names them, one catalogue entry each.
constexpr const char* TableCaptions[9]{
    // Entry table - 1 holds the caption of a table, so table 7 is at index 6. The entries are
    // untranslated keys; drawHeader passes each through canvas.word when it draws.
    QT_TRANSLATE_NOOP("velmora", "１の段"), QT_TRANSLATE_NOOP("velmora", "２の段"), QT_TRANSLATE_NOOP("velmora", "３の段"),
    QT_TRANSLATE_NOOP("velmora", "４の段"), QT_TRANSLATE_NOOP("velmora", "５の段"), QT_TRANSLATE_NOOP("velmora", "６の段"),
    QT_TRANSLATE_NOOP("velmora", "７の段"), QT_TRANSLATE_NOOP("velmora", "８の段"), QT_TRANSLATE_NOOP("velmora", "９の段")};

constexpr std::uint32_t ChartLine = 0x606060;
constexpr std::uint32_t HeaderFill = 0xE8EEF8;
constexpr std::uint32_t EveryOtherRow = 0xF4F4F4;

// A text's width from its columns (half an em for a narrow character, a whole one for a wide one).
std::int32_t chartTextWidth(std::string_view text, std::int32_t em) { return columnsOf(text) * em / 2; }

// The em of a text as large as `em` but no wider than `room`.
std::int32_t chartFitted(std::string_view text, std::int32_t em, std::int32_t room)
{
    // An empty text counts as one column, because the next line divides by this.
    const std::int32_t columns = std::max<std::int32_t>(1, columnsOf(text));
    // A text is columns * em / 2 wide, so the largest em that fits is room * 2 / columns: 10
    // columns in a room of 60 allow 12. The floor of 1 keeps the em positive when the room is zero
    // or negative; at that floor the text may be wider than the room.
    return std::max<std::int32_t>(1, std::min(em, room * 2 / columns));
}

// A text in a cell from left to right, its em box's middle on the cell's middle: centred, or from
// the left edge with a margin.
void textInCell(PrintCanvas& canvas, std::int32_t left, std::int32_t right, std::int32_t middle, std::int32_t largestEm,
                std::string_view text, bool centred)
{
    // A twelfth of the cell stays free at each side: a cell 120 wide has margins of 10 and leaves
    // 100 for the text.
    const std::int32_t margin = std::max<std::int32_t>(1, (right - left) / 12);
    const std::int32_t em = chartFitted(text, largestEm, right - left - 2 * margin);
    canvas.setFontHeight(-em);
    // Centring halves what the text leaves free: between 100 and 220, a text 60 wide starts at
    // 130, with 30 on either side.
    const std::int32_t x = centred ? (left + right - chartTextWidth(text, em)) / 2 : left + margin;
    // An em of 40 puts y 22 above the middle, two more than half the em.
    canvas.textOut(x, middle - em * 11 / 20, text);
}

// The table's place on the page.
struct ChartGrid {
    // All are in canvas units. tableRow and stepRow are the heights of the two header rows,
    // pupilRow that of one pupil's row, and stepWidth the width of one of the 27 step columns.
    std::int32_t left, top, nameRight, stepWidth, tableRow, stepRow, pupilRow;

    // Tables count from 1 and steps from 0, so table 2, step 1 starts four columns after the
    // names. Step 3 of a table is the same place as step 0 of the next, which lets callers ask for
    // step + 1 as a cell's right edge.
    std::int32_t stepLeft(std::int32_t table, std::int32_t step) const { return nameRight + ((table - 1) * 3 + step) * stepWidth; }
    // There is no table 10; its left edge is where table 9 ends, 27 columns after the names.
    std::int32_t right() const { return stepLeft(10, 0); }
    std::int32_t headerBottom() const { return top + tableRow + stepRow; }
    // Rows count from 0 below the header, and the top of row n is also the bottom of row n - 1, so
    // rowTop(rows) is the table's lower edge.
    std::int32_t rowTop(std::int32_t row) const { return headerBottom() + row * pupilRow; }
};

ChartGrid chartGrid(const PrintablePage& page)
{
    ChartGrid g{};
    // The vertical measures are multiples of this two-hundredth of the page height. drawTitle
    // computes the same unit, and its title has to stay above top, so change both together.
    const std::int32_t u = std::max<std::int32_t>(1, page.height / 200);
    g.left = 0;
    g.top = 12 * u;
    g.tableRow = 7 * u;
    g.stepRow = 6 * u;
    // headerBottom() reads top, tableRow and stepRow, so those three must be set first. A height
    // of 2000 gives u = 10, a header ending at 250 and rows of 1750 / 40 = 43; 40 rows then end at
    // 1970, and the remainder stays empty below.
    g.pupilRow = (page.height - g.headerBottom()) / KenteiChartPupilsPerPage;
    // The names take a sixth of the width; the 27 steps share the rest.
    g.stepWidth = (page.width - page.width / 6) / 27;
    // The name column also takes what the division by 27 leaves over, so right() is exactly the
    // page width. For a width of 3000 a step gets 2500 / 27 = 92, the steps 2484 and the names
    // 516.
    g.nameRight = page.width - 27 * g.stepWidth;
    return g;
}

void drawTitle(PrintCanvas& canvas, const KenteiChartData& chart, const PrintablePage& page, std::int32_t pageNumber,
               std::int32_t pages)
{
    const std::int32_t u = std::max<std::int32_t>(1, page.height / 200);
    canvas.setPen(InkBlack, 0);
    // drawHeader and drawPupils set only font heights, no face, so drawTitle has to come before
    // them on the page.
    canvas.setFontName(SheetSignFace);
    std::string title = canvas.word(QT_TRANSLATE_NOOP("velmora", "九九検定表"));
    if (!chart.className.empty())
        title += canvas.word(QT_TRANSLATE_NOOP("velmora", "　")) + chart.className;
    // A long class name shrinks the title to three quarters of the width, keeping the last quarter
    // for the page number.
    const std::int32_t em = chartFitted(title, 7 * u, page.width * 3 / 4);
    canvas.setFontHeight(-em);
    canvas.textOut(0, 5 * u - em * 11 / 20, title);
    // A chart of one page carries no number; 45 pupils give "1 / 2" and "2 / 2", set against the
    // right edge by the estimated text width.
    if (pages > 1) {
        const std::string number = std::to_string(pageNumber) + " / " + std::to_string(pages);
        canvas.setFontHeight(-4 * u);
        canvas.textOut(page.width - chartTextWidth(number, 4 * u), 3 * u, number);
    }
}

void drawHeader(PrintCanvas& canvas, const ChartGrid& g)
{
    canvas.setPen(ChartLine, 0);
    canvas.setBrush(HeaderFill);
    // The box goes one unit past the coordinates where drawLines later puts the right edge and the
    // line under the header.
    canvas.rectangle(g.left, g.top, g.right() + 1, g.headerBottom() + 1);
    canvas.setPen(InkBlack, 0);
    // The name caption has one cell as high as both header rows, hence the middle of the whole
    // header, while its size comes from the lower row alone.
    textInCell(canvas, g.left, g.nameRight, (g.top + g.headerBottom()) / 2, g.stepRow * 7 / 10,
               canvas.word(QT_TRANSLATE_NOOP("velmora", "なまえ")), true);
    // The index here is the step's column, and kenteiChartOf files dates under the numeric value
    // of KenteiStep, so this order must agree with the enum's.
    const char* steps[3]{kenteiStepCaption(KenteiStep::Rising), kenteiStepCaption(KenteiStep::Falling),
                         kenteiStepCaption(KenteiStep::Shuffled)};
    for (std::int32_t table = 1; table <= 9; ++table) {
        // The caption spans its table's three step columns; for table 9 the right end is
        // stepLeft(10, 0), the table's edge.
        textInCell(canvas, g.stepLeft(table, 0), g.stepLeft(table + 1, 0), g.top + g.tableRow / 2, g.tableRow * 7 / 10,
                   canvas.word(TableCaptions[table - 1]), true);
        for (std::int32_t step = 0; step < 3; ++step)
            textInCell(canvas, g.stepLeft(table, step), g.stepLeft(table, step + 1), g.top + g.tableRow + g.stepRow / 2,
                       g.stepRow * 6 / 10, canvas.word(steps[step]), true);
    }
}

void drawLines(PrintCanvas& canvas, const ChartGrid& g, std::int32_t rows)
{
    // With no rows this equals headerBottom(), and the lines enclose the header alone.
    const std::int32_t bottom = g.rowTop(rows);
    canvas.setPen(ChartLine, 0);
    // One line more than there are rows: 40 rows take 41, the first being the line under the
    // header.
    for (std::int32_t row = 0; row <= rows; ++row) {
        canvas.moveTo(g.left, g.rowTop(row));
        canvas.lineTo(g.right(), g.rowTop(row));
    }
    // Starting at nameRight keeps the name caption's cell undivided.
    canvas.moveTo(g.nameRight, g.top + g.tableRow);
    canvas.lineTo(g.right(), g.top + g.tableRow);
    for (std::int32_t table = 1; table <= 9; ++table)
        for (std::int32_t step = 1; step < 3; ++step) {
            // The thin lines between steps begin below the table captions, which span all three
            // columns.
            canvas.moveTo(g.stepLeft(table, step), g.top + g.tableRow);
            canvas.lineTo(g.stepLeft(table, step), bottom);
        }
    // The 段 and the names apart with heavier lines.
    canvas.setPen(InkBlack, std::max<std::int32_t>(1, g.stepRow / 20));
    // Table 1's left edge parts the names from the steps, and the edge of the nonexistent table 10
    // closes the right side.
    for (std::int32_t table = 1; table <= 10; ++table) {
        canvas.moveTo(g.stepLeft(table, 0), g.top);
        canvas.lineTo(g.stepLeft(table, 0), bottom);
    }
    canvas.moveTo(g.left, g.top);
    for (const auto& [x, y] : {std::pair{g.right(), g.top}, {g.right(), bottom}, {g.left, bottom}, {g.left, g.top}})
        canvas.lineTo(x, y);
}

void drawPupils(PrintCanvas& canvas, const ChartGrid& g, const std::vector<KenteiChartPupil>& pupils, std::size_t first,
                std::int32_t rows)
{
    canvas.setPen(ChartLine, 0);
    canvas.setBrush(EveryOtherRow);
    // The shading is drawn for the whole page before any text, so no band covers a name or a date.
    // Row 1, the second pupil on the page, is the first shaded one.
    for (std::int32_t row = 1; row < rows; row += 2)
        canvas.rectangle(g.left, g.rowTop(row), g.right() + 1, g.rowTop(row + 1) + 1);
    canvas.setPen(InkBlack, 0);
    for (std::int32_t row = 0; row < rows; ++row) {
        // first + row must stay below pupils.size(); drawKenteiChart ensures it by limiting rows
        // to the pupils that remain.
        const KenteiChartPupil& pupil = pupils[first + static_cast<std::size_t>(row)];
        const std::int32_t middle = g.rowTop(row) + g.pupilRow / 2;
        textInCell(canvas, g.left, g.nameRight, middle, g.pupilRow * 7 / 10, pupil.name, false);
        for (std::int32_t table = 1; table <= 9; ++table)
            for (std::int32_t step = 0; step < 3; ++step) {
                const std::string& date = pupil.dates[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(step)];
                // An empty date means the step is not passed, and its cell stays blank.
                if (!date.empty())
                    textInCell(canvas, g.stepLeft(table, step), g.stepLeft(table, step + 1), middle, g.pupilRow * 6 / 10, date, true);
            }
    }
}

}  // namespace

KenteiChartData kenteiChartOf(const std::string& className, const std::vector<PupilSummary>& pupils)
{
    KenteiChartData chart;
    chart.className = className;
    for (const PupilSummary& pupil : pupils) {
        KenteiChartPupil row;
        row.name = pupil.name;
        // Stamps for tables outside 1 to 9 are skipped, as they have no column and would index
        // past the array. If two stamps name the same table and step, the later one in the list
        // replaces the earlier.
        for (const KenteiStamp& stamp : pupil.stamps)
            if (stamp.table >= 1 && stamp.table <= 9)
                row.dates[static_cast<std::size_t>(stamp.table - 1)][static_cast<std::size_t>(stamp.step)] = kenteiStampDate(stamp.passedOn);
        chart.pupils.push_back(std::move(row));
    }
    return chart;
}

bool drawKenteiChart(PrintCanvas& canvas, const KenteiChartData& chart)
{
    const std::optional<PrintablePage> page = canvas.printablePage();
    // The page is asked for first, so without one no document is begun.
    if (!page || !canvas.BeginDoc())
        return false;
    const PrintablePage sheet = *page;
    const ChartGrid g = chartGrid(sheet);
    const std::int32_t count = static_cast<std::int32_t>(chart.pupils.size());
    // The division rounds up: 41 pupils give 80 / 40 = 2 pages. An empty class gives 39 / 40 = 0,
    // which max raises to one page with title and header.
    const std::int32_t pages = std::max<std::int32_t>(1, (count + KenteiChartPupilsPerPage - 1) / KenteiChartPupilsPerPage);
    for (std::int32_t number = 1; number <= pages; ++number) {
        // BeginDoc already provides the first page, so NewPage is called only from the second on.
        if (number > 1 && !canvas.NewPage())
            return false;
        const std::int32_t first = (number - 1) * KenteiChartPupilsPerPage;
        // The last page takes what is left: of 45 pupils, page 2 starts at index 40 and has 5
        // rows.
        const std::int32_t rows = std::min(KenteiChartPupilsPerPage, count - first);
        drawTitle(canvas, chart, sheet, number, pages);
        drawHeader(canvas, g);
        drawPupils(canvas, g, chart.pupils, static_cast<std::size_t>(first), rows);
        // The lines come last so that the header's fill and the shaded rows do not cover them.
        drawLines(canvas, g, rows);
    }
    return canvas.EndDoc();
}
