// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The record's file and the files SQLite keeps beside it (-wal, -shm, -journal), before and after
// SQLite opens them: never opened when they are no regular files (a pipe would hold the window
// at its first frame), kept for the user alone, and moved aside together, never deleted.

// What is at the path when it is there but is no regular file (「名前つきパイプ」, 「フォルダー」,
// 「シンボリックリンク」 …), for the line that says why the record is not kept; empty for a regular
// file and for nothing at all. The files beside the record are looked at too.
QString whatIsNoRecordFile(const QString& path);

// The file made for the user alone before SQLite opens it, so that it is never readable by others.
bool makePrivateFile(const QString& path);

// Where a file that is not a record of ours goes: beside it, with the date and time.
QString asidePath(const QString& path);

// Makes the folder and each missing folder above it for the user alone (0700, whatever the umask).
// False, with errno set, when one cannot be made.
bool makePrivateFolders(const QString& folder);

// The record and the files beside it, where the user owns them, made readable by the user alone.
void keepPrivate(const QString& path);

// Moves the record and each file beside it that is there to the same names under `aside`; false
// when the record itself cannot be moved (the files beside it stay then too).
bool moveAsideWithCompanions(const QString& path, const QString& aside);

// Whether the -wal beside the record was written for another database: its pages are of another
// size, or its copies of the record's first page carry another record's mark (the application id
// every record is given when it is made, and that every write puts in the -wal). SQLite would
// bring such pages into the record and lose the record's own. False where nothing tells (no
// -wal, no valid header, a record not marked yet).
bool walIsForeign(const QString& path);
