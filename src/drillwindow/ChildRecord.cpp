// SPDX-License-Identifier: MIT
#include "drillwindow/ChildRecord.h"

#include "qtsupport/Text.h"
#include "records/MapChange.h"
#include "records/store/RecordStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <utility>

const char* recordedForm(AnswerForm form)
{
    switch (form) {
    case AnswerForm::Product: return "product";
    case AnswerForm::Quotient: return "quotient";
    case AnswerForm::Factor: break;
    }
    return "factor";
}

const char* recordedOrder(DrillOrder order)
{
    switch (order) {
    case DrillOrder::Rising: return "rising";
    case DrillOrder::Falling: return "falling";
    case DrillOrder::Shuffled: break;
    }
    return "shuffled";
}

ChildRecord::ChildRecord(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

ChildRecord::~ChildRecord() = default;

void ChildRecord::openIfThere()
{
    if (store_ || !QFileInfo::exists(path_))
        return;
    QString notice;
    store_ = RecordStore::open(path_, notice);
    say(notice);
    emit namesChanged();
}

bool ChildRecord::openOrMake(QString& error)
{
    if (store_)
        return true;
    QString notice;
    store_ = RecordStore::open(path_, notice);
    say(notice);
    if (!store_)
        error = notice;
    return store_ != nullptr;
}

void ChildRecord::say(const QString& notice)
{
    if (notice == notice_)
        return;
    notice_ = notice;
    emit noticeChanged(notice_);
}

QStringList ChildRecord::names() const { return store_ ? store_->names() : QStringList(); }

void ChildRecord::choose(const QString& name) { setChild(store_ && store_->names().contains(name) ? name : QString()); }

void ChildRecord::setChild(const QString& child)
{
    childId_ = store_ && !child.isEmpty() ? store_->idOf(child).value_or(0) : 0;
    if (child == child_)
        return;
    child_ = child;
    emit childChanged(child_);
}

void ChildRecord::followRename()
{
    if (!store_ || childId_ == 0)
        return;
    const std::optional<QString> now = store_->nameOf(childId_);
    if (!now || *now == child_)
        return;
    child_ = *now;
    emit childChanged(child_);
    emit namesChanged();
}

bool ChildRecord::makeName(const QString& typed, QString& error)
{
    // A name that is no name makes no file; the store says why.
    const std::optional<QString> name = RecordStore::validName(typed);
    if (!name) {
        error = RecordStore::nameRule();
        return false;
    }
    if (!openOrMake(error) || !store_->addName(*name, error))
        return false;
    setChild(*name);
    emit namesChanged();
    return true;
}

bool ChildRecord::renameChild(const QString& to, QString& error)
{
    followRename();
    if (!store_ || child_.isEmpty() || !store_->rename(child_, to, error))
        return false;
    setChild(*RecordStore::validName(to));
    emit namesChanged();
    return true;
}

bool ChildRecord::removeChild(QString& error)
{
    followRename();
    if (!store_ || child_.isEmpty() || !store_->removeName(child_, error))
        return false;
    setChild(QString());
    emit namesChanged();
    return true;
}

std::vector<RecordedAnswer> ChildRecord::answers() const
{
    if (!store_ || childId_ == 0)
        return {};
    const std::optional<QString> name = store_->nameOf(childId_);
    return name ? store_->answers(*name) : std::vector<RecordedAnswer>();
}

std::array<FactState, FactCount> ChildRecord::map() const
{
    return store_ && childId_ != 0 ? factMap(store_->latestAnswers(childId_)) : factMap({});
}

void ChildRecord::problemShown()
{
    if (newDrill_) {
        drillAnswers_.clear();
        newDrill_ = false;
        part_ = nextPart_;
        nextPart_ = DrillPart();
        drillNumber_ = 0;
    }
    shown_.start();
    emit problemStarted();
}

void ChildRecord::problemAnswered(const AnsweredProblem& answered)
{
    RecordedAnswer answer;
    answer.when = QDateTime::currentMSecsSinceEpoch();
    answer.factor = answered.factor;
    answer.multiplier = answered.multiplier;
    answer.form = recordedForm(answered.form);
    answer.order = recordedOrder(answered.order);
    answer.firstTry = answered.firstTry;
    for (const std::string& entry : answered.wrongEntries)
        answer.wrongEntries += (answer.wrongEntries.empty() ? "" : ",") + entry;
    answer.milliseconds = static_cast<std::int32_t>(std::min<qint64>(shown_.elapsed(), 24 * 3600 * 1000));
    answer.part = drillPartKey(part_);

    if (child_.isEmpty() || !store_) {
        drillAnswers_.push_back(answer);
        return;
    }
    QString error;
    followRename();
    // The drill is kept with its first answer: a drill stopped before any leaves nothing.
    if (drillNumber_ == 0)
        drillNumber_ = store_->beginDrill(childId_, answer.part, answer.when, error).value_or(0);
    answer.drill = drillNumber_;
    drillAnswers_.push_back(answer);
    const bool kept = drillNumber_ != 0 && store_->add(childId_, answer, error);
    // Removed in another window meanwhile: the one case where answers are not kept.
    if (!kept && !store_->nameOf(childId_))
        error = QCoreApplication::translate("velmora", "「%1」の きろくは ありません").arg(child_);
    if (!kept)
        say(tr("きろくを のこせませんでした（%1）。れんしゅうは つづけられます").arg(error));
    else if (!written_)
        say(QString());
    written_ = kept;
}

void ChildRecord::drillFinished()
{
    QString error;
    if (store_ && drillNumber_ != 0 && !store_->finishDrill(drillNumber_, error))
        say(tr("きろくを のこせませんでした（%1）。れんしゅうは つづけられます").arg(error));
    for (RecordedAnswer& answer : drillAnswers_)
        answer.drillFinished = true;
    endDrill();
    emit drillEnded();
}

// Stopped: its answers stay kept, and the drill is no finished one.
void ChildRecord::drillStopped()
{
    endDrill();
    emit drillStoppedEarly();
}

void ChildRecord::endDrill()
{
    newDrill_ = true;
    nextPart_ = DrillPart();
}

QString ChildRecord::lastDrillChange() const
{
    if (!store_ || child_.isEmpty() || drillNumber_ == 0)
        return {};
    // The map before the drill is the map of every answer but the drill's own.
    const auto before = factMap(store_->latestAnswers(childId_, drillNumber_));
    return QString::fromStdString(mapChangeLine(before, map(), translatedWord));
}
