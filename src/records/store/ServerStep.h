// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The local record's step for a school's server (RecordStore::AnswersForTheServerVersion): its
// statements, run in the upgrade's transaction.
const QStringList& answersForTheServer();
