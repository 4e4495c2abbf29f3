// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// What the record's schema step 4 adds: the runs of 100マス, each of a child, read by the child
// and the moment it started.
const QStringList& gridRunTables();
