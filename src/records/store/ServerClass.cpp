// SPDX-License-Identifier: MIT
#include "records/store/ServerClass.h"

#include "records/FactMap.h"
#include "records/store/RecordServer.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

// Each child's count and latest moment (kept by the server as her answers come), and her latest
// answers of each fact (LatestAnswers of them, through the facts' index: a few rows read for each
// fact, however long the record), oldest first. A window over every answer, sorted, took seconds
// for a class of 40 with 10,000 answers each, and counting them took most of what is left.
QString latestOfEachFact()
{
    // The 81 values of f become the facts 1×1 to 9×9: f = 10 gives factor 10 / 9 + 1 = 2 and
    // multiplier 10 % 9 + 1 = 2. The inner ORDER BY goes newest first so that LIMIT keeps the
    // latest answers, and the outer one turns them oldest first. A child without answers in these
    // facts gives no row at all. The reader takes columns by position, so the SELECT list and the
    // value(n) calls must change together.
    return QStringLiteral("WITH facts AS (SELECT f / 9 + 1 AS factor, f % 9 + 1 AS multiplier FROM generate_series(0, 80) f) "
                          "SELECT c.pupil, c.child, f.factor, f.multiplier, l.at, l.first_try, l.milliseconds, l.form, l.drill_order, l.wrong, "
                          "c.answers, c.latest FROM velmora.children c CROSS JOIN facts f CROSS JOIN LATERAL (SELECT at, first_try, "
                          "milliseconds, form, drill_order, wrong FROM velmora.answers x WHERE x.pupil = c.pupil AND x.child = c.child "
                          "AND x.factor = f.factor AND x.multiplier = f.multiplier ORDER BY at DESC, id DESC LIMIT %1) l "
                          "ORDER BY c.pupil, c.child, f.factor, f.multiplier, l.at")
        .arg(LatestAnswers);
}

// Puts the translated line where the window finds it and the driver's own words on stderr. The
// pupils stay empty after it, because readServerClass fills them only once both queries have
// succeeded.
void cannotRead(ClassFolder& read, const QString& line, const QString& reason)
{
    read.error = line.toStdString();
    if (!reason.isEmpty())
        std::cerr << "velmora: the record server: " << reason.toStdString() << std::endl;
}

}  // namespace

// Gathers two queries, answers and then stamps, into one map keyed by role and child, and then
// names and sorts the pupils. It runs in the calling thread and returns only when the server has
// answered or failed.
ClassFolder readServerClass(const ServerSetting& setting)
{
    ClassFolder read;
    // Declared before the queries, so it outlives them: both look up its connection by name.
    RecordServer server(setting);
    QString reason;
    const ServerState state = server.reach(reason);
    if (state != ServerState::Reached) {
        cannotRead(read, serverClassLine(state), reason);
        return read;
    }
    // By (role, child), in the server's order.
    std::map<std::pair<QString, QString>, PupilSummary> pupils;
    {
        // The false keeps Qt from opening a closed connection here; opening is left to reach().
        // The block ends the query before the next one starts.
        QSqlQuery query(QSqlDatabase::database(server.connection(), false));
        // Each row is read once and in order, so Qt need not keep the rows for going back.
        query.setForwardOnly(true);
        if (!query.exec(latestOfEachFact())) {
            cannotRead(read, serverClassLine(ServerState::Away), query.lastError().text().simplified());
            return read;
        }
        while (query.next()) {
            // The first row of a child makes the entry, and later rows find it again.
            PupilSummary& pupil = pupils[{query.value(0).toString(), query.value(1).toString()}];
            // The count and the latest moment stand on every row of a child, so each row writes
            // the same two values again.
            pupil.answers = query.value(10).toLongLong();
            pupil.lastAnswer = query.value(11).toLongLong();
            RecordedAnswer a;
            a.factor = query.value(2).toInt();
            a.multiplier = query.value(3).toInt();
            a.when = query.value(4).toLongLong();
            a.firstTry = query.value(5).toBool();
            a.milliseconds = query.value(6).toInt();
            a.form = query.value(7).toString().toStdString();
            a.order = query.value(8).toString().toStdString();
            a.wrongEntries = query.value(9).toString().toStdString();
            // Rows come by fact and then by time, so pushing at the end keeps each fact's answers
            // together, oldest first.
            pupil.latest.push_back(std::move(a));
        }
    }
    // The stamps, then by table and step as the chart wants them.
    {
        QSqlQuery query(QSqlDatabase::database(server.connection(), false));
        query.setForwardOnly(true);
        // A failure here also gives up the answers already gathered: the class is shown whole or
        // not at all.
        if (!query.exec(QStringLiteral("SELECT pupil, child, times_table, step, passed_on, seconds FROM velmora.stamps"))) {
            cannotRead(read, serverClassLine(ServerState::Away), query.lastError().text().simplified());
            return read;
        }
        // A stamp whose step key this program does not know is passed over. A child with stamps
        // but no answer rows gets the entry here.
        while (query.next())
            if (const std::optional<KenteiStep> step = kenteiStepOfKey(query.value(3).toString().toStdString()))
                pupils[{query.value(0).toString(), query.value(1).toString()}].stamps.push_back(
                    {query.value(2).toInt(), *step, query.value(4).toLongLong(), query.value(5).toInt()});
    }
    // Each (role, child) key is in the map once, so this counts the roles under which a child's
    // name is met.
    std::map<QString, int> roles;
    for (auto& [key, pupil] : pupils) {
        ++roles[key.second];
        // The stamps query has no ORDER BY, so their order is made here, by table and then by the
        // step's enum value.
        std::sort(pupil.stamps.begin(), pupil.stamps.end(), [](const KenteiStamp& a, const KenteiStamp& b) {
            return std::pair(a.table, static_cast<int>(a.step)) < std::pair(b.table, static_cast<int>(b.step));
        });
    }
    // A second loop, since a name can be judged only when all the roles are counted. With one name
    // under roles r1 and r2 the count is 2, and the two pupils show as name（r1） and name（r2）.
    for (auto& [key, pupil] : pupils) {
        const auto& [role, child] = key;
        // Both values go into one arg() call, so a %2 within a child's name is not taken for the
        // role's place.
        pupil.name = (roles[child] > 1 ? QCoreApplication::translate("velmora", "%1（%2）").arg(child, role) : child).toStdString();
        pupil.files = {role.toStdString()};
        read.pupils.push_back(std::move(pupil));
    }
    // Compares the UTF-8 bytes, after the role has been added to names met twice.
    std::sort(read.pupils.begin(), read.pupils.end(), [](const PupilSummary& a, const PupilSummary& b) { return a.name < b.name; });
    return read;
}

// An empty refusal means that no server is named, and a filled one says why the setting does not
// read; either way the caller gets one line in error.
ClassFolder readNamedServerClass()
{
    QString refusal;
    const std::optional<ServerSetting> setting = serverSetting(refusal);
    if (setting)
        return readServerClass(*setting);
    ClassFolder read;
    read.error = (refusal.isEmpty() ? QCoreApplication::translate("velmora", "サーバーが きめられていません（/etc/xdg/velmora/velmora.conf）")
                                    : refusal)
                     .toStdString();
    return read;
}
