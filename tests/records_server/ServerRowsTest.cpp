// SPDX-License-Identifier: MIT
// Who sees what on the school's server, held by the server itself: a pupil who types SQL by hand
// through the same connection string reads and writes only her own rows, a teacher reads her
// class's and writes none, and nothing in the tables lets a role step around the rules.
#include "ServerEnvironment.h"
#include "records/store/ServerSetting.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A connection as the program makes it, from the connection string a machine is given.
class AsRole {
public:
    explicit AsRole(const QString& role) : name_(QStringLiteral("rows-") + role)
    {
        QString refusal;
        const std::optional<ServerSetting> setting = parseServerSetting(ServerEnvironment::server()->connectionFor(role), refusal);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db.setConnectOptions(setting->connectOptions());
        opened_ = db.open();
        if (!opened_)
            why_ = db.lastError().text();
    }
    ~AsRole()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool opened() const { return opened_; }
    const QString& why() const { return why_; }

    // Runs the statements one after another; the rows of the last one, or -1 where one fails.
    int rows(const QStringList& statements)
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        int rows = 0;
        for (const QString& sql : statements) {
            if (!query.exec(sql))
                return -1;
            rows = 0;
            while (query.isSelect() && query.next())
                ++rows;
        }
        return rows;
    }

private:
    QString name_;
    bool opened_ = false;
    QString why_;
};

QString answerRow(const char* id, const char* child, const char* pupil = nullptr)
{
    return QStringLiteral("INSERT INTO velmora.answers (id, %1child, at, factor, multiplier, form, drill_order, first_try, wrong, "
                          "milliseconds) VALUES ('%2', %3'%4', 1700000000000, 7, 8, 'product', 'shuffled', true, '', 1200)")
        .arg(pupil ? QStringLiteral("pupil, ") : QString(), QString::fromLatin1(id),
             pupil ? QStringLiteral("'%1', ").arg(QString::fromLatin1(pupil)) : QString(), QString::fromUtf8(child));
}

TEST(ServerRowsTest, APupilSeesAndWritesOnlyHerOwnRowsAndATeacherReadsHerClass)
{
    NEED_SERVER();
    {
        AsRole a(QStringLiteral("pupil_a"));
        AsRole b(QStringLiteral("pupil_b"));
        ASSERT_TRUE(a.opened()) << a.why().toStdString();
        ASSERT_TRUE(b.opened()) << b.why().toStdString();
        ASSERT_EQ(a.rows({answerRow("00000000-0000-4000-8000-00000000000a", "ゆき"),
                          answerRow("00000000-0000-4000-8000-00000000000b", "そら")}),
                  0);
        ASSERT_EQ(b.rows({answerRow("00000000-0000-4000-8000-0000000000b1", "はな")}), 0);
    }
    const struct {
        const char* role;
        QStringList sql;
        int rows;  // of the last statement; -1: refused
    } cases[]{
        {"pupil_a", {QStringLiteral("SELECT * FROM velmora.answers")}, 2},
        {"pupil_a", {QStringLiteral("SELECT * FROM velmora.answers WHERE pupil = 'pupil_b'")}, 0},
        {"pupil_b", {QStringLiteral("SELECT * FROM velmora.answers WHERE child = 'ゆき'")}, 0},
        // Rows written as another pupil, or changed, or taken away: refused.
        {"pupil_a", {answerRow("00000000-0000-4000-8000-0000000000c1", "ゆき", "pupil_b")}, -1},
        {"pupil_a", {QStringLiteral("UPDATE velmora.answers SET pupil = 'pupil_b'")}, -1},
        {"pupil_a", {QStringLiteral("DELETE FROM velmora.answers")}, -1},
        // A group's role taken on changes nothing: the rows are held to the role that logged in.
        {"pupil_a", {QStringLiteral("SET ROLE velmora_pupils"), QStringLiteral("SELECT * FROM velmora.answers")}, 2},
        {"pupil_a", {QStringLiteral("SET ROLE velmora_pupils"), answerRow("00000000-0000-4000-8000-0000000000c2", "ゆき", "velmora_pupils")}, -1},
        {"pupil_a", {QStringLiteral("SET ROLE velmora_pupils"), answerRow("00000000-0000-4000-8000-0000000000c3", "ゆき", "pupil_b")}, -1},
        {"pupil_a", {QStringLiteral("SET ROLE velmora_teachers"), QStringLiteral("SELECT * FROM velmora.answers")}, -1},
        // Another's id sent again is kept as it was, hers.
        {"pupil_a",
         {answerRow("00000000-0000-4000-8000-0000000000b1", "ゆき") + QStringLiteral(" ON CONFLICT (id) DO NOTHING"),
          QStringLiteral("SELECT * FROM velmora.answers")},
         2},
        // Stamps: her own only, to read and to write; another's stay as they are.
        {"pupil_b", {QStringLiteral("INSERT INTO velmora.stamps (child, times_table, step, passed_on, seconds) VALUES ('はな', 3, 'rising', 1700000000000, 5)")}, 0},
        {"pupil_a", {QStringLiteral("SELECT * FROM velmora.stamps")}, 0},
        {"pupil_a", {QStringLiteral("INSERT INTO velmora.stamps VALUES ('pupil_b', 'はな', 4, 'rising', 1700000000000, 5)")}, -1},
        {"pupil_a",
         {QStringLiteral("UPDATE velmora.stamps SET passed_on = 1"), QStringLiteral("SET ROLE velmora_pupils"),
          QStringLiteral("UPDATE velmora.stamps SET passed_on = 1")},
         0},
        {"teacher_t", {QStringLiteral("SELECT * FROM velmora.stamps WHERE passed_on = 1700000000000")}, 1},
        {"teacher_t", {QStringLiteral("UPDATE velmora.stamps SET passed_on = 1")}, -1},
        {"teacher_u", {QStringLiteral("SELECT * FROM velmora.stamps")}, 0},
        // Each child's count, kept by the server as her answers come: another's is neither read
        // nor changed.
        {"pupil_a", {QStringLiteral("SELECT * FROM velmora.children WHERE child = 'はな'")}, 0},
        {"pupil_a", {QStringLiteral("INSERT INTO velmora.children VALUES ('pupil_b', 'そら', 1, 1)")}, -1},
        {"pupil_a", {QStringLiteral("UPDATE velmora.children SET answers = 0 WHERE pupil = 'pupil_b'")}, 0},
        {"teacher_t", {QStringLiteral("SELECT * FROM velmora.children WHERE pupil = 'pupil_b' AND child = 'はな' AND answers = 1")}, 1},
        {"teacher_t", {QStringLiteral("SELECT * FROM velmora.children WHERE pupil = 'pupil_a' AND child = 'ゆき' AND answers = 1")}, 1},
        {"teacher_u", {QStringLiteral("SELECT * FROM velmora.children")}, 0},
        // The classes and the rules are not a pupil's to read or change.
        {"pupil_a", {QStringLiteral("SELECT * FROM velmora.classes")}, -1},
        {"pupil_a", {QStringLiteral("INSERT INTO velmora.classes VALUES ('pupil_a', 'pupil_b')")}, -1},
        {"pupil_a", {QStringLiteral("ALTER TABLE velmora.answers DISABLE ROW LEVEL SECURITY")}, -1},
        {"pupil_a", {QStringLiteral("DROP POLICY own_answers ON velmora.answers")}, -1},
        {"pupil_a", {QStringLiteral("CREATE VIEW velmora.everything AS SELECT * FROM velmora.answers")}, -1},
        // The teacher of both reads both, and only her own class's list; one with no class reads none.
        {"teacher_t", {QStringLiteral("SELECT * FROM velmora.answers")}, 3},
        {"teacher_t", {QStringLiteral("SELECT * FROM velmora.classes")}, 2},
        {"teacher_u", {QStringLiteral("SELECT * FROM velmora.answers")}, 0},
        {"teacher_t", {answerRow("00000000-0000-4000-8000-0000000000d1", "ゆき")}, -1},
        {"teacher_t", {answerRow("00000000-0000-4000-8000-0000000000d2", "ゆき", "teacher_t")}, -1},
        {"teacher_t", {QStringLiteral("UPDATE velmora.answers SET child = 'x'")}, -1},
        {"teacher_t", {QStringLiteral("INSERT INTO velmora.classes VALUES ('teacher_u', 'pupil_a')")}, -1},
        {"teacher_u", {QStringLiteral("SET ROLE velmora_teachers"), QStringLiteral("SELECT * FROM velmora.answers")}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.role) + ": " + c.sql.join(QStringLiteral("; ")).toStdString());
        AsRole as(QString::fromLatin1(c.role));
        ASSERT_TRUE(as.opened()) << as.why().toStdString();
        EXPECT_EQ(as.rows(c.sql), c.rows);
    }
}

// What the administrator ran leaves no function that runs with its owner's rights and no view
// (which reads with its owner's), and every table under row-level security, forced.
TEST(ServerRowsTest, TheTablesHaveNoWayAroundTheirRules)
{
    NEED_SERVER();
    AsRole teacher(QStringLiteral("teacher_t"));
    ASSERT_TRUE(teacher.opened()) << teacher.why().toStdString();
    EXPECT_EQ(teacher.rows({QStringLiteral("SELECT * FROM pg_proc p JOIN pg_namespace n ON p.pronamespace = n.oid "
                                           "WHERE n.nspname = 'velmora' AND p.prosecdef")}),
              0);
    EXPECT_EQ(teacher.rows({QStringLiteral("SELECT * FROM pg_views WHERE schemaname = 'velmora'")}), 0);
    EXPECT_EQ(teacher.rows({QStringLiteral("SELECT * FROM pg_class c JOIN pg_namespace n ON c.relnamespace = n.oid "
                                           "WHERE n.nspname = 'velmora' AND c.relkind = 'r' AND c.relname <> 'version' "
                                           "AND NOT (c.relrowsecurity AND c.relforcerowsecurity)")}),
              0);
}

}  // namespace
