// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The file work under PdfOutput, on bytes and descriptors only.

// The folder part of a path in bytes: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path);
std::string baseName(const std::string& path);

// Where a name the user gave ends up: a symbolic link is followed to its final target. On
// success `final` is that target's path; `exists` says whether it is there (then it is a regular
// file). On failure, error says why in a message that names `path`.
bool finalTarget(const std::string& path, std::string& final, bool& exists, std::string& error);

// Writes all of data to fd, however many calls it takes, waiting for a full pipe even when it does
// not block; false with errno set on failure.
bool writeAll(int fd, const char* data, std::size_t size);

// Gives the open file `to` the extended attributes of the file at `from` (not following a link),
// its access lists and the user's own attributes among them. False with errno set, and `lost` the
// attribute's name, when an access list or a user's attribute cannot be kept: without the list the
// group could get what it withheld, and a user's attribute is the user's data. Others (the system's
// own labels) are kept as far as this user may set them.
bool copyExtendedAttributes(const std::string& from, int to, std::string& lost);

// A name for a new file of this writer in a folder that no one else picks:
// ".velmora-<pid>-<twelve random letters and digits><suffix>".
std::string freshName(const char* suffix);
constexpr const char* TemporaryPrefix = ".velmora-";
// The suffixes of a writer's files: a new file's content, an old file kept aside, a journal.
constexpr const char* TemporarySuffix = ".part";
constexpr const char* KeptSuffix = ".old";
constexpr const char* JournalSuffix = ".journal";
// Whether a name is exactly of freshName's pattern with this suffix; a user's file that merely
// begins with the prefix is not.
bool isWriterName(const std::string& name, const char* suffix);
// The names in the open folder that are writers' files with this suffix (see isWriterName); none
// when the folder cannot be listed.
std::vector<std::string> writerFilesIn(int folder, const char* suffix);

// The temporary files of the running output, for a stop signal's handler to remove.
void remember(int folder, const std::string& name);
void forget(int folder, const std::string& name);
void removeRememberedFiles();

// Takes the folder's lock, waiting a few seconds at most; false with errno set when it cannot.
bool lockFolder(int folder);
// Removes the temporary files that writers which have ended left in the folder: only names of our
// exact pattern, regular files of the running user that no live writer keeps locked (a writer
// makes and locks them while it holds the folder's lock, and keeps them locked while it lives),
// and never one of `targets`. Old files kept aside are left to the replace's journal. Call with
// the folder's lock held.
void removeStaleTemporaries(int folder, const std::vector<std::string>& targets);

// The test hook: with VELMORA_PAUSE_BEFORE_RENAME set the process stops itself (SIGSTOP) "before"
// the renames, or, set to "between", between them.
void pauseIfAsked(const char* where);
// The test hook for each step of a replace: with VELMORA_STOP_AT_STEP=N the process stops itself
// (SIGSTOP) just before the N-th change of the files on disk, counting from 1.
void stopIfAskedAtStep();
