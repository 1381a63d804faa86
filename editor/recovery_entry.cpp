// SPDX-License-Identifier: MIT
#include "editor/recovery_entry.h"

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/io/safe_file.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace huevane {

namespace {

// Gives a recovery file one owner at a time by opening a lock file beside it, locking it without
// waiting and then checking that its name still leads to the locked file. create and claim hand
// out an entry only after those checks, and the entry carries the descriptor until release closes
// it. Writing, reading, removing and renaming count on that lock being held and do not take it
// again.
constexpr int kNameAttempts = 100;
constexpr int kSetAsideAttempts = 1000;
constexpr mode_t kOwnerOnly = 0600;

QByteArray lockPathOf(const QByteArray& path)
{
    return path + ".lock";
}

QString shown(const QByteArray& path)
{
    return fileNameFromNative(path);
}

// error comes in as an argument because the string work here may change errno.
[[noreturn]] void fail(const QByteArray& path, int error)
{
    throw HuevaneError(toUtf8(
        QCoreApplication::translate("RecoveryEntry", "Cannot write the recovery file \"%1\": %2.")
            .arg(shown(path), QString::fromLocal8Bit(std::strerror(error)))));
}

// Errors other than ENOENT count as there, so a file that cannot be looked at is not taken for
// gone; with lstat a dangling link counts as there too.
bool isThere(const QByteArray& path)
{
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0 || errno != ENOENT;
}

// Whether fd is still the file at path: nobody removed the lock and made
// another one while this process waited for it.
bool sameFile(int fd, const QByteArray& path)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

RecoveryEntry::RecoveryEntry(QByteArray path, int lockFd)
    : m_path(std::move(path)), m_lockFd(lockFd)
{}

// The moved-from entry is left with -1, so its destructor cannot close the descriptor that now
// belongs here.
RecoveryEntry::RecoveryEntry(RecoveryEntry&& other) noexcept
    : m_path(std::move(other.m_path)), m_lockFd(std::exchange(other.m_lockFd, -1))
{}

RecoveryEntry& RecoveryEntry::operator=(RecoveryEntry&& other) noexcept
{
    if (this != &other) {
        release();
        m_path = std::move(other.m_path);
        m_lockFd = std::exchange(other.m_lockFd, -1);
    }
    return *this;
}

RecoveryEntry::~RecoveryEntry()
{
    release();
}

void RecoveryEntry::release()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

RecoveryEntry RecoveryEntry::create(const QByteArray& folder)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        const QByteArray path = folder + '/' + name + ".recovery";
        const QByteArray lock = lockPathOf(path);
        // O_EXCL turns a name already in use into EEXIST, and O_CLOEXEC keeps a program started
        // later from inheriting the descriptor and with it the lock.
        const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              kOwnerOnly);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            fail(lock, errno);
        // A scan that found the lock before it was taken may have removed it.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, lock) && !isThere(path))
            return RecoveryEntry(path, fd);
        ::unlink(lock.constData());
        ::close(fd);
    }
    fail(folder, EEXIST);
}

std::optional<RecoveryEntry> RecoveryEntry::claim(const QByteArray& path)
{
    const QByteArray lock = lockPathOf(path);
    // Without O_EXCL an existing lock file is reused and a missing one is made, so a recovery file
    // that lost its lock file can still be claimed.
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (fd < 0)
        return std::nullopt;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !sameFile(fd, lock)) {
        ::close(fd);
        return std::nullopt;
    }
    if (!isThere(path)) {
        // Its owner removed it while this process looked.
        ::unlink(lock.constData());
        ::close(fd);
        return std::nullopt;
    }
    return RecoveryEntry(path, fd);
}

void RecoveryEntry::removeOrphanLock(const QByteArray& lockPath)
{
    const QByteArray path = lockPath.chopped(qsizetype(std::strlen(".lock")));
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    // The lock is tried before looking for the recovery file, since a living owner may not have
    // written its first copy yet.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, lockPath) && !isThere(path))
        ::unlink(lockPath.constData());
    ::close(fd);
}

void RecoveryEntry::write(const RecoveryCopy& copy)
{
    // The safe writer keeps the mode of the file it replaces, so the first
    // write makes the file it replaces, for its owner only.
    if (!isThere(m_path)) {
        const int fd =
            ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
        // The umask can take bits from the mode given to open; fchmod sets exactly 0600.
        if (fd < 0 || ::fchmod(fd, kOwnerOnly) != 0) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            fail(m_path, error);
        }
        ::close(fd);
    }
    writeFileSafely(m_path.toStdString(), toBytes(RecoveryFile::encode(copy)));
}

RecoveryCopy RecoveryEntry::read() const
{
    // lstat sees a link itself, so links, pipes and folders are refused before anything opens
    // them.
    struct stat info = {};
    if (::lstat(m_path.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        throw HuevaneError(
            toUtf8(QCoreApplication::translate("RecoveryEntry", "it is not a regular file")));
    try {
        return RecoveryFile::decode(
            toQByteArray(readWholeFile(m_path.toStdString(), RecoveryFile::maximumSize())));
    } catch (const HuevaneError& e) {
        // A file too large to be a copy is not one either.
        if (info.st_size > RecoveryFile::maximumSize())
            throw HuevaneError(toUtf8(
                QCoreApplication::translate("RecoveryEntry", "it is not a Huevane recovery file")));
        throw;
    }
}

// The lock file goes after the recovery file and the descriptor last: were the lock's name free
// first, another process could lock a new file there and claim a copy about to vanish.
void RecoveryEntry::remove()
{
    ::unlink(m_path.constData());
    ::unlink(lockPathOf(m_path).constData());
    release();
}

QByteArray RecoveryEntry::setAside()
{
    QByteArray aside;
    for (int n = 0; n < kSetAsideAttempts && aside.isEmpty(); ++n) {
        // For a.recovery the names tried are a.recovery.damaged, a.recovery.1.damaged,
        // a.recovery.2.damaged and so on.
        const QByteArray candidate =
            n == 0 ? m_path + ".damaged" : m_path + '.' + QByteArray::number(n) + ".damaged";
        if (isThere(candidate))
            continue;
        if (::rename(m_path.constData(), candidate.constData()) != 0)
            break;
        aside = candidate;
    }
    // When no rename succeeded, the lock file stays beside the recovery file, which keeps its name
    // for a later claim.
    if (!aside.isEmpty())
        ::unlink(lockPathOf(m_path).constData());
    release();
    return aside;
}

} // namespace huevane
