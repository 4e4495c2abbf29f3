// SPDX-License-Identifier: MIT
#include "drillwindow/ChildRecord.h"

#include "drill/DrillModes.h"
#include "qtsupport/Text.h"
#include "records/MapChange.h"
#include "records/store/RecordThread.h"
#include "records/store/ServerSending.h"

#include <QCoreApplication>
#include <QDateTime>

#include <iostream>

#include <algorithm>
#include <utility>

namespace {

QString notKeptLine(const QString& error)
{
    return QCoreApplication::translate("ChildRecord", "きろくを のこせませんでした（%1）。れんしゅうは つづけられます").arg(error);
}

// Today on the child's calendar; the day of UTC where the system cannot say.
CalendarDay todayOnTheCalendar()
{
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    return localDayOf(now).value_or(static_cast<CalendarDay>(now / 86400000));
}

// The days in a row the child practised up to and with `today`, on the record's thread. The
// days are read from a few weeks back, and further back only while every one of them was a day
// of practice: a long run costs a longer read, a usual one a short one.
std::int32_t daysInARowUpTo(const RecordStore& store, std::int64_t child, CalendarDay today)
{
    for (std::int32_t back = 63;; back *= 2) {
        const CalendarDay from = today - back;
        const std::int32_t inARow = daysInARow(store.practiceDays(child, from), today);
        if (inARow <= back || back > 200 * 366)
            return inARow;
    }
}

} // namespace

ChildRecord::ChildRecord(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), thread_(std::make_unique<RecordThread>(path_))
{
    startSending();
}

// Every answer asked to be kept is kept before the record is let go, then sent where it can be.
ChildRecord::~ChildRecord()
{
    thread_.reset();
    sending_.reset();
}

void ChildRecord::startSending()
{
    struct Setting {
        std::optional<ServerSetting> setting;
        QString refusal;
    };
    // The system's settings file is read on the record's thread, as every file is.
    thread_->ask<Setting>(
        [](RecordOnItsThread&) {
            Setting s;
            s.setting = serverSetting(s.refusal);
            return s;
        },
        this, [this](const Setting& s) {
            if (!s.refusal.isEmpty()) {
                std::cerr << "velmora: " << s.refusal.toStdString() << std::endl;
                say(s.refusal);
            }
            if (!s.setting)
                return;
            sending_ = std::make_unique<ServerSending>(path_, *s.setting, this,
                                                       [this](ServerState state) { serverStood(static_cast<int>(state)); });
            sending_->sendFor(childId_);
        });
}

void ChildRecord::serverStood(int state)
{
    const QString line = serverStateLine(static_cast<ServerState>(state));
    // The server's line goes when it answers again, unless another line took its place.
    if (line.isEmpty() && notice_ == serverLine_)
        say(QString());
    else if (!line.isEmpty())
        say(line);
    serverLine_ = line;
}

void ChildRecord::say(const QString& notice)
{
    if (notice == notice_)
        return;
    notice_ = notice;
    emit noticeChanged(notice_);
}

void ChildRecord::notKept(const QString& error) { say(notKeptLine(error)); }

void ChildRecord::settle() { thread_->settle(); }

void ChildRecord::problemShown()
{
    if (newDrill_) {
        drillAnswers_.clear();
        change_.clear();
        daysInARow_ = 0;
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
    answer.form = answerFormRow(answered.form).recorded;
    answer.order = drillOrderRow(answered.order).recorded;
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
                notKept(k.childThere ? k.error : RecordStore::noRecordOf(child_));
            else if (!written_)
                say(QString());
            written_ = k.kept;
            if (k.kept && sending_)
                sending_->nudge();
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
        std::int32_t inARow = 0;
    };
    thread_->ask<Finished>(
        [id = childId_, today = todayOnTheCalendar()](RecordOnItsThread& record) {
            Finished f;
            f.kept = record.drill != 0;
            if (f.kept) {
                record.store->finishDrill(record.drill, f.error);
                f.inARow = daysInARowUpTo(*record.store, id, today);
            }
            namesOn(record, f.names);
            // The map before the drill is the map of every answer but the drill's own.
            if (f.kept)
                f.before = record.store->latestAnswers(id, record.drill);
            f.after = childOn(record, id);
            return f;
        },
        this, [this, id = childId_](const Finished& f) {
            if (!f.error.isEmpty())
                notKept(f.error);
            takeNames(f.names);
            takeChild(id, f.after);
            change_ = f.kept && id == childId_ ? QString::fromStdString(mapChangeLine(factMap(f.before), map(), translatedWord)) : QString();
            daysInARow_ = f.kept && id == childId_ ? f.inARow : 0;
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

void ChildRecord::readDays()
{
    const CalendarDay today = todayOnTheCalendar();
    if (!open_ || childId_ == 0) {
        daysToday_ = today;
        days_.clear();
        emit daysRead();
        return;
    }
    struct Days {
        std::vector<PracticeDay> days;
    };
    thread_->ask<Days>(
        [id = childId_, today](RecordOnItsThread& record) {
            Days d;
            if (record.store)
                d.days = record.store->practiceDays(id, calendarStart(today));
            return d;
        },
        this, [this, id = childId_, today](const Days& d) {
            // Another child chosen meanwhile reads her own.
            if (id != childId_)
                return;
            daysToday_ = today;
            days_ = d.days;
            emit daysRead();
        });
}

void ChildRecord::keepListened(const DrillPart& part)
{
    if (child_.isEmpty() || !open_)
        return;
    const std::int64_t id = childId_;
    const std::string key = drillPartKey(part);
    const std::int64_t when = QDateTime::currentMSecsSinceEpoch();
    thread_->ask<QString>(
        [id, key, when](RecordOnItsThread& record) {
            QString error;
            if (!record.store)
                return error;
            if (const auto drill = record.store->beginDrill(id, key, when, error))
                record.store->finishDrill(*drill, error);
            return error;
        },
        this, [this](const QString& error) {
            if (!error.isEmpty())
                notKept(error);
        });
}
