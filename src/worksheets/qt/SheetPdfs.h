// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/SheetJob.h"

#include <memory>
#include <string>

class PdfOutput;

// Writes the sheet, and when asked its answer sheet, as PDF files on the paper chosen: target, and its answer
// sheet's path beside it. Only complete files take their names, both or neither (see PdfOutput).
// A target "-" is standard output (a single sheet only).
// Needs a QGuiApplication. False, with a one-line reason, when anything fails.
bool writeSheetPdfs(const SheetChoice& choice, const std::string& target, std::string& error);

// The same in two halves, for a window that must not wait: the PDFs made now, in memory, and
// written when the caller commits them (PdfOutput::commit, which may wait for another writer's
// lock on the folder), on a thread of its own if it likes. Null, with error set, on failure.
std::unique_ptr<PdfOutput> makeSheetPdfs(const SheetChoice& choice, const std::string& target, std::string& error);

// Where the answer sheet goes for a sheet written to `output`: "-answers" before ".pdf".
std::string answerSheetPath(const std::string& output);
