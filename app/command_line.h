#pragma once

#include <QString>
#include <QStringList>

// The window program's command line: huevane [SHEET], huevane --help,
// huevane --version, huevane --recover. --help, --version and --recover win over everything before
// a "--" and need no window system, so they can be answered before the application starts; Qt's own
// options (-platform, -display, ...) are gone from the list by the time the rest is read.
struct CommandLine
{
    enum class Action { Run, Help, Version, Recover, Wrong };

    Action action = Action::Run;
    // The sheet to open at start-up; empty to ask for one.
    QString sheet;
    // What is wrong with a wrong command line.
    QString error;
};

// arguments without the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// What --help and --version print.
QString commandLineHelp();
QString commandLineVersion();
