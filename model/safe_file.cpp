/*
 * Saves a file by replacing it whole, and reads a regular file into memory up to a size limit.
 * writeFileSafely settles which path to replace, then uses writeFileLinux on Linux and QSaveFile
 * elsewhere; both finish a temporary file first and rename it over the target. On Linux the order
 * matters: write, flush, name, rename, then flush the folder. Failures are thrown as HuevaneError,
 * those of saving through cannotSave.
 */
#include "model/safe_file.h"

#include "model/huevane_error.h"
#include "model/sheet_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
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

#if defined(Q_OS_LINUX)

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Owns one descriptor and closes it when the scope ends, also when cannotSave throws. Copying is
// barred because two owners would close the same number twice, and by then it might belong to
// another file.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        // A negative number is a failed open, which leaves nothing to close.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

void writeAll(int fd, const QByteArray& bytes, const QString& path)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked. If it takes 4,096 of 10,000, p moves on by 4,096
        // and the next round asks for the remaining 5,904.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 sets no errno, so it is reported as a full disk instead of with a stale
        // error.
        if (n <= 0)
            cannotSave(path, systemReason(n < 0 ? errno : ENOSPC));
        p += n;
        left -= n;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(fd) != 0)
        cannotSave(path, systemReason(errno));
}

// The new version is written into an unnamed file in the target's folder,
// flushed to disk, given a fixed temporary name and renamed over the target.
// A crash while writing leaves nothing behind; only a crash between the last
// two steps can leave the finished temporary file, which the next save of
// the same file replaces.
void writeFileLinux(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // The temporary name sits beside the target because rename cannot cross file systems.
    const QByteArray temporary = target + ".huevane-save";

    struct stat existing
    {
    };
    const bool exists = ::stat(target.constData(), &existing) == 0;
    // Renaming needs write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced.
    if (exists && ::access(target.constData(), W_OK) != 0)
        cannotSave(path, QStringLiteral("the file is read-only"));

    FileDescriptor fd(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    bool named = false;
    if (fd.get() < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: write under the temporary name.
        ::unlink(temporary.constData());
        // O_EXCL makes the open fail if the name has reappeared since the unlink, so an existing
        // file or link is never written through.
        FileDescriptor plain(
            ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
        if (plain.get() < 0)
            cannotSave(path, systemReason(errno));
        named = true;
        // Unlike an unnamed file, this one does not vanish when its descriptor closes, so a
        // failure has to remove it.
        try {
            if (exists)
                ::fchmod(plain.get(), existing.st_mode & 07777);
            writeAll(plain.get(), bytes, path);
        } catch (...) {
            ::unlink(temporary.constData());
            throw;
        }
    } else {
        if (fd.get() < 0)
            cannotSave(path, systemReason(errno));
        // The replacement is a new file and would otherwise get default permissions. The mask
        // 07777 keeps the permission bits and drops the file type.
        if (exists)
            ::fchmod(fd.get(), existing.st_mode & 07777);
        writeAll(fd.get(), bytes, path);
        // The entry under /proc/self/fd is a symbolic link to the open file, so linkat needs
        // AT_SYMLINK_FOLLOW to name the file itself and not the link.
        const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd.get());
        if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, temporary.constData(),
                     AT_SYMLINK_FOLLOW) != 0) {
            // linkat does not overwrite. A temporary file left by an interrupted save is removed
            // and the link tried once more.
            if (errno != EEXIST)
                cannotSave(path, systemReason(errno));
            ::unlink(temporary.constData());
            if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, temporary.constData(),
                         AT_SYMLINK_FOLLOW) != 0)
                cannotSave(path, systemReason(errno));
        }
        named = true;
    }
    if (named && ::rename(temporary.constData(), target.constData()) != 0) {
        // errno is kept first because unlink may change it.
        const int error = errno;
        ::unlink(temporary.constData());
        cannotSave(path, systemReason(error));
    }
    // Flushing the folder makes the rename itself last through a power cut. The new file is
    // already in place, so a failure here is not reported.
    FileDescriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

#endif

} // namespace

void writeFileSafely(const QString& requested, const QByteArray& bytes)
{
    const QFileInfo info(requested);
    if (info.isDir())
        cannotSave(requested, QStringLiteral("it is a folder"));
    // Saving through a symbolic link replaces the file it points to.
    const QString path = info.isSymLink() && info.exists() ? info.canonicalFilePath() : requested;
#if defined(Q_OS_LINUX)
    writeFileLinux(path, bytes);
#else
    QSaveFile file(path);
    // With the fallback off, open fails when no temporary file can be made, instead of writing
    // straight into the target, where a crash could destroy the old contents.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        cannotSave(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        // The reason is fetched before cancelWriting, so it describes the failure and not the
        // clean-up.
        const QString reason = file.errorString();
        file.cancelWriting();
        cannotSave(path, reason);
    }
#endif
}

QByteArray readWholeFile(const QString& path, qint64 maxSize)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.isDir())
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": it is a folder.").arg(shown));
    // A pipe or a device would block the read, or never end.
    if (info.exists() && !info.isFile()) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": it is not a regular file.").arg(shown));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2.").arg(shown, file.errorString()));
    }
    // Refuses early, without reading, and can name the actual size.
    if (file.size() > maxSize) {
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": the file has %2 bytes, more than "
                                          "the %3 it may have.")
                               .arg(shown, groupedNumber(file.size()), groupedNumber(maxSize)));
    }
    // Read one byte past the limit, so a file that grows while it is read is caught too.
    QByteArray bytes = file.read(maxSize + 1);
    // read returns an empty array both for an empty file and on failure; error() tells them apart.
    if (file.error() != QFileDevice::NoError) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2.").arg(shown, file.errorString()));
    }
    // With a limit of 100 the read asks for 101 bytes, so 100 bytes pass and 101 show that the
    // file is too large.
    if (bytes.size() > maxSize) {
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": the file is larger than the %2 "
                                          "bytes it may have.")
                               .arg(shown, groupedNumber(maxSize)));
    }
    return bytes;
}

} // namespace huevane
