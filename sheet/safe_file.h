#pragma once

#include <QByteArray>
#include <QString>

namespace huevane {

// Writes bytes to path through a temporary file beside it that is renamed over
// the target only when every byte is on disk: a failed save leaves the old
// file exactly as it was. Throws HuevaneError naming the path and the reason.
void writeFileSafely(const QString& path, const QByteArray& bytes);

// Reads a whole file of at most maxSize bytes. Throws HuevaneError naming the
// path and the reason (missing, a folder, unreadable, too large).
QByteArray readWholeFile(const QString& path, qint64 maxSize);

} // namespace huevane
