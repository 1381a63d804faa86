// SPDX-License-Identifier: MIT
#pragma once

// A full disk for tests: a lowered file-size limit (RLIMIT_FSIZE) makes every
// write past it fail with EFBIG, and SIGXFSZ is ignored meanwhile so that the
// process is not killed but sees the error.

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// Lowers the limit of this process for as long as it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

// Lowers the limit of a child process between fork and exec (async-signal-safe:
// a single system call). The program run must cope with SIGXFSZ itself.
inline void limitChildFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace testsupport
