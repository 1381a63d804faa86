// SPDX-License-Identifier: MIT
#pragma once

#include "editor/recovery_file.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace huevane {

// One recovery file in the recovery folder, and the lock that says a living
// process owns it.
//
// The lock is an flock on a companion file, name + ".lock", held on an open
// descriptor for as long as the entry lives: the recovery file itself is
// replaced by every write (through the safe writer), and a lock on the file
// it replaced would say nothing. The kernel lets go of the lock when the
// process ends, however it ends, so a copy whose lock can be taken belongs to
// no living process.
//
// Entries move, never copy; destroying one lets go of its lock and leaves its
// files for a later start.
class RecoveryEntry
{
public:
    RecoveryEntry(RecoveryEntry&& other) noexcept;
    RecoveryEntry& operator=(RecoveryEntry&& other) noexcept;
    RecoveryEntry(const RecoveryEntry&) = delete;
    RecoveryEntry& operator=(const RecoveryEntry&) = delete;
    ~RecoveryEntry();

    // A new entry of a name of its own in folder (bytes), locked. Throws
    // HuevaneError when the folder does not take it.
    static RecoveryEntry create(const QByteArray& folder);
    // The entry of the recovery file at path, when no living process holds
    // it; nothing when one does, or when the file went in the meantime.
    static std::optional<RecoveryEntry> claim(const QByteArray& path);

    // Removes the lock at lockPath when its recovery file is not there and
    // no living process holds it: a process that ended before its first copy
    // leaves one.
    static void removeOrphanLock(const QByteArray& lockPath);

    // The recovery file, as the system's bytes.
    const QByteArray& path() const { return m_path; }
    // Writes copy through the safe writer, readable by its owner only.
    // Throws HuevaneError naming the file and the reason.
    void write(const RecoveryCopy& copy);
    // The copy the file holds. Throws HuevaneError when it is unreadable or
    // is not a copy.
    RecoveryCopy read() const;
    // Removes the recovery file and its lock.
    void remove();
    // Renames the recovery file with ".damaged" (a number before it when
    // that name is taken) and lets its lock go. Returns the new name, or an
    // empty one when the rename failed.
    QByteArray setAside();

private:
    RecoveryEntry(QByteArray path, int lockFd);
    void release();

    QByteArray m_path;
    int m_lockFd = -1;
};

} // namespace huevane
