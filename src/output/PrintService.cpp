// SPDX-License-Identifier: MIT
#include "output/PrintService.h"
#include "output/PrinterReasons.h"

#include "qtsupport/Text.h"
#include "output/WaitCancel.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

constexpr int ConnectMilliseconds = 3000;
constexpr double AnswerSeconds = 5.0;
// How long a job is watched after it was sent, on the wall clock, however slowly the service
// answers: long enough for a stopped printer or a failing backend to show, short enough not to
// keep the user waiting.
constexpr auto WatchTime = std::chrono::seconds(3);
constexpr unsigned long WatchStepMilliseconds = 100;

// The print service's library, opened on first use rather than at start: it brings some twenty
// libraries of its own, which a drill, or a sheet written to PDF, never needs. Qt's own print
// support opens the same library when it prints, so both share its state. Each function the
// program uses is one row here: the program's name for it, then the library's.
#define VELMORA_CUPS_FUNCTIONS(X) \
    X(server, cupsServer) X(setServer, cupsSetServer) X(port, ippPort) X(encryption, cupsEncryption) \
    X(connect, httpConnect2) X(close, httpClose) X(setTimeout, httpSetTimeout) \
    X(newRequest, ippNewRequest) X(doRequest, cupsDoRequest) X(deleteIpp, ippDelete) \
    X(lastError, cupsLastError) X(lastErrorString, cupsLastErrorString) X(addString, ippAddString) \
    X(addInteger, ippAddInteger) X(findAttribute, ippFindAttribute) \
    X(findNextAttribute, ippFindNextAttribute) X(getString, ippGetString) X(getInteger, ippGetInteger) \
    X(getCount, ippGetCount) X(addOption, cupsAddOption) X(freeOptions, cupsFreeOptions) \
    X(createJob, cupsCreateJob) X(startDocument, cupsStartDocument) \
    X(writeRequestData, cupsWriteRequestData) X(finishDocument, cupsFinishDocument)

struct CupsLibrary {
#define VELMORA_CUPS_MEMBER(member, function) decltype(&::function) member = nullptr;
    VELMORA_CUPS_FUNCTIONS(VELMORA_CUPS_MEMBER)
#undef VELMORA_CUPS_MEMBER
};

template <typename Function>
bool find(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

const CupsLibrary* cups()
{
    // Never destroyed: a question still bounded on another thread as the program ends may use it.
    static const CupsLibrary* const library = []() -> CupsLibrary* {
        void* handle = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!handle)
            return nullptr;
        auto c = std::make_unique<CupsLibrary>();
        bool all = true;
#define VELMORA_CUPS_FIND(member, function) all = all && find(handle, #function, c->member);
        VELMORA_CUPS_FUNCTIONS(VELMORA_CUPS_FIND)
#undef VELMORA_CUPS_FIND
        return all ? c.release() : nullptr;
    }();
    return library;
}


// A connection to the print service whose every answer is awaited a few seconds at most; null,
// with error set, when the service does not run.
http_t* connectBounded(const CupsLibrary*& c, std::string& error)
{
    c = cups();
    if (!c) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the print service's library is missing; install libcups2"));
        return nullptr;
    }
    http_t* connection = c->connect(c->server(), c->port(), nullptr, AF_UNSPEC, c->encryption(), 1, ConnectMilliseconds, nullptr);
    if (!connection) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the print service (CUPS) is not running"));
        return nullptr;
    }
    // A service that takes the connection but never answers gives up after the timeout.
    c->setTimeout(connection, AnswerSeconds, [](http_t*, void*) { return 0; }, nullptr);
    return connection;
}

// Asks the service one question; null, with error set, when it does not answer.
ipp_t* ask(const CupsLibrary* c, http_t* connection, ipp_t* request, std::string& error)
{
    ipp_t* response = c->doRequest(connection, request, "/");
    if (!response && c->lastError() >= IPP_STATUS_ERROR_INTERNAL)
        error = say(QT_TRANSLATE_NOOP("velmora", "the print service (CUPS) does not answer"));
    return response;
}

std::string stringOf(const CupsLibrary* c, ipp_t* response, const char* name)
{
    std::string all;
    ipp_attribute_t* a = response ? c->findAttribute(response, name, IPP_TAG_ZERO) : nullptr;
    for (int i = 0; a && i < c->getCount(a); ++i) {
        const char* value = c->getString(a, i, nullptr);
        if (value && *value && std::string(value) != "none")
            all += (all.empty() ? "" : ", ") + std::string(value);
    }
    return all;
}

int integerOf(const CupsLibrary* c, ipp_t* response, const char* name)
{
    ipp_attribute_t* a = response ? c->findAttribute(response, name, IPP_TAG_ZERO) : nullptr;
    return a ? c->getInteger(a, 0) : 0;
}

// The job's state, and its printer's, as the service tells them.
struct Watched {
    int jobState = 0;
    std::string jobReasons;
    std::string jobWhy;  // what the printer said while it tried the job
    int printerState = 0;
    std::string printerWhy;
};

bool watch(const CupsLibrary* c, http_t* connection, const PrintJob& job, Watched& seen, std::string& error)
{
    ipp_t* request = c->newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string jobUri = "ipp://localhost/jobs/" + std::to_string(job.id);
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, jobUri.c_str());
    ipp_t* response = ask(c, connection, request, error);
    if (error.empty() && (!response || c->lastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE))
        error = c->lastErrorString();
    seen.jobState = integerOf(c, response, "job-state");
    seen.jobReasons = stringOf(c, response, "job-state-reasons");
    seen.jobWhy = stringOf(c, response, "job-printer-state-message");
    c->deleteIpp(response);
    request = c->newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    // A queue's name may hold any letter (Büro, プリンタ); in a URI it is percent-encoded.
    const std::string printerUri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(job.queue).toStdString();
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.c_str());
    response = ask(c, connection, request, error);
    // A question the service could not take (a queue it cannot find by that URI) tells nothing.
    if (error.empty() && (!response || c->lastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE))
        error = c->lastErrorString();
    seen.printerState = integerOf(c, response, "printer-state");
    seen.printerWhy = stringOf(c, response, "printer-state-message");
    if (seen.printerWhy.empty())
        seen.printerWhy = stringOf(c, response, "printer-state-reasons");
    c->deleteIpp(response);
    return error.empty();
}

} // namespace

QString PrintQueues::find(const QString& name) const
{
    for (const QString& queue : names)
        if (queue.compare(name, Qt::CaseInsensitive) == 0)
            return queue;
    return {};
}

void withoutPrintService(const std::function<void()>& work)
{
    const CupsLibrary* c = cups();
    if (!c) {
        work();  // without the library Qt's printer asks no service either
        return;
    }
    // A socket under a file cannot exist: every connection fails at once. The setting is the
    // calling thread's own, and is given back to the system's (CUPS_SERVER, client.conf) after.
    c->setServer("/dev/null/velmora-no-print-service");
    work();
    c->setServer(nullptr);
}

bool printServiceAnswers(std::string& error)
{
    PrintQueues ignored;
    return askPrintQueues(ignored, error);
}

bool askPrintQueues(PrintQueues& queues, std::string& error)
{
    const CupsLibrary* c = nullptr;
    http_t* connection = connectBounded(c, error);
    if (!connection)
        return false;
    ipp_t* request = c->newRequest(IPP_OP_CUPS_GET_PRINTERS);
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t* response = ask(c, connection, request, error);
    for (ipp_attribute_t* a = response ? c->findAttribute(response, "printer-name", IPP_TAG_NAME) : nullptr; a;
         a = c->findNextAttribute(response, "printer-name", IPP_TAG_NAME))
        queues.names << QString::fromUtf8(c->getString(a, 0, nullptr));
    c->deleteIpp(response);
    if (error.empty()) {
        response = ask(c, connection, c->newRequest(IPP_OP_CUPS_GET_DEFAULT), error);
        queues.defaultName = QString::fromUtf8(stringOf(c, response, "printer-name").c_str());
        c->deleteIpp(response);
    }
    c->close(connection);
    for (const char* variable : {"PRINTER", "LPDEST"})
        if (const QString named = queues.find(qEnvironmentVariable(variable)); !named.isEmpty())
            queues.defaultName = named;
    return error.empty();
}

bool askTwoSided(const QString& queue, bool& twoSided, std::string& error)
{
    twoSided = false;
    const CupsLibrary* c = nullptr;
    http_t* connection = connectBounded(c, error);
    if (!connection)
        return false;
    ipp_t* request = c->newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const std::string printerUri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(queue).toStdString();
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.c_str());
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "sides-supported");
    ipp_t* response = ask(c, connection, request, error);
    twoSided = stringOf(c, response, "sides-supported").find("two-sided-long-edge") != std::string::npos;
    c->deleteIpp(response);
    c->close(connection);
    return error.empty();
}

bool printPdf(const QString& queue, const QByteArray& pdf, const QString& title, int copies, bool twoSided, PrintJob& job,
              std::string& error)
{
    const CupsLibrary* c = nullptr;
    http_t* connection = connectBounded(c, error);
    if (!connection)
        return false;
    const QByteArray name = queue.toUtf8();
    const QByteArray jobName = title.toUtf8();
    cups_option_t* options = nullptr;
    int count = c->addOption("copies", std::to_string(std::max(1, copies)).c_str(), 0, &options);
    if (twoSided)
        count = c->addOption("sides", "two-sided-long-edge", count, &options);
    job = PrintJob{queue, c->createJob(connection, name.constData(), jobName.constData(), count, options), false, false, {}};
    c->freeOptions(count, options);
    const bool sent = job.id > 0 &&
                      c->startDocument(connection, name.constData(), job.id, jobName.constData(), CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
                      c->writeRequestData(connection, pdf.constData(), static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE &&
                      c->finishDocument(connection, name.constData()) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    if (!sent) {
        error = c->lastErrorString();
        c->close(connection);
        return false;
    }
    // A job that is printed, aborted, held or stuck at a stopped printer shows so within moments.
    // Each question may take only the time left, so that the watch ends when its time is up.
    Watched seen;
    bool answered = false;
    const auto deadline = std::chrono::steady_clock::now() + WatchTime;
    for (;;) {
        const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || waitsCancelled)
            break;
        c->setTimeout(connection, std::min(left, AnswerSeconds), [](http_t*, void*) { return 0; }, nullptr);
        if (!watch(c, connection, job, seen, error))
            break;
        answered = true;
        if (seen.jobState >= IPP_JSTATE_CANCELED || seen.jobState == IPP_JSTATE_HELD || seen.printerState == IPP_PSTATE_STOPPED ||
            seen.jobReasons.find("resources-are-not-ready") != std::string::npos)
            break;
        QThread::msleep(WatchStepMilliseconds);
    }
    c->close(connection);
    if (!answered) {
        // Sent, but how it goes is not known: said so, not called sent without a word.
        job.unknown = true;
        job.why = error.empty() ? say(QT_TRANSLATE_NOOP("velmora", "the print service (CUPS) does not answer")) : error;
        error.clear();
        return true;
    }
    job.waits = seen.jobState < IPP_JSTATE_CANCELED &&
                (seen.jobState == IPP_JSTATE_HELD || seen.printerState == IPP_PSTATE_STOPPED ||
                 seen.jobReasons.find("resources-are-not-ready") != std::string::npos);
    // The most telling word first: what the printer said of this job, of itself, then the states.
    for (const std::string* why : {&seen.jobWhy, &seen.printerWhy, &seen.jobReasons})
        if (job.why.empty() && !why->empty() && (why != &seen.printerWhy || seen.printerState == IPP_PSTATE_STOPPED))
            job.why = *why;
    if (seen.jobState == IPP_JSTATE_CANCELED || seen.jobState == IPP_JSTATE_ABORTED) {
        error = seen.printerWhy.empty() ? seen.jobReasons : seen.printerWhy;
        return false;
    }
    error.clear();  // a job that was taken counts even if watching it was cut short
    return true;
}

std::vector<std::string> describeJobs(const std::vector<PrintJob>& jobs)
{
    std::vector<std::string> lines;
    for (const PrintJob& job : jobs) {
        const char* sent = lines.empty() ? QT_TRANSLATE_NOOP("velmora", "sent the worksheet to %1 as job %2")
                                         : QT_TRANSLATE_NOOP("velmora", "sent the answer sheet to %1 as job %2");
        std::string line = say(sent, shown(job.queue.toStdString()), std::to_string(job.id));
        if (job.waits)
            line += say(QT_TRANSLATE_NOOP("velmora", "; it waits: %1"), shown(job.why.empty() ? "?" : printerReasonsText(job.why)));
        else if (job.unknown)
            line += say(QT_TRANSLATE_NOOP("velmora", "; whether it prints is not known: %1"), shown(job.why));
        lines.push_back(line);
    }
    return lines;
}

bool askJobsEnded(const std::vector<PrintJob>& jobs, bool& ended, std::string& error)
{
    const CupsLibrary* c = nullptr;
    http_t* connection = connectBounded(c, error);
    if (!connection)
        return false;
    ended = true;
    for (const PrintJob& job : jobs) {
        Watched seen;
        if (!watch(c, connection, job, seen, error))
            break;
        ended = ended && seen.jobState >= IPP_JSTATE_CANCELED;
    }
    c->close(connection);
    return error.empty();
}
