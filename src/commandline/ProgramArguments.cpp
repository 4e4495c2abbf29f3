// SPDX-License-Identifier: MIT
#include "commandline/WorksheetCommand.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

// The toolkit's options for a window, and whether each takes a value.
struct WindowOption {
    std::string_view name;
    bool takesValue;
};

constexpr WindowOption WindowOptions[]{
    {"-platform", true}, {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true}, {"-qwindowtitle", true}, {"-style", true},
    {"-stylesheet", true}, {"-session", true}, {"-display", true}, {"-geometry", true},
    {"-reverse", false}, {"-widgetcount", false}, {"-nograb", false}, {"-dograb", false}, {"-sync", false},
};

const WindowOption* windowOptionNamed(std::string_view name)
{
    for (const WindowOption& option : WindowOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// The windows an argument alone (beside the toolkit's window options) opens instead of the drill
// window in its usual size.
enum class WindowChoice { WorksheetWindow, FullScreen, ClassWindow };
inline constexpr std::size_t WindowChoiceCount = static_cast<std::size_t>(WindowChoice::ClassWindow) + 1;

struct WindowChoiceRow {
    WindowChoice choice;
    std::string_view argument;
    bool takesValue;  // the argument after it is its value (--class FOLDER)
};

constexpr WindowChoiceRow WindowChoices[]{
    {WindowChoice::WorksheetWindow, "--worksheets", false},
    {WindowChoice::FullScreen, "--fullscreen", false},
    {WindowChoice::ClassWindow, "--class", true},
};
static_assert(std::size(WindowChoices) == WindowChoiceCount &&
                  [] {
                      for (std::size_t i = 0; i < std::size(WindowChoices); ++i)
                          if (WindowChoices[i].choice != static_cast<WindowChoice>(i))
                              return false;
                      return true;
                  }(),
              "a row for every window choice, in the order of WindowChoice");

// Looks at the arguments past the toolkit's own window options (-platform NAME, -reverse …):
// whether there is one, and which window choice it is when it is the only one.
struct ProgramArguments {
    bool any = false;
    std::array<bool, WindowChoiceCount> chosen{};
    std::string value;  // the chosen window's value, for one that takes one
};

ProgramArguments programArguments(int argc, char* argv[])
{
    ProgramArguments found;
    int own = 0;
    for (int i = 1; i < argc; ++i) {
        const WindowOption* option = windowOptionNamed(argv[i]);
        if (!option) {
            ++own;
            for (const WindowChoiceRow& row : WindowChoices)
                if (row.argument == argv[i] && (!row.takesValue || i + 1 < argc)) {
                    found.chosen[static_cast<std::size_t>(row.choice)] = true;
                    // The value is the choice's own, whatever it looks like (a folder named -x).
                    if (row.takesValue)
                        found.value = argv[++i];
                }
        } else if (option->takesValue) {
            ++i;
        }
    }
    found.any = own > 0;
    // A window choice counts only alone.
    if (own != 1)
        found.chosen = {};
    return found;
}

bool chose(int argc, char* argv[], WindowChoice choice)
{
    return programArguments(argc, argv).chosen[static_cast<std::size_t>(choice)];
}

} // namespace

bool wantsCommandLine(int argc, char* argv[])
{
    const ProgramArguments arguments = programArguments(argc, argv);
    bool window = false;
    for (bool chosen : arguments.chosen)
        window = window || chosen;
    return arguments.any && !window;
}

bool wantsWorksheetWindow(int argc, char* argv[]) { return chose(argc, argv, WindowChoice::WorksheetWindow); }

bool wantsFullScreen(int argc, char* argv[]) { return chose(argc, argv, WindowChoice::FullScreen); }

bool wantsClassWindow(int argc, char* argv[], std::string& folder)
{
    const ProgramArguments arguments = programArguments(argc, argv);
    if (!arguments.chosen[static_cast<std::size_t>(WindowChoice::ClassWindow)])
        return false;
    folder = arguments.value;
    return true;
}
