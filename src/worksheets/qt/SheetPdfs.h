// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/SheetJob.h"

#include <string>

// Writes the sheet, and when asked its answer sheet, as PDF files on A4: target, and its answer
// sheet's path beside it. Only complete files take their names, both or neither (see PdfOutput).
// A target "-" is standard output (a single sheet only).
// Needs a QGuiApplication. False, with a one-line reason, when anything fails.
bool writeSheetPdfs(const SheetChoice& choice, const std::string& target, std::string& error);

// Where the answer sheet goes for a sheet written to `output`: "-answers" before ".pdf".
std::string answerSheetPath(const std::string& output);
