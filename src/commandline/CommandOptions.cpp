// SPDX-License-Identifier: MIT
// The worksheet command's options: their one table, reading them from the arguments, and the
// usage line and help made from the same table.
#include "commandline/CommandOptions.h"

#include "common/TextColumns.h"
#include "common/Translatable.h"
#include "qtsupport/Text.h"
#include "worksheets/SheetKind.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {

// An option's name, the name of its value (null for a switch) and what --help says of it (null:
// said in the usage line only). The usage line, the help, the reader and the manual page's test
// all read this table.
struct OptionRow {
    // This repeats the row's position in Options, which lets the static_assert compare the two.
    CommandOption option;
    // Written without the leading dashes; readOptions compares it exactly, so case matters and
    // abbreviations are not found.
    const char* name;
    // Whether this is null also decides how readOptions parses the option: null refuses a value,
    // anything else requires one.
    const char* value;
    const char* help;
};

// The rows must follow the order of CommandOption, because rowOf indexes by the enumerator. A help
// text containing %1 has the names from presetsWithTables put in by printHelp.
constexpr OptionRow Options[]{
    {CommandOption::Worksheet, "worksheet", QT_TRANSLATE_NOOP("velmora", "PRESET"), nullptr},
    {CommandOption::Tables, "tables", "N,N,...",
     QT_TRANSLATE_NOOP("velmora", "only these tables, 1 to 9, with one of %1; the sheet holds as many problems, "
                                  "in rounds of the chosen facts")},
    {CommandOption::Order, "order", "rising|falling|shuffled",
     QT_TRANSLATE_NOOP("velmora", "with kuku: each table in order (rising, the default), backwards (falling), or shuffled "
                                  "rounds of the chosen facts (shuffled), as the drill orders them")},
    {CommandOption::Blank, "blank", nullptr,
     QT_TRANSLATE_NOOP("velmora", "with kuku-chart: leave the products empty for a child to fill in; the answer sheet is the "
                                  "full chart")},
    {CommandOption::Paper, "paper", "A4|B4|A3", QT_TRANSLATE_NOOP("velmora", "the paper the sheet is laid out for (A4 unless given)")},
    {CommandOption::Answers, "answers", nullptr, QT_TRANSLATE_NOOP("velmora", "also print the answer sheet, as a second job")},
    {CommandOption::NoName, "no-name", nullptr, QT_TRANSLATE_NOOP("velmora", "leave out the name field")},
    {CommandOption::Output, "output", QT_TRANSLATE_NOOP("velmora", "FILE.pdf"),
     QT_TRANSLATE_NOOP("velmora", "write PDFs instead of printing; the answer sheet goes to FILE-answers.pdf; "
                                  "--output - writes one sheet to standard output")},
    {CommandOption::Printer, "printer", QT_TRANSLATE_NOOP("velmora", "NAME"), QT_TRANSLATE_NOOP("velmora", "print on this printer instead of the default one")},
    {CommandOption::Seed, "seed", "N", QT_TRANSLATE_NOOP("velmora", "the same N gives the same sheet again; printed on the sheet as its number")},
    {CommandOption::Sheets, "sheets", "N",
     QT_TRANSLATE_NOOP("velmora", "a class set: N different sheets (1 to 50) from the numbers seed, seed + 1, ...; one PDF or "
                                  "print job of N pages, and one of their N answer sheets")},
    {CommandOption::Child, "child", QT_TRANSLATE_NOOP("velmora", "NAME"),
     QT_TRANSLATE_NOOP("velmora", "with weak: the child whose weak facts the sheet holds, a name in the record; the record is "
                                  "only read")},
    {CommandOption::Class, "class", QT_TRANSLATE_NOOP("velmora", "FOLDER"),
     QT_TRANSLATE_NOOP("velmora", "with weak: a class set, one sheet for each pupil with a record file in FOLDER (written "
                                  "by --export-record, or a record's CSV), of that pupil's weak facts, by name or in the "
                                  "order of --names")},
    {CommandOption::Names, "names", QT_TRANSLATE_NOOP("velmora", "FILE"),
     QT_TRANSLATE_NOOP("velmora", "a class set from a class list: one sheet for each name of FILE (UTF-8 text, a name a line, "
                                  "at most 50), the name printed on the sheet and its answer sheet")},
    {CommandOption::ExportRecord, "export-record", QT_TRANSLATE_NOOP("velmora", "NAME"),
     QT_TRANSLATE_NOOP("velmora", "with --output FILE only: write this child's record, from the record on this computer (only "
                                  "read), as a file for the teacher's class folder; --output - writes it to standard output")},
    {CommandOption::Help, "help", nullptr, nullptr},
    {CommandOption::Version, "version", nullptr, nullptr},
};

// Checked at compile time: a missing, extra or misplaced row stops the build, where otherwise
// rowOf would return another option's row or read past the end.
static_assert(std::size(Options) == CommandOptionCount &&
                  [] {
                      for (std::size_t i = 0; i < std::size(Options); ++i)
                          if (Options[i].option != static_cast<CommandOption>(i))
                              return false;
                      return true;
                  }(),
              "a row for every option, in the order of CommandOption");

// No search is needed, as the enumerator's value is the row's index.
const OptionRow& rowOf(CommandOption option) { return Options[static_cast<std::size_t>(option)]; }

const OptionRow* optionNamed(const std::string& name)
{
    for (const OptionRow& row : Options)
        if (name == row.name)
            return &row;
    // Null tells readOptions that the name is unknown, which includes the empty name of "--=x".
    return nullptr;
}

// "--name VALUE", the value's name in the user's language.
std::string spelled(const OptionRow& row)
{
    // A switch gives only its name, as "--blank"; an option with a value gives both, as "--seed
    // N". The value's name goes through say, so it may be longer in another language.
    return std::string("--") + row.name + (row.value ? " " + say(row.value) : std::string());
}

} // namespace

std::string presetsWithTables()
{
    // Still empty at the first match, which therefore gets no comma before it; two matching
    // presets a and b give "a, b".
    std::string names;
    for (const Preset& p : Presets)
        if (p.ofChosenTables)
            names += (names.empty() ? "" : ", ") + std::string(p.sheet->name);
    return names;
}

std::string usage()
{
    std::string line = "velmora " + spelled(rowOf(CommandOption::Worksheet));
    // The worksheet option opens the line without brackets, and its null help keeps it from
    // appearing again here. Null help also leaves out help and version, while export-record has a
    // help text and must be excluded by name.
    for (const OptionRow& row : Options)
        if (row.help && row.option != CommandOption::ExportRecord)
            line += " [" + spelled(row) + "]";
    // Writing a child's record out is a command of its own, with one file to write.
    const std::string exportLine = "velmora " + spelled(rowOf(CommandOption::ExportRecord)) + " --output " +
                                   say(QT_TRANSLATE_NOOP("velmora", "FILE"));
    // The seven spaces of the second template set the export command under the first one, after
    // "usage: ". The text ends without a newline, which callers add.
    return say(QT_TRANSLATE_NOOP("velmora", "usage: %1"), line) + "\n" +
           say(QT_TRANSLATE_NOOP("velmora", "       %1"), exportLine);
}

void printHelp(std::ostream& out)
{
    constexpr std::size_t Column = 22;
    // Pads to 22 columns, counting by columnsOf so that wide characters still line up. "--seed N"
    // is 8 columns and gets 14 spaces; "--order rising|falling|shuffled" is 31, over the limit,
    // and gets a single space to keep it apart from its description.
    const auto padded = [](const std::string& text) {
        const auto width = static_cast<std::size_t>(columnsOf(text));
        return text + std::string(width < Column ? Column - width : 1, ' ');
    };
    out << usage() << "\n\n"
        << say(QT_TRANSLATE_NOOP("velmora", "Lays out a one-page worksheet, and its answer sheet when asked, without "
                                            "opening the window."))
        << "\n\n"
        << say(QT_TRANSLATE_NOOP("velmora", "Presets:")) << "\n";
    for (const Preset& p : Presets)
        out << "  " << padded(p.sheet->name) << say(p.sheet->description) << "\n";
    out << "\n" << say(QT_TRANSLATE_NOOP("velmora", "Options:")) << "\n";
    // Rows with null help are passed over; help and version are therefore written out by hand
    // after the loop. Only a text that contains %1 is given the preset names.
    for (const OptionRow& row : Options)
        if (row.help)
            out << "  " << padded(spelled(row))
                << (std::strstr(row.help, "%1") ? say(row.help, presetsWithTables()) : say(row.help)) << "\n";
    out << "  --help, --version\n\n"
        << say(QT_TRANSLATE_NOOP("velmora",
                                 "Without arguments velmora opens its window (F11 shows it full screen, Esc leaves); with\n"
                                 "--fullscreen, full screen; with --worksheets, the worksheet window; with --class FOLDER,\n"
                                 "the class window of the pupils' files in FOLDER; with --class server, the class on the\n"
                                 "school's server (a folder named server is ./server)."))
        << "\n";
}

bool readOptions(const std::vector<std::string>& arguments, GivenOptions& given, std::string& error)
{
    // Starts at 1 because element 0 is the program's name. Options are stored as they are read, so
    // after a failure given still holds those before the bad argument. Values stay text here:
    // neither numbers nor ranges are checked.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // rfind with position 0 tests the prefix only. A bare "--" names no option and is refused
        // too.
        if (argument.rfind("--", 0) != 0 || argument == "--") {
            // "-s" gets the hint about two dashes, while "sheet", a lone "-" and "--" are reported
            // as unexpected arguments.
            error = argument.size() > 1 && argument[0] == '-' && argument != "--"
                        ? say(QT_TRANSLATE_NOOP("velmora", "unknown option %1; options start with two dashes"), argument)
                        : say(QT_TRANSLATE_NOOP("velmora", "unexpected argument %1"), argument);
            return false;
        }
        // The name runs from after the two dashes to the first '=', if there is one.
        const auto equals = std::find(argument.begin() + 2, argument.end(), '=');
        // The prefix check above guarantees the two characters skipped here. Without a '=', equals
        // is the end and the name is all the rest.
        const std::string name(argument.begin() + 2, equals);
        const OptionRow* row = optionNamed(name);
        if (!row) {
            error = say(QT_TRANSLATE_NOOP("velmora", "unknown option --%1"), name);
            return false;
        }
        // Checked against what is already in given, so both spellings count together: "--seed 3
        // --seed=4" is refused.
        if (given.has(row->option)) {
            error = say(QT_TRANSLATE_NOOP("velmora", "--%1 is given twice"), name);
            return false;
        }
        const bool takesValue = row->value != nullptr;
        std::string value;
        // The '=' itself is what a switch refuses, so "--blank=" fails just as "--blank=yes" does.
        if (!takesValue && equals != argument.end()) {
            error = say(QT_TRANSLATE_NOOP("velmora", "--%1 takes no value"), name);
            return false;
        }
        if (takesValue && equals != argument.end()) {
            // Only the first '=' separates, so "--output=a=b.pdf" gives the value "a=b.pdf".
            // "--output=" gives an empty value, which is accepted here.
            value.assign(equals + 1, argument.end());
        } else if (takesValue) {
            // The option is the last argument, so there is no next one to take.
            if (i + 1 == arguments.size()) {
                error = say(QT_TRANSLATE_NOOP("velmora", "--%1 needs a value"), name);
                return false;
            }
            // Advancing i uses up the next argument, so the loop does not read it as an option. It
            // is taken unchanged, which lets "--output -" pass a lone dash that would be refused
            // by itself.
            value = arguments[++i];
        }
        // A switch is stored with an empty value; that it was given is what has() reports.
        given.set(row->option, std::move(value));
    }
    return true;
}
