// SPDX-License-Identifier: MIT
#include "worksheets/qt/PrintService.h"

#include "qtsupport/Text.h"

#include <cups/cups.h>

#include <memory>

namespace {

constexpr int ConnectMilliseconds = 3000;
constexpr double AnswerSeconds = 5.0;

} // namespace

bool printServiceAnswers(std::string& error)
{
    std::unique_ptr<http_t, decltype(&httpClose)> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectMilliseconds, nullptr),
        &httpClose);
    if (!http) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the print service (CUPS) is not running"));
        return false;
    }
    // A service that takes the connection but never answers gives up after the timeout.
    httpSetTimeout(http.get(), AnswerSeconds, [](http_t*, void*) { return 0; }, nullptr);
    ipp_t* response = cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (!response && cupsLastError() >= IPP_STATUS_ERROR_INTERNAL) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the print service (CUPS) does not answer"));
        return false;
    }
    ippDelete(response);
    return true;
}

int newestJobId(const QString& queue)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toLocal8Bit().constData(), 0, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

std::string lastPrintServiceError() { return cupsLastErrorString(); }
