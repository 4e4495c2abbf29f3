// SPDX-License-Identifier: MIT
#include "worksheets/qt/PrintService.h"

#include "qtsupport/Text.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <memory>

namespace {

// httpConnect2 takes its limit in milliseconds, httpSetTimeout takes seconds; hence the two units.
constexpr int ConnectMilliseconds = 3000;
constexpr double AnswerSeconds = 5.0;

// The print service's library, opened on first use rather than at start: it brings some twenty
// libraries of its own, which a drill, or a sheet written to PDF, never needs. Qt's own print
// support opens the same library when it prints, so both share its state.
struct CupsLibrary {
    // decltype takes each type from the CUPS header without calling the function, so the program
    // needs no link to the library.
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::httpSetTimeout) setTimeout = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsGetJobs2) getJobs = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
};

// The cast takes its type from the field passed in, so name must be that same function's: the
// compiler cannot check the pair.
template <typename Function>
bool find(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

// Null when the library or one of its functions is missing. The lookup runs once, and its failure
// is kept too: a library installed later is found only after a restart. The handle stays open,
// since the pointers lead into it.
const CupsLibrary* cups()
{
    static const std::unique_ptr<CupsLibrary> library = []() -> std::unique_ptr<CupsLibrary> {
        // RTLD_NOW resolves the library's symbols here, so an unresolved one gives null now
        // instead of ending the program at a later call.
        void* handle = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!handle)
            return nullptr;
        auto c = std::make_unique<CupsLibrary>();
        const bool all = find(handle, "cupsServer", c->server) && find(handle, "ippPort", c->port) &&
                         find(handle, "cupsEncryption", c->encryption) && find(handle, "httpConnect2", c->connect) &&
                         find(handle, "httpClose", c->close) && find(handle, "httpSetTimeout", c->setTimeout) &&
                         find(handle, "ippNewRequest", c->newRequest) && find(handle, "cupsDoRequest", c->doRequest) &&
                         find(handle, "ippDelete", c->deleteIpp) && find(handle, "cupsLastError", c->lastError) &&
                         find(handle, "cupsLastErrorString", c->lastErrorString) &&
                         find(handle, "cupsGetJobs2", c->getJobs) && find(handle, "cupsFreeJobs", c->freeJobs);
        return all ? std::move(c) : nullptr;
    }();
    return library.get();
}

} // namespace

bool printServiceAnswers(std::string& error)
{
    const CupsLibrary* c = cups();
    if (!c) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the print service's library is missing; install libcups2"));
        return false;
    }
    http_t* connection = c->connect(c->server(), c->port(), nullptr, AF_UNSPEC, c->encryption(), 1, ConnectMilliseconds, nullptr);
    if (!connection) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the print service (CUPS) is not running"));
        return false;
    }
    // A service that takes the connection but never answers gives up after the timeout.
    c->setTimeout(connection, AnswerSeconds, [](http_t*, void*) { return 0; }, nullptr);
    // cupsDoRequest frees the request it is given, so only the response is left to delete.
    ipp_t* response = c->doRequest(connection, c->newRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    // A refusal is an answer too: with no default printer the status is "not found" (0x0406),
    // below the internal error (0x0500) where the server errors begin.
    const bool answered = response || c->lastError() < IPP_STATUS_ERROR_INTERNAL;
    c->deleteIpp(response);
    c->close(connection);
    if (!answered)
        error = say(QT_TRANSLATE_NOOP("velmora", "the print service (CUPS) does not answer"));
    return answered;
}

int newestJobId(const QString& queue)
{
    const CupsLibrary* c = cups();
    if (!c)
        return 0;
    cups_job_t* jobs = nullptr;
    // The 0 asks for the jobs of all users, not just this one's, and CUPS_WHICHJOBS_ALL includes
    // finished ones, so a job that printed quickly still counts.
    const int count = c->getJobs(CUPS_HTTP_DEFAULT, &jobs, queue.toLocal8Bit().constData(), 0, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    // On failure count is -1: the loop does not run and the result stays 0.
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    c->freeJobs(count, jobs);
    return newest;
}

std::string lastPrintServiceError()
{
    const CupsLibrary* c = cups();
    // Read this before the next request in the thread, which replaces the text. It is empty when
    // the library could not be loaded.
    return c ? c->lastErrorString() : std::string();
}
