// SPDX-License-Identifier: MIT
#include "cli/console.h"

#include "model/huevane_error.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace huevane::cli {

namespace {

// Writes all of bytes to fd; false with errno set when it cannot.
bool writeAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // write() may take only part of the bytes: of 10 with 4 taken, the next round offers the last
    // 6. Empty bytes succeed without a call.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno, yet flushOut() builds its message from it.
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= std::size_t(n);
    }
    return true;
}

} // namespace

Console::Console(int outFd, int errFd, bool errIsTerminal)
    : m_outFd(outFd), m_errFd(errFd), m_errIsTerminal(errIsTerminal)
{}

void Console::print(std::string_view text)
{
    m_out += text;
}

void Console::error(std::string_view text)
{
    writeAll(m_errFd, text);
}

void Console::flushOut()
{
    // Emptied before the write, so that a second call after a failure does not repeat bytes
    // already written.
    const std::string out = std::exchange(m_out, std::string());
    if (!writeAll(m_outFd, out)) {
        throw HuevaneError(std::string("Cannot write to standard output: ") + std::strerror(errno) +
                           ".");
    }
}

} // namespace huevane::cli
