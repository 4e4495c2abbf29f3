// SPDX-License-Identifier: MIT
#include "worksheets/SheetJob.h"

#include "drill/DrillModes.h"

#include "worksheets/PageGeometry.h"
#include "worksheets/PagesOfOneJob.h"

#include <algorithm>
#include <random>

namespace {

constexpr const char* AllTablesText = QT_TRANSLATE_NOOP("velmora", "1〜9の段");

// The pattern with "%1" replaced by the numbers.
std::string replaceNumbers(std::string pattern, const std::string& numbers)
{
    const std::size_t at = pattern.find("%1");
    return at == std::string::npos ? pattern : pattern.replace(at, 2, numbers);
}

} // namespace

std::optional<std::uint32_t> seedOf(std::string_view text)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const unsigned long long n = std::stoull(std::string(text));
    if (n > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(n);
}

std::string chosenTablesText(const TableChoice& tables, const TranslatedWords& word)
{
    std::string numbers;
    std::int32_t count = 0;
    for (std::int32_t table = 1; table <= 9; ++table) {
        if (tables.isChecked(table)) {
            numbers += (numbers.empty() ? "" : word(QT_TRANSLATE_NOOP("velmora", "・"))) + std::to_string(table);
            ++count;
        }
    }
    if (numbers.empty())
        return numbers;
    return count == 9 ? word(AllTablesText) : replaceNumbers(word(QT_TRANSLATE_NOOP("velmora", "%1の段")), numbers);
}

namespace {

// The title of a sheet that holds the facts of `child` (null: of no one child).
std::string titleOf(const SheetChoice& choice, const ChildFacts* child, const TranslatedWords& word)
{
    // Every table from 1 to 9 is the full sheet: its title says enough.
    const std::string title = word(choice.sheet->title);
    if (ofChild(choice) && child && !child->name.empty())
        return title + word(QT_TRANSLATE_NOOP("velmora", "　")) + child->name;
    const std::string tables = ofChosenTables(choice) ? chosenTablesText(choice.tables, word) : std::string();
    const std::string titled = tables.empty() || tables == word(AllTablesText) ? title : title + " " + tables;
    return takesOrder(choice) ? titled + " " + word(drillOrderRow(choice.order).caption) : titled;
}

} // namespace

std::string sheetTitle(const SheetChoice& choice, const TranslatedWords& word)
{
    return titleOf(choice, choice.children.size() == 1 ? &choice.children.front() : nullptr, word);
}

std::string answerSheetTitle(const SheetChoice& choice, const TranslatedWords& word)
{
    return sheetTitle(choice, word) + " " + word(QT_TRANSLATE_NOOP("velmora", "こたえ"));
}

namespace {

// Sheet `place` (from 0) of the set the choice makes, from the number seed.
bool makeSheetAt(const SheetChoice& choice, std::uint32_t seed, std::int32_t place, PrintCanvas& canvas,
                 std::string& error)
{
    const SheetKind& sheet = *choice.sheet;
    const ChildFacts* child = childOfSheet(choice, place);
    ProblemStores stores;
    WorksheetLayout layout;
    RandomSource random(seed);
    if (!sheet.generate(stores, random, {tablesOfSheet(sheet, choice.tables), child, choice.order}, error)
        || !layOutPage(layout, gridOf(sheet), canvas, error))
        return false;
    // The page's resolution is the same across and down on every printer the sheets go to.
    keepGlyphsNearA4(layout, canvas.printablePage()->verticalDpi);
    WorksheetPrinter printer(stores, layout, random, canvas);
    SheetBand band;
    band.title = titleOf(choice, child, [&canvas](const char* text) { return canvas.word(text); });
    band.number = seed;
    if (sheetCount(choice) > 1) {
        band.place = place + 1;
        band.of = sheetCount(choice);
    }
    if (static_cast<std::size_t>(place) < choice.names.size())
        band.name = choice.names[static_cast<std::size_t>(place)];
    else if (ofChild(choice) && child)
        band.name = child->name;
    printer.setBand(band);
    // A child of few 段 gets fewer problems than the sheet has room for: no fact stands on it
    // more than a few times.
    const std::int32_t count = ofChild(choice) ? std::min(sheet.count, stores.ProblemCount) : sheet.count;
    if (sheet.print(printer, count, {choice.nameField, choice.answers, choice.blank}))
        return true;
    error = printer.errorMessage();
    return false;
}

} // namespace

bool makeSheet(const SheetChoice& choice, PrintCanvas& canvas, std::string& error)
{
    return makeSheetAt(choice, choice.seed ? *choice.seed : std::random_device{}(), 0, canvas, error);
}

bool makeSheets(const SheetChoice& choice, PrintCanvas& canvas, std::string& error)
{
    const std::uint32_t first = choice.seed ? *choice.seed : std::random_device{}();
    const std::int32_t jobsPerSheet = choice.answers ? 2 : 1;
    for (std::int32_t kept = 0; kept < jobsPerSheet; ++kept) {
        PagesOfOneJob pages(canvas, jobsPerSheet, kept);
        for (std::int32_t i = 0; i < sheetCount(choice); ++i) {
            if (!makeSheetAt(choice, first + static_cast<std::uint32_t>(i), i, pages, error))
                return false;
        }
        if (!pages.finish()) {
            error = canvas.errorMessage();
            return false;
        }
    }
    return true;
}
