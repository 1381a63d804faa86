#include "model/sheet/sheet_format.h"

#include "model/huevane_error.h"
#include "model/sheet/geometry.h"

#include <QLocale>
#include <limits>

namespace huevane {

namespace {

quint32 readU32(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint16 readU16(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
    return quint16(p[0] | (p[1] << 8));
}

[[noreturn]] void notASheet(const QString& why)
{
    throw HuevaneError(QStringLiteral("Bitmap image is not valid: %1.").arg(why));
}

} // namespace

QString groupedNumber(qint64 n)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(n);
}

SheetHeader checkSheet(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    const auto tooShort = [&] {
        throw HuevaneError(
            QStringLiteral("The file is too short to be a sheet: it has %1 bytes, and a sheet "
                           "needs at least %2 (its headers and 256-colour table).")
                .arg(groupedNumber(size), groupedNumber(geo::kPixelOffset)));
    };
    if (size > geo::kMaxDocumentSize) {
        throw HuevaneError(QStringLiteral("The file is too large to be a sheet: it has %1 bytes, "
                                          "and a sheet can have at most %2.")
                               .arg(groupedNumber(size), groupedNumber(geo::kMaxDocumentSize)));
    }
    if (size < geo::kColorTableOffset)
        tooShort();
    if (bytes[0] != 'B' || bytes[1] != 'M')
        notASheet(QStringLiteral("the file does not begin with \"BM\", so it is not a BMP file"));

    const quint32 infoSize = readU32(bytes, geo::kInfoHeaderOffset);
    if (infoSize != geo::kInfoHeaderSize) {
        notASheet(QStringLiteral("its information header has %1 bytes, and a sheet has the "
                                 "40-byte kind")
                      .arg(infoSize));
    }
    const qint32 width = qint32(readU32(bytes, 18));
    const qint32 rawHeight = qint32(readU32(bytes, 22));
    const quint16 planes = readU16(bytes, 26);
    const quint16 bitCount = readU16(bytes, 28);
    const quint32 compression = readU32(bytes, 30);
    const quint32 colorsUsed = readU32(bytes, 46);
    const quint32 pixelOffset = readU32(bytes, 10);

    if (bitCount != 8)
        notASheet(QStringLiteral("it has %1 bits per pixel, and a sheet has 8").arg(bitCount));
    if (compression != 0) {
        notASheet(QStringLiteral("it is compressed (compression %1), and a sheet is not")
                      .arg(compression));
    }
    if (planes != 1)
        notASheet(QStringLiteral("its header gives %1 planes instead of 1").arg(planes));
    if (colorsUsed > quint32(geo::kColorCount)) {
        notASheet(QStringLiteral("its header gives %1 colours, more than the 256 a colour "
                                 "table can hold")
                      .arg(colorsUsed));
    }
    if (size < geo::kPixelOffset)
        tooShort();
    if (pixelOffset != quint32(geo::kPixelOffset)) {
        notASheet(QStringLiteral("its pixel bytes start at offset %1, and a sheet's start at %2")
                      .arg(groupedNumber(pixelOffset), groupedNumber(geo::kPixelOffset)));
    }
    if (width <= 0)
        notASheet(QStringLiteral("its header gives a width of %1").arg(width));
    if (rawHeight == 0 || rawHeight == std::numeric_limits<qint32>::min())
        notASheet(QStringLiteral("its header gives a height of %1").arg(rawHeight));

    SheetHeader h;
    h.width = width;
    h.topDown = rawHeight < 0;
    h.height = h.topDown ? -rawHeight : rawHeight;
    h.stride = (qsizetype(width) + 3) & ~qsizetype(3);
    const qint64 needed = qint64(h.stride) * h.height;
    if (needed > size - geo::kPixelOffset) {
        notASheet(QStringLiteral("its header gives %1 × %2 pixels, which need %3 bytes of pixel "
                                 "rows, but the file holds only %4 after its colour table")
                      .arg(h.width)
                      .arg(h.height)
                      .arg(groupedNumber(needed), groupedNumber(size - geo::kPixelOffset)));
    }
    return h;
}

} // namespace huevane
