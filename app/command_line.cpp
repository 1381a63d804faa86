// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/version.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace {

// Qt's options, as QGuiApplication, QApplication and the X11 platform read
// them, with one dash or two; those that take a value take the next word, or
// "=VALUE" where marked.
struct ToolkitOption
{
    std::string_view name;
    bool takesValue;
    // With takesValue also set, both spellings pass, as in "-style fusion" and "-style=fusion".
    // Set alone, it makes the "=VALUE" part compulsory.
    bool valueAfterEquals;
};

constexpr std::array kToolkitOptions = {
    ToolkitOption{"platform", true, false},
    ToolkitOption{"platformpluginpath", true, false},
    ToolkitOption{"platformtheme", true, false},
    ToolkitOption{"plugin", true, false},
    ToolkitOption{"qwindowgeometry", true, false},
    ToolkitOption{"qwindowicon", true, false},
    ToolkitOption{"qwindowtitle", true, false},
    ToolkitOption{"session", true, false},
    ToolkitOption{"display", true, false},
    ToolkitOption{"geometry", true, false},
    ToolkitOption{"style", true, true},
    ToolkitOption{"stylesheet", true, true},
    ToolkitOption{"qmljsdebugger", false, true},
    ToolkitOption{"reverse", false, false},
    ToolkitOption{"widgetcount", false, false},
    ToolkitOption{"nograb", false, false},
    ToolkitOption{"dograb", false, false},
    ToolkitOption{"sync", false, false},
};

// The option word names without its dashes and any "=VALUE", or nullptr.
const ToolkitOption* toolkitOption(std::string_view word, bool& hasValue)
{
    // A lone "-" is no option; parseCommandLine then takes it as a sheet's name.
    if (word.size() < 2 || word[0] != '-')
        return nullptr;
    word.remove_prefix(word[1] == '-' ? 2 : 1);
    const std::size_t equals = word.find('=');
    // Set even when the result is nullptr, so it means something to the caller only together with
    // a found option.
    hasValue = equals != std::string_view::npos;
    const std::string_view name = word.substr(0, equals);
    const auto found = std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                                    [&](const ToolkitOption& o) { return o.name == name; });
    // A known name in the wrong form counts as unknown: "-platform=xcb" fails because that option
    // takes only the next word, and "-qmljsdebugger" fails without its "=VALUE".
    if (found == kToolkitOptions.end() || (hasValue && !found->valueAfterEquals) ||
        (!hasValue && !found->takesValue && found->valueAfterEquals))
        return nullptr;
    // Points into the constant table, so it stays valid after the word is gone.
    return &*found;
}

// A word as a message shows it.
std::string shown(const std::string& word)
{
    return huevane::HuevaneError::escapeControls(word);
}

// Starts from a fresh CommandLine, so options gathered before the mistake are not carried along.
CommandLine wrong(std::string error)
{
    CommandLine line;
    line.action = CommandLine::Action::Wrong;
    line.error = std::move(error);
    return line;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    // The first "--", or the end of the arguments when there is none. Both loops below use it as
    // the limit for options.
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    // This pass runs before any word is checked, so "--bogus --help" prints the help instead of an
    // error. Of several such words the first one decides: "--version --help" prints the version.
    for (auto a = arguments.begin(); a != end; ++a) {
        CommandLine line;
        if (*a == "--help")
            line.action = CommandLine::Action::Help;
        else if (*a == "--version")
            line.action = CommandLine::Action::Version;
        else if (*a == "--recover")
            line.action = CommandLine::Action::Recover;
        else
            continue;
        return line;
    }
    CommandLine line;
    std::vector<std::string> sheets;
    for (auto a = arguments.begin(); a != arguments.end(); ++a) {
        bool hasValue = false;
        if (a == end) {
            // Everything after the first "--" is a sheet, even a word that starts with a dash or a
            // second "--". So "-- --help" opens a sheet named "--help".
            sheets.insert(sheets.end(), a + 1, arguments.end());
            break;
        }
        if (const ToolkitOption* option = toolkitOption(*a, hasValue)) {
            line.toolkitOptions.push_back(*a);
            if (option->takesValue && !hasValue) {
                // The "--" is not taken as a value, so "-platform --" is a mistake just as
                // "-platform" at the end is.
                if (a + 1 == end || a + 1 == arguments.end())
                    return wrong("Option \"" + shown(*a) + "\" needs a value.");
                // Steps over the value as well, so that the loop does not read it again as a
                // sheet. The value may itself start with a dash.
                line.toolkitOptions.push_back(*++a);
            }
        } else if (a->size() > 1 && a->front() == '-') {
            return wrong("Unknown option \"" + shown(*a) + "\".");
        } else {
            sheets.push_back(*a);
        }
    }
    // Counted only after all words are read, so an unknown option or an absent value is reported
    // before too many sheets are, and the message can give the full number.
    if (sheets.size() > 1) {
        return wrong("Only one sheet can be opened; " + std::to_string(sheets.size()) +
                     " were given.");
    }
    if (!sheets.empty())
        line.sheet = sheets.front();
    return line;
}

// Checks only what was asked for, not whether that display can be reached. It needs the
// toolkitOptions that parseCommandLine gathered, since a platform or display chosen there makes
// the environment irrelevant.
std::string missingDisplay(const CommandLine& line)
{
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    // -platform chooses a window system, -display the X server to reach.
    const auto choosesDisplay = [](const std::string& option) {
        return option == "-platform" || option == "--platform" || option == "-display" ||
               option == "--display";
    };
    // May be null when the variable is absent, hence the test before it is made a string_view.
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::any_of(line.toolkitOptions.begin(), line.toolkitOptions.end(), choosesDisplay) ||
        set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY") ||
        set("WAYLAND_SOCKET") || (session != nullptr && std::string_view(session) == "wayland"))
        return {};
    return "No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.";
}

std::string commandLineHelp()
{
    return "Usage: huevane [SHEET]\n"
           "       huevane --help | --version | --recover\n"
           "\n"
           "Recolours the palettes of 8-bit sprite sheets in a window. Given a SHEET,\n"
           "the window opens it at start-up; without one it asks for a sheet.\n"
           "\n"
           "  --help     prints this text and exits\n"
           "  --version  prints the program's version and exits\n"
           "  --recover  lists the unsaved changes kept after a crash and exits\n"
           "\n"
           "Qt's own options, such as -platform NAME or -display DISPLAY, are taken too.\n";
}

// HUEVANE_VERSION has to be a string literal, because it is joined to its neighbours at compile
// time.
std::string commandLineVersion()
{
    return "huevane " HUEVANE_VERSION "\n";
}

// Meant for a line whose action is Wrong, as error is empty otherwise. The words quoted in error
// were escaped when it was made, so a control character in an argument cannot break up the line.
std::string commandLineMistake(const CommandLine& line)
{
    return "huevane: " + line.error + " Try 'huevane --help'.\n";
}
