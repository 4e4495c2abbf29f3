// SPDX-License-Identifier: MIT
// The worksheet command run: the sheet written as PDF or printed, and what the user is told.
#include "commandline/WorksheetCommand.h"

#include "commandline/CommandOptions.h"
#include "commandline/WorksheetRequest.h"
#include "output/PrintService.h"
#include "output/SafeBytes.h"
#include "qtsupport/FaceCheck.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "records/ClassFolder.h"
#include "records/PupilFile.h"
#include "records/store/RecordStore.h"
#include "records/store/ServerClass.h"
#include "worksheets/ClassList.h"
#include "worksheets/SheetJob.h"
#include "worksheets/SheetKind.h"
#include "worksheets/qt/ChildrenOfRecord.h"
#include "worksheets/qt/QtPrintCanvas.h"
#include "worksheets/qt/SheetPdfs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>

namespace {

bool standardOutputClosed = false;

constexpr const char* Version = "velmora " VELMORA_VERSION;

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

// The line for a name the record does not hold, with the names it does.
std::string noChildLine(const std::string& name, const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& n : names)
        list += (list.empty() ? "" : ", ") + shown(n);
    return list.empty() ? say(QT_TRANSLATE_NOOP("velmora", "there is no %1 in the record; it holds no name yet"), shown(name))
                        : say(QT_TRANSLATE_NOOP("velmora", "there is no %1 in the record; the names in it: %2"), shown(name), list);
}

// The named child's facts from the record, which is only read; false, with error set, when there
// is no record, no such child, or too little in the child's record for a sheet.
bool readChild(const std::string& name, std::vector<ChildFacts>& child, std::string& error)
{
    std::vector<ChildFacts> children;
    if (!readChildren(RecordStore::defaultPath(), children, error))
        return false;
    const ChildFacts* named = childNamed(children, name);
    if (!named) {
        std::vector<std::string> names;
        for (const ChildFacts& c : children)
            names.push_back(c.name);
        error = noChildLine(name, names);
        return false;
    }
    if (const char* why = whyNoSheetOf(*named)) {
        error = shown(name) + ": " + translated(why);
        return false;
    }
    child = {*named};
    return true;
}

// The pupils of a class's folder who get a sheet, in the order of the class list in listFile
// where one is named, else by name. What is left out, a file passed over, a name of the list with
// no file, a pupil with no sheet, gets a line each on err; false, with error set, when the list
// or the folder cannot be read or no pupil is left.
bool readClass(const std::string& folder, const std::optional<std::string>& listFile, std::vector<ChildFacts>& children,
               std::ostream& err, std::string& error)
{
    std::vector<std::string> classList;
    if (listFile && !readClassList(*listFile, classList, error)) {
        error = shown(*listFile) + ": " + translated(error);
        return false;
    }
    // 「server」 is the class on the school's server; a folder of that name is ./server.
    const ClassFolder read = folder == "server" ? readNamedServerClass() : readClassFolder(folder, translatedWord);
    if (!read.error.empty()) {
        error = shown(folder) + ": " + translated(read.error);
        return false;
    }
    for (const SkippedFile& file : read.skipped)
        err << "velmora: " << shown(file.file) << ": " << translated(file.reason) << "\n";
    ClassChildren sheets = classChildrenOf(read.pupils, classList);
    for (const std::string& name : sheets.notInFolder)
        err << "velmora: " << say(QT_TRANSLATE_NOOP("velmora", "%1 is on the class list but has no record in %2; left out"), shown(name), shown(folder))
            << "\n";
    for (const auto& [name, why] : sheets.withoutSheet)
        err << "velmora: " << shown(name) << ": " << translated(why) << "\n";
    if (sheets.children.empty()) {
        error = say(QT_TRANSLATE_NOOP("velmora", "no pupil in %1 gets a sheet"), shown(folder));
        return false;
    }
    // A class set holds as many sheets whatever makes it; a school's folder is chosen from.
    if (sheets.children.size() > static_cast<std::size_t>(MaxSheets)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "%1 pupils in %2 get a sheet, more than the 50 of a class set; choose at most 50 of them with --names FILE"),
                    std::to_string(sheets.children.size()), shown(folder));
        return false;
    }
    children = std::move(sheets.children);
    return true;
}

// Standard output for a file: one that was open, and no terminal.
bool standardOutputTakesFile(std::string& error)
{
    if (standardOutputClosed)
        error = say(QT_TRANSLATE_NOOP("velmora", "standard output is closed"));
    else if (::isatty(STDOUT_FILENO))
        error = say(QT_TRANSLATE_NOOP("velmora", "standard output is a terminal; redirect it to a file"));
    return error.empty();
}

// Help and version go to standard output; a failure to write them is a failure of the command.
int printed(std::ostream& out, std::ostream& err)
{
    out.flush();
    if (out)
        return ExitOk;
    return failure(err, say(QT_TRANSLATE_NOOP("velmora", "cannot write to standard output")));
}

// --export-record: the named child's record, read only, written as the teacher's file of it.
int exportRecord(const RecordExport& request, std::ostream& out, std::ostream& err)
{
    std::string error;
    if (request.output == "-" && !standardOutputTakesFile(error))
        return failure(err, error);
    std::optional<ChildRecordCopy> copy;
    std::vector<std::string> names;
    if (!readChildRecord(RecordStore::defaultPath(), request.child, copy, names, error))
        return failure(err, error);
    if (!copy)
        return failure(err, noChildLine(request.child, names));
    const std::string file = pupilRecordFile(copy->name, copy->answers, copy->stamps);
    if (!writeBytesSafely(request.output, QByteArray::fromStdString(file), error))
        return failure(err, error);
    if (request.output == "-")
        return ExitOk;
    out << "velmora: " << say(QT_TRANSLATE_NOOP("velmora", "wrote %1"), shown(request.output)) << "\n";
    return printed(out, err);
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
    const ParsedArguments parsed = parseArguments(arguments);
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
    if (parsed.recordExport)
        return exportRecord(*parsed.recordExport, out, err);

    // Without its faces a sheet would print empty boxes where the signs and the name go.
    const QStringList packages = missingFacePackages(FaceUse::Sheets);
    if (!packages.isEmpty())
        return failure(err, say(QT_TRANSLATE_NOOP("velmora", "the faces for worksheets are missing; install %1"),
                                packages.join(QStringLiteral(" "))));

    WorksheetRequest request = parsed.request;
    std::string error;
    if (request.output && *request.output == "-" && !standardOutputTakesFile(error))
        return failure(err, error);
    if (request.classFolder) {
        // The class list orders the class's pupils; their names are their own sheets'.
        if (!readClass(*request.classFolder, request.names, request.choice.children, err, error))
            return failure(err, error);
    } else if (request.names && !readClassList(*request.names, request.choice.names, error)) {
        return failure(err, shown(*request.names) + ": " + translated(error));
    }
    if (request.child && !readChild(*request.child, request.choice.children, error))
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
    canvas.usePaper(request.choice.paper);
    canvas.printTwoSided(printsTwoSided(request.choice));
    // The queue names the jobs as the worksheet window does: by what they hold.
    canvas.nameJobs({qText(sheetTitle(request.choice, translatedWord)), qText(answerSheetTitle(request.choice, translatedWord))});
    if (!choosePrinter(canvas, request.printer, error) || !makeSheets(request.choice, canvas, error))
        return failure(err, error);
    for (const std::string& line : describeJobs(canvas.printJobs()))
        out << "velmora: " << line << "\n";
    if (!canvas.oneSidedNote().empty())
        out << "velmora: " << canvas.oneSidedNote() << "\n";
    return printed(out, err);
}
