// SPDX-License-Identifier: MIT
#pragma once

#include <QBuffer>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

// The PDF files a run writes: a sheet and, when asked, its answer sheet. Qt writes each PDF into
// memory; commit() then writes them beside their targets as temporary files, checking every
// write, flushing file and folder to disk, and only then gives them their names, both or neither:
// a failure never leaves half a file or spoils an existing one. Paths are bytes as the user gave
// them, whatever their encoding.
//
// A symbolic link means the file it points to: the link is followed to its final target, which
// must be a regular file (replaced in its own folder, keeping its mode and, where allowed, its
// owner) or a new name in an existing folder; anything else (a device, a FIFO, a socket, a
// folder) is refused untouched. "-" is standard output. Writers of one folder take their names
// one after another (a lock on each folder, taken in one fixed order), first complete or undo
// what a writer that died in the middle of a replace left (see ReplaceJournal), and remove the
// temporary files that writers which died left there. While the output lives, SIGINT, SIGTERM and SIGHUP (unless ignored when it was
// made) remove its temporary files before the program ends by the signal. With
// VELMORA_PAUSE_BEFORE_RENAME set, commit() stops the process (SIGSTOP) after the temporary files
// are written, just before the names change; set to "between", after the first name changed.
class PdfOutput {
public:
    PdfOutput();
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;
    ~PdfOutput();

    // What a target receives: a PDF, which commit() writes only when Qt finished it, or bytes
    // that are complete as they are given (a record's CSV), written as they stand.
    enum class Content { Pdf, Bytes };

    // Adds a target after checking that it can take a file and returns the device Qt writes that
    // sheet's PDF (or the caller its bytes) to; nullptr, with error set, when it cannot.
    QIODevice* add(const std::string& target, std::string& error, Content content = Content::Pdf);

    // Writes every sheet and gives each its target's name. On failure (error set) no target
    // has changed and no temporary file is left.
    bool commit(std::string& error);

private:
    struct Sheet {
        std::string target;  // as the user named it, for messages
        std::string name;    // the final target's name in its folder
        int folder = -1;     // the final target's folder; -1: standard output
        std::string folderName;
        std::string folderPath;  // the folder's absolute path, for the replace's journal
        std::unique_ptr<QBuffer> pdf = std::make_unique<QBuffer>();
        Content content = Content::Pdf;
        std::string temporary;
        int temporaryFd = -1;  // open, and locked, while the temporary file exists
    };
    bool checkTarget(const Sheet& sheet, std::string& error) const;
    bool writeTemporary(Sheet& sheet, std::string& error);
    bool renameAll(std::string& error);
    void removeTemporaries();
    bool lockFolders(std::string& error);
    bool failedToLock(const Sheet& sheet, std::string& error) const;

    std::vector<Sheet> sheets_;
    std::vector<int> folders_;  // each distinct folder once
    std::vector<struct sigaction> before_;
};
