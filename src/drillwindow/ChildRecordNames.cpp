// SPDX-License-Identifier: MIT
// Who plays, and what the window shows of her record: the names (made, renamed, removed), the
// chosen child's map, count and はなまる as the record's thread last read them.
#include "drillwindow/ChildRecord.h"

#include "records/store/RecordThread.h"
#include "records/store/ServerSending.h"

#include <QCoreApplication>

#include <algorithm>

using Names = ChildRecord::Names;
using Child = ChildRecord::Child;

namespace {

// Puts a stamp among a child's stamps, by table then step; a step already stamped keeps its first
// date, as the record does.
void keepStamp(std::vector<KenteiStamp>& stamps, const KenteiStamp& stamp)
{
    // One stamp is kept for each pair of table and step, so giving the same one twice changes
    // nothing.
    if (std::any_of(stamps.begin(), stamps.end(), [&](const KenteiStamp& s) { return s.table == stamp.table && s.step == stamp.step; }))
        return;
    stamps.push_back(stamp);
    // Comparing pairs sorts by table first: (2, 3) added to (2, 1) and (3, 1) ends up between
    // them.
    std::sort(stamps.begin(), stamps.end(),
              [](const KenteiStamp& a, const KenteiStamp& b) { return std::pair(a.table, a.step) < std::pair(b.table, b.step); });
}

// What became of a name the parent made, renamed or removed, with the names as they are now.
struct NameChange {
    Names names;
    // Stays false until the store has carried the change out; false with an empty error means the
    // child's number no longer had a name.
    bool done = false;
    QString error;
};

} // namespace

// Runs on the record's thread. ids is filled in step with names, so one index serves both lists; a
// name without a number gets 0, which stands for no child throughout this class.
void ChildRecord::namesOn(RecordOnItsThread& record, Names& read)
{
    read.open = record.store != nullptr;
    if (!record.store)
        return;
    read.names = record.store->names();
    for (const QString& name : read.names)
        read.ids.push_back(record.store->idOf(name).value_or(0));
}

// Runs on the record's thread. The number is turned into the name of the moment, so a rename made
// elsewhere does not lose the child; with no store, number 0 or a removed child the result is an
// empty Child.
ChildRecord::Child ChildRecord::childOn(RecordOnItsThread& record, std::int64_t id)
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

// Opens the record without holding up the window: the names come back later, in the second
// function.
void ChildRecord::openIfThere(const QString& wanted)
{
    thread_->ask<Names>(
        [](RecordOnItsThread& record) {
            Names read;
            record.open(false, read.notice);
            namesOn(record, read);
            return read;
        },
        this, [this, wanted](const Names& read) {
            say(read.notice);
            takeNames(read);
            // The names must be taken first, as choose looks in them. A child chosen while the
            // opening was on its way is kept over the wanted one.
            if (child_.isEmpty() && !wanted.isEmpty())
                choose(wanted);
            emit namesChanged();
        });
}

// Takes over a fresh reading of the names. Whether the list changed has to be worked out before
// names_ is overwritten.
void ChildRecord::takeNames(const Names& read)
{
    open_ = read.open;
    const bool changed = names_ != read.names;
    names_ = read.names;
    ids_ = read.ids;
    // Renamed in another window meanwhile: the child is found by her number, and the list then
    // shows her new name (removed, she stays chosen until the drill's end says so).
    const auto at = std::find(ids_.begin(), ids_.end(), childId_);
    // With childId_ 7 at index 2 of ids_, names_[2] is her name now; only a different one is
    // announced.
    if (childId_ != 0 && at != ids_.end() && names_[at - ids_.begin()] != child_) {
        child_ = names_[at - ids_.begin()];
        emit childChanged(child_);
    }
    if (changed)
        emit namesChanged();
}

// An empty or unknown name leaves nobody chosen: no name and number 0.
void ChildRecord::choose(const QString& name)
{
    const qsizetype at = name.isEmpty() ? -1 : names_.indexOf(name);
    setChild(at < 0 ? QString() : name, at < 0 ? 0 : ids_[static_cast<std::size_t>(at)]);
}

// Number and name are compared apart: a new number clears and rereads the record, while a new name
// under the same number only announces itself.
void ChildRecord::setChild(const QString& child, std::int64_t id)
{
    const bool other = id != childId_;
    childId_ = id;
    if (other && sending_)
        sending_->sendFor(childId_);
    if (other) {
        latest_.clear();
        answerCount_ = 0;
        // takeChild merges what stands in stamps_ into the reading, so the former child's stamps
        // must be gone before the new child is read.
        stamps_.clear();
        readChild();
    }
    if (child == child_)
        return;
    child_ = child;
    emit childChanged(child_);
}

// Asks for the chosen child's record in the background. With nothing to read, the signal still
// goes out, so that listeners show the emptied values.
void ChildRecord::readChild()
{
    if (!open_ || childId_ == 0) {
        emit childRecordRead();
        return;
    }
    const std::int64_t id = childId_;
    childOnItsWay_ = true;
    thread_->ask<Child>([id](RecordOnItsThread& record) { return childOn(record, id); }, this,
                        [this, id](const Child& read) { takeChild(id, read); });
}

// The number tells whom the reading was for. One that arrives after another child was chosen is
// dropped, or her answers would show under the wrong name.
void ChildRecord::takeChild(std::int64_t id, const Child& read)
{
    if (id != childId_)
        return;
    childOnItsWay_ = false;
    latest_ = read.latest;
    answerCount_ = read.count;
    // A はなまる given while the read was on its way is written after it, so the read knows nothing
    // of it: it stays. A child's stamps only ever grow.
    std::vector<KenteiStamp> stamps = read.stamps;
    // Added to the reading and not the other way round: where both hold a step, the record's date
    // stays.
    for (const KenteiStamp& given : stamps_)
        keepStamp(stamps, given);
    stamps_ = std::move(stamps);
    emit childRecordRead();
}

// Waits for the record's thread, since the caller needs the outcome at once. On success the new
// child is also the chosen one; on failure error says why and the choice stays.
bool ChildRecord::makeName(const QString& typed, QString& error)
{
    // A name that is no name makes no file; the store says why.
    const std::optional<QString> name = RecordStore::validName(typed);
    if (!name) {
        error = RecordStore::nameRule();
        return false;
    }
    const NameChange made = thread_->call<NameChange>([name = *name](RecordOnItsThread& record) {
        NameChange m;
        if (record.open(true, m.names.notice))
            m.done = record.store->addName(name, m.error);
        else
            m.error = m.names.notice;
        namesOn(record, m.names);
        return m;
    });
    say(made.names.notice);
    // Done even when the name was refused, so the list shows the record as it is. It must come
    // before setChild, which needs the new number from ids_ and reads only if open_ is set.
    takeNames(made.names);
    if (!made.done) {
        error = made.error;
        return false;
    }
    const qsizetype at = names_.indexOf(*name);
    setChild(*name, at < 0 ? 0 : ids_[static_cast<std::size_t>(at)]);
    emit namesChanged();
    return true;
}

// Waits for the record's thread. The function sent there uses the store unchecked and leans on the
// test of open_ before it.
bool ChildRecord::renameChild(const QString& to, QString& error)
{
    if (!open_ || childId_ == 0)
        return false;
    const NameChange renamed = thread_->call<NameChange>([id = childId_, to](RecordOnItsThread& record) {
        NameChange r;
        const std::optional<QString> now = record.store->nameOf(id);
        r.done = now && record.store->rename(*now, to, r.error);
        namesOn(record, r.names);
        return r;
    });
    takeNames(renamed.names);
    emit namesChanged();
    // A failure without words of its own means that nameOf found no name, so the message says
    // there is no record of her.
    error = renamed.done || !renamed.error.isEmpty() ? renamed.error : RecordStore::noRecordOf(child_);
    return renamed.done;
}

// Waits for the record's thread, as renaming does, and leaves nobody chosen once the child is
// removed.
bool ChildRecord::removeChild(QString& error)
{
    if (!open_ || childId_ == 0)
        return false;
    const NameChange removed = thread_->call<NameChange>([id = childId_](RecordOnItsThread& record) {
        NameChange r;
        const std::optional<QString> now = record.store->nameOf(id);
        r.done = now && record.store->removeName(*now, r.error);
        namesOn(record, r.names);
        return r;
    });
    if (!removed.done && removed.error.isEmpty()) {
        error = RecordStore::noRecordOf(child_);
        return false;
    }
    error = removed.error;
    // The choice is cleared before the names are taken, so whoever hears namesChanged no longer
    // finds the removed child chosen.
    if (removed.done)
        setChild(QString(), 0);
    takeNames(removed.names);
    emit namesChanged();
    return removed.done;
}

// Reads all the child's answers afresh and waits for them; unlike the latest ones, they are not
// kept here. A child removed meanwhile gives an empty list.
std::vector<RecordedAnswer> ChildRecord::answers()
{
    if (!open_ || childId_ == 0)
        return {};
    return thread_->call<std::vector<RecordedAnswer>>([id = childId_](RecordOnItsThread& record) {
        const std::optional<QString> name = record.store->nameOf(id);
        return name ? record.store->answers(*name) : std::vector<RecordedAnswer>();
    });
}

// Called first by map, answerCount and stamps, so that a reading still on its way is dealt with
// before its values are handed out.
void ChildRecord::haveChild()
{
    if (childOnItsWay_)
        settle();
}

std::array<FactState, FactCount> ChildRecord::map()
{
    haveChild();
    return factMap(childId_ != 0 ? latest_ : std::vector<RecordedAnswer>());
}

std::int64_t ChildRecord::answerCount()
{
    haveChild();
    return answerCount_;
}

const std::vector<KenteiStamp>& ChildRecord::stamps()
{
    haveChild();
    return stamps_;
}

// The stamp shows at once and is written afterwards on the record's thread; takeChild keeps it if
// an older reading comes in between.
void ChildRecord::addStamp(const KenteiStamp& stamp)
{
    if (!open_ || childId_ == 0)
        return;
    keepStamp(stamps_, stamp);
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
