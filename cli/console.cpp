// SPDX-License-Identifier: MIT
#include "cli/console.h"

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace huevane::cli {

namespace {

// Writes all of bytes to fd; false with errno set when it cannot.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

Console::Console(int outFd, int errFd, bool errIsTerminal)
    : m_outFd(outFd), m_errFd(errFd), m_errIsTerminal(errIsTerminal)
{}

void Console::print(const QString& text)
{
    m_out += QByteArray::fromStdString(toUtf8(text));
}

void Console::error(const QString& text)
{
    writeAll(m_errFd, QByteArray::fromStdString(toUtf8(text)));
}

void Console::flushOut()
{
    const QByteArray out = std::exchange(m_out, QByteArray());
    if (!writeAll(m_outFd, out)) {
        throw HuevaneError(std::string("Cannot write to standard output: ") + std::strerror(errno) +
                           ".");
    }
}

} // namespace huevane::cli
