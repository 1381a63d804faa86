#include "app/command_line.h"
#include "app/dialogs.h"
#include "app/huevane_application.h"
#include "app/recovery_prompt.h"
#include "app/tform1.h"

#include <csignal>
#include <cstdio>

namespace {

void print(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

} // namespace

int main(int argc, char* argv[])
{
    // Past a file-size limit a write fails and the save reports it, instead of
    // the program being killed.
    std::signal(SIGXFSZ, SIG_IGN);

    // --help, --version and --recover are answered before the application starts, so
    // that they need no display.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const CommandLine early = parseCommandLine(given);
    if (early.action == CommandLine::Action::Help || early.action == CommandLine::Action::Version) {
        print(stdout,
              early.action == CommandLine::Action::Help ? commandLineHelp() : commandLineVersion());
        return 0;
    }
    if (early.action == CommandLine::Action::Recover) {
        QString problems;
        print(stdout, listRecoveryCopies(huevane::RecoveryStore(), &problems));
        print(stderr, problems);
        return 0;
    }

    HuevaneApplication app(argc, argv);
    const CommandLine line = parseCommandLine(QCoreApplication::arguments().mid(1));
    if (line.action == CommandLine::Action::Wrong) {
        print(stderr, QStringLiteral("huevane: %1\n\n%2").arg(line.error, commandLineHelp()));
        return 2;
    }
    TForm1 form(std::make_unique<QtDialogs>());
    form.setStartupSheet(line.sheet);
    form.show();
    return app.exec();
}
