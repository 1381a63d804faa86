#pragma once

#include <QByteArray>
#include <QString>

namespace huevane {

// Writes bytes to path so that the file holds either its old or its new
// content at every moment, whatever happens: the new content goes to a
// temporary file in the same folder, is flushed to disk and then renamed over
// the target. A failed save leaves the old file exactly as it was. Throws
// HuevaneError naming the path and the reason.
void writeFileSafely(const QString& path, const QByteArray& bytes);

// Reads a whole file of at most maxSize bytes. Throws HuevaneError naming the
// path and the reason (missing, a folder, unreadable, too large).
QByteArray readWholeFile(const QString& path, qint64 maxSize);

} // namespace huevane
