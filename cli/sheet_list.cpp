#include "cli/sheet_list.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace huevane::cli {

namespace {

bool fromStandardInput(const std::string& path)
{
    return path == "-";
}

QString listName(const std::string& path)
{
    return fromStandardInput(path) ? QStringLiteral("The list of sheets on standard input")
                                   : QStringLiteral("The list of sheets \"%1\"")
                                         .arg(fileNameFromNative(QByteArray::fromStdString(path)));
}

[[noreturn]] void cannotRead(const std::string& path, int error)
{
    const QString what =
        fromStandardInput(path)
            ? QStringLiteral("standard input")
            : QStringLiteral("\"%1\"").arg(fileNameFromNative(QByteArray::fromStdString(path)));
    throw HuevaneError(QStringLiteral("Cannot read the list of sheets %1: %2.")
                           .arg(what, QString::fromLocal8Bit(std::strerror(error))));
}

std::string readAll(const std::string& path)
{
    const bool input = fromStandardInput(path);
    const int fd = input ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        cannotRead(path, errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : 0;
            if (!input)
                ::close(fd);
            if (error != 0)
                cannotRead(path, error);
            return bytes;
        }
        bytes.append(buffer, std::size_t(n));
    }
}

} // namespace

std::vector<std::string> readSheetList(const std::string& path, char separator)
{
    const std::string bytes = readAll(path);
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find(separator, start);
        if (end == std::string::npos)
            end = bytes.size();
        if (end == start) {
            const QString where =
                separator == '\n'
                    ? QStringLiteral("at line %1").arg(names.size() + 1)
                    : QStringLiteral("(name %1; each ends with a NUL byte)").arg(names.size() + 1);
            throw HuevaneError(
                QStringLiteral("%1 has an empty name %2.").arg(listName(path), where));
        }
        names.emplace_back(bytes, start, end - start);
        start = end + 1;
    }
    return names;
}

} // namespace huevane::cli
