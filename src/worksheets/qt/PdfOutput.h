// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <vector>

// The PDF files a run writes: a sheet and, when asked, its answer sheet. Qt writes each PDF into
// memory; commit() then writes them beside their targets as temporary files, checking every
// write, flushing file and folder to disk, and only then gives them their names, both or neither:
// a failure never leaves half a file or spoils an existing one. Paths are bytes as the user gave
// them, whatever their encoding.
//
// A target may be a new name, a regular file or a symbolic link (the link itself is replaced and
// what it points to is kept); anything else (a device, a FIFO, a folder) is refused untouched.
// While the output lives, SIGINT, SIGTERM and SIGHUP remove its temporary files before the
// program ends by the signal. With VELMORA_PAUSE_BEFORE_RENAME set, commit() stops the process
// (SIGSTOP) after the temporary files are written, just before the names change, for tests.
class PdfOutput {
public:
    PdfOutput();
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;
    ~PdfOutput();

    // Adds a target after checking that it can take a PDF (false, with error set, when not) and
    // returns through pdfPath the name Qt writes that sheet's PDF to.
    bool add(const std::string& target, QString& pdfPath, std::string& error);

    // Writes every sheet and gives each its target's name. On failure (error set) no target
    // has changed and no temporary file is left.
    bool commit(std::string& error);

private:
    struct Sheet {
        std::string target;
        int buffer = -1;  // where Qt writes the PDF
    };
    bool checkTarget(const std::string& target, std::string& error) const;
    bool writeTemporary(const Sheet& sheet, std::string& temporary, std::string& error);
    bool renameAll(const std::vector<std::string>& temporaries, std::string& error);

    std::string folder_;
    int folderFd_ = -1;
    std::vector<Sheet> sheets_;
};

// The folder part of a path in bytes: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path);
