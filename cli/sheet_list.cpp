// SPDX-License-Identifier: MIT
#include "cli/sheet_list.h"

#include "model/huevane_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace huevane::cli {

namespace {

// A file really named "-" can still be given as "./-".
bool fromStandardInput(const std::string& path)
{
    return path == "-";
}

// Starts a sentence, hence the capital; cannotRead words the same thing for the middle of one.
std::string listName(const std::string& path)
{
    return fromStandardInput(path) ? std::string("The list of sheets on standard input")
                                   : "The list of sheets \"" + path + "\"";
}

// Takes the error number as a value, because errno may change before the message is built.
[[noreturn]] void cannotRead(const std::string& path, int error)
{
    const std::string what =
        fromStandardInput(path) ? std::string("standard input") : "\"" + path + "\"";
    throw HuevaneError("Cannot read the list of sheets " + what + ": " + std::strerror(error) +
                       ".");
}

// Reads until read reports the end, without asking for a size first, so pipes work as well as
// files.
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
        // A signal came before any byte was read; nothing is lost, so the read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Saved before close, which may overwrite errno. Standard input is left open, as it
            // was not opened here.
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
            const std::string number = std::to_string(names.size() + 1);
            const std::string where = separator == '\n'
                                          ? "at line " + number
                                          : "(name " + number + "; each ends with a NUL byte)";
            throw HuevaneError(listName(path) + " has an empty name " + where + ".");
        }
        names.emplace_back(bytes, start, end - start);
        // After a final separator start equals the size and the loop ends, so "a\nb\n" gives two
        // names and no empty third. Empty input gives an empty list, not an error.
        start = end + 1;
    }
    return names;
}

} // namespace huevane::cli
