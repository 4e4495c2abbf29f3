// SPDX-License-Identifier: MIT
// The worksheet command's arguments read into a request: the options given, then whether they go
// together, each failure said as a usage error.
#include "commandline/WorksheetRequest.h"

#include "commandline/CommandOptions.h"
#include "common/Translatable.h"
#include "drill/DrillModes.h"
#include "qtsupport/Text.h"
#include "worksheets/SheetKind.h"

namespace {

using O = CommandOption;

// Turns the argument list into a ParsedArguments, stopping at the first problem found. Help and
// version come first, then the record's export, and either returns before the worksheet's rules
// are looked at. For a worksheet, the preset and --tables settle choice.sheet before anything
// else, because readSheetWays and the ofChild checks ask what that sheet takes. Error must be
// looked at before the request is used, since a failed check can leave the request half filled.
std::string presetNames()
{
    std::string names;
    for (std::size_t i = 0; i < std::size(Presets); ++i)
        names += std::string(i == 0 ? "" : ", ") + Presets[i].sheet->name;
    return names;
}

// The choices of a table, named as the command line takes them: "rising, falling, shuffled".
template <typename Rows, typename Name>
std::string choicesOf(const Rows& rows, Name name)
{
    std::string words;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        words += std::string(i == 0 ? "" : ", ") + name(rows[i]);
    return words;
}

// The word must equal an order's recorded form exactly; the error for --order lists those same
// forms, so what it offers is what is accepted here.
std::optional<DrillOrder> orderNamed(const std::string& word)
{
    for (const DrillOrderRow& row : drillOrders())
        if (word == row.recorded)
            return row.order;
    return std::nullopt;
}

// --order, --blank and --paper, each where the sheet takes it; false, with the error set.
bool readSheetWays(const GivenOptions& given, SheetChoice& choice, std::string& error)
{
    // Needs choice.sheet already set, as takesOrder and takesBlank judge by the choice.
    if (given.has(O::Order)) {
        if (!takesOrder(choice)) {
            error = say(QT_TRANSLATE_NOOP("velmora", "--order goes with %1 only"), KukuSheet.name);
            return false;
        }
        const std::optional<DrillOrder> order = orderNamed(given[O::Order]);
        if (!order) {
            error = say(QT_TRANSLATE_NOOP("velmora", "--order takes %1"),
                        choicesOf(drillOrders(), [](const DrillOrderRow& row) { return std::string(row.recorded); }));
            return false;
        }
        choice.order = *order;
    }
    if (given.has(O::Blank) && !takesBlank(choice)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "--blank goes with %1 only"), KukuChartSheet.name);
        return false;
    }
    choice.blank = given.has(O::Blank);
    // Sheets are told apart by address, so choice.sheet has to point at the shared KukuCardsSheet
    // itself, not at a copy. choice.answers is not filled in yet, so the given options are asked
    // instead.
    if (given.has(O::Answers) && choice.sheet == &KukuCardsSheet) {
        error = say(QT_TRANSLATE_NOOP("velmora", "%1 has no answer sheet: each card's answer is on its back"), KukuCardsSheet.name);
        return false;
    }
    if (given.has(O::Paper)) {
        const std::optional<Paper> paper = paperNamed(given[O::Paper]);
        if (!paper) {
            error = say(QT_TRANSLATE_NOOP("velmora", "--paper takes %1"),
                        choicesOf(Papers, [](const PaperRow& row) { return std::string(row.name); }));
            return false;
        }
        choice.paper = *paper;
    }
    return true;
}

// "2,5,7": tables 1 to 9, each once, separated by commas.
std::optional<TableChoice> tablesOf(const std::string& list)
{
    // Every box is cleared first, so that a checked box below means the digit has already been in
    // the list and "2,2" is refused.
    TableChoice tables;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        tables.setChecked(box, false);
    // Digits stand at the even places and commas between them. "2,5,7" is read at 0, 2 and 4 and
    // ends there. The bound takes in list.size() itself so that an empty list, or "2," with its
    // trailing comma, meets the '\0' and is refused rather than accepted; "12" fails because a
    // comma must follow the 1.
    for (std::size_t at = 0; at <= list.size(); at += 2) {
        const char digit = at < list.size() ? list[at] : '\0';
        if (digit < '1' || digit > '9' || tables.isChecked(digit - '0') || (at + 1 < list.size() && list[at + 1] != ','))
            return std::nullopt;
        tables.setChecked(digit - '0', true);
        if (at + 1 == list.size())
            break;
    }
    return tables;
}

// --export-record NAME --output FILE, and nothing else.
ParsedArguments& readExport(const GivenOptions& given, ParsedArguments& parsed)
{
    // Going through the whole enum means that an option added to it later is refused here too,
    // unless it is let through by name. The count rests on Version staying the last enumerator.
    for (std::size_t option = 0; option < CommandOptionCount; ++option) {
        const auto other = static_cast<CommandOption>(option);
        if (other != O::ExportRecord && other != O::Output && given.has(other)) {
            parsed.error = say(QT_TRANSLATE_NOOP("velmora", "--export-record goes with --output only"));
            return parsed;
        }
    }
    if (given[O::ExportRecord].empty())
        parsed.error = say(QT_TRANSLATE_NOOP("velmora", "--export-record needs a child's name"));
    else if (!given.has(O::Output) || given[O::Output].empty())
        parsed.error = say(QT_TRANSLATE_NOOP("velmora", "--export-record needs the file to write with --output FILE (- for standard output)"));
    else
        parsed.recordExport = RecordExport{given[O::ExportRecord], given[O::Output]};
    return parsed;
}

} // namespace

ParsedArguments parseArguments(const std::vector<std::string>& arguments)
{
    ParsedArguments parsed;
    // Returns a copy of parsed with the message in it, so a check can refuse in one statement.
    const auto fail = [&parsed](const std::string& message) {
        parsed.error = message;
        return parsed;
    };
    GivenOptions given;
    if (!readOptions(arguments, given, parsed.error))
        return parsed;
    // Once the options have been read without error, help and version win over everything else
    // given, even an unknown preset.
    parsed.help = given.has(O::Help);
    parsed.version = given.has(O::Version);
    if (parsed.help || parsed.version)
        return parsed;
    if (given.has(O::ExportRecord))
        return readExport(given, parsed);
    if (!given.has(O::Worksheet))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "say which worksheet with --worksheet PRESET")));

    WorksheetRequest& request = parsed.request;
    const Preset* preset = nullptr;
    for (const Preset& p : Presets)
        if (given[O::Worksheet] == p.sheet->name)
            preset = &p;
    if (!preset)
        return fail(say(QT_TRANSLATE_NOOP("velmora", "unknown worksheet \"%1\"; choose %2"), given[O::Worksheet], presetNames()));
    SheetChoice& choice = request.choice;
    choice.sheet = preset->sheet;
    // ofChosenTables is null for a preset that takes no tables. Where it is set, it replaces the
    // preset's own sheet, so the checks below judge the sheet that will be made.
    if (given.has(O::Tables)) {
        if (!preset->ofChosenTables)
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--tables goes with %1 only"), presetsWithTables()));
        const std::optional<TableChoice> tables = tablesOf(given[O::Tables]);
        if (!tables)
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--tables takes tables from 1 to 9 separated by commas, like 2,5,7")));
        choice.tables = *tables;
        choice.sheet = preset->ofChosenTables;
    }
    if (!readSheetWays(given, choice, parsed.error))
        return parsed;
    if (given.has(O::Child) && !ofChild(choice))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--child goes with %1 only"), WeakFactsSheet.name));
    if (given.has(O::Class) && !ofChild(choice))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--class goes with --worksheet %1 only"), WeakFactsSheet.name));
    if (given.has(O::Class) && given.has(O::Child))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--child and --class cannot be used together; a class folder makes a sheet for each pupil")));
    if (given.has(O::Class) && given[O::Class].empty())
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--class needs a folder")));
    if (given.has(O::Class) && given.has(O::Sheets))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--sheets does not go with --class, which makes a sheet for each pupil")));
    // Past this check a child's sheet has exactly one source, --child or --class, because both
    // together were refused above.
    if (ofChild(choice) && !given.has(O::Child) && !given.has(O::Class))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "%1 is one child's sheet: name the child with --child NAME, or a class's folder with --class FOLDER"), WeakFactsSheet.name));
    if (ofChild(choice) && given.has(O::Child) && given[O::Child].empty())
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--child needs a child's name")));
    // With --class a list is allowed, as it picks and orders the pupils of the folder.
    if (ofChild(choice) && given.has(O::Child) && given.has(O::Names))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--names does not go with %1, which is one child's sheet"), WeakFactsSheet.name));
    if (given.has(O::Child))
        request.child = given[O::Child];
    if (given.has(O::Class))
        request.classFolder = given[O::Class];
    if (given.has(O::Output) && given.has(O::Printer))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--output and --printer cannot be used together")));
    if (given.has(O::Output) && given[O::Output].empty())
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--output needs a file name")));
    // Standard output can carry one PDF, while the answer sheet is a second file whose path is
    // made from the output's name.
    if (given.has(O::Output) && given[O::Output] == "-" && given.has(O::Answers))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--output - writes one sheet to standard output; --answers needs a file name")));
    if (given.has(O::Printer) && given[O::Printer].empty())
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--printer needs a printer's name")));
    if (given.has(O::Seed)) {
        choice.seed = seedOf(given[O::Seed]);
        if (!choice.seed)
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--seed takes a whole number from 0 to 4294967295")));
    }
    if (given.has(O::Sheets)) {
        // seedOf serves here as the reader of whole numbers, so its wider range is narrowed
        // afterwards: 0 and 51 are both refused. The comparison is made unsigned, before the cast
        // to a signed number, so a huge value cannot turn negative and slip through.
        const std::optional<std::uint32_t> sheets = seedOf(given[O::Sheets]);
        if (!sheets || *sheets < 1 || *sheets > static_cast<std::uint32_t>(MaxSheets))
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--sheets takes a number of sheets from 1 to 50")));
        choice.sheets = static_cast<std::int32_t>(*sheets);
    }
    if (given.has(O::Names)) {
        if (given.has(O::Sheets))
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--sheets and --names cannot be used together; a class list makes a sheet for each name")));
        if (given[O::Names].empty())
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--names needs a file name")));
        // Just the path is kept; the list is read when the command runs.
        request.names = given[O::Names];
    }
    choice.answers = given.has(O::Answers);
    choice.nameField = !given.has(O::NoName);
    // Left unset without --output, which is how the command knows to print instead.
    if (given.has(O::Output))
        request.output = given[O::Output];
    // The argument is bytes in the locale's encoding. An empty printer name can only mean that
    // --printer was not given, since an empty value was refused above, and the print service's
    // default is then used.
    request.printer = QString::fromLocal8Bit(given[O::Printer]);
    return parsed;
}
