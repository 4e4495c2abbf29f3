// SPDX-License-Identifier: MIT
#include "records/store/RecordSchema.h"
#include "records/store/RecordStore.h"
#include "records/store/ServerStep.h"

#include "records/Kentei.h"

// What each version adds to the one before it: the steps from version 1 up.
const QStringList& upgradeTo(int version)
{
    static const QStringList toTwo{
        QStringLiteral("CREATE TABLE stamps (child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, "
                       "times_table INTEGER NOT NULL CHECK (times_table BETWEEN 1 AND 9), "
                       "step TEXT NOT NULL CHECK (step IN ('rising', 'falling', 'shuffled')), "
                       "passed_on INTEGER NOT NULL, seconds INTEGER NOT NULL CHECK (seconds BETWEEN %1 AND %2), "
                       "PRIMARY KEY (child, times_table, step))")
            .arg(KenteiSecondsLeast)
            .arg(KenteiSecondsMost)};
    // The drills, each answer with the one it was part of; answers kept before have none.
    static const QStringList toThree{
        QStringLiteral("CREATE TABLE drills (id INTEGER PRIMARY KEY, child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, "
                       "part TEXT NOT NULL, started INTEGER NOT NULL, finished INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("ALTER TABLE answers ADD COLUMN drill INTEGER REFERENCES drills(id) ON DELETE CASCADE"),
        // The map reads each fact's last answers through this, not the whole record.
        QStringLiteral("CREATE INDEX answers_of_fact ON answers(child, factor, multiplier)"),
    };
    static const QStringList none;
    return version == 2                                         ? toTwo
           : version == 3                                       ? toThree
           : version == 4                                       ? gridRunTables()
           : version == RecordStore::AnswersForTheServerVersion ? answersForTheServer()
                                                                : none;
}
