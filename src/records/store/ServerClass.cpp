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

// Each child's count and latest moment over all her answers, and her latest answers of each fact,
// in one pass over the answers the teacher may read.
QString latestOfEachFact()
{
    return QStringLiteral("SELECT pupil, child, factor, multiplier, at, first_try, milliseconds, form, drill_order, wrong, total, latest "
                          "FROM (SELECT pupil, child, factor, multiplier, at, first_try, milliseconds, form, drill_order, wrong, "
                          "row_number() OVER (PARTITION BY pupil, child, factor, multiplier ORDER BY at DESC, id DESC) AS n, "
                          "count(*) OVER (PARTITION BY pupil, child) AS total, max(at) OVER (PARTITION BY pupil, child) AS latest "
                          "FROM velmora.answers) a WHERE n <= %1 ORDER BY pupil, child, factor, multiplier, at, n DESC")
        .arg(LatestAnswers);
}

void cannotRead(ClassFolder& read, const QString& line, const QString& reason)
{
    read.error = line.toStdString();
    if (!reason.isEmpty())
        std::cerr << "velmora: the record server: " << reason.toStdString() << std::endl;
}

}  // namespace

ClassFolder readServerClass(const ServerSetting& setting)
{
    ClassFolder read;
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
        QSqlQuery query(QSqlDatabase::database(server.connection(), false));
        query.setForwardOnly(true);
        if (!query.exec(latestOfEachFact())) {
            cannotRead(read, serverClassLine(ServerState::Away), query.lastError().text().simplified());
            return read;
        }
        while (query.next()) {
            PupilSummary& pupil = pupils[{query.value(0).toString(), query.value(1).toString()}];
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
            pupil.latest.push_back(std::move(a));
        }
    }
    std::map<QString, int> roles;
    for (const auto& [key, pupil] : pupils)
        ++roles[key.second];
    for (auto& [key, pupil] : pupils) {
        const auto& [role, child] = key;
        pupil.name = (roles[child] > 1 ? QCoreApplication::translate("velmora", "%1（%2）").arg(child, role) : child).toStdString();
        pupil.files = {role.toStdString()};
        read.pupils.push_back(std::move(pupil));
    }
    std::sort(read.pupils.begin(), read.pupils.end(), [](const PupilSummary& a, const PupilSummary& b) { return a.name < b.name; });
    return read;
}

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
