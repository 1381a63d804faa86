#include "model/io/safe_file.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/io/stale_temporaries.h"
#include "model/sheet/sheet_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace huevane {

namespace {

[[noreturn]] void cannotSave(const QString& path, const QString& reason)
{
    throw HuevaneError(
        QStringLiteral("Cannot save \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

#if defined(Q_OS_LINUX)

namespace {

// Tries before a save gives up finding a free temporary name.
constexpr int kNameAttempts = 100;
// Pieces smaller than this are gathered into one write of the file.
constexpr qsizetype kGatherSize = 256 * 1024;
// Pieces of at least this size that no gathered bytes precede are written as
// they come.
constexpr qsizetype kDirectSize = 16 * 1024;

// ".huevane-", the process number, "-" and ten random letters or digits: at
// most 31 bytes, whatever the target. The number tells a later run whose
// temporary a leftover is (model/io/stale_temporaries.h).
QString randomTemporaryName()
{
    static constexpr char kSymbols[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // One draw from the system's generator gives all ten (36^10 < 2^64). The
    // global generator would first seed itself with 2.5 KB of the system's
    // randomness, which costs more than the rest of a small save.
    quint64 bits = QRandomGenerator::system()->generate64();
    std::string random;
    for (int i = 0; i < 10; ++i, bits /= 36)
        random += kSymbols[bits % 36];
    return QString::fromStdString(temporaryNameOf(::getpid(), random));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString shownPath(const QByteArray& path)
{
    return QDir::toNativeSeparators(fileNameFromNative(path));
}

// What a directory entry is, as a message says it.
QString kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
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
    QString requested; // the path as the caller gave it, for messages
    QByteArray target; // the file that is replaced: requested, or a link's target
    QByteArray folder; // the target's folder, where the temporary goes
    TemporaryNames names;
    bool exists = false;
    struct stat existing = {};
    FileDescriptor fd;
    QByteArray temporary; // the temporary's name, once it has one
    QByteArray gathered;  // written to the writer, not yet to the file

    ~State()
    {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
    }

    [[noreturn]] void fail(const QString& reason) const { cannotSave(requested, reason); }
    [[noreturn]] void failWith(int error) const { fail(systemReason(error)); }

    void findTarget();
    void inspectExisting();
    void holdReplaced(FileDescriptor& held) const;
    QByteArray nextTemporaryName() const;
    [[noreturn]] void failTemporaryTaken(const QByteArray& name) const;
    template <class Claim> void claimTemporaryName(Claim&& claim);
    void createUnnamed();
    void createNamed();
    void writeOut(const char* data, qsizetype size);
    void writeGathered();
    void nameUnnamed();
    void keepOwnerAndMode() const;
};

// Settles which file a save replaces, refusing whatever is not a regular
// file or a new name.
void SafeFileWriter::State::findTarget()
{
    const QByteArray path = nativeFileName(requested);
    struct stat entry = {};
    if (::lstat(path.constData(), &entry) != 0) {
        if (errno != ENOENT)
            failWith(errno);
        target = path; // a new file
    } else if (S_ISREG(entry.st_mode)) {
        target = path;
    } else if (S_ISDIR(entry.st_mode)) {
        fail(QStringLiteral("it is a folder"));
    } else if (!S_ISLNK(entry.st_mode)) {
        fail(QStringLiteral("it is %1, not a regular file").arg(kindOf(entry.st_mode)));
    } else {
        char* resolved = ::realpath(path.constData(), nullptr);
        if (resolved == nullptr) {
            const int error = errno;
            if (error != ENOENT)
                fail(QStringLiteral("it is a symbolic link that cannot be followed: %1")
                         .arg(systemReason(error)));
            QByteArray to(PATH_MAX, '\0');
            const ssize_t n = ::readlink(path.constData(), to.data(), size_t(to.size()));
            to.truncate(n < 0 ? 0 : n);
            fail(QStringLiteral("it is a symbolic link to \"%1\", which does not exist")
                     .arg(shownPath(to)));
        }
        target = resolved;
        std::free(resolved);
        if (::stat(target.constData(), &entry) != 0)
            failWith(errno);
        if (!S_ISREG(entry.st_mode)) {
            fail(QStringLiteral("it is a symbolic link to \"%1\", which is %2%3")
                     .arg(shownPath(target), kindOf(entry.st_mode),
                          S_ISDIR(entry.st_mode) ? QString()
                                                 : QStringLiteral(", not a regular file")));
        }
    }
    inspectExisting();
    if (exists && ::access(target.constData(), W_OK) != 0)
        fail(QStringLiteral("the file is read-only"));
    const qsizetype slash = target.lastIndexOf('/');
    folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
}

// What the target is now, as its own descriptor tells: the file is looked up
// without being opened for reading or writing (O_PATH, and never waiting,
// O_NONBLOCK), so that a named pipe or a device put in its place since the
// checks above neither blocks the save nor is touched; it is refused.
void SafeFileWriter::State::inspectExisting()
{
    const FileDescriptor held(::open(target.constData(), O_PATH | O_NONBLOCK | O_CLOEXEC));
    if (held.get() < 0) {
        if (errno != ENOENT)
            failWith(errno);
        exists = false;
        return;
    }
    if (::fstat(held.get(), &existing) != 0)
        failWith(errno);
    if (!S_ISREG(existing.st_mode))
        fail(QStringLiteral("it is now %1, not a regular file").arg(kindOf(existing.st_mode)));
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
    held.reset(::open(target.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat entry = {};
    if (held.get() >= 0 && ::fstat(held.get(), &entry) == 0 && !S_ISREG(entry.st_mode))
        fail(QStringLiteral("it is now %1, not a regular file").arg(kindOf(entry.st_mode)));
}

QByteArray SafeFileWriter::State::nextTemporaryName() const
{
    return folder + (folder.endsWith('/') ? "" : "/") + QFile::encodeName(names());
}

[[noreturn]] void SafeFileWriter::State::failTemporaryTaken(const QByteArray& name) const
{
    struct stat entry = {};
    const QString what = ::lstat(name.constData(), &entry) == 0 ? kindOf(entry.st_mode)
                                                                : QStringLiteral("another file");
    fail(QStringLiteral("the name of its temporary file, \"%1\", is taken by %2")
             .arg(shownPath(name), what));
}

// Gives the temporary the first free name: claim(name) makes the file under
// name and says whether it could, leaving errno set when not. A name that is
// taken (EEXIST) gives way to the next; any other failure ends the save.
template <class Claim> void SafeFileWriter::State::claimTemporaryName(Claim&& claim)
{
    QByteArray name;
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
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd.reset(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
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
    claimTemporaryName([&](const QByteArray& name) {
        fd.reset(::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
        return fd.get() >= 0;
    });
}

void SafeFileWriter::State::writeOut(const char* data, qsizetype size)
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
    writeOut(gathered.constData(), gathered.size());
    gathered.resize(0);
}

void SafeFileWriter::State::nameUnnamed()
{
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd.get());
    claimTemporaryName([&](const QByteArray& name) {
        return ::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, name.constData(),
                        AT_SYMLINK_FOLLOW) == 0;
    });
}

// The replaced file's owner and group (where the process may give them: root
// any, others a group of their own) and its permission bits. Ownership goes
// first, since a change of owner clears the set-user-ID and set-group-ID bits.
void SafeFileWriter::State::keepOwnerAndMode() const
{
    if (!exists)
        return;
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
        if (::fchown(fd.get(), existing.st_uid, existing.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(fd.get(), uid_t(-1), existing.st_gid);
        }
    }
    if (::fchmod(fd.get(), existing.st_mode & 07777) != 0)
        failWith(errno);
}

SafeFileWriter::SafeFileWriter(const QString& path, TemporaryNames names)
    : m_state(std::make_unique<State>())
{
    State& s = *m_state;
    s.requested = path;
    s.names = names ? std::move(names) : TemporaryNames(randomTemporaryName);
    s.findTarget();
    s.createUnnamed();
}

SafeFileWriter::~SafeFileWriter() = default;

void SafeFileWriter::write(const char* data, qsizetype size)
{
    State& s = *m_state;
    if (s.gathered.size() + size > kGatherSize)
        s.writeGathered();
    // A large piece goes straight to the file when nothing waits before it.
    if (size >= kGatherSize || (s.gathered.isEmpty() && size >= kDirectSize)) {
        s.writeOut(data, size);
        return;
    }
    if (s.gathered.capacity() < kGatherSize)
        s.gathered.reserve(kGatherSize);
    s.gathered.append(data, size);
}

void SafeFileWriter::commit()
{
    State& s = *m_state;
    s.writeGathered();
    s.keepOwnerAndMode();
    if (::fsync(s.fd.get()) != 0)
        s.failWith(errno);
    if (s.temporary.isEmpty())
        s.nameUnnamed();
    FileDescriptor replaced;
    s.holdReplaced(replaced);
    if (::rename(s.temporary.constData(), s.target.constData()) != 0)
        s.failWith(errno);
    s.temporary.clear();
    s.fd.reset(-1);
    replaced.reset(-1);
    // The rename itself reaches the disk with the folder.
    FileDescriptor dir(::open(s.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

#else

struct SafeFileWriter::State
{
    QString requested;
    std::unique_ptr<QSaveFile> file;

    [[noreturn]] void fail(const QString& reason) const { cannotSave(requested, reason); }
};

SafeFileWriter::SafeFileWriter(const QString& path, TemporaryNames)
    : m_state(std::make_unique<State>())
{
    State& s = *m_state;
    s.requested = path;
    const QFileInfo info(path);
    if (info.isDir())
        s.fail(QStringLiteral("it is a folder"));
    if (info.isSymLink() && !info.exists())
        s.fail(QStringLiteral("it is a symbolic link to a file that does not exist"));
    if (info.exists() && !info.isFile())
        s.fail(QStringLiteral("it is not a regular file"));
    s.file = std::make_unique<QSaveFile>(info.isSymLink() ? info.canonicalFilePath() : path);
    s.file->setDirectWriteFallback(false);
    if (!s.file->open(QIODevice::WriteOnly))
        s.fail(s.file->errorString());
}

SafeFileWriter::~SafeFileWriter() = default;

void SafeFileWriter::write(const char* data, qsizetype size)
{
    if (m_state->file->write(data, size) != size)
        m_state->fail(m_state->file->errorString());
}

void SafeFileWriter::commit()
{
    if (!m_state->file->commit())
        m_state->fail(m_state->file->errorString());
}

#endif

void writeFileSafely(const QString& path, const QByteArray& bytes)
{
    SafeFileWriter writer(path);
    writer.write(bytes);
    writer.commit();
}

QByteArray readWholeFile(const QString& path, qint64 maxSize)
{
    const QString shown = QDir::toNativeSeparators(path);
#if defined(Q_OS_LINUX)
    // By the name's own bytes (file_name.h): where a byte is not UTF-8, QFile
    // would look for another name.
    const QByteArray native = nativeFileName(path);
    struct stat info = {};
    const bool exists = ::stat(native.constData(), &info) == 0;
    const bool isDir = exists && S_ISDIR(info.st_mode);
    const bool isFile = exists && S_ISREG(info.st_mode);
#else
    const QFileInfo info(path);
    const bool exists = info.exists();
    const bool isDir = info.isDir();
    const bool isFile = info.isFile();
#endif
    if (isDir)
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": it is a folder.").arg(shown));
    // A pipe or a device would block the read, or never end.
    if (exists && !isFile) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": it is not a regular file.").arg(shown));
    }
#if defined(Q_OS_LINUX)
    QFile file;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = fd < 0 ? systemReason(errno) : file.errorString();
        if (fd >= 0 && !file.isOpen())
            ::close(fd);
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": %2.").arg(shown, reason));
    }
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2.").arg(shown, file.errorString()));
    }
#endif
    if (file.size() > maxSize) {
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": the file has %2 bytes, more than "
                                          "the %3 it may have.")
                               .arg(shown, groupedNumber(file.size()), groupedNumber(maxSize)));
    }
    // Read one byte past the limit, so a file that grows while it is read is caught too.
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2.").arg(shown, file.errorString()));
    }
    if (bytes.size() > maxSize) {
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": the file is larger than the %2 "
                                          "bytes it may have.")
                               .arg(shown, groupedNumber(maxSize)));
    }
    return bytes;
}

} // namespace huevane
