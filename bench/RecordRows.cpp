// SPDX-License-Identifier: MIT
// A child's record: writing one answer as the drill writes it, opening the 九九 map over a long
// record, and start-up with a long record on disk (which is opened only after the first frame).
#include "BenchSupport.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/FactMapWindow.h"
#include "records/store/RecordStore.h"
#include "worksheets/qt/ChildrenOfRecord.h"
#include "worksheets/qt/SheetPdfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int LongRecord = 10000;
const QString Child = QStringLiteral("たろう");

// The n-th answer: four seconds apart, or, for a record of daily practice, 137 a day (six seconds
// apart from nine in the morning), which makes two years of 100,000 answers.
RecordedAnswer answerOf(int n, bool daily = false)
{
    const std::int64_t when = daily ? 1765800000000 + (n / 137) * 86400000LL + (n % 137) * 6000LL : 1765800000000 + 4000LL * n;
    return {when, n % 9 + 1, n / 9 % 9 + 1, "factor", "shuffled", n % 7 != 0, n % 7 ? "" : "5", 1500 + n % 5000, 0, "", false};
}

// A record at path with `count` answers for the child, made by the store and filled in one
// transaction beside it (the store writes one answer a transaction, which would take minutes).
bool makeRecord(const QString& path, int count, bool daily = false)
{
    QString notice, error;
    {
        auto store = RecordStore::open(path, notice);
        if (!store || !store->addName(Child, error))
            return false;
    }
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(path);
        filled = db.open() && db.transaction();
        QSqlQuery insert(db);
        filled = filled && insert.prepare(QStringLiteral("INSERT INTO answers (child, at, factor, multiplier, form, drill_order, first_try, wrong, "
                                                         "milliseconds) VALUES ((SELECT id FROM children WHERE name = ?), ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int n = 0; filled && n < count; ++n) {
            const RecordedAnswer a = answerOf(n, daily);
            for (const QVariant& v : QVariantList{Child, qint64(a.when), a.factor, a.multiplier, QString::fromStdString(a.form),
                                                  QString::fromStdString(a.order), a.firstTry ? 1 : 0,
                                                  QString::fromStdString(a.wrongEntries), a.milliseconds})
                insert.addBindValue(v);
            filled = insert.exec();
        }
        filled = filled && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    return filled;
}

// The map of the chosen child: made, shown and painted once.
double openMap(ChildRecord& record)
{
    const auto start = Clock::now();
    FactMapWindow map(record, nullptr);
    map.show();
    QCoreApplication::processEvents();
    map.repaint();
    return millisecondsSince(start);
}

// The にがてプリント of the child from the record's file, as the command line makes it: the record
// read, the sheet and its answer sheet written as PDFs.
double weakSheet(const QString& path, const QString& pdf)
{
    const auto start = Clock::now();
    std::vector<ChildFacts> children;
    std::string why, error;
    if (readChildren(path, children, why) && !children.empty()) {
        SheetChoice choice;
        choice.sheet = &WeakFactsSheet;
        choice.children = {children.front()};
        choice.answers = true;
        choice.seed = 1;
        writeSheetPdfs(choice, pdf.toStdString(), error);
    }
    return millisecondsSince(start);
}

// Two years of daily practice against a first week: the map and the にがてプリント read each fact's
// last answers through the record's index, not the whole record.
void twoYearsRows(std::vector<Row>& rows)
{
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large/record.sqlite")), small = dir.filePath(QStringLiteral("small/record.sqlite"));
    QDir().mkpath(QFileInfo(large).absolutePath());
    QDir().mkpath(QFileInfo(small).absolutePath());
    if (!makeRecord(large, 100000) || !makeRecord(small, 100)) {
        std::fprintf(stderr, "velmora-bench: the records of 100 and 100,000 answers could not be made\n");
        return;
    }
    ChildRecord largeRecord(large), smallRecord(small);
    for (ChildRecord* record : {&largeRecord, &smallRecord}) {
        record->openIfThere(Child);
        record->settle();
    }
    std::vector<double> mapLarge, mapSmall, sheetLarge, sheetSmall;
    for (int i = 0; i < 7; ++i) {
        mapLarge.push_back(openMap(largeRecord));
        mapSmall.push_back(openMap(smallRecord));
        sheetLarge.push_back(weakSheet(large, dir.filePath(QStringLiteral("large.pdf"))));
        sheetSmall.push_back(weakSheet(small, dir.filePath(QStringLiteral("small.pdf"))));
    }
    // The window goes on while the CSV of 100,000 answers is written: the longest gap between the
    // ticks of a 20 ms timer on its thread, beside the timer's own interval.
    double longestGap = 0, exportMs = 0;
    {
        FactMapWindow map(largeRecord, nullptr);
        map.show();
        QTimer ticks;
        ticks.setInterval(20);
        auto last = Clock::now();
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, millisecondsSince(last));
            last = Clock::now();
        });
        ticks.start();
        const auto start = Clock::now();
        last = start;
        map.writeRecord(dir.filePath(QStringLiteral("record.csv")));
        exportMs = millisecondsSince(start);
    }
    rows.push_back({"writing the CSV of 100,000 answers (" + fixed(exportMs, 0) + " ms): longest gap between ticks of a 20 ms timer",
                    fixed(longestGap, 1) + " ms", "20 ms (the timer's interval)", fixed(longestGap / 20, 2), "< 100 ms",
                    longestGap < 100});
    const double ml = median(mapLarge), ms = median(mapSmall), sl = median(sheetLarge), ss = median(sheetSmall);
    rows.push_back({"opening the 九九 map of 100,000 answers (median of 7)", fixed(ml, 1) + " ms",
                    fixed(ms, 1) + " ms (a record of 100 answers)", fixed(ml / ms, 2), "< 50 ms", ml < 50});
    rows.push_back({"にがてプリント and its answers as PDFs from 100,000 answers (median of 7)", fixed(sl, 1) + " ms",
                    fixed(ss, 1) + " ms (a record of 100 answers)", fixed(sl / ss, 2), "< 300 ms", sl < 300});
}

// The days of the last five weeks, as 「がんばったひ」 reads them, from two years of daily practice
// beside a first week of it: the record sums them up through its indexes.
std::vector<Row> daysOfPracticeRows()
{
    std::vector<Row> rows;
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.sqlite")), small = dir.filePath(QStringLiteral("small.sqlite"));
    if (!makeRecord(large, 100000, true) || !makeRecord(small, 100, true)) {
        std::fprintf(stderr, "velmora-bench: the records of daily practice could not be made\n");
        return rows;
    }
    std::vector<double> times[2];
    std::size_t days[2]{};
    for (int i = 0; i < 7; ++i)
        for (int which = 0; which < 2; ++which) {
            QString notice;
            const auto start = Clock::now();
            const auto store = RecordStore::open(which ? small : large, notice);
            const std::int64_t child = store ? store->idOf(Child).value_or(0) : 0;
            // The last answer's day is "today".
            const std::int32_t last = which ? 99 : 99999;
            const std::optional<CalendarDay> today = localDayOf(answerOf(last, true).when);
            days[which] = store && today ? store->practiceDays(child, calendarStart(*today)).size() : 0;
            times[which].push_back(millisecondsSince(start));
        }
    const double l = median(times[0]), s = median(times[1]);
    rows.push_back({"the days of the last five weeks from two years of daily practice, 100,000 answers (" + std::to_string(days[0]) +
                        " days; the record opened and read, median of 7)",
                    fixed(l, 1) + " ms", fixed(s, 1) + " ms (a first week: 100 answers, " + std::to_string(days[1]) + " days)",
                    fixed(l / s, 2), "< 100 ms", l < 100});
    return rows;
}

} // namespace

std::vector<Row> daysRows() { return daysOfPracticeRows(); }

std::vector<Row> recordRows(const QString& velmora, int runs)
{
    std::vector<Row> rows;
    twoYearsRows(rows);
    for (Row& r : daysOfPracticeRows())
        rows.push_back(r);
    QTemporaryDir longHome, emptyHome;
    const QString path = longHome.filePath(QStringLiteral("velmora/record.sqlite"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!makeRecord(path, LongRecord)) {
        std::fprintf(stderr, "velmora-bench: the record could not be made\n");
        return rows;
    }

    // Writing one answer, as the drill does after each right answer: against writing as many
    // bytes to a plain file and flushing it to disk, alternately.
    {
        QString notice, error;
        auto store = RecordStore::open(path, notice);
        const int plain = ::open(QFile::encodeName(longHome.filePath(QStringLiteral("plain"))).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        std::vector<double> writes, flushes;
        for (int n = 0; store && n < 300; ++n) {
            auto start = Clock::now();
            store->add(Child, answerOf(n), error);
            writes.push_back(millisecondsSince(start));
            start = Clock::now();
            const char line[64] = "1765800000000,7,8,factor,shuffled,1,,1500";
            if (::write(plain, line, sizeof line) == sizeof line)
                ::fdatasync(plain);
            flushes.push_back(millisecondsSince(start));
        }
        ::close(plain);
        const double m = median(writes), p = percentile(writes, 99), fm = median(flushes), fp = percentile(flushes, 99);
        rows.push_back({"writing one answer to a record of 10,000 (median of 300)", fixed(m, 2) + " ms",
                        fixed(fm, 2) + " ms (64 bytes written and flushed to a plain file)", fixed(m / fm, 1), "< 20 ms", m < 20});
        rows.push_back({"writing one answer, 99th percentile", fixed(p, 2) + " ms", fixed(fp, 2) + " ms", fixed(p / fp, 1),
                        "< 100 ms (well inside the 0.6 s of ＯＫ!)", p < 100});
    }

    // The map over 10,000 answers against the map of a child with none, alternately.
    {
        ChildRecord record(path);
        record.openIfThere();
        record.settle();
        QString error;
        record.makeName(QStringLiteral("はなこ"), error);
        std::vector<double> full, none;
        for (int i = 0; i < 9; ++i) {
            record.choose(Child);
            full.push_back(openMap(record));
            record.choose(QStringLiteral("はなこ"));
            none.push_back(openMap(record));
        }
        const double f = median(full), n = median(none);
        rows.push_back({"opening the 九九 map of 10,000 answers (median of 9)", fixed(f, 1) + " ms",
                        fixed(n, 1) + " ms (the map of a child with none)", fixed(f / n, 2), "< 150 ms", f < 150});
    }

    // Start-up with the long record against start-up with none, alternately.
    {
        std::vector<double> with, without;
        // Which goes first changes from round to round, so that neither gains by its place.
        for (int i = 0; i < runs; ++i) {
            for (const bool withRecord : {i % 2 == 0, i % 2 != 0}) {
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("VELMORA_REPORT_FIRST_FRAME"), QStringLiteral("1"));
                env.insert(QStringLiteral("XDG_DATA_HOME"), withRecord ? longHome.path() : emptyHome.path());
                if (const auto ms = firstFrame(velmora, {}, env))
                    (withRecord ? with : without).push_back(*ms);
            }
        }
        const double w = median(with), o = median(without);
        rows.push_back({"start-up to first painted frame with a record of 10,000 answers (median of " + std::to_string(runs) + ")",
                        fixed(w, 1) + " ms", fixed(o, 1) + " ms (no record)", fixed(w / o, 2), "≤ 1.1 × no record", w <= 1.1 * o});
    }
    return rows;
}
