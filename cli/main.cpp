#include "cli/cli.h"

#include <QCoreApplication>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // Past a file-size limit a write fails and the save reports it, instead of
    // the program being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int status = huevane::cli::run(arguments, out, err, isatty(STDERR_FILENO) != 0);
    out.flush();
    err.flush();
    return status;
}
