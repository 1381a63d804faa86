// SPDX-License-Identifier: MIT
#include "cli/cli.h"
#include "cli/console.h"

#include <csignal>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// No QCoreApplication: nothing here needs an event loop, and a run spends
// less time starting than working. The arguments are taken as their bytes.
int main(int argc, char* argv[])
{
    // Past a file-size limit a write fails and the save reports it, instead of
    // the program being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    // demo-batch's threads each allocate and free pictures of some hundred
    // kilobytes for every sheet. By default glibc maps and unmaps such blocks
    // (or trims them off its heaps) every time, and the threads then queue
    // for the process's memory map and fault the pages in again; kept, a
    // block is reused by the next sheet. The process is short-lived, so what
    // it keeps costs nothing.
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // the most glibc allows
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The progress line moves the cursor: only a terminal that can do so
    // gets it (TERM=dumb is one that cannot, as in an editor's shell buffer).
    const char* term = std::getenv("TERM");
    const bool drawable =
        ::isatty(STDERR_FILENO) != 0 && (term == nullptr || std::string_view(term) != "dumb");
    huevane::cli::Console console(STDOUT_FILENO, STDERR_FILENO, drawable);
    return huevane::cli::run(arguments, console);
}
