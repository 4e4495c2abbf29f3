// SPDX-License-Identifier: MIT
// The drills of the record: each begun with the child's first answer in it, finished when it is
// played to its end; a stopped drill stays unfinished.
#include "records/store/RecordStore.h"
#include "records/store/SqliteReason.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

std::optional<std::int64_t> RecordStore::beginDrill(const QString& name, const std::string& part, std::int64_t when,
                                                    QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("INSERT INTO drills (child, part, started) SELECT id, ?, ? FROM children WHERE name = ?"));
    query.addBindValue(QString::fromStdString(part));
    query.addBindValue(QVariant::fromValue<qint64>(when));
    query.addBindValue(name);
    if (!query.exec()) {
        error = sqliteReason(query.lastError());
        return std::nullopt;
    }
    if (query.numRowsAffected() != 1) {
        error = QCoreApplication::translate("velmora", "「%1」の きろくは ありません").arg(name);
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

bool RecordStore::finishDrill(std::int64_t drill, QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("UPDATE drills SET finished = 1 WHERE id = ?"));
    query.addBindValue(QVariant::fromValue<qint64>(drill));
    if (query.exec())
        return true;
    error = sqliteReason(query.lastError());
    return false;
}
