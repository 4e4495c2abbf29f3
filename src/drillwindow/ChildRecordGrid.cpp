// SPDX-License-Identifier: MIT
// 100マス in the child's record: the run kept on the record's thread with the drill of its answers
// finished, and the times read back.
#include "drillwindow/ChildRecord.h"

#include "records/store/RecordThread.h"

void ChildRecord::keepGridRun(const GridRunRecord& run)
{
    endDrill();
    if (child_.isEmpty() || !open_) {
        unnamedRuns_.push_back(run);
        emit gridTimesRead(gridTimesOf(unnamedRuns_));
        return;
    }
    struct Kept {
        GridTimes times;
        QString error;
    };
    const std::int64_t id = childId_;
    thread_->ask<Kept>(
        [id, run](RecordOnItsThread& record) {
            Kept k;
            if (!record.store)
                return k;
            // The run's answers were kept as a drill of its own, now played to its end.
            if (record.drill != 0)
                record.store->finishDrill(record.drill, k.error);
            if (k.error.isEmpty())
                record.store->addGridRun(id, run, k.error);
            k.times = record.store->gridTimes(id);
            return k;
        },
        this, [this, id](const Kept& k) {
            if (!k.error.isEmpty())
                notKept(k.error);
            if (id == childId_)
                emit gridTimesRead(k.times); });
}
