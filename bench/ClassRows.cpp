// SPDX-License-Identifier: MIT
// A class's folder read as the class window reads it: a class of 40, a school of 1,000, beside one
// pupil; and the memory it takes, which grows with the pupils, not with their answers.
#include "BenchSupport.h"
#include "classwindow/ClassWindow.h"
#include "records/ClassFolder.h"
#include "records/PupilFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Milliseconds in 24 hours, kept in 64 bits because the last of 10,000 answers lies 499 days on,
// about 43 billion milliseconds, more than 32 bits hold.
constexpr std::int64_t Day = 86400000;

// A pupil's file of `count` answers: twenty a day, half a minute apart, day after day.
std::string pupilFile(int pupil, int count)
{
    std::vector<RecordedAnswer> answers;
    answers.reserve(static_cast<std::size_t>(count));
    // The values follow from n and pupil alone, so each run reads the same files. For pupil 3 and
    // n = 45 the time is 2 days, 150 seconds and 3 seconds past the start, the fact is 4 × 6, and
    // the answer took 1545 ms. Every seventh answer, from n = 0, was first given wrongly as 5.
    for (int n = 0; n < count; ++n)
        answers.push_back({1765800000000 + (n / 20) * Day + (n % 20) * 30000LL + pupil * 1000LL, (n + pupil) % 9 + 1, n / 9 % 9 + 1,
                           "product", "shuffled", n % 7 != 0, n % 7 ? "" : "5", 1500 + n % 5000, 0, "", false});
    return pupilRecordFile("児童" + std::to_string(pupil + 1), answers, {{3, KenteiStep::Rising, 1765800000000, 5}});
}

// Writes 0.csv, 1.csv and so on, one for each pupil, and gives up at the first file that cannot be
// opened or written in full. A folder that could not be made shows up as a failed open.
bool makeFolder(const QString& folder, int pupils, int answers)
{
    QDir().mkpath(folder);
    for (int p = 0; p < pupils; ++p) {
        QFile file(folder + QStringLiteral("/%1.csv").arg(p));
        const std::string text = pupilFile(p, answers);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
            return false;
    }
    return true;
}

double readOnce(const QString& folder, std::size_t pupils)
{
    const auto start = Clock::now();
    const ClassFolder read = readClassFolder(folder.toStdString());
    // Taken before the counts are checked, so that a message is not timed. A wrong count is only
    // reported: the time is still returned.
    const double ms = millisecondsSince(start);
    if (read.pupils.size() != pupils || !read.skipped.empty())
        std::fprintf(stderr, "velmora-bench: %s read as %zu pupils, %zu files skipped\n", qPrintable(folder), read.pupils.size(), read.skipped.size());
    return ms;
}

double medianOf(int runs, const QString& folder, std::size_t pupils)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(readOnce(folder, pupils));
    return median(times);
}

// The class window opened on the folder, from its making to its pages filled (the folder read
// beside it, the pupils, the map and the chart shown).
double openWindow(const QString& folder)
{
    const auto start = Clock::now();
    ClassWindow window(folder);
    QEventLoop shown;
    QObject::connect(&window, &ClassWindow::folderShown, &shown, &QEventLoop::quit);
    window.show();
    // The signal has to come while this loop runs: a quit before exec() is lost, and the wait
    // would have no end.
    shown.exec();
    return millisecondsSince(start);
}

// What reading the folder adds to the memory of a process that has read nothing yet, in MiB.
double memoryGrowth(const QString& self, const QString& folder)
{
    // A process of its own does the reading, since this one may already hold memory from earlier
    // reads. The folder travels in the environment, where childClassMemory looks for it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_BENCH_FOLDER"), folder);
    auto figures = runChild(self, {"--child", "class-memory"}, env);
    return (figures["peak-kb"] - figures["before-kb"]) / 1024.0;
}

}  // namespace

int childClassMemory()
{
    const long before = peakKilobytes();
    const ClassFolder read = readClassFolder(qEnvironmentVariable("VELMORA_BENCH_FOLDER").toStdString());
    // memoryGrowth looks the figures up by these names, so both must change together. The second
    // figure is taken while the folder read is still held.
    std::printf("before-kb %ld\npeak-kb %ld\npupils %zu\n", before, peakKilobytes(), read.pupils.size());
    return 0;
}

std::vector<Row> classRows(const QString& self)
{
    std::vector<Row> rows;
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one")), forty = dir.filePath(QStringLiteral("forty")),
                  fortyShort = dir.filePath(QStringLiteral("forty-short")), school = dir.filePath(QStringLiteral("school"));
    if (!makeFolder(one, 1, 10000) || !makeFolder(forty, 40, 10000) || !makeFolder(fortyShort, 40, 1000) || !makeFolder(school, 1000, 10000)) {
        std::fprintf(stderr, "velmora-bench: the class folders could not be made\n");
        return rows;
    }
    const double o = medianOf(5, one, 1), f = medianOf(5, forty, 40), s = readOnce(school, 1000);
    rows.push_back({"reading a class folder of 40 pupils, 10,000 answers each (median of 5)", fixed(f, 1) + " ms",
                    fixed(o, 1) + " ms (one pupil of 10,000 answers)", fixed(f / o, 1), "< 1000 ms", f < 1000});
    rows.push_back({"reading a school folder of 1,000 pupils, 10,000 answers each (10 million answers, once)", fixed(s / 1000, 2) + " s",
                    fixed(o, 1) + " ms (one pupil of 10,000 answers)", fixed(s / o, 0), "< 15 s", s < 15000});
    std::vector<double> windowForty, windowOne;
    // The two folders take turns, so that a slow spell of the machine falls on both.
    for (int i = 0; i < 5; ++i) {
        windowForty.push_back(openWindow(forty));
        windowOne.push_back(openWindow(one));
    }
    const double wf = median(windowForty), wo = median(windowOne);
    rows.push_back({"the class window opened on 40 pupils of 10,000 answers each, to its pages filled (median of 5)", fixed(wf, 1) + " ms",
                    fixed(wo, 1) + " ms (on one pupil of 10,000 answers)", fixed(wf / wo, 1), "< 1000 ms", wf < 1000});
    // Set against s, the single read of the same folder above: a ratio near 1 means the window
    // adds little to the reading.
    const double ws = openWindow(school);
    rows.push_back({"the class window opened on the school folder of 1,000 pupils, to its pages filled (once)", fixed(ws / 1000, 2) + " s",
                    fixed(s / 1000, 2) + " s (the folder read alone, the row above)", fixed(ws / s, 2), "< 15 s", ws < 15000});
    // Both folders have 40 pupils, one with ten times the answers: memory growing with the answers
    // would give a ratio near 10, not below 2. The floor of 0.1 MiB keeps the division from zero;
    // with 0 and 0.15 MiB the ratio is 1.5 and the limit 0.2 MiB.
    const double longer = memoryGrowth(self, forty), shorter = memoryGrowth(self, fortyShort);
    rows.push_back({"memory added by reading 40 pupils of 10,000 answers each", fixed(longer, 1) + " MiB",
                    fixed(shorter, 1) + " MiB (40 pupils of 1,000 answers each)", fixed(longer / std::max(shorter, 0.1), 2),
                    "< 2 × (grows with the pupils, not their answers)", longer < 2 * std::max(shorter, 0.1)});
    return rows;
}
