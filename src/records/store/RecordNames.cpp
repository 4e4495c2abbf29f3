// SPDX-License-Identifier: MIT
// The children's names in the record. A name is made by the rule of every name (names/NameRule.h)
// and kept in Unicode's composed form (NFC): が typed as one character and as か with a combining ゛
// is one child, never two that look the same. A record kept by an earlier program may hold a name
// in another form, or one name in two forms: nothing of it is merged or rewritten, so no answer
// goes to another child; each is found by its name as it is kept, and a name typed in another
// form finds the first (the oldest) of them, the other once the first is renamed or removed.
#include "records/store/RecordStore.h"

#include "names/NameRule.h"
#include "records/store/SqliteReason.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <string_view>
#include <vector>

namespace {

QString composed(const QString& name) { return name.normalized(QString::NormalizationForm_C); }

QString alreadyThere(const QString& name) { return QCoreApplication::translate("velmora", "「%1」は もうあります").arg(name); }

} // namespace

QString RecordStore::noRecordOf(const QString& name)
{
    return QCoreApplication::translate("velmora", "「%1」の きろくは ありません").arg(name);
}

QString RecordStore::nameRule()
{
    return QCoreApplication::translate("velmora", "なまえは 1〜20文字で、とくべつな文字なしで書いてください");
}

std::optional<QString> RecordStore::validName(const QString& typed)
{
    // Half a surrogate pair is no character a person could have typed, and has no UTF-8.
    if (!typed.isValidUtf16())
        return std::nullopt;
    const QByteArray utf8 = typed.toUtf8();
    const NameCheck check = checkName(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (check.fault != NameFault::None)
        return std::nullopt;
    return composed(QString::fromUtf8(check.name.data(), static_cast<qsizetype>(check.name.size())));
}

std::optional<qsizetype> RecordStore::nameAmong(const QStringList& names, const QString& name)
{
    if (const qsizetype exact = names.indexOf(name); exact >= 0)
        return exact;
    const QString wanted = composed(name);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (composed(names[i]) == wanted)
            return i;
    return std::nullopt;
}

QStringList RecordStore::names() const
{
    QStringList names;
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (runWith(query, QStringLiteral("SELECT name FROM children ORDER BY id")))
        while (query.next())
            names << query.value(0).toString();
    return names;
}

std::optional<std::int64_t> RecordStore::idOf(const QString& name) const
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!runWith(query, QStringLiteral("SELECT id, name FROM children ORDER BY id")))
        return std::nullopt;
    std::vector<std::int64_t> ids;
    QStringList names;
    while (query.next()) {
        ids.push_back(query.value(0).toLongLong());
        names << query.value(1).toString();
    }
    const std::optional<qsizetype> at = nameAmong(names, name);
    return at ? std::optional(ids[static_cast<std::size_t>(*at)]) : std::nullopt;
}

bool RecordStore::addName(const QString& typed, QString& error)
{
    const std::optional<QString> name = validName(typed);
    if (!name) {
        error = nameRule();
        return false;
    }
    if (idOf(*name)) {
        error = alreadyThere(*name);
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (runWith(query, QStringLiteral("INSERT INTO children (name) VALUES (?)"), {*name}))
        return true;
    // Made meanwhile by another window: names are unique in the record too.
    error = idOf(*name) ? alreadyThere(*name) : sqliteReason(query.lastError());
    return false;
}

bool RecordStore::rename(const QString& from, const QString& typed, QString& error)
{
    const std::optional<QString> name = validName(typed);
    if (!name) {
        error = nameRule();
        return false;
    }
    const std::optional<std::int64_t> child = idOf(from);
    if (!child) {
        error = noRecordOf(from);
        return false;
    }
    // Another child's name, in any form, stays that child's; the child's own in another form is
    // kept composed from now on.
    if (const std::optional<std::int64_t> other = idOf(*name); other && *other != *child) {
        error = alreadyThere(*name);
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connection_));
    const bool ran = runWith(query, QStringLiteral("UPDATE children SET name = ? WHERE id = ?"), {*name, QVariant::fromValue<qint64>(*child)});
    if (ran && query.numRowsAffected() == 1)
        return true;
    error = ran ? noRecordOf(from) : idOf(*name) ? alreadyThere(*name) : sqliteReason(query.lastError());
    return false;
}

bool RecordStore::removeName(const QString& name, QString& error)
{
    const std::optional<std::int64_t> child = idOf(name);
    QSqlQuery query(QSqlDatabase::database(connection_));
    const bool ran = child && runWith(query, QStringLiteral("DELETE FROM children WHERE id = ?"), {QVariant::fromValue<qint64>(*child)});
    if (ran && query.numRowsAffected() == 1)
        return true;
    error = !child || ran ? noRecordOf(name) : sqliteReason(query.lastError());
    return false;
}
