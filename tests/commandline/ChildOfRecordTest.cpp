// SPDX-License-Identifier: MIT
// The child named with --child as the record keeps her, whichever way her name's characters were
// typed.
#include "CommandFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Changes the record by hand, as an earlier program or another tool left it.
void changeRecord(const QString& record, const QString& sql, const QVariantList& values = {})
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by-hand"));
        db.setDatabaseName(record);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << sql.toStdString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("by-hand"));
}

} // namespace

// がく kept with the combining ゛ (as some input methods and an earlier program left it) and as one
// character: --child finds her with either form typed, and the sheet is made.
TEST_F(RecordTest, TheChildIsFoundWhicheverWayHerNameWasTyped)
{
    const QString composed = QStringLiteral("がく"), combining = QStringLiteral("か\u3099く");
    keep("がく", {{7, 8, "+-"}, {6, 7, "++s"}, {2, 2, "+++"}, {5, 5, "+++"}, {9, 9, "++++"}});
    for (const QString& kept : {combining, composed}) {
        changeRecord(record(), QStringLiteral("UPDATE children SET name = ?"), {kept});
        for (const QString& typed : {composed, combining}) {
            SCOPED_TRACE("kept " + kept.toStdString() + " (" + std::to_string(kept.size()) + "), typed " + typed.toStdString() +
                         " (" + std::to_string(typed.size()) + ")");
            const Outcome o = run({"--worksheet", "weak", "--child", typed, "--output", path("x.pdf"), "--seed", "3"});
            EXPECT_EQ(o.exitCode, ExitOk) << o.err;
            EXPECT_TRUE(QFile::remove(path("x.pdf")));
        }
    }
}
