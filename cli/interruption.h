// SPDX-License-Identifier: MIT
#pragma once

// SIGINT, SIGTERM and SIGHUP while a command of huevane-cli writes files. The
// signal only sets a flag: the command starts no new picture, lets the ones
// being written finish (their temporaries then become the files, or are
// removed when the write fails), says what it wrote, and exits with 128 plus
// the signal's number, as a shell expects of a process a signal stopped. A
// second signal ends the process at once, as by default.

#include <csignal>

namespace huevane::cli {

struct Invocation;

class Interruption
{
public:
    // Catches the three signals until destroyed, then gives back what was
    // there before.
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // The signal that came since, or 0.
    static int signal();
    // 130, 143 or 129 for SIGINT, SIGTERM or SIGHUP.
    static int exitStatus();
    // "SIGINT", "SIGTERM" or "SIGHUP".
    static const char* signalName();

private:
    struct sigaction m_previous[3] = {};
};

// Runs the command of inv. A command that writes runs under an Interruption,
// after the temporaries that interrupted runs left in the folder it writes
// into have been removed (removeStaleTemporaries).
int runInterruptible(const Invocation& inv);

} // namespace huevane::cli
