// SPDX-License-Identifier: MIT
// The school's server under a class's load, on a PostgreSQL of the bench's own (as the tests start
// it, but waiting for its disk as a school's server does): thirty pupils' computers sending their
// answers at once, each answer as the drill window sends it (one transaction), beside the same
// thirty writing to their local records, first at the drill's own pace and then as fast as each
// can; and the class map of 40 pupils × 10,000 answers read from the server, beside the same maps
// read from one local record.
#include "BenchSupport.h"
#include "TestServer.h"
#include "records/store/RecordServer.h"
#include "records/store/ServerClass.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>

namespace {

constexpr int Writers = 30;
// A drill of 100 problems, answered as fast as the drill lets a child: the feedback period after a
// right answer (six ticks of 100 ms) and a key, with all thirty answering at the same instants.
constexpr int PacedAnswers = 100;
constexpr qint64 DrillPaceMs = 700;
// Without any pause, each computer sending its next answer as soon as the last is in.
constexpr int UnpacedAnswers = 200;
constexpr int ClassPupils = 40;
constexpr int AnswersOfPupil = 10000;

RecordedAnswer benchAnswer(int n)
{
    return {1765800000000 + n * 4000LL, n % 9 + 1, n / 9 % 9 + 1, "product", "shuffled", n % 5 != 0, n % 5 ? "" : "12", 900 + n % 4000,
            0, "", false};
}

void waitUntil(qint64 moment)
{
    const qint64 wait = moment - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
}

bool writeLatencies(const QString& file, const std::vector<double>& latencies)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (double ms : latencies)
        out.write(QByteArray::number(ms, 'f', 4) + '\n');
    return true;
}

// Answer n of a writer that began at start: at its place in the pace, or at once without one.
void waitForAnswer(qint64 start, qint64 paceMs, int n)
{
    if (paceMs > 0)
        waitUntil(start + n * paceMs);
}

int answersAt(qint64 paceMs) { return paceMs > 0 ? PacedAnswers : UnpacedAnswers; }

// A paced computer stays on until every one has given its last answer, as a class's computers
// do: thirty programs ending on one machine would otherwise take the processor from the answers
// still under way, which thirty computers never do to each other.
void stayUntilAllAreDone(qint64 start, qint64 paceMs)
{
    if (paceMs > 0)
        waitUntil(start + PacedAnswers * paceMs + 1000);
}

// One pupil's computer: its answers, each sent alone to the server as it is given.
int serverWriter(const QString& connection, qint64 start, qint64 paceMs, const QString& file)
{
    QString refusal;
    const std::optional<ServerSetting> setting = parseServerSetting(connection, refusal);
    if (!setting)
        return 2;
    RecordServer server(*setting);
    QString reason;
    if (server.reachToSend(reason) != ServerState::Reached) {
        std::cerr << reason.toStdString() << std::endl;
        return 1;
    }
    waitUntil(start);
    std::vector<double> latencies;
    for (int n = 0; n < answersAt(paceMs); ++n) {
        waitForAnswer(start, paceMs, n);
        const RecordStore::Outgoing one{QUuid::createUuid().toString(QUuid::WithoutBraces), benchAnswer(n)};
        const Clock::time_point began = Clock::now();
        if (server.send(QStringLiteral("こども"), {one}, reason) != ServerState::Reached) {
            std::cerr << reason.toStdString() << std::endl;
            return 1;
        }
        latencies.push_back(millisecondsSince(began));
    }
    stayUntilAllAreDone(start, paceMs);
    return writeLatencies(file, latencies) ? 0 : 1;
}

// The same pupil's computer writing to its own local record only.
int localWriter(const QString& folder, qint64 start, qint64 paceMs, const QString& file)
{
    QString notice;
    const std::unique_ptr<RecordStore> store = RecordStore::open(folder + QStringLiteral("/record.sqlite"), notice);
    QString error;
    if (!store || !store->addName(QStringLiteral("こども"), error))
        return 1;
    const std::int64_t child = store->idOf(QStringLiteral("こども")).value_or(0);
    waitUntil(start);
    std::vector<double> latencies;
    for (int n = 0; n < answersAt(paceMs); ++n) {
        waitForAnswer(start, paceMs, n);
        const Clock::time_point began = Clock::now();
        if (!store->add(child, benchAnswer(n), error))
            return 1;
        latencies.push_back(millisecondsSince(began));
    }
    stayUntilAllAreDone(start, paceMs);
    return writeLatencies(file, latencies) ? 0 : 1;
}

// Runs Writers children of the given mode at once; every answer's milliseconds.
std::vector<double> writersAtOnce(const QString& self, const QString& mode, qint64 paceMs, const std::function<QString(int)>& target,
                                  QTemporaryDir& dir)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 2000;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int w = 0; w < Writers; ++w) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(self, {QStringLiteral("--child"), mode, target(w), QString::number(start),
                            QString::number(paceMs), dir.filePath(QStringLiteral("%1-%2.txt").arg(mode).arg(w))});
        children.push_back(std::move(child));
    }
    std::vector<double> latencies;
    for (int w = 0; w < Writers; ++w) {
        children[static_cast<std::size_t>(w)]->waitForFinished(600000);
        QFile in(dir.filePath(QStringLiteral("%1-%2.txt").arg(mode).arg(w)));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : in.readAll().split('\n'))
            if (!line.isEmpty())
                latencies.push_back(line.toDouble());
    }
    return latencies;
}

// The class map's answers on the server: ClassPupils pupils of one teacher, AnswersOfPupil each.
bool fillServerClass(TestServer& server, QString& why)
{
    QStringList roles;
    for (int p = 1; p <= ClassPupils; ++p)
        roles << QStringLiteral("CREATE ROLE class_%1 LOGIN IN ROLE velmora_pupils").arg(p);
    return server.admin(roles.join(QStringLiteral("; ")) + QStringLiteral("; CREATE ROLE class_teacher LOGIN IN ROLE velmora_teachers"),
                        QStringLiteral("velmora"), why) &&
           server.admin(QStringLiteral("INSERT INTO velmora.classes SELECT 'class_teacher', 'class_' || p FROM generate_series(1, %1) p")
                            .arg(ClassPupils),
                        QStringLiteral("velmora"), why) &&
           server.admin(QStringLiteral("INSERT INTO velmora.answers (id, pupil, child, at, factor, multiplier, form, drill_order, "
                                       "first_try, wrong, milliseconds) SELECT gen_random_uuid(), 'class_' || p, 'こども', "
                                       "1765800000000 + n * 4000, (n + p) % 9 + 1, n / 9 % 9 + 1, 'product', 'shuffled', n % 5 <> 0, "
                                       "'', 900 + n % 4000 FROM generate_series(1, %1) p, generate_series(0, %2 - 1) n")
                            .arg(ClassPupils)
                            .arg(AnswersOfPupil),
                        QStringLiteral("velmora"), why) &&
           // A class's answers have been on the server for weeks when the teacher reads them: the
           // server has cleaned up after the loading (the children's counts were rewritten with
           // every answer) and written its pages before the reading is timed.
           server.admin(QStringLiteral("VACUUM ANALYZE"), QStringLiteral("velmora"), why) &&
           server.admin(QStringLiteral("CHECKPOINT"), QStringLiteral("velmora"), why);
}

// The same answers in one local record, as one computer's family of ClassPupils children.
bool fillLocalClass(const QString& path, std::vector<std::int64_t>& children)
{
    QString notice, error;
    {
        const std::unique_ptr<RecordStore> store = RecordStore::open(path, notice);
        if (!store)
            return false;
        for (int p = 1; p <= ClassPupils; ++p) {
            if (!store->addName(QStringLiteral("こども%1").arg(p), error))
                return false;
            children.push_back(store->idOf(QStringLiteral("こども%1").arg(p)).value_or(0));
        }
    }
    bool done = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        done = db.open() && db.transaction();
        QSqlQuery insert(db);
        done = done && insert.prepare(QStringLiteral("INSERT INTO answers (child, at, factor, multiplier, form, drill_order, first_try, "
                                                     "wrong, milliseconds) VALUES (?, ?, ?, ?, 'product', 'shuffled', ?, '', ?)"));
        for (int p = 1; done && p <= ClassPupils; ++p)
            for (int n = 0; done && n < AnswersOfPupil; ++n) {
                for (const QVariant& value : {QVariant::fromValue<qint64>(children[static_cast<std::size_t>(p - 1)]),
                                              QVariant::fromValue<qint64>(1765800000000 + n * 4000LL), QVariant((n + p) % 9 + 1),
                                              QVariant(n / 9 % 9 + 1), QVariant(n % 5 != 0 ? 1 : 0), QVariant(900 + n % 4000)})
                    insert.addBindValue(value);
                done = insert.exec();
            }
        done = done && db.commit() && QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return done;
}

std::vector<Row> serverRows(const QString& self)
{
    TestServer server;
    QString why;
    if (!server.start(why, true)) {
        std::cerr << "velmora-server-bench: " << why.toStdString() << std::endl;
        return {};
    }
    QStringList roles;
    for (int w = 0; w < Writers; ++w)
        roles << QStringLiteral("CREATE ROLE writer_%1 LOGIN IN ROLE velmora_pupils").arg(w);
    if (!server.admin(roles.join(QStringLiteral("; ")), QStringLiteral("velmora"), why)) {
        std::cerr << "velmora-server-bench: " << why.toStdString() << std::endl;
        return {};
    }
    QTemporaryDir dir;
    std::vector<Row> rows;
    for (const qint64 paceMs : {DrillPaceMs, qint64{0}}) {
        const QString folders = QStringLiteral("computers-%1").arg(paceMs);
        const std::vector<double> sent =
            writersAtOnce(
                self, QStringLiteral("server-writer"), paceMs,
                [&](int w) { return server.connectionFor(QStringLiteral("writer_%1").arg(w)); }, dir);
        const std::vector<double> kept = writersAtOnce(
            self, QStringLiteral("local-writer"), paceMs,
            [&](int w) {
                const QString folder = dir.filePath(QStringLiteral("%1/%2").arg(folders).arg(w));
                QDir().mkpath(folder);
                return folder;
            },
            dir);
        const double sentP99 = percentile(sent, 99), keptP99 = percentile(kept, 99);
        const bool paced = paceMs > 0;
        const std::string how = paced ? "at the drill's fastest pace (an answer each 0.7 s, all at the same instants)"
                                      : "as fast as each can (no pause between answers)";
        rows.push_back({"an answer sent to the school's server by 30 computers at once, " + how + ", 99th percentile of " +
                            std::to_string(sent.size()),
                        fixed(sentP99, 2) + " ms", fixed(keptP99, 2) + " ms (the same written to each local record)",
                        fixed(sentP99 / keptP99, 2), paced ? "<= 50 ms" : "—",
                        paced ? std::optional<bool>(sent.size() == std::size_t{Writers} * PacedAnswers && sentP99 <= 50) : std::nullopt});
        rows.push_back({"the same, median", fixed(median(sent), 2) + " ms", fixed(median(kept), 2) + " ms",
                        fixed(median(sent) / median(kept), 2), "—", std::nullopt});
    }

    std::vector<std::int64_t> children;
    const QString local = dir.filePath(QStringLiteral("class.sqlite"));
    if (!fillServerClass(server, why) || !fillLocalClass(local, children)) {
        std::cerr << "velmora-server-bench: " << why.toStdString() << std::endl;
        server.stop();
        return rows;
    }
    QString refusal;
    const ServerSetting teacher = *parseServerSetting(server.connectionFor(QStringLiteral("class_teacher")), refusal);
    std::vector<double> fromServer, fromLocal;
    std::size_t pupilsRead = 0;
    QString notice;
    const std::unique_ptr<RecordStore> store = RecordStore::open(local, notice);
    for (int run = 0; run < 8; ++run) {
        Clock::time_point began = Clock::now();
        const ClassFolder read = readServerClass(teacher);
        if (run > 0)
            fromServer.push_back(millisecondsSince(began));
        pupilsRead = read.pupils.size();
        began = Clock::now();
        std::size_t latest = 0;
        for (std::int64_t child : children)
            latest += store->latestAnswers(child).size();
        if (run > 0)
            fromLocal.push_back(millisecondsSince(began));
        (void)latest;
    }
    const double s = median(fromServer), l = median(fromLocal);
    rows.push_back({"class map of 40 pupils × 10,000 answers read from the server (connection, count and latest three of each fact), "
                    "median of 7",
                    fixed(s, 1) + " ms", fixed(l, 1) + " ms (the same 40 maps from one local record)", fixed(s / l, 2), "< 200 ms",
                    pupilsRead == ClassPupils && s < 200});
    server.stop();
    return rows;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 7 && args[1] == QLatin1String("--child")) {
        if (args[2] == QLatin1String("server-writer"))
            return serverWriter(args[3], args[4].toLongLong(), args[5].toLongLong(), args[6]);
        if (args[2] == QLatin1String("local-writer"))
            return localWriter(args[3], args[4].toLongLong(), args[5].toLongLong(), args[6]);
        return 2;
    }
    if (TestServer::binaries().isEmpty()) {
        std::cerr << "velmora-server-bench: PostgreSQL is not installed here (Debian: postgresql)" << std::endl;
        return 1;
    }
    printTable(serverRows(QCoreApplication::applicationFilePath()));
    return 0;
}
