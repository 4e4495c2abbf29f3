// SPDX-License-Identifier: MIT
#include "commandline/WorksheetCommand.h"

#include "common/TextColumns.h"
#include "qtsupport/Text.h"
#include "qtsupport/FaceCheck.h"
#include "qtsupport/Translations.h"
#include "worksheets/ClassList.h"
#include "worksheets/SheetJob.h"
#include "worksheets/SheetKind.h"
#include "worksheets/WorksheetPanel.h"
#include "worksheets/qt/PrintService.h"
#include "worksheets/qt/QtPrintCanvas.h"
#include "worksheets/qt/SheetPdfs.h"
#include "worksheets/qt/ChildrenOfRecord.h"
#include "records/store/RecordStore.h"


#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>

namespace {

bool standardOutputClosed = false;

constexpr const char* Version = "velmora " VELMORA_VERSION;
// The command's options, each once: its name, the name of its value (null for a switch) and what
// --help says of it (null: said in the usage line only). The usage line, the help, the parser and
// the manual page's test all read this table.
struct CommandOption {
    const char* name;
    const char* value;
    const char* help;
};

constexpr CommandOption Options[]{
    {"worksheet", QT_TRANSLATE_NOOP("velmora", "PRESET"), nullptr},
    {"tables", "N,N,...",
     QT_TRANSLATE_NOOP("velmora", "only these tables, 1 to 9, with one of %1; the sheet holds as many problems, "
                                  "in rounds of the chosen facts")},
    {"answers", nullptr, QT_TRANSLATE_NOOP("velmora", "also print the answer sheet, as a second job")},
    {"no-name", nullptr, QT_TRANSLATE_NOOP("velmora", "leave out the name field")},
    {"output", QT_TRANSLATE_NOOP("velmora", "FILE.pdf"),
     QT_TRANSLATE_NOOP("velmora", "write PDFs on A4 instead of printing; the answer sheet goes to FILE-answers.pdf; "
                                  "--output - writes one sheet to standard output")},
    {"printer", QT_TRANSLATE_NOOP("velmora", "NAME"), QT_TRANSLATE_NOOP("velmora", "print on this printer instead of the default one")},
    {"seed", "N", QT_TRANSLATE_NOOP("velmora", "the same N gives the same sheet again; printed on the sheet as its number")},
    {"sheets", "N",
     QT_TRANSLATE_NOOP("velmora", "a class set: N different sheets (1 to 50) from the numbers seed, seed + 1, ...; one PDF or "
                                  "print job of N pages, and one of their N answer sheets")},
    {"child", QT_TRANSLATE_NOOP("velmora", "NAME"),
     QT_TRANSLATE_NOOP("velmora", "with weak: the child whose weak facts the sheet holds, a name in the record; the record is "
                                  "only read")},
    {"names", QT_TRANSLATE_NOOP("velmora", "FILE"),
     QT_TRANSLATE_NOOP("velmora", "a class set from a class list: one sheet for each name of FILE (UTF-8 text, a name a line, "
                                  "at most 50), the name printed on the sheet and its answer sheet")},
    {"help", nullptr, nullptr},
    {"version", nullptr, nullptr},
};

const CommandOption* optionNamed(const std::string& name)
{
    for (const CommandOption& option : Options)
        if (name == option.name)
            return &option;
    return nullptr;
}

// "--name VALUE", the value's name in the user's language.
std::string spelled(const CommandOption& option)
{
    return std::string("--") + option.name + (option.value ? " " + say(option.value) : std::string());
}

// The presets a choice of tables goes with: "times-tables, exact-division, hundred-grid".
std::string presetsWithTables()
{
    std::string names;
    for (const Preset& p : Presets)
        if (p.ofChosenTables)
            names += (names.empty() ? "" : ", ") + std::string(p.sheet->name);
    return names;
}

std::string usage()
{
    std::string line = "velmora " + spelled(Options[0]);
    for (const CommandOption& option : Options)
        if (option.help)
            line += " [" + spelled(option) + "]";
    return say(QT_TRANSLATE_NOOP("velmora", "usage: %1"), line);
}

std::string text(const QString& s) { return s.toStdString(); }

// In the user's language; a message that is already, or that has no translation, stays as it is.
std::string translated(const std::string& message) { return translatedMessage(message); }

int usageError(std::ostream& err, const std::string& message)
{
    err << "velmora: " << translated(message) << "\n" << usage() << "\n";
    return ExitUsage;
}

int failure(std::ostream& err, const std::string& message)
{
    err << "velmora: " << translated(message) << "\n";
    return ExitFailed;
}

void printHelp(std::ostream& out)
{
    constexpr std::size_t Column = 22;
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
    for (const CommandOption& option : Options)
        if (option.help)
            out << "  " << padded(spelled(option))
                << (std::strstr(option.help, "%1") ? say(option.help, presetsWithTables()) : say(option.help)) << "\n";
    out << "  --help, --version\n\n"
        << say(QT_TRANSLATE_NOOP("velmora",
                                 "Without arguments velmora opens its window (F11 shows it full screen, Esc leaves); with\n"
                                 "--fullscreen, full screen; with --worksheets, the worksheet window."))
        << "\n";
}

std::string presetNames()
{
    std::string names;
    for (std::size_t i = 0; i < std::size(Presets); ++i)
        names += std::string(i == 0 ? "" : ", ") + Presets[i].sheet->name;
    return names;
}

// What the command line asks for, once it has been read and found sound.
struct Request {
    SheetChoice choice;
    std::optional<std::string> output;  // nothing: print
    QString printer;                    // empty: the default printer
    std::optional<std::string> names;   // the class list's file
    std::optional<std::string> child;   // the child of a sheet of a child's にがて
};

// The arguments read: help or version asked for, a request, or a usage error's message.
struct Parsed {
    bool help = false;
    bool version = false;
    Request request;
    std::string error;
};

// "2,5,7": tables 1 to 9, each once, separated by commas.
std::optional<TableChoice> tablesOf(const std::string& list)
{
    TableChoice tables;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        tables.setChecked(box, false);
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

// "--name value" and "--name=value"; each option at most once.
bool readOptions(const std::vector<std::string>& arguments, std::map<std::string, std::string>& options,
                 std::string& error)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.rfind("--", 0) != 0 || argument == "--") {
            error = argument.size() > 1 && argument[0] == '-' && argument != "--"
                        ? say(QT_TRANSLATE_NOOP("velmora", "unknown option %1; options start with two dashes"), argument)
                        : say(QT_TRANSLATE_NOOP("velmora", "unexpected argument %1"), argument);
            return false;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const CommandOption* option = optionNamed(name);
        const bool takesValue = option && option->value;
        if (!option) {
            error = say(QT_TRANSLATE_NOOP("velmora", "unknown option --%1"), name);
            return false;
        }
        if (options.count(name)) {
            error = say(QT_TRANSLATE_NOOP("velmora", "--%1 is given twice"), name);
            return false;
        }
        std::string value;
        if (!takesValue && equals != std::string::npos) {
            error = say(QT_TRANSLATE_NOOP("velmora", "--%1 takes no value"), name);
            return false;
        }
        if (takesValue && equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (takesValue) {
            if (i + 1 == arguments.size()) {
                error = say(QT_TRANSLATE_NOOP("velmora", "--%1 needs a value"), name);
                return false;
            }
            value = arguments[++i];
        }
        options[name] = value;
    }
    return true;
}

Parsed parseArguments(const std::vector<std::string>& arguments)
{
    Parsed parsed;
    const auto fail = [&parsed](const std::string& message) {
        parsed.error = message;
        return parsed;
    };
    std::map<std::string, std::string> options;
    if (!readOptions(arguments, options, parsed.error))
        return parsed;
    parsed.help = options.count("help");
    parsed.version = options.count("version");
    if (parsed.help || parsed.version)
        return parsed;
    if (!options.count("worksheet"))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "say which worksheet with --worksheet PRESET")));

    Request& request = parsed.request;
    const Preset* preset = nullptr;
    for (const Preset& p : Presets)
        if (options["worksheet"] == p.sheet->name)
            preset = &p;
    if (!preset)
        return fail(say(QT_TRANSLATE_NOOP("velmora", "unknown worksheet \"%1\"; choose %2"), options["worksheet"], presetNames()));
    SheetChoice& choice = request.choice;
    choice.sheet = preset->sheet;
    if (options.count("tables")) {
        if (!preset->ofChosenTables)
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--tables goes with %1 only"), presetsWithTables()));
        const std::optional<TableChoice> tables = tablesOf(options["tables"]);
        if (!tables)
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--tables takes tables from 1 to 9 separated by commas, like 2,5,7")));
        choice.tables = *tables;
        choice.sheet = preset->ofChosenTables;
    }
    if (options.count("child") && !ofChild(choice))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--child goes with %1 only"), WeakFactsSheet.name));
    if (ofChild(choice) && !options.count("child"))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "%1 is one child's sheet: name the child with --child NAME"), WeakFactsSheet.name));
    if (ofChild(choice) && options["child"].empty())
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--child needs a child's name")));
    if (ofChild(choice) && options.count("names"))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--names does not go with %1, which is one child's sheet"), WeakFactsSheet.name));
    if (options.count("child"))
        request.child = options["child"];
    if (options.count("output") && options.count("printer"))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--output and --printer cannot be used together")));
    if (options.count("output") && options["output"].empty())
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--output needs a file name")));
    if (options.count("output") && options["output"] == "-" && options.count("answers"))
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--output - writes one sheet to standard output; --answers needs a file name")));
    if (options.count("printer") && options["printer"].empty())
        return fail(say(QT_TRANSLATE_NOOP("velmora", "--printer needs a printer's name")));
    if (options.count("seed")) {
        choice.seed = seedOf(options["seed"]);
        if (!choice.seed)
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--seed takes a whole number from 0 to 4294967295")));
    }
    if (options.count("sheets")) {
        const std::optional<std::uint32_t> sheets = seedOf(options["sheets"]);
        if (!sheets || *sheets < 1 || *sheets > static_cast<std::uint32_t>(MaxSheets))
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--sheets takes a number of sheets from 1 to 50")));
        choice.sheets = static_cast<std::int32_t>(*sheets);
    }
    if (options.count("names")) {
        if (options.count("sheets"))
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--sheets and --names cannot be used together; a class list makes a sheet for each name")));
        if (options["names"].empty())
            return fail(say(QT_TRANSLATE_NOOP("velmora", "--names needs a file name")));
        request.names = options["names"];
    }
    choice.answers = options.count("answers");
    choice.nameField = !options.count("no-name");
    if (options.count("output"))
        request.output = options["output"];
    request.printer = QString::fromLocal8Bit(options["printer"]);
    return parsed;
}

// The printer named on the command line, or else the print service's default one.
bool choosePrinter(QtPrintCanvas& canvas, const QString& requested, std::string& error)
{
    PrintQueues queues;
    if (!askPrintQueues(queues, error))
        return false;
    if (queues.names.isEmpty()) {
        error = say(QT_TRANSLATE_NOOP("velmora", "no printer is installed; write a PDF with --output FILE.pdf instead"));
        return false;
    }
    const QString list = queues.names.join(QStringLiteral(", "));
    const QString name = requested.isEmpty() ? queues.defaultName : requested;
    if (name.isEmpty()) {
        error = say(QT_TRANSLATE_NOOP("velmora", "there is no default printer; name one with --printer (%1)"), shown(text(list)));
        return false;
    }
    if (!canvas.usePrinter(name)) {
        error = canvas.errorMessage() + " (" + shown(text(list)) + ")";
        return false;
    }
    return true;
}

// The named child's facts from the record, which is only read; false, with error set, when there
// is no record, no such child, or too little in the child's record for a sheet.
bool readChild(const std::string& name, ChildFacts& child, std::string& error)
{
    std::vector<ChildFacts> children;
    if (!readChildren(RecordStore::defaultPath(), children, error))
        return false;
    const ChildFacts* named = childNamed(children, name);
    if (!named) {
        std::string names;
        for (const ChildFacts& c : children)
            names += (names.empty() ? "" : ", ") + shown(c.name);
        error = names.empty() ? say(QT_TRANSLATE_NOOP("velmora", "there is no %1 in the record; it holds no name yet"), shown(name))
                              : say(QT_TRANSLATE_NOOP("velmora", "there is no %1 in the record; the names in it: %2"), shown(name), names);
        return false;
    }
    if (const char* why = whyNoSheetOf(*named)) {
        error = shown(name) + ": " + translated(why);
        return false;
    }
    child = *named;
    return true;
}

// Help and version go to standard output; a failure to write them is a failure of the command.
int printed(std::ostream& out, std::ostream& err)
{
    out.flush();
    if (out)
        return ExitOk;
    return failure(err, say(QT_TRANSLATE_NOOP("velmora", "cannot write to standard output")));
}

} // namespace

void guardStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            standardOutputClosed = true;
        // The lowest free number is this one.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd)
            ::close(null);
    }
}

int runWorksheetCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const Parsed parsed = parseArguments(arguments);
    if (!parsed.error.empty())
        return usageError(err, parsed.error);
    if (parsed.help) {
        printHelp(out);
        return printed(out, err);
    }
    if (parsed.version) {
        out << Version << "\n";
        return printed(out, err);
    }

    // Without its faces a sheet would print empty boxes where the signs and the name go.
    const QStringList packages = missingFacePackages(FaceUse::Sheets);
    if (!packages.isEmpty())
        return failure(err, say(QT_TRANSLATE_NOOP("velmora", "the faces for worksheets are missing; install %1"),
                                packages.join(QStringLiteral(" "))));

    Request request = parsed.request;
    std::string error;
    if (request.output && *request.output == "-") {
        if (standardOutputClosed)
            return failure(err, say(QT_TRANSLATE_NOOP("velmora", "standard output is closed")));
        if (::isatty(STDOUT_FILENO))
            return failure(err, say(QT_TRANSLATE_NOOP("velmora", "standard output is a terminal; redirect it to a file")));
    }
    if (request.names && !readClassList(*request.names, request.choice.names, error))
        return failure(err, shown(*request.names) + ": " + translated(error));
    if (request.child && !readChild(*request.child, request.choice.child, error))
        return failure(err, error);
    if (request.output) {
        if (!writeSheetPdfs(request.choice, *request.output, error))
            return failure(err, error);
        // On standard output the PDF is all there is to say.
        if (*request.output == "-")
            return ExitOk;
        out << "velmora: "
            << (request.choice.answers ? say(QT_TRANSLATE_NOOP("velmora", "wrote %1 and %2"), shown(*request.output),
                                             shown(answerSheetPath(*request.output)))
                                       : say(QT_TRANSLATE_NOOP("velmora", "wrote %1"), shown(*request.output)))
            << "\n";
        return printed(out, err);
    }
    QtPrintCanvas canvas;
    // The queue names the jobs as the worksheet window does: by what they hold.
    canvas.nameJobs({qText(sheetTitle(request.choice, translatedWord)), qText(answerSheetTitle(request.choice, translatedWord))});
    if (!choosePrinter(canvas, request.printer, error) || !makeSheets(request.choice, canvas, error))
        return failure(err, error);
    for (const std::string& line : describeJobs(canvas.printJobs()))
        out << "velmora: " << line << "\n";
    return printed(out, err);
}
