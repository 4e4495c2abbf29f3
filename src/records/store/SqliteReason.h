// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QSqlError;

// Why SQLite failed, in a parent's words where there are such words (a full disk, a file that
// cannot be written, another window); SQLite's own words otherwise.
QString sqliteReason(const QSqlError& error);
