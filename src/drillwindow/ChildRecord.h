// SPDX-License-Identifier: MIT
#pragma once

#include "drill/AnswerListener.h"
#include "records/Answers.h"
#include "records/DrillPart.h"
#include "records/FactMap.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class RecordStore;

// The record of the child who plays, as the drill window keeps it: who plays (nobody, 「なまえなし」,
// unless a name is chosen), each answered problem of a named child written to the record as it
// comes, and the answers of the drill that runs. The record's file is opened only once the
// window is on the screen, and made only when the first name is made: a family that never makes
// a name never has one. Whatever the file or the disk does, the drill goes on; what is not kept
// is said in one line (notice()).
class ChildRecord : public QObject, public AnswerListener {
    Q_OBJECT
public:
    // path: the record's file (RecordStore::defaultPath() in the program, a test's own elsewhere).
    explicit ChildRecord(QString path, QObject* parent = nullptr);
    ~ChildRecord() override;

    // Opens the record if its file is there; called after the window's first frame.
    void openIfThere();
    bool isOpen() const { return store_ != nullptr; }
    // The record's file.
    const QString& path() const { return path_; }
    RecordStore* store() const { return store_.get(); }

    QStringList names() const;
    // The child who plays: a name of the record, or empty for 「なまえなし」.
    const QString& child() const { return child_; }
    void choose(const QString& name);

    // Makes a name (and the record's file with the first one); false, with a line to show, when
    // the name is no name, is there already, or cannot be kept.
    bool makeName(const QString& typed, QString& error);
    bool renameChild(const QString& to, QString& error);
    // Removes the child who plays and everything kept for them; 「なまえなし」 plays on.
    bool removeChild(QString& error);

    // The chosen child's 九九 map; every fact never seen for nobody.
    std::array<FactState, FactCount> map() const;
    std::vector<RecordedAnswer> answers() const;

    // One line on what is not kept, or empty.
    const QString& notice() const { return notice_; }

    // The answers of the running drill (or of the last one), as recorded, for whoever judges it.
    const std::vector<RecordedAnswer>& drillAnswers() const { return drillAnswers_; }
    // What the next drill is, kept with each of its answers; a drill of the child's own choice
    // unless told otherwise before it starts.
    void nextDrillIs(const DrillPart& part) { nextPart_ = part; }
    // What the last drill changed in the chosen child's map, as one line for the child (see
    // mapChangeLine); empty when none of its answers was kept.
    QString lastDrillChange() const;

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
    void drillEnded();
    void drillStoppedEarly();
    // A problem is on the screen, waiting for its answer.
    void problemStarted();

private:
    bool openOrMake(QString& error);
    void say(const QString& notice);
    void setChild(const QString& child);
    // The child's name as the record has it now: another window may have renamed the child.
    void followRename();
    void endDrill();

    QString path_;
    std::unique_ptr<RecordStore> store_;
    QString child_;
    // The child's number in the record, by which answers are kept whatever the name is now.
    std::int64_t childId_ = 0;
    QString notice_;
    QElapsedTimer shown_;
    std::vector<RecordedAnswer> drillAnswers_;
    bool newDrill_ = true;
    DrillPart nextPart_;
    DrillPart part_;
    // The record's number of the running (or last) drill once its first answer is kept; 0 before.
    std::int64_t drillNumber_ = 0;
    // Whether the last answer was written: a notice of a failed write goes once one is again.
    bool written_ = true;
};

// The words the record keeps for a form and an order of the drill.
const char* recordedForm(AnswerForm form);
const char* recordedOrder(DrillOrder order);
