// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <iosfwd>

// The command line for teachers: a worksheet, and its answer sheet when asked, printed or
// written as PDF without opening the window.
//
//   velmora --worksheet PRESET [--answers] [--no-name] [--output FILE.pdf] [--printer NAME] [--seed N]
//   velmora --help | --version
//
// PRESET is times-tables, exact-division, remainder-division or hard-division.

// True when the arguments ask for the command line rather than the window: any argument that
// starts with "--". The window takes no arguments of its own.
bool wantsCommandLine(int argc, char* argv[]);

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;  // the printer or the output file let us down
inline constexpr int ExitUsage = 2;   // the command line itself is wrong

// Runs the command; arguments[0] is the program's name. Needs a QGuiApplication. Messages go to
// out and err, one line for each problem. Returns the exit code.
int runWorksheetCommand(const QStringList& arguments, std::ostream& out, std::ostream& err);

// Where the answer sheet goes for a sheet written to `output`: "-answers" before ".pdf".
QString answerSheetPath(const QString& output);
