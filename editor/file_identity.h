// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace huevane {

// What a file on disk was at one moment: enough to tell, later, that it was
// written or replaced since (its size, modification time, device and inode).
// A file that was not there has an identity too, equal only to another
// missing one.
struct FileIdentity
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    quint64 device = 0;
    quint64 inode = 0;

    // The identity of the file at path (bytes as the system has them),
    // followed through symbolic links.
    static FileIdentity of(const QByteArray& path);

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

} // namespace huevane
