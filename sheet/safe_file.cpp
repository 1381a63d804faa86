/*
 * Saves and loads whole files, turning each failure it detects into a HuevaneError whose text
 * shows the path with native separators. Saving goes through QSaveFile, so the target changes only
 * at commit; loading is bounded by the caller's limit, checked before and after the read.
 */
#include "sheet/safe_file.h"

#include "sheet/huevane_error.h"
#include "sheet/sheet_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace huevane {

void writeFileSafely(const QString& path, const QByteArray& bytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        throw HuevaneError(QStringLiteral("Cannot save \"%1\": it is a folder.").arg(shown));
    QSaveFile file(path);
    // Without the fallback, open fails where no temporary file can be created, instead of writing
    // straight over the target.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        // Both arguments go into one arg call, so a "%2" inside the path is not taken for a
        // placeholder.
        throw HuevaneError(
            QStringLiteral("Cannot save \"%1\": %2.").arg(shown, file.errorString()));
    }
    // A short write skips commit, leaving the target untouched.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw HuevaneError(QStringLiteral("Cannot save \"%1\": %2.").arg(shown, reason));
    }
}

QByteArray readWholeFile(const QString& path, qint64 maxSize)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.isDir())
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": it is a folder.").arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2.").arg(shown, file.errorString()));
    }
    if (file.size() > maxSize) {
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": the file has %2 bytes, more than "
                                          "the %3 it may have.")
                               .arg(shown, groupedNumber(file.size()), groupedNumber(maxSize)));
    }
    // Read one byte past the limit, so a file that grows while it is read is caught too.
    QByteArray bytes = file.read(maxSize + 1);
    // A failed read can also return an empty array; only error() tells it from an empty file.
    if (file.error() != QFileDevice::NoError) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2.").arg(shown, file.errorString()));
    }
    // With a limit of 10, up to 11 bytes are requested: 10 pass, 11 are refused.
    if (bytes.size() > maxSize) {
        throw HuevaneError(QStringLiteral("Cannot open \"%1\": the file is larger than the %2 "
                                          "bytes it may have.")
                               .arg(shown, groupedNumber(maxSize)));
    }
    return bytes;
}

} // namespace huevane
