// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/SheetJob.h"

#include <iosfwd>
#include <string>
#include <vector>

// The command line for teachers: a worksheet, and its answer sheet when asked, printed or
// written as PDF without opening the window.
//
//   velmora --worksheet PRESET [--tables N,N,...] [--answers] [--no-name] [--output FILE.pdf]
//           [--printer NAME] [--seed N] [--sheets N | --names FILE]
//   velmora --worksheet weak --child NAME [the options above but --tables and --names]
//   velmora --worksheet weak --class FOLDER [--names FILE] [--answers] [--no-name] [--output FILE.pdf]
//           [--printer NAME] [--seed N]     a sheet for each pupil of a class's folder (ClassFolder.h)
//   velmora --export-record NAME --output FILE   a child's record as a file for the teacher
//   velmora --help | --version
//   velmora --worksheets      opens the worksheet window instead
//   velmora --fullscreen      opens the drill window full screen
//   velmora --class FOLDER    opens the class window on a folder of pupils' files
//
// PRESET is times-tables, exact-division, remainder-division, hard-division, hundred-grid or weak
// (a child's にがて from the record, which the command only reads).

// True when the arguments are for the command line rather than the window: any argument that is
// not one of the toolkit's own window options (-platform NAME, -style NAME, -reverse …). The
// command line itself then refuses what it does not know.
bool wantsCommandLine(int argc, char* argv[]);
// True for --worksheets alone (beside the toolkit's window options): the worksheet window.
bool wantsWorksheetWindow(int argc, char* argv[]);
// True for --fullscreen alone (beside the toolkit's window options): the drill window full screen.
bool wantsFullScreen(int argc, char* argv[]);
// True for --class FOLDER alone (beside the toolkit's window options): the class window on that
// folder, given as its bytes.
bool wantsClassWindow(int argc, char* argv[], std::string& folder);

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;  // the printer, the output file or the system let us down
inline constexpr int ExitUsage = 2;   // the command line itself is wrong

// Call first in main: a standard stream that is closed (descriptor 0, 1 or 2) is opened on
// /dev/null, so that no file the program opens later takes its number; the command then refuses
// to write a sheet to a standard output that was closed.
void guardStandardStreams();

// Runs the command; arguments[0] is the program's name, every argument its bytes as given.
// Needs a QGuiApplication. Messages go to out and err, one line for each problem. Returns the
// exit code.
int runWorksheetCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
