// SPDX-License-Identifier: MIT
#include "model/io/stale_temporaries.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace huevane {

namespace {

// Builds the names of a save's temporary files, reads them back and deletes leftovers whose
// process has ended. temporaryNameOf and ownerOf share one format, so a change in one must be
// matched in the other. removeStaleTemporaries takes only the process number from a name, then
// asks the system about the file and the process before it unlinks.
constexpr std::string_view kPrefix = ".huevane-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomLength = 10;
constexpr std::time_t kStaleSeconds = 60;

// The process number in a temporary's name, or 0 for another name.
pid_t ownerOf(std::string_view name)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return 0;
    name.remove_prefix(kPrefix.size());
    name.remove_suffix(kSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || name.size() - dash - 1 != kRandomLength)
        return 0;
    for (const char c : name.substr(dash + 1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return 0;
    }
    pid_t pid = 0;
    const char* end = name.data() + dash;
    const auto [at, error] = std::from_chars(name.data(), end, pid);
    // The number must fill everything before the dash: "12x" stops at the x and gives 0, as does a
    // number too large for pid_t.
    if (error != std::errc() || at != end || pid <= 0)
        return 0;
    return pid;
}

// Signal 0 delivers nothing and only tests for the process. EPERM means that it exists under
// another user, so it counts as running.
bool isGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

// random must be ten characters of 0-9 or a-z, or ownerOf will not recognise the name.
std::string temporaryNameOf(pid_t pid, const std::string& random)
{
    return std::string(kPrefix) + std::to_string(pid) + "-" + random + std::string(kSuffix);
}

int removeStaleTemporaries(const std::string& folder)
{
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return 0;
    const int fd = ::dirfd(dir.get());
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const pid_t pid = ownerOf(entry->d_name);
        if (pid == 0 || pid == ::getpid())
            continue;
        struct stat info = {};
        // A symbolic link is judged as itself, so it is not a regular file and stays.
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || now - info.st_mtime <= kStaleSeconds || !isGone(pid))
            continue;
        if (::unlinkat(fd, entry->d_name, 0) == 0)
            ++removed;
    }
    return removed;
}

} // namespace huevane
