// SPDX-License-Identifier: MIT
#pragma once

#include "records/Answers.h"
#include "records/HundredGridRuns.h"
#include "records/Kentei.h"
#include "records/PracticeDays.h"

#include <QString>
#include <QStringList>

#include <cstdint>

#include <memory>
#include <optional>
#include <vector>

// The children's record on disk: one SQLite file (through Qt SQL), readable by the user alone,
// with its schema's version in the file. Every answer is written in a transaction of its own, so
// a crash or a power cut loses at most the answer being written; two windows of one user write to
// it at once, each waiting its turn for a few seconds at most. Names and values only ever travel
// as bound parameters. A store is used from the thread that opened it.
class QSqlQuery;

class RecordStore {
public:
    // The schema this program writes; a record of an older version is brought up to it when it is
    // opened (1: names and answers; 2: also the けんてい stamps; 3: also the drills, each answer
    // with the drill it was part of; 4: also the runs of 100マス; 5: also, for each answer, an id
    // for the school's server and a mark of whether the server has it). A record of a newer
    // version is left as it is, untouched, and not kept this time (see open).
    static constexpr int SchemaVersion = 5;
    // The step that gives every answer an id for the school's server and a mark of whether the
    // server has it.
    static constexpr int AnswersForTheServerVersion = 5;

    // The record's file: $XDG_DATA_HOME/velmora/record.sqlite, else ~/.local/share/velmora/….
    static QString defaultPath();

    // Opens the record at path, starting a new one where there is none. A file there that is not
    // a record of ours, or a damaged one, is never emptied: it is moved aside under a name with
    // the date and a new record starts. Null when no record can be kept (a folder that cannot be
    // written, a full disk). Either way `notice` is one line for the window, or empty.
    static std::unique_ptr<RecordStore> open(const QString& path, QString& notice);

    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The names as they are kept, in the order they were made. A name is kept in Unicode's
    // composed form (NFC), whichever way its characters were typed; a record of an earlier program
    // may hold names in another form, even one name in two forms (two children who look the same),
    // which are kept as they are: nothing of them is merged or rewritten. Every method that takes a
    // name finds the child as nameAmong does.
    QStringList names() const;
    // False, with error set, for a name already there (in any form) or one that is no name (see
    // validName).
    bool addName(const QString& name, QString& error);
    // False, with error set, for a name that is no name, one that another child has, or a child
    // that is not kept (removed meanwhile).
    bool rename(const QString& from, const QString& to, QString& error);
    // Removes the name and every answer and stamp kept for it.
    bool removeName(const QString& name, QString& error);
    // How many answers are kept for the name.
    std::int64_t answerCount(const QString& name) const;

    // A child's number in the record, which stays when the child is renamed: the child the name
    // finds as nameAmong finds it; nothing for a name not kept. And the name the number has now,
    // as it is kept; nothing for a child removed.
    std::optional<std::int64_t> idOf(const QString& name) const;
    std::optional<QString> nameOf(std::int64_t child) const;

    // Keeps one answer of the child (by name, or by number: a child renamed meanwhile keeps it);
    // false, with error set, when it cannot be written or the child is not kept.
    bool add(const QString& name, const RecordedAnswer& answer, QString& error);
    bool add(std::int64_t child, const RecordedAnswer& answer, QString& error);
    // The child's answers, oldest first, each with the drill it was part of.
    std::vector<RecordedAnswer> answers(const QString& name) const;
    // What the 九九 map is made of: the child's last LatestAnswers answers of each fact, each
    // fact's oldest first (its drill left out: the drill of that number is passed over, for the
    // map before it). Read through an index, however long the record.
    std::vector<RecordedAnswer> latestAnswers(std::int64_t child, std::int64_t leavingOutDrill = 0) const;

    // The child's days of practice from the local day `from` on, oldest first (see PracticeDays.h),
    // the できた count carried on from the answers before it. Read through the indexes of the
    // answers' moments and facts: a long record costs no more than the days asked for.
    std::vector<PracticeDay> practiceDays(std::int64_t child, CalendarDay from) const;

    // A drill of the named child begins: what it is (drillPartKey) and when; its number in the
    // record for its answers, or nothing, with error set, when it cannot be kept.
    std::optional<std::int64_t> beginDrill(std::int64_t child, const std::string& part, std::int64_t when, QString& error);
    // The drill was played to its end. False, with error set, when that cannot be kept.
    bool finishDrill(std::int64_t drill, QString& error);

    // Keeps a run of 100マス played to its end by the child (its answers are kept as answers, of a
    // drill of its own); false, with error set, when it cannot be written or the child is not kept.
    bool addGridRun(std::int64_t child, const GridRunRecord& run, QString& error);
    // The child's runs of 100マス that started from `from` (ms since 1970) on, in the order played.
    std::vector<GridRunRecord> gridRuns(std::int64_t child, std::int64_t from = 0) const;
    // The child's best time and last runs (see gridTimesOf), read through the runs' index.
    GridTimes gridTimes(std::int64_t child) const;

    // An answer on its way to the school's server: its id, made on this machine (a UUID), and
    // the answer.
    struct Outgoing {
        QString id;
        RecordedAnswer answer;
    };
    // The child's answers that the server does not have yet, oldest first, at most `most`; read
    // through an index of those alone, however long the record.
    std::vector<Outgoing> notOnServer(std::int64_t child, std::int32_t most) const;
    // The server has the answers of these ids now: they are not sent again.
    bool markOnServer(const QStringList& ids, QString& error);
    // The child's stamps that the server does not have as they are now (new, or moved to an
    // earlier day since), and the mark that it has these, each as it was sent.
    std::vector<KenteiStamp> stampsNotOnServer(std::int64_t child) const;
    bool markStampsOnServer(std::int64_t child, const std::vector<KenteiStamp>& stamps, QString& error);

    // Keeps a stamp; a step already stamped keeps its first date (the later pass changes nothing).
    // False, with error, when it cannot be written (also for a name that is not kept, a table
    // outside 1..9 or seconds outside KenteiSecondsLeast..KenteiSecondsMost).
    bool addStamp(const QString& name, const KenteiStamp& stamp, QString& error);
    // The child's stamps, by table then step (上がり, 下がり, ばらばら).
    std::vector<KenteiStamp> stamps(const QString& name) const;

    // A name as a parent types it, by the rule of every name (names/NameRule.h: without the white
    // space around it, 1 to 20 characters as a person counts them, none a control or invisible
    // one), in Unicode's composed form (NFC); full-width and half-width letters stay as typed.
    static std::optional<QString> validName(const QString& typed);
    // Where a name stands among names as the record looks it up: the name exactly as it is kept,
    // else the first (the oldest) kept in another form of the same characters (が typed as one
    // character finds か with a combining ゛); nothing when none is.
    static std::optional<qsizetype> nameAmong(const QStringList& names, const QString& name);
    // What a name may be, as one line for a parent who typed something else.
    static QString nameRule();
    // The line for a child who is not kept (removed, perhaps in another window).
    static QString noRecordOf(const QString& name);

private:
    RecordStore(QString connection, std::int32_t mark);
    // Runs the statement of a write in a transaction that also puts the record's mark in its first
    // page, so that every write's pages in the -wal say whose they are (see walIsForeign).
    bool writeMarked(QSqlQuery& query, QString& error);
    QString connection_;
    std::int32_t mark_ = 0;
};
