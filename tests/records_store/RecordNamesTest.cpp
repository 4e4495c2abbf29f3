// SPDX-License-Identifier: MIT
// A child's name as the record keeps it: one child whichever way a character was typed (が as one
// character or as か and a combining ゛), characters counted as a person counts them, and the
// window's rule for a name the same as the class list's.
#include "records/store/RecordStore.h"
#include "worksheets/ClassList.h"
#include "../support/NameCases.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
QString nfc(const QString& name) { return name.normalized(QString::NormalizationForm_C); }

// The characters of a text as Qt's boundary finder counts them.
std::size_t graphemesOf(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    std::size_t count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

RecordedAnswer answerAt(std::int64_t n) { return {1700000000000 + n, 7, 8, "factor", "shuffled", true, "", 1500, 0, "", false}; }

class RecordNamesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("velmora/record.sqlite")); }
    std::unique_ptr<RecordStore> open()
    {
        QString notice;
        auto store = RecordStore::open(path(), notice);
        EXPECT_TRUE(store) << notice.toStdString();
        return store;
    }
    // Children written into the record as an earlier program kept them: each name exactly as
    // it was typed, with as many answers.
    void writeChildren(const std::vector<std::pair<QString, int>>& children)
    {
        ASSERT_TRUE(open());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by-hand"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        std::int64_t id = 0, when = 0;
        for (const auto& [name, answers] : children) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO children (name) VALUES (?)"));
            query.addBindValue(name);
            ASSERT_TRUE(query.exec());
            id = query.lastInsertId().toLongLong();
            for (int n = 0; n < answers; ++n) {
                query.prepare(QStringLiteral("INSERT INTO answers (child, at, factor, multiplier, form, drill_order, first_try, wrong, "
                                             "milliseconds) VALUES (?, ?, 7, 8, 'factor', 'shuffled', 1, '', 1500)"));
                query.addBindValue(QVariant::fromValue<qint64>(id));
                query.addBindValue(QVariant::fromValue<qint64>(1700000000000 + ++when));
                ASSERT_TRUE(query.exec());
            }
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("by-hand"));
    }
};

} // namespace

// One table of names through the window's rule and the class list's: both take the same names
// and refuse the same. The tables count characters as Qt's boundary finder does.
TEST(NameRule, TheWindowAndTheClassListTakeTheSameNames)
{
    for (const CharacterCase& c : CharacterCases) {
        EXPECT_EQ(graphemesOf(text(c.text)), c.characters) << c.what;
    }
    for (const NameCase& c : NameCases) {
        SCOPED_TRACE(c.what);
        const std::string kept = c.kept.empty() ? c.typed : c.kept;
        EXPECT_EQ(graphemesOf(text(kept)), c.characters) << "the table counts as a person does";

        const std::optional<QString> inWindow = RecordStore::validName(text(c.typed));
        EXPECT_EQ(inWindow.has_value(), c.name);
        if (inWindow) {
            EXPECT_EQ(*inWindow, nfc(text(kept)));
        }
        std::vector<std::string> inList;
        std::string error;
        EXPECT_EQ(classListOf(c.typed + "\n", inList, error), c.name) << error;
        if (c.name) {
            EXPECT_EQ(inList, std::vector<std::string>{kept});
        } else {
            EXPECT_NE(error.find("a name in the class list"), std::string::npos) << error;
        }
    }
}

// A name typed with a composed character and the same name typed with a combining mark are one
// child: the second is refused as there already, and each form finds the child's answers, stamps,
// new name and removal. Letters that look different stay different children.
TEST_F(RecordNamesTest, ANameIsOneChildWhicheverWayItsCharactersWereTyped)
{
    struct Pair {
        const char* what;
        QString first, second;
        bool oneChild;
    };
    const Pair pairs[]{
        {"が as one character, then as か and ゛", QStringLiteral("が"), QStringLiteral("か\u3099"), true},
        {"か and ゛, then が as one character", QStringLiteral("か\u3099"), QStringLiteral("が"), true},
        {"がく both ways", QStringLiteral("がく"), QStringLiteral("か\u3099く"), true},
        {"é both ways", QStringLiteral("Ren\u00E9e"), QStringLiteral("Rene\u0301e"), true},
        {"full-width and half-width letters", QStringLiteral("\uFF21\uFF22"), QStringLiteral("AB"), false},
        {"half-width and full-width kana", QStringLiteral("\uFF76\uFF9E"), QStringLiteral("ガ"), false},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        QDir(dir.path()).removeRecursively();
        auto store = open();
        ASSERT_TRUE(store);
        QString error;
        ASSERT_TRUE(store->addName(p.first, error)) << error.toStdString();
        EXPECT_EQ(store->names(), QStringList{nfc(p.first)}) << "kept in its composed form";
        EXPECT_EQ(store->addName(p.second, error), !p.oneChild);
        if (!p.oneChild) {
            EXPECT_EQ(store->names(), (QStringList{nfc(p.first), nfc(p.second)}));
            continue;
        }
        EXPECT_EQ(error, QStringLiteral("「%1」は もうあります").arg(nfc(p.second)));
        EXPECT_EQ(store->names().size(), 1);
        ASSERT_TRUE(store->add(p.second, answerAt(1), error)) << error.toStdString();
        EXPECT_EQ(store->answerCount(p.first), 1);
        EXPECT_EQ(store->answers(p.second).size(), 1u);
        EXPECT_EQ(store->idOf(p.second), store->idOf(p.first));
        ASSERT_TRUE(store->addStamp(p.second, {3, KenteiStep::Rising, 1700000000000, 5}, error)) << error.toStdString();
        EXPECT_EQ(store->stamps(p.first).size(), 1u);
        ASSERT_TRUE(store->rename(p.second, p.second, error)) << "its own name in the other form: " << error.toStdString();
        EXPECT_EQ(store->names(), QStringList{nfc(p.second)});
        ASSERT_TRUE(store->removeName(p.first, error)) << error.toStdString();
        EXPECT_TRUE(store->names().isEmpty());
    }
}

// A record kept by an earlier program may hold one name in two forms, two children that look the
// same. Nothing of it is merged, rewritten or lost: each keeps its own answers under its own form;
// a name typed in neither form finds the first (oldest) of them, and the other once the first is
// renamed or removed; no third child of that name can be made.
TEST_F(RecordNamesTest, ARecordHoldingOneNameInTwoFormsKeepsEveryAnswer)
{
    const QString composedGa = QStringLiteral("が"), combiningGa = QStringLiteral("か\u3099");
    // ế three ways: e with ^ and ´ each combining, ê with a combining ´; and as one character.
    const QString decomposedE = QStringLiteral("e\u0302\u0301"), halfE = QStringLiteral("\u00EA\u0301"),
                  composedE = QStringLiteral("\u1EBF");
    writeChildren({{combiningGa, 2}, {composedGa, 3}, {halfE, 1}, {decomposedE, 4}});
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->names(), (QStringList{combiningGa, composedGa, halfE, decomposedE})) << "kept as they were";
    EXPECT_EQ(store->answerCount(combiningGa), 2);
    EXPECT_EQ(store->answerCount(composedGa), 3);
    EXPECT_EQ(store->answerCount(halfE), 1);
    EXPECT_EQ(store->answerCount(decomposedE), 4);
    EXPECT_EQ(store->answerCount(composedE), 1) << "the first of them";
    EXPECT_EQ(store->idOf(composedE), store->idOf(halfE));

    QString error;
    for (const QString& name : {composedGa, combiningGa, composedE, halfE}) {
        EXPECT_FALSE(store->addName(name, error)) << name.toStdString();
    }
    EXPECT_FALSE(store->rename(decomposedE, composedE, error)) << "the first one has that name";
    ASSERT_TRUE(store->removeName(composedE, error)) << error.toStdString();
    EXPECT_EQ(store->answerCount(composedE), 4) << "the other one, found now";
    EXPECT_EQ(store->answers(composedE).size(), 4u);
    ASSERT_TRUE(store->rename(composedE, QStringLiteral("えい"), error)) << error.toStdString();
    EXPECT_EQ(store->names(), (QStringList{combiningGa, composedGa, QStringLiteral("えい")}));
    EXPECT_EQ(store->answerCount(QStringLiteral("えい")) + store->answerCount(combiningGa) + store->answerCount(composedGa), 9);
}
