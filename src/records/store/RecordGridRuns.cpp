// SPDX-License-Identifier: MIT
// A child's runs of 100マス: each run played to its end, its time, mistakes and cells right at the
// first try, and the 段 it was of.
#include "records/store/RecordSchema.h"
#include "records/store/RecordStore.h"
#include "records/store/SqliteReason.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Reached through upgradeTo(4), which runs the statements in list order: the table has to exist
// before its index. The index leads with the child and then the start, so it serves both the range
// read in gridRuns and the newest-first read in gridTimes.
const QStringList& gridRunTables()
{
    // The CHECKs make SQLite refuse a run out of range: 100 cells right at the first try is kept,
    // 101 fails the INSERT. The cascade takes effect only on a connection with foreign keys turned
    // on.
    static const QStringList tables{
        QStringLiteral("CREATE TABLE grid_runs (id INTEGER PRIMARY KEY, "
                       "child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, started INTEGER NOT NULL, "
                       "milliseconds INTEGER NOT NULL CHECK (milliseconds >= 0), mistakes INTEGER NOT NULL CHECK (mistakes >= 0), "
                       "first_try_cells INTEGER NOT NULL CHECK (first_try_cells BETWEEN 0 AND 100), "
                       "times_tables INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX grid_runs_of_child ON grid_runs(child, started)"),
    };
    return tables;
}

namespace {

// Reads columns by position, so each SELECT handed to it must list started, milliseconds,
// mistakes, first_try_cells and times_tables in this order. The last is read as 64 bits before
// narrowing, since an unsigned 32-bit value from 2147483648 up does not fit an int.
GridRunRecord gridRunOf(const QSqlQuery& query)
{
    return {query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt(),
            static_cast<std::uint32_t>(query.value(4).toLongLong())};
}

}  // namespace

// The INSERT takes its child id from a SELECT on children, so a child that is gone gives no row
// and no SQL error; the count of affected rows is what tells the two apart.
bool RecordStore::addGridRun(std::int64_t child, const GridRunRecord& run, QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    const bool prepared =
        query.prepare(QStringLiteral("INSERT INTO grid_runs (child, started, milliseconds, mistakes, first_try_cells, times_tables) "
                                     "SELECT id, ?, ?, ?, ?, ? FROM children WHERE id = ?"));
    // The child comes last, because its placeholder stands in the WHERE after the five values of
    // the run.
    for (const QVariant& value : {QVariant::fromValue<qint64>(run.started), QVariant(run.milliseconds), QVariant(run.mistakes),
                                  QVariant(run.rightFirstTime), QVariant::fromValue<qint64>(run.tables), QVariant::fromValue<qint64>(child)})
        query.addBindValue(value);
    if (!prepared) {
        error = sqliteReason(query.lastError());
        return false;
    }
    if (!writeMarked(query, error))
        return false;
    // A child removed meanwhile (by another window) has nowhere to keep the run.
    if (query.numRowsAffected() != 1) {
        error = childGone();
        return false;
    }
    return true;
}

// Oldest first, with `from` itself included; runs of the same start keep the order of their ids. A
// failed read gives an empty list, just as a child without runs does.
std::vector<GridRunRecord> RecordStore::gridRuns(std::int64_t child, std::int64_t from) const
{
    std::vector<GridRunRecord> runs;
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!runWith(query,
                 QStringLiteral("SELECT started, milliseconds, mistakes, first_try_cells, times_tables FROM grid_runs "
                                "WHERE child = ? AND started >= ? ORDER BY started, id"),
                 {QVariant::fromValue<qint64>(child), QVariant::fromValue<qint64>(from)}))
        return runs;
    while (query.next())
        runs.push_back(gridRunOf(query));
    return runs;
}

GridTimes RecordStore::gridTimes(std::int64_t child) const
{
    GridTimes times;
    QSqlQuery query(QSqlDatabase::database(connection_));
    const QVariant id = QVariant::fromValue<qint64>(child);
    // min() over no rows still returns one row, holding NULL. Without the isNull test a child with
    // no runs would get a best time of 0.
    if (runWith(query, QStringLiteral("SELECT min(milliseconds) FROM grid_runs WHERE child = ?"), {id}) && query.next() &&
        !query.value(0).isNull())
        times.best = query.value(0).toInt();
    // Newest first, the reverse of gridRuns, so that LIMIT keeps the latest runs. If this read
    // fails, the best time found above is still returned.
    if (!runWith(query,
                 QStringLiteral("SELECT started, milliseconds, mistakes, first_try_cells, times_tables FROM grid_runs "
                                "WHERE child = ? ORDER BY started DESC, id DESC LIMIT %1")
                     .arg(GridTimesShown),
                 {id}))
        return times;
    while (query.next())
        times.lastFive.push_back(gridRunOf(query));
    return times;
}
