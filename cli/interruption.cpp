// SPDX-License-Identifier: MIT
#include "cli/interruption.h"

#include "cli/command.h"

#include "model/io/file_name.h"
#include "model/io/stale_temporaries.h"

#include <string>

namespace huevane::cli {

namespace {

constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t g_signal = 0;

extern "C" void noteSignal(int number)
{
    g_signal = number;
}

// The folder whose files a command replaces: demo-batch's OUTDIR, every other
// writing command's last argument's folder. Empty for a command that writes
// no file.
std::string folderWrittenBy(const Invocation& inv)
{
    if (inv.command == "info" || inv.args.empty())
        return {};
    if (inv.command == "demo-batch")
        return inv.args.size() > 1 ? inv.args[1] : std::string();
    const std::string& out = inv.args.back();
    const std::size_t slash = out.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : out.substr(0, slash);
}

} // namespace

Interruption::Interruption()
{
    g_signal = 0;
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted calls go on; the flag is read between pictures. The
    // handler goes after one signal, so that a second ends the process.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &action, &m_previous[i]);
}

Interruption::~Interruption()
{
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &m_previous[i], nullptr);
}

int Interruption::signal()
{
    return g_signal;
}

int Interruption::exitStatus()
{
    return 128 + g_signal;
}

const char* Interruption::signalName()
{
    switch (g_signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

int runInterruptible(const Invocation& inv)
{
    const std::string folder = folderWrittenBy(inv);
    if (folder.empty())
        return inv.entry->run(inv);
    removeStaleTemporaries(folder);
    const Interruption interruption;
    const int status = inv.entry->run(inv);
    if (Interruption::signal() == 0)
        return status;
    // demo-batch tells what it wrote itself.
    if (inv.command != "demo-batch") {
        inv.console->error(std::string("huevane-cli: interrupted by ") +
                           Interruption::signalName() +
                           "; the file it was making was finished first.\n");
    }
    return Interruption::exitStatus();
}

} // namespace huevane::cli
