// SPDX-License-Identifier: MIT
// The worksheet command run: the sheet written as PDF or printed, and what the user is told.
#include "commandline/WorksheetCommand.h"

#include "commandline/CommandOptions.h"
#include "commandline/WorksheetRequest.h"
#include "output/PrintService.h"
#include "qtsupport/FaceCheck.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "records/store/RecordStore.h"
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

    // Without its faces a sheet would print empty boxes where the signs and the name go.
    const QStringList packages = missingFacePackages(FaceUse::Sheets);
    if (!packages.isEmpty())
        return failure(err, say(QT_TRANSLATE_NOOP("velmora", "the faces for worksheets are missing; install %1"),
                                packages.join(QStringLiteral(" "))));

    WorksheetRequest request = parsed.request;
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
