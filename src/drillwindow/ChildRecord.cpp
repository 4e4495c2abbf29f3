// SPDX-License-Identifier: MIT
#include "drillwindow/ChildRecord.h"

#include "qtsupport/Text.h"
#include "records/MapChange.h"
#include "records/store/RecordThread.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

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

// The names as the record's thread read them, with whether the record is open and its line.
struct ChildRecord::Names {
    bool open = false;
    QString notice;
    QStringList names;
    std::vector<std::int64_t> ids;
};

// A child as the record's thread read her.
struct ChildRecord::Child {
    std::vector<RecordedAnswer> latest;
    std::int64_t count = 0;
    std::vector<KenteiStamp> stamps;
};

namespace {

using Names = ChildRecord::Names;
using Child = ChildRecord::Child;

// On the record's thread: the names, each with the child's number.
void readNames(RecordOnItsThread& record, Names& read)
{
    read.open = record.store != nullptr;
    if (!record.store)
        return;
    read.names = record.store->names();
    for (const QString& name : read.names)
        read.ids.push_back(record.store->idOf(name).value_or(0));
}

Child readChildOf(RecordOnItsThread& record, std::int64_t id)
{
    Child read;
    const std::optional<QString> name = record.store && id != 0 ? record.store->nameOf(id) : std::nullopt;
    if (!name)
        return read;
    read.latest = record.store->latestAnswers(id);
    read.count = record.store->answerCount(*name);
    read.stamps = record.store->stamps(*name);
    return read;
}

QString notKeptLine(const QString& error)
{
    return QCoreApplication::translate("ChildRecord", "きろくを のこせませんでした（%1）。れんしゅうは つづけられます").arg(error);
}

QString noRecordOf(const QString& name) { return QCoreApplication::translate("velmora", "「%1」の きろくは ありません").arg(name); }

} // namespace

ChildRecord::ChildRecord(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), thread_(std::make_unique<RecordThread>(path_))
{
}

// Every answer asked to be kept is kept before the record is let go.
ChildRecord::~ChildRecord() = default;

void ChildRecord::openIfThere(const QString& wanted)
{
    thread_->ask<Names>(
        [](RecordOnItsThread& record) {
            Names read;
            record.open(false, read.notice);
            readNames(record, read);
            return read;
        },
        this, [this, wanted](const Names& read) {
            say(read.notice);
            takeNames(read);
            if (child_.isEmpty() && !wanted.isEmpty())
                choose(wanted);
            emit namesChanged();
        });
}

void ChildRecord::takeNames(const Names& read)
{
    open_ = read.open;
    const bool changed = names_ != read.names;
    names_ = read.names;
    ids_ = read.ids;
    // Renamed in another window meanwhile: the child is found by her number, and the list then
    // shows her new name (removed, she stays chosen until the drill's end says so).
    const auto at = std::find(ids_.begin(), ids_.end(), childId_);
    if (childId_ != 0 && at != ids_.end() && names_[at - ids_.begin()] != child_) {
        child_ = names_[at - ids_.begin()];
        emit childChanged(child_);
    }
    if (changed)
        emit namesChanged();
}

void ChildRecord::say(const QString& notice)
{
    if (notice == notice_)
        return;
    notice_ = notice;
    emit noticeChanged(notice_);
}

void ChildRecord::notKept(const QString& error) { say(notKeptLine(error)); }

void ChildRecord::choose(const QString& name)
{
    const qsizetype at = name.isEmpty() ? -1 : names_.indexOf(name);
    setChild(at < 0 ? QString() : name, at < 0 ? 0 : ids_[static_cast<std::size_t>(at)]);
}

void ChildRecord::setChild(const QString& child, std::int64_t id)
{
    const bool other = id != childId_;
    childId_ = id;
    if (other) {
        latest_.clear();
        answerCount_ = 0;
        stamps_.clear();
        readChild();
    }
    if (child == child_)
        return;
    child_ = child;
    emit childChanged(child_);
}

void ChildRecord::readChild()
{
    if (!open_ || childId_ == 0) {
        emit childRecordRead();
        return;
    }
    const std::int64_t id = childId_;
    thread_->ask<Child>([id](RecordOnItsThread& record) { return readChildOf(record, id); }, this,
                        [this, id](const Child& read) { takeChild(id, read); });
}

void ChildRecord::takeChild(std::int64_t id, const Child& read)
{
    if (id != childId_)
        return;
    latest_ = read.latest;
    answerCount_ = read.count;
    stamps_ = read.stamps;
    emit childRecordRead();
}

bool ChildRecord::makeName(const QString& typed, QString& error)
{
    // A name that is no name makes no file; the store says why.
    const std::optional<QString> name = RecordStore::validName(typed);
    if (!name) {
        error = RecordStore::nameRule();
        return false;
    }
    struct Made {
        Names names;
        bool made = false;
        QString error;
    };
    const Made made = thread_->call<Made>([name = *name](RecordOnItsThread& record) {
        Made m;
        if (record.open(true, m.names.notice))
            m.made = record.store->addName(name, m.error);
        else
            m.error = m.names.notice;
        readNames(record, m.names);
        return m;
    });
    say(made.names.notice);
    takeNames(made.names);
    if (!made.made) {
        error = made.error;
        return false;
    }
    const qsizetype at = names_.indexOf(*name);
    setChild(*name, at < 0 ? 0 : ids_[static_cast<std::size_t>(at)]);
    emit namesChanged();
    return true;
}

bool ChildRecord::renameChild(const QString& to, QString& error)
{
    if (!open_ || childId_ == 0)
        return false;
    struct Renamed {
        Names names;
        bool renamed = false;
        QString error;
    };
    const Renamed renamed = thread_->call<Renamed>([id = childId_, to](RecordOnItsThread& record) {
        Renamed r;
        const std::optional<QString> now = record.store->nameOf(id);
        r.renamed = now && record.store->rename(*now, to, r.error);
        readNames(record, r.names);
        return r;
    });
    takeNames(renamed.names);
    emit namesChanged();
    error = renamed.renamed || !renamed.error.isEmpty() ? renamed.error : noRecordOf(child_);
    return renamed.renamed;
}

bool ChildRecord::removeChild(QString& error)
{
    if (!open_ || childId_ == 0)
        return false;
    struct Removed {
        Names names;
        bool removed = false;
        QString error;
    };
    const Removed removed = thread_->call<Removed>([id = childId_](RecordOnItsThread& record) {
        Removed r;
        const std::optional<QString> now = record.store->nameOf(id);
        r.removed = now && record.store->removeName(*now, r.error);
        readNames(record, r.names);
        return r;
    });
    if (!removed.removed && removed.error.isEmpty()) {
        error = noRecordOf(child_);
        return false;
    }
    error = removed.error;
    if (removed.removed)
        setChild(QString(), 0);
    takeNames(removed.names);
    emit namesChanged();
    return removed.removed;
}

std::vector<RecordedAnswer> ChildRecord::answers()
{
    if (!open_ || childId_ == 0)
        return {};
    return thread_->call<std::vector<RecordedAnswer>>([id = childId_](RecordOnItsThread& record) {
        const std::optional<QString> name = record.store->nameOf(id);
        return name ? record.store->answers(*name) : std::vector<RecordedAnswer>();
    });
}

std::array<FactState, FactCount> ChildRecord::map() const { return factMap(childId_ != 0 ? latest_ : std::vector<RecordedAnswer>()); }

void ChildRecord::addStamp(const KenteiStamp& stamp)
{
    if (!open_ || childId_ == 0)
        return;
    // A step already stamped keeps its first date, as the record does.
    const bool stamped = std::any_of(stamps_.begin(), stamps_.end(), [&](const KenteiStamp& s) {
        return s.table == stamp.table && s.step == stamp.step;
    });
    if (!stamped) {
        stamps_.push_back(stamp);
        std::sort(stamps_.begin(), stamps_.end(), [](const KenteiStamp& a, const KenteiStamp& b) {
            return std::pair(a.table, a.step) < std::pair(b.table, b.step);
        });
    }
    thread_->ask<QString>(
        [id = childId_, stamp](RecordOnItsThread& record) {
            QString error;
            const std::optional<QString> name = record.store->nameOf(id);
            if (!name)
                return QString();
            return record.store->addStamp(*name, stamp, error) ? QString() : error;
        },
        this, [this](const QString& error) {
            if (error.isEmpty())
                return;
            say(tr("はなまるを のこせませんでした（%1）").arg(error));
            readChild();
        });
}

void ChildRecord::settle() { thread_->settle(); }

void ChildRecord::problemShown()
{
    if (newDrill_) {
        drillAnswers_.clear();
        change_.clear();
        newDrill_ = false;
        part_ = nextPart_;
        nextPart_ = DrillPart();
        // The drill is kept with its first answer: a drill stopped before any leaves nothing.
        thread_->post([](RecordOnItsThread& record) { record.drill = 0; });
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
    drillAnswers_.push_back(answer);
    if (child_.isEmpty() || !open_)
        return;

    struct Kept {
        RecordedAnswer answer;
        bool kept = false;
        bool childThere = true;
        QString error;
    };
    const std::int64_t id = childId_;
    thread_->ask<Kept>(
        [id, answer](RecordOnItsThread& record) {
            Kept k;
            k.answer = answer;
            if (record.drill == 0)
                record.drill = record.store->beginDrill(id, answer.part, answer.when, k.error).value_or(0);
            k.answer.drill = record.drill;
            k.kept = record.drill != 0 && record.store->add(id, k.answer, k.error);
            k.childThere = k.kept || record.store->nameOf(id).has_value();
            return k;
        },
        this, [this, id](const Kept& k) {
            if (k.kept && id == childId_) {
                latest_.push_back(k.answer);
                ++answerCount_;
            }
            // Removed in another window meanwhile: the one case where answers are not kept.
            if (!k.kept)
                notKept(k.childThere ? k.error : noRecordOf(child_));
            else if (!written_)
                say(QString());
            written_ = k.kept;
        });
}

void ChildRecord::drillFinished()
{
    for (RecordedAnswer& answer : drillAnswers_)
        answer.drillFinished = true;
    endDrill();
    emit drillOver();
    if (child_.isEmpty() || !open_) {
        emit drillEnded();
        return;
    }
    struct Finished {
        Names names;
        QString error;
        std::vector<RecordedAnswer> before;
        Child after;
        bool kept = false;
    };
    thread_->ask<Finished>(
        [id = childId_](RecordOnItsThread& record) {
            Finished f;
            f.kept = record.drill != 0;
            if (f.kept)
                record.store->finishDrill(record.drill, f.error);
            readNames(record, f.names);
            // The map before the drill is the map of every answer but the drill's own.
            if (f.kept)
                f.before = record.store->latestAnswers(id, record.drill);
            f.after = readChildOf(record, id);
            return f;
        },
        this, [this, id = childId_](const Finished& f) {
            if (!f.error.isEmpty())
                notKept(f.error);
            takeNames(f.names);
            takeChild(id, f.after);
            change_ = f.kept && id == childId_ ? QString::fromStdString(mapChangeLine(factMap(f.before), map(), translatedWord)) : QString();
            emit drillEnded();
        });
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
