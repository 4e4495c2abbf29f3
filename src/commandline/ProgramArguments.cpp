// SPDX-License-Identifier: MIT
#include "commandline/WorksheetCommand.h"

#include <cstring>
#include <map>
#include <string>

namespace {

// Looks at the arguments past the toolkit's own window options (-platform NAME, -reverse …):
// whether there is one, and whether it is --worksheets or --fullscreen.
struct ProgramArguments {
    bool any = false;
    bool worksheetWindow = false;
    bool fullScreen = false;
};

ProgramArguments programArguments(int argc, char* argv[])
{
    // The toolkit's options for a window, and whether each takes a value.
    static const std::map<std::string, bool> windowOptions{
        {"-platform", true}, {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
        {"-qwindowgeometry", true}, {"-qwindowicon", true}, {"-qwindowtitle", true}, {"-style", true},
        {"-stylesheet", true}, {"-session", true}, {"-display", true}, {"-geometry", true},
        {"-reverse", false}, {"-widgetcount", false}, {"-nograb", false}, {"-dograb", false}, {"-sync", false},
    };
    ProgramArguments found;
    int own = 0;
    for (int i = 1; i < argc; ++i) {
        const auto option = windowOptions.find(argv[i]);
        if (option == windowOptions.end()) {
            ++own;
            found.worksheetWindow = found.worksheetWindow || std::strcmp(argv[i], "--worksheets") == 0;
            found.fullScreen = found.fullScreen || std::strcmp(argv[i], "--fullscreen") == 0;
        } else if (option->second) {
            ++i;
        }
    }
    found.any = own > 0;
    found.worksheetWindow = found.worksheetWindow && own == 1;
    found.fullScreen = found.fullScreen && own == 1;
    return found;
}

} // namespace

bool wantsCommandLine(int argc, char* argv[])
{
    const ProgramArguments arguments = programArguments(argc, argv);
    return arguments.any && !arguments.worksheetWindow && !arguments.fullScreen;
}

bool wantsWorksheetWindow(int argc, char* argv[]) { return programArguments(argc, argv).worksheetWindow; }

bool wantsFullScreen(int argc, char* argv[]) { return programArguments(argc, argv).fullScreen; }
