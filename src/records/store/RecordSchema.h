// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// What each version of the record adds to the one before it, for versions 2 up to
// RecordStore::SchemaVersion (nothing for any other): its statements, run in the upgrade's
// transaction.
const QStringList& upgradeTo(int version);

// What the record's schema step 4 adds: the runs of 100マス, each of a child, read by the child
// and the moment it started.
const QStringList& gridRunTables();
