// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariantList>

class QSqlError;
class QSqlQuery;

// A statement prepared with its values bound and run; false when it fails.
bool runWith(QSqlQuery& query, const QString& sql, const QVariantList& values = {});

// Why SQLite failed, in a parent's words where there are such words (a full disk, a file that
// cannot be written, another window); SQLite's own words otherwise.
QString sqliteReason(const QSqlError& error);

// The line for a write whose child was removed meanwhile (in another window).
QString childGone();
