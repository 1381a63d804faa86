// SPDX-License-Identifier: MIT
#include "editor/recovery_file.h"

#include "editor/model_text.h"
#include "editor/translated_message.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_format.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>

namespace huevane {

namespace {

// Packs an unsaved sheet, its path and the identity of the file it came from into one block of
// bytes, and unpacks it again. encode writes the numbers first, then the path, the sheet and a
// SHA-256 over all of these. decode reads in the same order and throws at the first thing that
// does not fit, so a caller gets a copy only once its lengths, checksum and sheet have passed.
// Field order and widths must therefore agree in both.
constexpr char kMagic[] = "HVRECOV\n";
// Leaves out the terminating null that makes kMagic nine bytes long.
constexpr qsizetype kMagicSize = 8;
constexpr quint32 kVersion = 1;
// 8 magic + 4 version + 8 time + 1 flag + 5 × 8 identity + 2 × 4 lengths = 69; a field added to
// encode changes this sum.
constexpr qsizetype kHeaderSize = 69;
constexpr qsizetype kChecksumSize = 32;
constexpr qsizetype kMaxPath = 4096;

QByteArray checksum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// T sets how many bytes a number takes in the file, so callers name it rather than leave it to the
// argument's type.
template <class T> void put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Reads the header's numbers in order.
class HeaderReader
{
public:
    explicit HeaderReader(const QByteArray& bytes) : m_bytes(bytes) {}
    // Checks no bounds: decode makes sure the whole header is there before the first call.
    template <class T> T next()
    {
        const T value = qFromLittleEndian<T>(m_bytes.constData() + m_at);
        m_at += qsizetype(sizeof(T));
        return value;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = kMagicSize;
};

[[noreturn]] void notACopy(const QString& reason)
{
    throw HuevaneError(toUtf8(reason));
}

} // namespace

QString RecoveryCopy::fileName() const
{
    return QFileInfo(fileNameFromNative(path)).fileName();
}

bool RecoveryCopy::changedOnDisk() const
{
    return FileIdentity::of(path) != origin;
}

QString RecoveryCopy::question() const
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(writtenAt);
    const QString time = when.date() == QDate::currentDate()
                             ? when.toString(QStringLiteral("HH:mm"))
                             : when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString text;
    // A file that differs from its recorded identity puts a warning before the question, worded by
    // whether it still exists.
    if (changedOnDisk()) {
        text = FileIdentity::of(path).exists
                   ? QCoreApplication::translate(
                         "RecoveryFile", "%1 has changed on disk since it was opened or saved.\n")
                         .arg(fileName())
                   : QCoreApplication::translate("RecoveryFile", "%1 is no longer on disk.\n")
                         .arg(fileName());
    }
    return text +
           QCoreApplication::translate("RecoveryFile", "Recover unsaved changes to %1 from %2?")
               .arg(fileName(), time);
}

namespace RecoveryFile {

qsizetype maximumSize()
{
    return kHeaderSize + kMaxPath + geo::kMaxDocumentSize + kChecksumSize;
}

QByteArray encode(const RecoveryCopy& copy)
{
    QByteArray out;
    out.reserve(kHeaderSize + copy.path.size() + copy.sheet.size() + kChecksumSize);
    out.append(kMagic, kMagicSize);
    put<quint32>(out, kVersion);
    put<qint64>(out, copy.writtenAt);
    out.append(char(copy.origin.exists ? 1 : 0));
    put<qint64>(out, copy.origin.size);
    put<qint64>(out, copy.origin.modifiedSeconds);
    put<qint64>(out, copy.origin.modifiedNanoseconds);
    put<quint64>(out, copy.origin.device);
    put<quint64>(out, copy.origin.inode);
    put<quint32>(out, quint32(copy.path.size()));
    put<quint32>(out, quint32(copy.sheet.size()));
    out.append(copy.path);
    out.append(copy.sheet);
    // The checksum is computed before the append, so it covers everything from the magic to the
    // sheet's last byte.
    out.append(checksum(out));
    return out;
}

RecoveryCopy decode(const QByteArray& bytes)
{
    if (bytes.size() < kMagicSize || !bytes.startsWith(QByteArrayView(kMagic, kMagicSize)))
        notACopy(QCoreApplication::translate("RecoveryFile", "it is not a Huevane recovery file"));
    // A file under 69 + 32 = 101 bytes stops here, which keeps the header reads inside the bytes.
    if (bytes.size() < kHeaderSize + kChecksumSize)
        notACopy(QCoreApplication::translate("RecoveryFile", "it is cut short"));
    HeaderReader header(bytes);
    const quint32 version = header.next<quint32>();
    if (version != kVersion)
        notACopy(QCoreApplication::translate("RecoveryFile", "it has format version %1, not %2")
                     .arg(version)
                     .arg(kVersion));
    RecoveryCopy copy;
    copy.writtenAt = header.next<qint64>();
    const quint8 exists = header.next<quint8>();
    // Braces evaluate their items from left to right, which keeps these reads in the order encode
    // wrote them; the arguments of an ordinary call have no such order.
    copy.origin = {exists == 1,           header.next<qint64>(),  header.next<qint64>(),
                   header.next<qint64>(), header.next<quint64>(), header.next<quint64>()};
    const quint32 pathSize = header.next<quint32>();
    const quint32 sheetSize = header.next<quint32>();
    if (pathSize == 0 || pathSize > kMaxPath || sheetSize == 0 ||
        sheetSize > geo::kMaxDocumentSize || exists > 1)
        notACopy(QCoreApplication::translate("RecoveryFile", "its header is damaged"));
    // Both lengths are widened before adding, so the sum cannot wrap at 32 bits: a 10-byte path
    // and a 1000-byte sheet give an end of 1079 and need a file of exactly 1111 bytes.
    const qsizetype end = kHeaderSize + qsizetype(pathSize) + qsizetype(sheetSize);
    if (bytes.size() < end + kChecksumSize)
        notACopy(QCoreApplication::translate("RecoveryFile", "it is cut short"));
    if (bytes.size() > end + kChecksumSize)
        notACopy(QCoreApplication::translate("RecoveryFile", "it has bytes past its end"));
    if (checksum(QByteArrayView(bytes).first(end)) != bytes.mid(end))
        notACopy(
            QCoreApplication::translate("RecoveryFile", "its checksum does not match its content"));
    copy.path = bytes.mid(kHeaderSize, pathSize);
    copy.sheet = bytes.mid(kHeaderSize + pathSize, sheetSize);
    try {
        // A matching checksum shows only that the bytes are as written, not that they form a valid
        // sheet.
        checkSheet(toBytes(copy.sheet));
    } catch (const HuevaneError& e) {
        notACopy(QCoreApplication::translate("RecoveryFile", "the sheet it holds is damaged: %1")
                     .arg(translatedMessage(e)));
    }
    return copy;
}

} // namespace RecoveryFile

} // namespace huevane
