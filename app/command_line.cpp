#include "app/command_line.h"

#include "model/version.h"

namespace {

CommandLine wrong(const QString& error)
{
    return {CommandLine::Action::Wrong, {}, error};
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    const QStringList options = arguments.mid(0, arguments.indexOf(QStringLiteral("--")));
    for (const QString& a : options) {
        if (a == QLatin1String("--help"))
            return {CommandLine::Action::Help, {}, {}};
        if (a == QLatin1String("--version"))
            return {CommandLine::Action::Version, {}, {}};
        if (a == QLatin1String("--recover"))
            return {CommandLine::Action::Recover, {}, {}};
    }
    QStringList sheets;
    bool onlySheets = false;
    for (const QString& a : arguments) {
        if (!onlySheets && a == QLatin1String("--")) {
            onlySheets = true;
        } else if (!onlySheets && a.size() > 1 && a.startsWith(QLatin1Char('-'))) {
            return wrong(QStringLiteral("Unknown option \"%1\".").arg(a));
        } else {
            sheets << a;
        }
    }
    if (sheets.size() > 1) {
        return wrong(
            QStringLiteral("Only one sheet can be opened; %1 were given.").arg(sheets.size()));
    }
    return {CommandLine::Action::Run, sheets.value(0), {}};
}

QString commandLineHelp()
{
    return QStringLiteral(
        "Usage: huevane [SHEET]\n"
        "       huevane --help | --version | --recover\n"
        "\n"
        "Recolours the palettes of 8-bit sprite sheets in a window. Given a SHEET,\n"
        "the window opens it at start-up; without one it asks for a sheet.\n"
        "\n"
        "  --help     prints this text and exits\n"
        "  --version  prints the program's version and exits\n"
        "  --recover  lists the unsaved changes kept after a crash and exits\n"
        "\n"
        "Qt's own options, such as -platform NAME or -display DISPLAY, are taken too.\n");
}

QString commandLineVersion()
{
    return QStringLiteral("huevane " HUEVANE_VERSION "\n");
}
