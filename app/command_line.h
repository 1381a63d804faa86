// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The window program's command line: huevane [SHEET], huevane --help,
// huevane --version, huevane --recover. It is read before the application starts, from the
// bytes the program was given, so that --help, --version and a wrong line
// are answered without any window system, and a sheet's name stays the bytes
// it is (it need not be UTF-8). --help, --version and --recover win over
// everything before a "--". Qt's own options (-platform NAME, -display DISPLAY, ...)
// are set apart for the application; after "--" every word is a sheet.
struct CommandLine
{
    enum class Action { Run, Help, Version, Recover, Wrong };

    Action action = Action::Run;
    // The sheet to open at start-up, as its bytes; empty to ask for one.
    std::string sheet;
    // What is wrong with a wrong command line (UTF-8; a byte that is not
    // UTF-8 or a control character shown as \xHH).
    std::string error;
    // Qt's options with their values, in the order given.
    std::vector<std::string> toolkitOptions;
};

// arguments without the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// Why the window could reach no window system, or empty: no platform is
// chosen (-platform, QT_QPA_PLATFORM), no X server named (-display, DISPLAY),
// no Wayland display given (WAYLAND_DISPLAY, WAYLAND_SOCKET) and the session
// is not a Wayland one. Qt would abort there.
std::string missingDisplay(const CommandLine& line);

// What --help and --version print, and the one line a wrong command line
// prints.
std::string commandLineHelp();
std::string commandLineVersion();
std::string commandLineMistake(const CommandLine& line);
