// SPDX-License-Identifier: MIT
#pragma once

// Runs huevane-cli (or another program) with arguments given as bytes, as a
// shell passes them: QProcess would turn each argument into UTF-8 text first,
// which changes a name that is not UTF-8 into another name. Standard error
// can be a terminal (a pseudo-terminal that the test reads), standard output
// a file, and the environment changed.

#include "support/cli_run.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

struct RawRunOptions
{
    bool stderrIsTerminal = false;
    QByteArray stdoutFile; // empty: a pipe that the test reads
};

// The test's environment with changes: "NAME=value" sets NAME, "NAME" alone
// removes it.
inline std::vector<QByteArray> changedEnvironment(const QList<QByteArray>& changes)
{
    std::vector<QByteArray> entries;
    const auto nameOf = [](const QByteArray& entry) {
        const qsizetype equals = entry.indexOf('=');
        return equals < 0 ? entry : entry.left(equals);
    };
    for (char** e = environ; *e != nullptr; ++e) {
        const QByteArray entry(*e);
        const bool changed =
            std::any_of(changes.begin(), changes.end(),
                        [&](const QByteArray& change) { return nameOf(change) == nameOf(entry); });
        if (!changed)
            entries.push_back(entry);
    }
    for (const QByteArray& change : changes) {
        if (change.contains('='))
            entries.push_back(change);
    }
    return entries;
}

inline CliRun runProgramBytes(const QByteArray& program, const QList<QByteArray>& arguments,
                              const RawRunOptions& options = {},
                              const QList<QByteArray>& environmentChanges = {})
{
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1}; // [0] what the test reads, [1] the child's standard error
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return {};
    QByteArray terminal;
    if (options.stderrIsTerminal) {
        errPipe[0] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (errPipe[0] < 0 || ::grantpt(errPipe[0]) != 0 || ::unlockpt(errPipe[0]) != 0)
            return {};
        terminal = ::ptsname(errPipe[0]);
        errPipe[1] = ::open(terminal.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    } else if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        return {};
    }
    std::vector<QByteArray> words{program};
    for (const QByteArray& a : arguments)
        words.push_back(a);
    std::vector<char*> argv;
    for (QByteArray& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> environment = changedEnvironment(environmentChanges);
    std::vector<char*> envp;
    for (QByteArray& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        int out = outPipe[1];
        if (!options.stdoutFile.isEmpty())
            out = ::open(options.stdoutFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(errPipe[1], STDERR_FILENO) < 0)
            ::_exit(127);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    CliRun run;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    QByteArray* into[2] = {&run.out, &run.err};
    int open = 2;
    while (child > 0 && open > 0) {
        if (::poll(fds, 2, 60000) <= 0) {
            // A program that hangs is a failed run, not a hung test.
            ::kill(child, SIGKILL);
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                // End of a pipe; a terminal reports EIO once the child is gone.
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds) {
        if (f.fd >= 0)
            ::close(f.fd);
    }
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return {};
    run.status = WEXITSTATUS(status);
    return run;
}

#ifdef HUEVANE_CLI_PATH
inline CliRun runCliBytes(const QList<QByteArray>& arguments, const RawRunOptions& options = {},
                          const QList<QByteArray>& environmentChanges = {})
{
    return runProgramBytes(QByteArray(HUEVANE_CLI_PATH), arguments, options, environmentChanges);
}
#endif

} // namespace testsupport
