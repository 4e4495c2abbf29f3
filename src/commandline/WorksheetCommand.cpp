// SPDX-License-Identifier: MIT
#include "commandline/WorksheetCommand.h"

#include "worksheets/WorksheetPanel.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cstdio>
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

// PDFs are written to temporary files beside their targets and take the targets' names only when
// every sheet is complete, so a failure never leaves half a file or spoils an existing one.
class PdfOutput {
public:
    ~PdfOutput()
    {
        for (const QString& file : temporaries_)
            if (!file.isEmpty())
                QFile::remove(file);
    }

    // The temporary file for target, or nothing when its folder cannot take it.
    std::optional<QString> reserve(const QString& target, std::string& error)
    {
        const QFileInfo info(target);
        const QFileInfo folder(info.absolutePath());
        if (!folder.isDir()) {
            error = "the folder " + text(folder.filePath()) + " does not exist";
            return std::nullopt;
        }
        if (info.isDir()) {
            error = text(target) + " is a folder";
            return std::nullopt;
        }
        QTemporaryFile file(folder.filePath() + QStringLiteral("/.velmora-XXXXXX.pdf"));
        file.setAutoRemove(false);
        if (!folder.isWritable() || !file.open()) {
            error = "cannot write to the folder " + text(folder.filePath());
            return std::nullopt;
        }
        temporaries_.push_back(file.fileName());
        targets_.push_back(info.absoluteFilePath());
        return file.fileName();
    }

    // Gives every complete sheet its name; an existing file of that name is replaced. The sheet
    // gets the permissions of a newly made file, not the private ones of a temporary file.
    bool commit(int sheets, std::string& error)
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        for (int i = 0; i < sheets; ++i) {
            const QByteArray temporary = QFile::encodeName(temporaries_[i]);
            if (::chmod(temporary.constData(), 0666 & ~mask) != 0 ||
                std::rename(temporary.constData(), QFile::encodeName(targets_[i]).constData()) != 0) {
                error = "cannot write " + text(targets_[i]);
                return false;
            }
            temporaries_[i].clear();
        }
        return true;
    }

private:
    QStringList temporaries_;
    QStringList targets_;
};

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

int runWorksheetCommand(const QStringList& arguments, std::ostream& out, std::ostream& err)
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

    if (!parser.parse(arguments))
        return usageError(err, text(parser.errorText()));
    if (!parser.positionalArguments().isEmpty())
        return usageError(err, "unexpected argument " + text(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        printHelp(out);
        return ExitOk;
    }
    if (parser.isSet(version)) {
        out << Version << "\n";
        return ExitOk;
    }
    if (!parser.isSet(worksheet))
        return usageError(err, "say which worksheet with --worksheet PRESET");

    const QString presetName = parser.value(worksheet);
    const Preset* preset = nullptr;
    for (const Preset& p : Presets)
        if (presetName == QLatin1String(p.name))
            preset = &p;
    if (!preset)
        return usageError(err, "unknown worksheet \"" + text(presetName) +
                                   "\"; choose times-tables, exact-division, remainder-division or hard-division");
    if (parser.isSet(output) && parser.isSet(printer))
        return usageError(err, "--output and --printer cannot be used together");
    if (parser.isSet(output) && parser.value(output).isEmpty())
        return usageError(err, "--output needs a file name");

    std::optional<std::uint32_t> fixedSeed;
    if (parser.isSet(seed)) {
        bool ok = false;
        const uint value = parser.value(seed).toUInt(&ok);
        if (!ok)
            return usageError(err, "--seed takes a whole number from 0 to 4294967295");
        fixedSeed = value;
    }

    ProblemStores stores;
    WorksheetState state;
    RandomSource random = fixedSeed ? RandomSource(*fixedSeed) : RandomSource();
    QtPrintCanvas canvas;
    std::string error;

    const bool withAnswers = parser.isSet(answers);
    PdfOutput pdfs;
    QString sheetPath, answersPath;
    if (parser.isSet(output)) {
        sheetPath = QFileInfo(parser.value(output)).absoluteFilePath();
        answersPath = answerSheetPath(sheetPath);
        const std::optional<QString> sheetFile = pdfs.reserve(sheetPath, error);
        if (!sheetFile)
            return failure(err, error);
        QStringList files{*sheetFile};
        if (withAnswers) {
            const std::optional<QString> answerFile = pdfs.reserve(answersPath, error);
            if (!answerFile)
                return failure(err, error);
            files << *answerFile;
        }
        canvas.printToPdf(files);
    } else if (!choosePrinter(canvas, parser.value(printer), error)) {
        return failure(err, error);
    }

    // The very steps of the panel's preset buttons, with its two check boxes set as asked.
    WorksheetPanel panel(stores, state, random, canvas, nullptr);
    panel.FormCreate();
    panel.setTicked(CheckBox12, !parser.isSet(noName));
    panel.setTicked(CheckBox13, withAnswers);
    if (!(panel.*preset->run)())
        return failure(err, panel.errorMessage());

    if (parser.isSet(output)) {
        if (!pdfs.commit(withAnswers ? 2 : 1, error))
            return failure(err, error);
        out << "velmora: wrote " << text(QDir::toNativeSeparators(sheetPath));
        if (withAnswers)
            out << " and " << text(QDir::toNativeSeparators(answersPath));
        out << "\n";
    } else {
        out << "velmora: sent " << (withAnswers ? "the worksheet and its answer sheet" : "the worksheet") << " to "
            << text(canvas.printer().printerName()) << "\n";
    }
    return ExitOk;
}
