// SPDX-License-Identifier: MIT
#pragma once

// Directory entries that are not regular files, for the tests of what a save
// may replace, and a description of a folder's entries that never opens a
// pipe or a device (which would block or write somewhere else).

#include "support/fixture_files.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

inline QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

inline bool makeSymlink(const QString& text, const QString& path)
{
    return ::symlink(nativePath(text).constData(), nativePath(path).constData()) == 0;
}

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(nativePath(path).constData(), 0644) == 0;
}

// A socket file bound at path; it stays when the socket is closed.
inline bool makeSocket(const QString& path)
{
    const QByteArray native = nativePath(path);
    sockaddr_un address = {};
    if (size_t(native.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A device node (root only): the null device's numbers, or a loop device's.
inline bool makeDevice(const QString& path, bool block)
{
    const dev_t device = block ? makedev(7, 0) : makedev(1, 3);
    return ::mknod(nativePath(path).constData(), (block ? S_IFBLK : S_IFCHR) | 0600, device) == 0;
}

// A character device that a test may link an output to. As root, whom
// nothing stops from replacing /dev/null, it is a null device made in folder,
// so that a save that wrongly replaces it harms nothing; otherwise /dev/null.
inline QString nullDeviceFor(const QString& folder)
{
    const QString own = folder + QStringLiteral("/null");
    return ::geteuid() == 0 && makeDevice(own, false) ? own : QStringLiteral("/dev/null");
}

// What stands at path, without following a link: a regular file's content,
// a link's text, or the kind of any other entry.
inline QString describeEntry(const QString& path)
{
    struct stat entry = {};
    if (::lstat(nativePath(path).constData(), &entry) != 0)
        return QStringLiteral("<missing>");
    if (S_ISREG(entry.st_mode))
        return QString::fromLatin1(readFixture(path).toHex());
    if (S_ISLNK(entry.st_mode)) {
        QByteArray text(4096, '\0');
        const ssize_t n = ::readlink(nativePath(path).constData(), text.data(), 4096);
        return QStringLiteral("<link to %1>")
            .arg(QFile::decodeName(text.left(qMax<ssize_t>(n, 0))));
    }
    if (S_ISDIR(entry.st_mode))
        return QStringLiteral("<folder>");
    if (S_ISFIFO(entry.st_mode))
        return QStringLiteral("<named pipe>");
    if (S_ISSOCK(entry.st_mode))
        return QStringLiteral("<socket>");
    if (S_ISCHR(entry.st_mode))
        return QStringLiteral("<character device>");
    if (S_ISBLK(entry.st_mode))
        return QStringLiteral("<block device>");
    return QStringLiteral("<other>");
}

// Every entry below folder (links not followed), described as above.
inline QMap<QString, QString> describeFolder(const QString& folder)
{
    QMap<QString, QString> all;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        const QString description = describeEntry(path);
        all[name] = description;
        if (description == QStringLiteral("<folder>")) {
            const QMap<QString, QString> inside = describeFolder(path);
            for (auto it = inside.cbegin(); it != inside.cend(); ++it)
                all[name + u'/' + it.key()] = it.value();
        }
    }
    return all;
}

} // namespace testsupport
