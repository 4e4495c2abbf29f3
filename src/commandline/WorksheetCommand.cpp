// SPDX-License-Identifier: MIT
#include "commandline/WorksheetCommand.h"

#include "commandline/PdfOutput.h"
#include "worksheets/WorksheetPanel.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

#include <cstring>
#include <optional>
#include <ostream>

namespace {

constexpr const char* Version = "velmora 1.0.1";
constexpr const char* Usage =
    "usage: velmora --worksheet PRESET [--answers] [--no-name] [--output FILE.pdf] [--printer NAME] [--seed N]";

struct Preset {
    const char* name;
    bool (WorksheetPanel::*run)();
    const char* description;
};

constexpr Preset Presets[]{
    {"times-tables", &WorksheetPanel::PresetBlankTimesTables, "the 81 multiplications 1 x 1 to 9 x 9, one factor blank"},
    {"exact-division", &WorksheetPanel::PresetExactDivision, "90 divisions without remainder"},
    {"remainder-division", &WorksheetPanel::PresetRemainderDivision, "100 divisions with a remainder"},
    {"hard-division", &WorksheetPanel::PresetHardDivision, "the 100 hard divisions"},
};

std::string text(const QString& s) { return s.toStdString(); }

int usageError(std::ostream& err, const std::string& message)
{
    err << "velmora: " << message << "\n" << Usage << "\n";
    return ExitUsage;
}

int failure(std::ostream& err, const std::string& message)
{
    err << "velmora: " << message << "\n";
    return ExitFailed;
}

void printHelp(std::ostream& out)
{
    out << Usage << "\n\n"
        << "Lays out a one-page worksheet, and its answer sheet when asked, without opening the window.\n\n"
        << "Presets:\n";
    for (const Preset& p : Presets)
        out << "  " << p.name << std::string(22 - std::strlen(p.name), ' ') << p.description << "\n";
    out << "\nOptions:\n"
        << "  --answers             also print the answer sheet, as a second job\n"
        << "  --no-name             leave out the name field\n"
        << "  --output FILE.pdf     write PDFs on A4 instead of printing; the answer sheet goes\n"
        << "                        to FILE-answers.pdf\n"
        << "  --printer NAME        print on this printer instead of the default one\n"
        << "  --seed N              the same N gives the same sheet again\n"
        << "  --help, --version\n"
        << "\nWithout arguments velmora opens its window.\n";
}

// The printer named on the command line, or else the system's default one.
bool choosePrinter(QtPrintCanvas& canvas, const QString& requested, std::string& error)
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) {
        error = "no printer is installed; write a PDF with --output FILE.pdf instead";
        return false;
    }
    QString name = requested;
    if (name.isEmpty())
        name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) {
        error = "there is no default printer; name one with --printer (" + text(printers.join(QStringLiteral(", "))) + ")";
        return false;
    }
    if (!canvas.usePrinter(name)) {
        error = canvas.errorMessage() + " (" + text(printers.join(QStringLiteral(", "))) + ")";
        return false;
    }
    return true;
}

} // namespace

bool wantsCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--", 2) == 0)
            return true;
    return false;
}

QString answerSheetPath(const QString& output)
{
    if (output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return output.left(output.size() - 4) + QStringLiteral("-answers") + output.right(4);
    return output + QStringLiteral("-answers.pdf");
}

namespace {

// What the command line asks for, once it has been read and found sound.
struct Request {
    const Preset* preset = nullptr;
    bool answers = false;
    bool nameField = true;
    std::optional<QString> output;  // absolute; nothing: print
    QString printer;                // empty: the default printer
    std::optional<std::uint32_t> seed;
};

// The arguments read: help and version asked for, a request, or a usage error's message.
struct Parsed {
    bool help = false;
    bool version = false;
    Request request;
    std::string error;
};

std::string presetNames()
{
    std::string names;
    for (std::size_t i = 0; i < std::size(Presets); ++i)
        names += std::string(i == 0 ? "" : i + 1 == std::size(Presets) ? " or " : ", ") + Presets[i].name;
    return names;
}

Parsed parseArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption worksheet(QStringLiteral("worksheet"), {}, QStringLiteral("PRESET"));
    const QCommandLineOption answers(QStringLiteral("answers"));
    const QCommandLineOption noName(QStringLiteral("no-name"));
    const QCommandLineOption output(QStringLiteral("output"), {}, QStringLiteral("FILE"));
    const QCommandLineOption printer(QStringLiteral("printer"), {}, QStringLiteral("NAME"));
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("N"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({worksheet, answers, noName, output, printer, seed, help, version});

    Parsed parsed;
    const auto fail = [&parsed](const std::string& message) {
        parsed.error = message;
        return parsed;
    };
    if (!parser.parse(arguments))
        return fail(text(parser.errorText()));
    if (!parser.positionalArguments().isEmpty())
        return fail("unexpected argument " + text(parser.positionalArguments().first()));
    parsed.help = parser.isSet(help);
    parsed.version = parser.isSet(version);
    if (parsed.help || parsed.version)
        return parsed;
    if (!parser.isSet(worksheet))
        return fail("say which worksheet with --worksheet PRESET");

    Request& request = parsed.request;
    const QString presetName = parser.value(worksheet);
    for (const Preset& p : Presets)
        if (presetName == QLatin1String(p.name))
            request.preset = &p;
    if (!request.preset)
        return fail("unknown worksheet \"" + text(presetName) + "\"; choose " + presetNames());
    if (parser.isSet(output) && parser.isSet(printer))
        return fail("--output and --printer cannot be used together");
    if (parser.isSet(output) && parser.value(output).isEmpty())
        return fail("--output needs a file name");
    if (parser.isSet(seed)) {
        bool ok = false;
        const uint value = parser.value(seed).toUInt(&ok);
        if (!ok)
            return fail("--seed takes a whole number from 0 to 4294967295");
        request.seed = value;
    }
    request.answers = parser.isSet(answers);
    request.nameField = !parser.isSet(noName);
    if (parser.isSet(output))
        request.output = QFileInfo(parser.value(output)).absoluteFilePath();
    request.printer = parser.value(printer);
    return parsed;
}

// Points the canvas at the PDF files or the printer the request names.
bool setUpOutput(const Request& request, QtPrintCanvas& canvas, PdfOutput& pdfs, std::string& error)
{
    if (!request.output)
        return choosePrinter(canvas, request.printer, error);
    QStringList files;
    for (const QString& target : {*request.output, answerSheetPath(*request.output)}) {
        const std::optional<QString> file = pdfs.reserve(target, error);
        if (!file)
            return false;
        files << *file;
        if (!request.answers)
            break;
    }
    canvas.printToPdf(files);
    return true;
}

// The very steps of the panel's preset button, with its two check boxes set as asked.
bool runPreset(const Request& request, QtPrintCanvas& canvas, std::string& error)
{
    ProblemStores stores;
    WorksheetState state;
    RandomSource random = request.seed ? RandomSource(*request.seed) : RandomSource();
    WorksheetPanel panel(stores, state, random, canvas);
    panel.FormCreate();
    panel.setTicked(CheckBox12, request.nameField);
    panel.setTicked(CheckBox13, request.answers);
    if ((panel.*request.preset->run)())
        return true;
    error = panel.errorMessage();
    return false;
}

} // namespace

int runWorksheetCommand(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    const Parsed parsed = parseArguments(arguments);
    if (!parsed.error.empty())
        return usageError(err, parsed.error);
    if (parsed.help) {
        printHelp(out);
        return ExitOk;
    }
    if (parsed.version) {
        out << Version << "\n";
        return ExitOk;
    }

    const Request& request = parsed.request;
    QtPrintCanvas canvas;
    PdfOutput pdfs;
    std::string error;
    if (!setUpOutput(request, canvas, pdfs, error) || !runPreset(request, canvas, error))
        return failure(err, error);

    if (request.output) {
        if (!pdfs.commit(error))
            return failure(err, error);
        out << "velmora: wrote " << text(QDir::toNativeSeparators(*request.output));
        if (request.answers)
            out << " and " << text(QDir::toNativeSeparators(answerSheetPath(*request.output)));
        out << "\n";
    } else {
        out << "velmora: sent " << (request.answers ? "the worksheet and its answer sheet" : "the worksheet") << " to "
            << text(canvas.printer().printerName()) << "\n";
    }
    return ExitOk;
}
