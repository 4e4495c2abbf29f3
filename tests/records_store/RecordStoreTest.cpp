// SPDX-License-Identifier: MIT
// The record on disk as a window uses it: names and answers as written, a damaged or foreign file
// at its path, a record of a newer version, a folder it cannot make, and records written by hand
// in the schema's earlier versions.
#include "RecordStoreFixture.h"

// Drives RecordStore through its public calls on real files and checks both what it returns and
// what lies on disk afterwards. Opening has three outcomes here: a store without a notice for an
// older record, a new store with a notice when a file was moved aside, and no store with a notice
// when nothing can be kept. To show that data reached the disk, a test destroys its store and
// opens another on the same path. Databases made or read by hand use a named connection that is
// closed and removed before a store opens the file again.
TEST_F(RecordStoreTest, NamesAreKeptAsTypedAndOnlyAsNames)
{
    // Nothing has made the parent folder yet, so opening must create it as well as the file.
    auto store = open();
    ASSERT_TRUE(store);
    QString error;
    // The third name would change the statement if it were pasted into SQL; the last one is stored
    // without its outer spaces.
    for (const char* name : {"たろう", "花子", "'); DROP TABLE a;--", "  space  "}) {
        EXPECT_TRUE(store->addName(QString::fromUtf8(name), error)) << name << ": " << error.toStdString();
    }
    // The list is compared in the order of adding; sorted by code point, the name starting with a
    // quote would come first.
    EXPECT_EQ(store->names(), (QStringList{QStringLiteral("たろう"), QStringLiteral("花子"),
                                           QStringLiteral("'); DROP TABLE a;--"), QStringLiteral("space")}));
    // Refused in turn: null, blank once trimmed, one character over the limit of 20, a control
    // character, a tab, and a name already taken.
    for (const QString& bad : {QString(), QStringLiteral("   "), QString(21, QChar(u'あ')), QStringLiteral("た\x01ろう"),
                               QStringLiteral("a\tb"), QStringLiteral("たろう")})
        EXPECT_FALSE(store->addName(bad, error)) << bad.toStdString();
    EXPECT_TRUE(store->addName(QString(20, QChar(u'あ')), error)) << "twenty characters are a name";

    // One answer is stored first so that the rename and the removal have something to carry along
    // or delete.
    EXPECT_TRUE(store->add(QStringLiteral("たろう"), answerOf(1), error));
    EXPECT_TRUE(store->rename(QStringLiteral("たろう"), QStringLiteral("太郎"), error));
    EXPECT_FALSE(store->rename(QStringLiteral("太郎"), QStringLiteral("花子"), error)) << "a name already there";
    EXPECT_EQ(store->answerCount(QStringLiteral("太郎")), 1) << "the record goes with the new name";
    EXPECT_TRUE(store->removeName(QStringLiteral("太郎"), error));
    // Asking for a name that is gone counts 0 rather than failing.
    EXPECT_EQ(store->answerCount(QStringLiteral("太郎")), 0);
    EXPECT_FALSE(store->names().contains(QStringLiteral("太郎")));
}

// Thirty answers of two children are written in turn, then one child's are read back from a
// reopened file, which shows that the children are kept apart and the order holds.
TEST_F(RecordStoreTest, AnswersComeBackAsWrittenInAFileOnlyTheUserReads)
{
    QString error;
    {
        // The inner block destroys this store, so the answers below come from the file and not
        // from memory.
        auto store = open();
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->addName(QStringLiteral("たろう"), error));
        ASSERT_TRUE(store->addName(QStringLiteral("はなこ"), error));
        // Odd n goes to たろう and even n to はなこ, 15 answers each.
        for (std::int32_t n = 0; n < 30; ++n)
            ASSERT_TRUE(store->add(n % 2 ? QStringLiteral("たろう") : QStringLiteral("はなこ"), answerOf(n), error));
        // The store may refuse an unknown name or accept the call; the check fails only if it
        // accepts and then counts an answer under that name.
        EXPECT_FALSE(store->add(QStringLiteral("だれでもない"), answerOf(1), error) && store->answerCount(QStringLiteral("だれでもない")) > 0);
    }
    auto store = open();
    ASSERT_TRUE(store);
    const std::vector<RecordedAnswer> kept = store->answers(QStringLiteral("たろう"));
    ASSERT_EQ(kept.size(), 15u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Undoes the alternation: index 0 must be answerOf(1) and index 14 answerOf(29), in the
        // order written.
        const RecordedAnswer expected = answerOf(static_cast<std::int32_t>(2 * i + 1));
        EXPECT_EQ(kept[i].when, expected.when);
        EXPECT_EQ(kept[i].factor, expected.factor);
        EXPECT_EQ(kept[i].multiplier, expected.multiplier);
        EXPECT_EQ(kept[i].form, expected.form);
        EXPECT_EQ(kept[i].order, expected.order);
        EXPECT_EQ(kept[i].firstTry, expected.firstTry);
        EXPECT_EQ(kept[i].wrongEntries, expected.wrongEntries);
        EXPECT_EQ(kept[i].milliseconds, expected.milliseconds);
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner read and write and gives group and
    // others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A file at the record's path that is not a record of ours is moved aside untouched, the window
// is told in one line, and a new record starts.
TEST_F(RecordStoreTest, DamagedOrForeignFileIsMovedAsideNeverEmptied)
{
    // A valid SQLite file with a table the record does not have: being a readable database is not
    // enough to be taken for a record.
    const auto foreignDatabase = [this] {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(path());
        EXPECT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text TEXT)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO notes VALUES ('a parent''s notes')"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    };
    const struct {
        const char* what;
        // Puts the row's file at path(); the loop calls it only after the folder has been emptied
        // and made again.
        std::function<void()> make;
    } rows[]{
        {"text", [this] { write({}, "these are my notes, not a database\n"); }},
        {"a database cut short", [this] {
             { auto store = open(); QString e; store->addName(QStringLiteral("たろう"), e); }
             QFile file(path());
             // ReadWrite keeps the content, where WriteOnly would truncate the file before its
             // head is read.
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // 1500 bytes go past SQLite's 100-byte header, so the file still begins like a
             // database but its later content is gone.
             const QByteArray head = file.read(1500);
             file.resize(0);
             file.write(head);
         }},
        {"another program's database", foreignDatabase},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears the previous row's record and moved file, so that the name found below belongs to
        // this row.
        QDir(QFileInfo(path()).absolutePath()).removeRecursively();
        QDir().mkpath(QFileInfo(path()).absolutePath());
        row.make();
        QFile original(path());
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        // The bytes are taken before the store touches the file, to compare with the moved copy.
        const QByteArray before = original.readAll();
        original.close();

        QString notice;
        auto store = open(&notice);
        ASSERT_TRUE(store) << notice.toStdString();
        EXPECT_FALSE(notice.isEmpty());
        EXPECT_EQ(notice.count(QLatin1Char('\n')), 0);
        // Only the start of the new name is fixed, so the file is looked for by prefix.
        QString aside;
        for (const QString& file : filesBeside())
            if (file.startsWith(QStringLiteral("record.sqlite.damaged-")))
                aside = file;
        ASSERT_FALSE(aside.isEmpty()) << filesBeside().join(QLatin1Char(' ')).toStdString();
        // The notice must name the moved file, so that the user can find it again.
        EXPECT_TRUE(notice.contains(aside)) << notice.toStdString();
        QFile kept(QFileInfo(path()).absolutePath() + QLatin1Char('/') + aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before) << "the file moved aside is as it was";
        QString error;
        EXPECT_TRUE(store->addName(QStringLiteral("たろう"), error)) << "a new record works";
    }
}

// A record that a newer program made is this program's to leave alone: not kept this time, and
// left in its place, byte for byte, for the newer program to go on with.
TEST_F(RecordStoreTest, ARecordOfANewerVersionIsLeftInItsPlace)
{
    { auto store = open(); QString e; ASSERT_TRUE(store->addName(QStringLiteral("たろう"), e)); }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        // One above SchemaVersion is the smallest version that counts as newer.
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(RecordStore::SchemaVersion + 1)));
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE later (what TEXT)")));
        // In WAL mode, opening the file could put -wal and -shm files beside it; with a rollback
        // journal it is a single file at rest, which the file list and the byte comparison below
        // rely on.
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    }
    QFile original(path());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    QString notice;
    EXPECT_FALSE(open(&notice));
    EXPECT_TRUE(notice.contains(QStringLiteral("あたらしい"))) << notice.toStdString();
    // The exact list rules out a copy moved aside and leftover journal files alike.
    EXPECT_EQ(filesBeside(), QStringList{QStringLiteral("record.sqlite")});
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
}

TEST_F(RecordStoreTest, AFolderThatCannotBeMadeKeepsNoRecordAndSaysSo)
{
    // The data folder's place is taken by a file: no record can be kept there, whoever runs it.
    QFile blocker(dir.filePath(QStringLiteral("velmora")));
    // Opening for writing is enough to create the file, empty.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString notice;
    EXPECT_FALSE(open(&notice));
    EXPECT_FALSE(notice.isEmpty());
}

// Opening an older record upgrades it without a notice; the test then uses a feature the old
// schema lacked and reads the version number from the file itself.
TEST_F(RecordStoreTest, ARecordOfTheFirstVersionWrittenByHandIsRead)
{
    writeFirstVersion();
    QString notice;
    auto store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    const auto answers = store->answers(QStringLiteral("たろう"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].factor, 7);
    EXPECT_EQ(answers[0].wrongEntries, "54");

    // Brought up to this version: the stamps are kept beside the old answers, and come back.
    QString error;
    const KenteiStamp stamp{7, KenteiStep::Falling, 1765800000000, 4};
    // The first version had no stamps table, so this succeeds only if opening has added it.
    ASSERT_TRUE(store->addStamp(QStringLiteral("たろう"), stamp, error)) << error.toStdString();
    // Without the reset, the assignment would open the second store while the first still held the
    // file.
    store.reset();
    store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    EXPECT_EQ(store->stamps(QStringLiteral("たろう")), std::vector<KenteiStamp>{stamp});
    EXPECT_EQ(store->answers(QStringLiteral("たろう")).size(), 1u) << "the old answers stay";
    store.reset();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery version(db);
        ASSERT_TRUE(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        EXPECT_EQ(version.value(0).toInt(), RecordStore::SchemaVersion);
        // The query outlives db.close() within this block, so its statement has to be released
        // first.
        version.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("v2"));
    }
    EXPECT_EQ(filesBeside().filter(QStringLiteral("damaged")), QStringList()) << "nothing moved aside";
}

// A record of the second version is brought up with every answer and stamp; from then on each
// answer is kept with its drill: what the drill was, and whether it was played to its end.
TEST_F(RecordStoreTest, ARecordOfTheSecondVersionKeepsEveryAnswerAndNumbersDrillsFromThenOn)
{
    writeFirstVersion(true);
    QString notice, error;
    auto store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    const QString taro = QStringLiteral("たろう");
    // The two are 7 × 8 from the first version and 3 × 4 from the second.
    ASSERT_EQ(store->answers(taro).size(), 2u);
    EXPECT_EQ(store->stamps(taro).size(), 1u);
    for (const RecordedAnswer& a : store->answers(taro)) {
        EXPECT_EQ(a.drill, 0) << "kept before drills were numbered";
        EXPECT_EQ(a.part, "");
    }

    const std::int64_t child = store->idOf(taro).value_or(0);
    // Both drills are begun before either is finished, so their numbers must differ while both are
    // open.
    const auto finished = store->beginDrill(child, "kentei-3-rising", 1765800000000, error);
    ASSERT_TRUE(finished) << error.toStdString();
    const auto stopped = store->beginDrill(child, "weak", 1765800100000, error);
    ASSERT_TRUE(stopped) << error.toStdString();
    EXPECT_NE(*finished, *stopped);
    // Part and drillFinished are left unset: on reading back they must come from the drill that
    // the answer names.
    RecordedAnswer answer;
    answer.when = 1765800000500;
    answer.factor = 3;
    answer.multiplier = 1;
    answer.form = "product";
    answer.order = "rising";
    answer.firstTry = true;
    // The two answers differ only in their drill, even sharing the same time, so reading them back
    // relies on the order of adding.
    for (const auto drill : {*finished, *stopped}) {
        answer.drill = drill;
        ASSERT_TRUE(store->add(taro, answer, error)) << error.toStdString();
    }
    ASSERT_TRUE(store->finishDrill(*finished, error)) << error.toStdString();
    // The record holds one child, so the next id belongs to nobody.
    EXPECT_FALSE(store->beginDrill(child + 1, "drill", 1765800000000, error)) << "no such child";

    store.reset();
    store = open(&notice);
    ASSERT_TRUE(store);
    const auto answers = store->answers(taro);
    // Two old answers and two new ones; the new ones have later times and stand at 2 and 3.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[2].drill, *finished);
    EXPECT_EQ(answers[2].part, "kentei-3-rising");
    EXPECT_TRUE(answers[2].drillFinished);
    EXPECT_EQ(answers[3].drill, *stopped);
    EXPECT_EQ(answers[3].part, "weak");
    EXPECT_FALSE(answers[3].drillFinished) << "a stopped drill is no finished one";
    ASSERT_TRUE(store->removeName(taro, error));
    // Adding the same name again would bring old answers to light if they were still tied to it.
    ASSERT_TRUE(store->addName(taro, error));
    EXPECT_TRUE(store->answers(taro).empty()) << "a removed child's drills went with the child";
}
