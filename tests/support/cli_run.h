// SPDX-License-Identifier: MIT
#pragma once

// Runs huevane-cli, whose path a test gets as HUEVANE_CLI_PATH, to its end.

#include <QProcess>
#include <QStringList>

namespace testsupport {

struct CliRun
{
    int status = -1; // the exit status; -1 when it crashed or did not finish
    QByteArray out;
    QByteArray err;
};

#ifdef HUEVANE_CLI_PATH
inline CliRun runCli(const QStringList& arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(HUEVANE_CLI_PATH), arguments);
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit)
        return {};
    return {cli.exitCode(), cli.readAllStandardOutput(), cli.readAllStandardError()};
}

// The same with input on its standard input.
inline CliRun runCliWithInput(const QStringList& arguments, const QByteArray& input)
{
    QProcess cli;
    cli.start(QStringLiteral(HUEVANE_CLI_PATH), arguments);
    if (!cli.waitForStarted(60000))
        return {};
    cli.write(input);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit)
        return {};
    return {cli.exitCode(), cli.readAllStandardOutput(), cli.readAllStandardError()};
}
#endif

} // namespace testsupport
