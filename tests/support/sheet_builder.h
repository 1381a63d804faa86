// SPDX-License-Identifier: MIT
#pragma once

// Builds sheet files in memory for tests: a valid 8-bit BMP header, a colour
// table and pixel bytes, all of which a test can then change byte by byte.

#include "editor/model_text.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

#include <cstdint>
#include <span>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace testsupport {

inline void putU32(QByteArray& b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

inline void putU16(QByteArray& b, qsizetype at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

inline quint32 getU32(const QByteArray& b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// A sheet of width × height with every pixel byte 0 and an all-black table.
// trailing bytes follow the pixel rows.
inline QByteArray blankSheet(int width = huevane::geo::kSheetWidth,
                             int height = huevane::geo::kSheetHeight, qsizetype trailing = 0)
{
    const qsizetype stride = (width + 3) & ~3;
    const qsizetype pixels = stride * height;
    const qsizetype size = huevane::geo::kPixelOffset + pixels + trailing;
    QByteArray b(size, '\0');
    b[0] = 'B';
    b[1] = 'M';
    putU32(b, 2, quint32(size));
    putU32(b, 10, quint32(huevane::geo::kPixelOffset));
    putU32(b, 14, 40);
    putU32(b, 18, quint32(width));
    putU32(b, 22, quint32(height));
    putU16(b, 26, 1);
    putU16(b, 28, 8);
    putU32(b, 30, 0);
    putU32(b, 34, quint32(pixels));
    putU32(b, 38, 2835);
    putU32(b, 42, 2835);
    putU32(b, 46, 256);
    putU32(b, 50, 0);
    return b;
}

// Sets colour-table entry e to red, green, blue (and the reserved byte).
inline void setEntry(QByteArray& b, int e, int red, int green, int blue, int reserved = 0)
{
    const qsizetype at = huevane::geo::colorEntryOffset(e);
    b[at] = char(blue);
    b[at + 1] = char(green);
    b[at + 2] = char(red);
    b[at + 3] = char(reserved);
}

// A standard sheet whose table and pixels are all different: entry e gets
// a distinct colour, and every pixel byte a value that depends on its offset,
// so moved or rewritten bytes are easy to tell apart.
inline QByteArray patternedSheet()
{
    QByteArray b = blankSheet();
    for (int e = 0; e < 256; ++e)
        setEntry(b, e, (e * 37) & 0xFF, (e * 91 + 13) & 0xFF, (e * 53 + 7) & 0xFF);
    for (qsizetype i = huevane::geo::kPixelOffset; i < b.size(); ++i)
        b[i] = char((i * 7 + i / 256) & 0xFF);
    return b;
}

// The patterned sheet with a reserved byte in every entry, so that keeping
// them shows.
inline QByteArray patternedSheetWithReserved()
{
    QByteArray b = patternedSheet();
    for (int e = 0; e < 256; ++e)
        b[qsizetype(huevane::geo::colorEntryOffset(e) + 3)] = char(e ^ 0x5A);
    return b;
}

// Every entry's blue, green and red rounded down to the 5-bit grid; the
// reserved bytes stay.
inline void quantiseTable(QByteArray& b)
{
    for (int e = 0; e < 256; ++e) {
        for (int c = 0; c < 3; ++c) {
            const qsizetype at = huevane::geo::colorEntryOffset(e) + c;
            b[at] = char(b[at] & 0xF8);
        }
    }
}

// Sets the blue, green and red bytes of entry e; the reserved byte is kept.
inline void putEntry(QByteArray& b, int e, int red, int green, int blue)
{
    const qsizetype at = huevane::geo::colorEntryOffset(e);
    b[at] = char(blue);
    b[at + 1] = char(green);
    b[at + 2] = char(red);
}

// A document holding bytes, checked as opening a file would check them.
inline huevane::SheetDocument documentOf(const QByteArray& bytes,
                                         const QString& name = QStringLiteral("sheet.bmp"))
{
    // Checked where they are, as opening a file checks the bytes it read:
    // only the document's own copy is made.
    const std::span<const std::uint8_t> view(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    huevane::SheetDocument document;
    document.replace(huevane::toBytes(bytes), huevane::checkSheet(view), huevane::toUtf8(name));
    return document;
}

} // namespace testsupport
