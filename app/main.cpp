// SPDX-License-Identifier: MIT
#include "app/command_line.h"
#include "app/dialogs.h"
#include "app/font_config_preload.h"
#include "app/huevane_application.h"
#include "app/memory_preload.h"
#include "app/recovery_prompt.h"
#include "app/tform1.h"
#include "app/window_translations.h"

#include "model/io/file_name.h"

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Past a file-size limit a write fails and the save reports it, instead of
    // the program being killed.
    std::signal(SIGXFSZ, SIG_IGN);

    // The command line is answered before the application starts, so that
    // --help, --version, --recover and a wrong line need no display.
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(commandLineHelp().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(commandLineVersion().c_str(), stdout);
        return 0;
    case CommandLine::Action::Recover: {
        QString problems;
        std::fputs(
            listRecoveryCopies(huevane::RecoveryStore(), &problems).toLocal8Bit().constData(),
            stdout);
        std::fputs(problems.toLocal8Bit().constData(), stderr);
        return 0;
    }
    case CommandLine::Action::Wrong:
        std::fputs(commandLineMistake(line).c_str(), stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    if (const std::string missing = missingDisplay(line); !missing.empty()) {
        std::fputs(("huevane: " + missing + "\n").c_str(), stderr);
        return 1;
    }

    // The font configuration loads beside the application's start, and the
    // memory of the first paint is made ready.
    const FontConfigPreload fontConfig;
    const MemoryPreload memory;

    // Qt is given its own options only: the sheet's name never passes
    // through its text conversions.
    std::vector<std::string> toolkitWords{argv[0]};
    toolkitWords.insert(toolkitWords.end(), line.toolkitOptions.begin(), line.toolkitOptions.end());
    std::vector<char*> toolkitArgv;
    for (std::string& word : toolkitWords)
        toolkitArgv.push_back(word.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(toolkitWords.size());
    HuevaneApplication app(toolkitArgc, toolkitArgv.data());
    // Before the window makes its menus and panels, which take their texts
    // from it.
    const WindowTranslations translations;

    TForm1 form(std::make_unique<QtDialogs>());
    if (!line.sheet.empty())
        form.setStartupSheet(huevane::fileNameFromNative(QByteArray::fromStdString(line.sheet)));
    form.show();
    return app.exec();
}
