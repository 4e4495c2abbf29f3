// SPDX-License-Identifier: MIT
#pragma once

#include "drill/AnswerListener.h"
#include "records/Answers.h"
#include "records/DrillPart.h"
#include "records/FactMap.h"
#include "records/HundredGridRuns.h"
#include "records/Kentei.h"
#include "records/PracticeDays.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class RecordThread;
class ServerSending;
struct RecordOnItsThread;

// The record of the child who plays, as the drill window keeps it: who plays (nobody, 「なまえなし」,
// unless a name is chosen), each answered problem of a named child written to the record as it
// comes, and the answers of the drill that runs. The record's file is opened only once the
// window is on the screen, and made only when the first name is made: a family that never makes
// a name never has one. Whatever the file or the disk does, the drill goes on; what is not kept
// is said in one line (notice()).
//
// The record itself is read and written on a thread of its own (RecordThread): the window never
// waits on it. What the window shows of it (the names, the chosen child's map, answers and
// はなまる) is kept here as it was last read, and read again when the child changes and when a
// drill ends; an answer counts in the map once it is kept.
class ChildRecord : public QObject, public AnswerListener {
    Q_OBJECT
public:
    // path: the record's file (RecordStore::defaultPath() in the program, a test's own elsewhere).
    explicit ChildRecord(QString path, QObject* parent = nullptr);
    ~ChildRecord() override;

    // Opens the record if its file is there, and then chooses `wanted` if nobody is chosen by then
    // and the record has that name; called after the window's first frame.
    void openIfThere(const QString& wanted = QString());
    bool isOpen() const { return open_; }
    // The record's file.
    const QString& path() const { return path_; }

    const QStringList& names() const { return names_; }
    // The child who plays: a name of the record, or empty for 「なまえなし」.
    const QString& child() const { return child_; }
    void choose(const QString& name);

    // Makes a name (and the record's file with the first one); false, with a line to show, when
    // the name is no name, is there already, or cannot be kept.
    bool makeName(const QString& typed, QString& error);
    bool renameChild(const QString& to, QString& error);
    // Removes the child who plays and everything kept for them; 「なまえなし」 plays on.
    bool removeChild(QString& error);

    // The chosen child's 九九 map; every fact never seen for nobody. A child just chosen is read
    // first (a moment, the window painting meanwhile).
    std::array<FactState, FactCount> map();
    // How many answers are kept for the chosen child.
    std::int64_t answerCount();
    // The chosen child's はなまる, by table then step.
    const std::vector<KenteiStamp>& stamps();
    // Keeps a はなまる of the chosen child; a line says so when it cannot be kept.
    void addStamp(const KenteiStamp& stamp);
    // Every answer of the chosen child, oldest first, read while the window paints on.
    std::vector<RecordedAnswer> answers();
    // Waits until the record has done everything asked of it so far and the window has heard
    // back (a test reading the file, or a window about to read it itself).
    void settle();

    // One line on what is not kept, or empty: also that the school's server, where the
    // administrator named one, cannot take the answers now (they wait on this machine).
    const QString& notice() const { return notice_; }
    // Whether answers go to a school's server from this window (once its setting is read).
    bool sendsToServer() const { return sending_ != nullptr; }

    // The answers of the running drill (or of the last one), as recorded, for whoever judges it.
    const std::vector<RecordedAnswer>& drillAnswers() const { return drillAnswers_; }
    // What the next drill is, kept with each of its answers; a drill of the child's own choice
    // unless told otherwise before it starts.
    void nextDrillIs(const DrillPart& part) { nextPart_ = part; }
    // A 段 was listened to its end (きく): kept for a named child as a drill of that part with no
    // answers, begun and finished now; no answer of a drill changes.
    void keepListened(const DrillPart& part);
    // What the last drill changed in the chosen child's map, as one line for the child (see
    // mapChangeLine); empty when none of its answers was kept.
    const QString& lastDrillChange() const { return change_; }
    // How many days in a row the chosen child has practised up to and with today, as read once
    // the last drill was kept (0 when none of its answers was).
    std::int32_t lastDrillDaysInARow() const { return daysInARow_; }

    // Reads the chosen child's days of practice over the calendar's five weeks on the record's
    // thread; daysRead follows, also for nobody (no days).
    void readDays();
    // As last read: today on the child's calendar, and her days of practice from the calendar's
    // first day on, oldest first.
    CalendarDay daysToday() const { return daysToday_; }
    const std::vector<PracticeDay>& days() const { return days_; }

    // 100マス: a run played to its end is kept for a named child (its answers, told as a drill's
    // are, belong to it) and then the child's best time and last runs are read back; for
    // 「なまえなし」 they are this session's runs. gridTimesRead follows either way. A run stopped
    // keeps the answers told so far, and no run.
    void keepGridRun(const GridRunRecord& run);
    void gridRunStopped() { endDrill(); }

    // AnswerListener.
    void problemShown() override;
    void problemAnswered(const AnsweredProblem& answered) override;
    void drillFinished() override;
    void drillStopped() override;

signals:
    void noticeChanged(const QString& notice);
    void namesChanged();
    // The child who plays changed: chosen, made, renamed or removed (empty: 「なまえなし」).
    void childChanged(const QString& child);
    // A drill was played to its end: at once (drillOver), and once what it kept is read back
    // (drillEnded; at once too when nobody is named).
    void drillOver();
    void drillEnded();
    void drillStoppedEarly();
    // A problem is on the screen, waiting for its answer.
    void problemStarted();
    // What was read of the chosen child changed: the map, the count, the はなまる.
    void childRecordRead();
    // The days asked for by readDays() are read.
    void daysRead();
    // The times of 100マス after keepGridRun.
    void gridTimesRead(const GridTimes& times);

public:
    // What the record's thread reads back: the names, each with the child's number, with whether
    // the record is open and its line; and the chosen child.
    struct Names {
        bool open = false;
        QString notice;
        QStringList names;
        std::vector<std::int64_t> ids;
    };
    struct Child {
        std::vector<RecordedAnswer> latest;
        std::int64_t count = 0;
        std::vector<KenteiStamp> stamps;
    };
    // On the record's thread: the names, and the child of that number (nothing for one removed).
    static void namesOn(RecordOnItsThread& record, Names& read);
    static Child childOn(RecordOnItsThread& record, std::int64_t id);

private:
    void say(const QString& notice);
    void notKept(const QString& error);
    void takeNames(const Names& names);
    void setChild(const QString& child, std::int64_t id);
    // Reads the chosen child's map, count and はなまる again.
    void readChild();
    void takeChild(std::int64_t id, const Child& read);
    // Waits for the chosen child's first read, if it is still on its way.
    void haveChild();
    void endDrill();
    // Reads the school's server's setting beside the window and starts sending where one is named.
    void startSending();
    void serverStood(int state);

    QString path_;
    std::unique_ptr<RecordThread> thread_;
    bool open_ = false;
    QStringList names_;
    std::vector<std::int64_t> ids_;
    QString child_;
    // The child's number in the record, by which answers are kept whatever the name is now.
    std::int64_t childId_ = 0;
    // As last read: the chosen child's last answers of each fact, count and はなまる.
    std::vector<RecordedAnswer> latest_;
    std::int64_t answerCount_ = 0;
    std::vector<KenteiStamp> stamps_;
    // The chosen child's first read has not come back yet.
    bool childOnItsWay_ = false;
    QString change_;
    std::int32_t daysInARow_ = 0;
    CalendarDay daysToday_ = 0;
    std::vector<PracticeDay> days_;
    // 「なまえなし」's runs of 100マス in this session, in the order played.
    std::vector<GridRunRecord> unnamedRuns_;
    QString notice_;
    QElapsedTimer shown_;
    std::vector<RecordedAnswer> drillAnswers_;
    bool newDrill_ = true;
    DrillPart nextPart_;
    DrillPart part_;
    // Whether the last answer was written: a notice of a failed write goes once one is again.
    bool written_ = true;
    // The answers' way to the school's server; none where no server is named. Let go after the
    // record's thread, whose last answers it may still send.
    std::unique_ptr<ServerSending> sending_;
    QString serverLine_;
};
