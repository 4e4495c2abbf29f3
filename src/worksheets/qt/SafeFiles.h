// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string>

// The file work under PdfOutput, on bytes and descriptors only.

// The folder part of a path in bytes: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path);
std::string baseName(const std::string& path);

// Where a name the user gave ends up: a symbolic link is followed to its final target. On
// success `final` is that target's path; `exists` says whether it is there (then it is a regular
// file). On failure, error says why in a message that names `path`.
bool finalTarget(const std::string& path, std::string& final, bool& exists, std::string& error);

// Writes all of data to fd, however many calls it takes; false with errno set on failure.
bool writeAll(int fd, const char* data, std::size_t size);

// Gives the open file `to` the extended attributes of the file at `from` (not following a link),
// its access lists among them, as far as this user may set them. False with errno set when an
// access list cannot be kept: without it the group could get what the list withheld.
bool copyExtendedAttributes(const std::string& from, int to);

// A name for a new file in a folder that no one else picks: ".velmora-XXXXXX<suffix>".
std::string freshName(const char* suffix);
constexpr const char* TemporaryPrefix = ".velmora-";

// The temporary files of the running output, for a stop signal's handler to remove.
void remember(int folder, const std::string& name);
void forget(int folder, const std::string& name);
void removeRememberedFiles();

// Takes the folder's lock, waiting a few seconds at most; false with errno set when it cannot.
bool lockFolder(int folder);
// Removes the temporary files that writers which have ended left in the folder: a writer keeps
// its temporary files locked while it lives, and old files kept aside exist only while a writer
// holds the folder's lock. Call with the folder's lock held.
void removeStaleTemporaries(int folder);

// The test hook: with VELMORA_PAUSE_BEFORE_RENAME set the process stops itself (SIGSTOP) "before"
// the renames, or, set to "between", between them.
void pauseIfAsked(const char* where);
