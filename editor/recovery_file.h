// SPDX-License-Identifier: MIT
#pragma once

#include "editor/file_identity.h"

#include <QByteArray>
#include <QString>

namespace huevane {

// What a recovery file keeps of a sheet with unsaved changes: the sheet's
// bytes as they were, the file they belong to (its name as the system's
// bytes), what that file was when the sheet was opened or last saved, and
// when the copy was written.
struct RecoveryCopy
{
    QByteArray sheet;
    QByteArray path;
    FileIdentity origin;
    qint64 writtenAt = 0; // milliseconds since the epoch

    // The file's own name, without its folder, as text.
    QString fileName() const;
    // Whether the file at path is no longer what it was (changed, replaced
    // or gone).
    bool changedOnDisk() const;
    // "Recover unsaved changes to sample.bmp from 14:32?", preceded by a
    // line saying so when the file changed on disk since.
    QString question() const;
};

// The recovery file's format, all numbers little-endian:
//
//   offset  size  field
//        0     8  magic "HVRECOV\n"
//        8     4  format version, 1
//       12     8  when the copy was written, milliseconds since the epoch
//       20     1  whether the file existed when opened or last saved (0, 1)
//       21     8  its size in bytes
//       29     8  its modification time: seconds
//       37     8  and nanoseconds
//       45     8  its device
//       53     8  its inode
//       61     4  length n of the file's name (1..4096)
//       65     4  length m of the sheet (1..262,144)
//       69     n  the file's name
//     69+n     m  the sheet
//   69+n+m    32  SHA-256 of every byte before it
//
// A file of any other length, magic, version or checksum is not a copy.
namespace RecoveryFile {

QByteArray encode(const RecoveryCopy& copy);
// Throws HuevaneError saying what is wrong (not a recovery file, another
// format version, cut short, a checksum that does not match, no sheet).
RecoveryCopy decode(const QByteArray& bytes);
// The most bytes a recovery file can have.
qsizetype maximumSize();

} // namespace RecoveryFile

} // namespace huevane
