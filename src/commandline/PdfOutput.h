// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <optional>
#include <string>

// PDFs are written to temporary files beside their targets and take the targets' names only when
// every sheet is complete, so a failure never leaves half a file or spoils an existing one.
// Temporary files that never took their names are removed when the output goes.
class PdfOutput {
public:
    PdfOutput() = default;
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;
    ~PdfOutput();

    // The temporary file for target, or nothing (with error set) when its folder cannot take it.
    std::optional<QString> reserve(const QString& target, std::string& error);

    // Gives every complete sheet its name; an existing file of that name is replaced. The sheet
    // gets the permissions of a newly made file, not the private ones of a temporary file.
    bool commit(std::string& error);

private:
    QStringList temporaries_;
    QStringList targets_;
};
