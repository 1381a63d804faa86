// SPDX-License-Identifier: MIT
#include "model/io/safe_file.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/io/stale_temporaries.h"
#include "model/sheet/sheet_format.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace huevane {

namespace {

[[noreturn]] void cannotSave(const std::string& path, const Message& reason)
{
    throw HuevaneError(HUEVANE_MESSAGE("Files", "Cannot save \"%1\": %2."), {path, reason});
}

// The system's reason for error (strerror), in the system's words.
Message systemReason(int error)
{
    return Message(std::string(std::strerror(error)));
}

// Tries before a save gives up finding a free temporary name.
constexpr int kNameAttempts = 100;
// Pieces smaller than this are gathered into one write of the file.
constexpr std::ptrdiff_t kGatherSize = 256 * 1024;
// Pieces of at least this size that no gathered bytes precede are written as
// they come.
constexpr std::ptrdiff_t kDirectSize = 16 * 1024;

// ".huevane-", the process number, "-" and ten random letters or digits: at
// most 31 bytes, whatever the target. The number tells a later run whose
// temporary a leftover is (model/io/stale_temporaries.h).
std::string randomTemporaryName()
{
    static constexpr char kSymbols[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // One draw of 64 bits from the system's randomness gives all ten
    // (36^10 < 2^64). The draws are fetched a few dozen at a time: a batch
    // names a temporary for every picture.
    constexpr std::size_t kDraws = 32;
    thread_local std::array<std::uint64_t, kDraws> draws;
    thread_local std::size_t left = 0;
    if (left == 0) {
        if (::getrandom(draws.data(), sizeof draws, 0) == ssize_t(sizeof draws)) {
            left = kDraws;
        } else {
            draws[0] = (std::uint64_t(std::random_device()()) << 32) | std::random_device()();
            left = 1;
        }
    }
    std::uint64_t bits = std::exchange(draws[--left], 0);
    std::string random;
    for (int i = 0; i < 10; ++i, bits /= 36)
        random += kSymbols[bits % 36];
    return temporaryNameOf(::getpid(), random);
}

// What a directory entry is, as a message says it.
Message kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return HUEVANE_MESSAGE("Files", "a file");
    if (S_ISDIR(mode))
        return HUEVANE_MESSAGE("Files", "a folder");
    if (S_ISLNK(mode))
        return HUEVANE_MESSAGE("Files", "a symbolic link");
    if (S_ISFIFO(mode))
        return HUEVANE_MESSAGE("Files", "a named pipe");
    if (S_ISCHR(mode))
        return HUEVANE_MESSAGE("Files", "a character device");
    if (S_ISBLK(mode))
        return HUEVANE_MESSAGE("Files", "a block device");
    if (S_ISSOCK(mode))
        return HUEVANE_MESSAGE("Files", "a socket");
    return HUEVANE_MESSAGE("Files", "a special file");
}

// That the entry is of kind, which is not a regular file; now when it has
// become one since the save began.
Message notARegularFile(mode_t mode, bool now)
{
    if (now)
        return Message(HUEVANE_MESSAGE("Files", "it is now %1, not a regular file"),
                       {kindOf(mode)});
    return Message(HUEVANE_MESSAGE("Files", "it is %1, not a regular file"), {kindOf(mode)});
}

class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { reset(-1); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

} // namespace

struct SafeFileWriter::State
{
    std::string requested; // the path as the caller gave it, for messages
    std::string target;    // the file that is replaced: requested, or a link's target
    std::string folder;    // the target's folder, where the temporary goes
    TemporaryNames names;
    bool exists = false;
    struct stat existing = {};
    FileDescriptor fd;
    std::string temporary; // the temporary's name, once it has one
    std::string gathered;  // written to the writer, not yet to the file

    ~State()
    {
        if (!temporary.empty())
            ::unlink(temporary.c_str());
    }

    [[noreturn]] void fail(const Message& reason) const { cannotSave(requested, reason); }
    [[noreturn]] void failWith(int error) const { fail(systemReason(error)); }
    [[noreturn]] void failLink(const std::string& to, mode_t mode) const;

    void findTarget();
    void inspectExisting();
    void holdReplaced(FileDescriptor& held) const;
    std::string nextTemporaryName() const;
    [[noreturn]] void failTemporaryTaken(const std::string& name) const;
    template <class Claim> void claimTemporaryName(Claim&& claim);
    void createUnnamed();
    void createNamed();
    void writeOut(const char* data, std::ptrdiff_t size);
    void writeGathered();
    void nameUnnamed();
    void keepOwnerAndMode() const;
};

// Settles which file a save replaces, refusing whatever is not a regular
// file or a new name.
void SafeFileWriter::State::findTarget()
{
    const std::string& path = requested;
    struct stat entry = {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno != ENOENT)
            failWith(errno);
        target = path; // a new file
    } else if (S_ISREG(entry.st_mode)) {
        target = path;
    } else if (S_ISDIR(entry.st_mode)) {
        fail(HUEVANE_MESSAGE("Files", "it is a folder"));
    } else if (!S_ISLNK(entry.st_mode)) {
        fail(notARegularFile(entry.st_mode, false));
    } else {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            const int error = errno;
            if (error != ENOENT)
                fail(Message(HUEVANE_MESSAGE("Files", "it is a symbolic link that cannot be "
                                                      "followed: %1"),
                             {systemReason(error)}));
            std::string to(PATH_MAX, '\0');
            const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
            to.resize(n < 0 ? 0 : size_t(n));
            fail(Message(HUEVANE_MESSAGE("Files", "it is a symbolic link to \"%1\", which does "
                                                  "not exist"),
                         {to}));
        }
        target = resolved;
        std::free(resolved);
        if (::stat(target.c_str(), &entry) != 0)
            failWith(errno);
        if (!S_ISREG(entry.st_mode))
            failLink(target, entry.st_mode);
    }
    inspectExisting();
    if (exists && ::access(target.c_str(), W_OK) != 0)
        fail(HUEVANE_MESSAGE("Files", "the file is read-only"));
    const std::size_t slash = target.rfind('/');
    folder = slash == std::string::npos ? std::string(".")
             : slash == 0               ? std::string("/")
                                        : target.substr(0, slash);
}

// A link to what is not a regular file: a folder is named as one, anything
// else as what it is instead of a regular file.
void SafeFileWriter::State::failLink(const std::string& to, mode_t mode) const
{
    if (S_ISDIR(mode))
        fail(Message(HUEVANE_MESSAGE("Files", "it is a symbolic link to \"%1\", which is %2"),
                     {to, kindOf(mode)}));
    fail(Message(HUEVANE_MESSAGE("Files", "it is a symbolic link to \"%1\", which is %2, not a "
                                          "regular file"),
                 {to, kindOf(mode)}));
}

// What the target is now, as its own descriptor tells: the file is looked up
// without being opened for reading or writing (O_PATH, and never waiting,
// O_NONBLOCK), so that a named pipe or a device put in its place since the
// checks above neither blocks the save nor is touched; it is refused.
void SafeFileWriter::State::inspectExisting()
{
    const FileDescriptor held(::open(target.c_str(), O_PATH | O_NONBLOCK | O_CLOEXEC));
    if (held.get() < 0) {
        if (errno != ENOENT)
            failWith(errno);
        exists = false;
        return;
    }
    if (::fstat(held.get(), &existing) != 0)
        failWith(errno);
    if (!S_ISREG(existing.st_mode))
        fail(notARegularFile(existing.st_mode, true));
    exists = true;
}

// Something other than a regular file put in the target's place while the
// new content was written is left alone too. The file that the rename will
// replace is held open across it: its pages are then freed when held is
// closed, after the rename. Freed by the rename, they would be freed while
// the folder is locked, and every other save into that folder (the threads
// of a batch) would wait for it.
void SafeFileWriter::State::holdReplaced(FileDescriptor& held) const
{
    held.reset(::open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat entry = {};
    if (held.get() >= 0 && ::fstat(held.get(), &entry) == 0 && !S_ISREG(entry.st_mode))
        fail(notARegularFile(entry.st_mode, true));
}

std::string SafeFileWriter::State::nextTemporaryName() const
{
    return folder + (folder.ends_with('/') ? "" : "/") + names();
}

[[noreturn]] void SafeFileWriter::State::failTemporaryTaken(const std::string& name) const
{
    struct stat entry = {};
    const Message what = ::lstat(name.c_str(), &entry) == 0
                             ? kindOf(entry.st_mode)
                             : Message(HUEVANE_MESSAGE("Files", "another file"));
    fail(Message(HUEVANE_MESSAGE("Files", "the name of its temporary file, \"%1\", is taken by %2"),
                 {name, what}));
}

// Gives the temporary the first free name: claim(name) makes the file under
// name and says whether it could, leaving errno set when not. A name that is
// taken (EEXIST) gives way to the next; any other failure ends the save.
template <class Claim> void SafeFileWriter::State::claimTemporaryName(Claim&& claim)
{
    std::string name;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = nextTemporaryName();
        if (claim(name)) {
            temporary = name;
            return;
        }
        if (errno != EEXIST)
            failWith(errno);
    }
    failTemporaryTaken(name);
}

// The new content goes into an unnamed file of the folder, which a crash
// while writing leaves nowhere; it gets a name only once it is complete.
void SafeFileWriter::State::createUnnamed()
{
    // Whether /proc can name the file is asked once a run.
    static const bool named = ::access("/proc/self/fd", X_OK) == 0;
    if (named) {
        fd.reset(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (fd.get() >= 0)
            return;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            failWith(errno);
    }
    // A file system without unnamed files (or no /proc to name one through).
    createNamed();
}

void SafeFileWriter::State::createNamed()
{
    claimTemporaryName([&](const std::string& name) {
        fd.reset(::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
        return fd.get() >= 0;
    });
}

void SafeFileWriter::State::writeOut(const char* data, std::ptrdiff_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd.get(), data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failWith(n < 0 ? errno : ENOSPC);
        data += n;
        size -= n;
    }
}

void SafeFileWriter::State::writeGathered()
{
    writeOut(gathered.data(), std::ptrdiff_t(gathered.size()));
    gathered.clear();
}

void SafeFileWriter::State::nameUnnamed()
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd.get());
    claimTemporaryName([&](const std::string& name) {
        return ::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
}

// The replaced file's owner and group (where the process may give them: root
// any, others a group of their own) and its permission bits. Ownership goes
// first, since a change of owner clears the set-user-ID and set-group-ID bits.
void SafeFileWriter::State::keepOwnerAndMode() const
{
    if (!exists)
        return;
    // The program never changes its user or group: they are asked once.
    static const uid_t user = ::geteuid();
    static const gid_t group = ::getegid();
    if (existing.st_uid != user || existing.st_gid != group) {
        if (::fchown(fd.get(), existing.st_uid, existing.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(fd.get(), uid_t(-1), existing.st_gid);
        }
    }
    if (::fchmod(fd.get(), existing.st_mode & 07777) != 0)
        failWith(errno);
}

SafeFileWriter::SafeFileWriter(const std::string& path, TemporaryNames names)
    : m_state(std::make_unique<State>())
{
    State& s = *m_state;
    s.requested = path;
    s.names = names ? std::move(names) : TemporaryNames(randomTemporaryName);
    s.findTarget();
    s.createUnnamed();
}

SafeFileWriter::~SafeFileWriter() = default;

void SafeFileWriter::write(const char* data, std::ptrdiff_t size)
{
    State& s = *m_state;
    if (std::ptrdiff_t(s.gathered.size()) + size > kGatherSize)
        s.writeGathered();
    // A large piece goes straight to the file when nothing waits before it.
    if (size >= kGatherSize || (s.gathered.empty() && size >= kDirectSize)) {
        s.writeOut(data, size);
        return;
    }
    if (s.gathered.capacity() < size_t(kGatherSize))
        s.gathered.reserve(size_t(kGatherSize));
    s.gathered.append(data, size_t(size));
}

void SafeFileWriter::commit()
{
    State& s = *m_state;
    s.writeGathered();
    s.keepOwnerAndMode();
    if (::fsync(s.fd.get()) != 0)
        s.failWith(errno);
    if (s.temporary.empty())
        s.nameUnnamed();
    FileDescriptor replaced;
    s.holdReplaced(replaced);
    if (::rename(s.temporary.c_str(), s.target.c_str()) != 0)
        s.failWith(errno);
    s.temporary.clear();
    s.fd.reset(-1);
    replaced.reset(-1);
    // The rename itself reaches the disk with the folder.
    FileDescriptor dir(::open(s.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

void writeFileSafely(const std::string& path, std::span<const std::uint8_t> bytes)
{
    SafeFileWriter writer(path);
    writer.write(reinterpret_cast<const char*>(bytes.data()), std::ptrdiff_t(bytes.size()));
    writer.commit();
}

namespace {

[[noreturn]] void cannotOpen(const std::string& path, const Message& reason)
{
    throw HuevaneError(HUEVANE_MESSAGE("Files", "Cannot open \"%1\": %2."), {path, reason});
}

// The refusal of what is not a regular file: a pipe or a device would block
// the read, or never end.
void requireRegularFile(const std::string& path, const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        cannotOpen(path, HUEVANE_MESSAGE("Files", "it is a folder"));
    if (!S_ISREG(info.st_mode))
        cannotOpen(path, HUEVANE_MESSAGE("Files", "it is not a regular file"));
}

// At most limit bytes of fd, fewer at the end of the file, read into the
// memory of bytes; expected, its size when it was checked, sizes the first
// read, so that a file that stays as it was is read in one call (and one more
// that finds its end) with no copy.
Bytes readUpTo(const std::string& path, int fd, std::int64_t limit, std::int64_t expected,
               Bytes bytes)
{
    // Only the bytes that bytes lacks of the first read's size are cleared.
    bytes.resize(
        std::size_t(std::min<std::int64_t>(std::max<std::int64_t>(expected + 1, 4096), limit)));
    std::size_t have = 0;
    while (std::int64_t(have) < limit) {
        if (have == bytes.size())
            bytes.resize(std::min<std::size_t>(size_t(limit), 2 * have));
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            cannotOpen(path, systemReason(errno));
        if (n == 0)
            break;
        have += size_t(n);
        // Fewer bytes than asked, and as many as the file had: its end.
        if (std::int64_t(have) == expected && have < bytes.size())
            break;
    }
    bytes.resize(have);
    return bytes;
}

} // namespace

Bytes readWholeFile(const std::string& path, std::int64_t maxSize, Bytes reuse)
{
    // Opened without waiting (a named pipe with no writer would hold the open
    // forever), then the descriptor itself is checked: what is read is what
    // was checked, whatever is put under the name meanwhile.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info = {};
    if (fd.get() < 0) {
        const int error = errno;
        // What cannot be opened is named as what it is where it is there.
        if (::stat(path.c_str(), &info) == 0)
            requireRegularFile(path, info);
        cannotOpen(path, systemReason(error));
    }
    if (::fstat(fd.get(), &info) != 0)
        cannotOpen(path, systemReason(errno));
    requireRegularFile(path, info);
    if (info.st_size > maxSize) {
        cannotOpen(path, Message(HUEVANE_MESSAGE("Files", "the file has %1 bytes, more than the "
                                                          "%2 it may have"),
                                 {Message::count(info.st_size), Message::count(maxSize)}));
    }
    // One byte past the limit, so that a file that grows while it is read is caught too.
    Bytes bytes = readUpTo(path, fd.get(), maxSize + 1, info.st_size, std::move(reuse));
    if (std::int64_t(bytes.size()) > maxSize) {
        cannotOpen(path, Message(HUEVANE_MESSAGE("Files", "the file is larger than the %1 bytes "
                                                          "it may have"),
                                 {Message::count(maxSize)}));
    }
    return bytes;
}

} // namespace huevane
