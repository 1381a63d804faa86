/*
 * Keeps a whole sheet file in one byte array and edits it in place through fixed offsets. Opening
 * reads and checks the bytes before they replace the current ones together with their header and
 * file name. An edit checks its preconditions, changes the array through write(),
 * rewriteRecorded() or, for the portrait band, a rotation of whole rows, and returns a ByteChange.
 * While m_recordsChanges is set, that change holds what undo and redo need to move the same array
 * back and forth; otherwise it stays empty.
 */
#include "model/sheet_document.h"

#include "model/geometry.h"
#include "model/huevane_error.h"
#include "model/palette_bank.h"
#include "model/safe_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>

namespace huevane {

void SheetDocument::open(const QString& path)
{
    QByteArray bytes = readWholeFile(path, geo::kMaxDocumentSize);
    SheetHeader header;
    try {
        // Checking happens on the local array, so a rejected file leaves the open document
        // untouched. The error is thrown again with the path in front; errors from reading the
        // file lie outside the try block and pass through as they are.
        header = checkSheet(bytes);
    } catch (const HuevaneError& e) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), e.text()));
    }
    // The absolute name keeps a later save on the same file even if the working directory changes
    // in between.
    replace(std::move(bytes), header, QFileInfo(path).absoluteFilePath());
}

// The header must describe exactly these bytes: pixelRow computes addresses from it without
// comparing them with the size of the array.
void SheetDocument::replace(QByteArray bytes, const SheetHeader& header, QString fileName)
{
    m_SheetStream = std::move(bytes);
    m_header = header;
    m_SheetFileName = std::move(fileName);
}

void SheetDocument::save() const
{
    writeTo(m_SheetFileName);
}

void SheetDocument::saveAs(const QString& path)
{
    // Writing comes first, so the document keeps its old name when it throws.
    writeTo(path);
    m_SheetFileName = QFileInfo(path).absoluteFilePath();
}

void SheetDocument::writeTo(const QString& path) const
{
    if (!isOpen())
        throw HuevaneError(QStringLiteral("No sheet is open, so there is nothing to save."));
    writeFileSafely(path, m_SheetStream);
}

quint8* SheetDocument::writableBytes()
{
    // The non-const data() detaches: if another QByteArray shares the buffer, it is copied first.
    // A pointer taken earlier through constData() may then no longer point into this document.
    return reinterpret_cast<quint8*>(m_SheetStream.data());
}

ColorValue SheetDocument::color(int entry) const
{
    const qsizetype at = geo::colorEntryOffset(entry);
    // Tests the end of the entry, not its start, so an entry that is only partly there also reads
    // as black.
    if (at + geo::kEntrySize > size())
        return 0;
    return entryColor(reinterpret_cast<const quint8*>(m_SheetStream.constData()) + at);
}

QList<ColorValue> SheetDocument::palette(int row) const
{
    QList<ColorValue> colors;
    for (int k = 0; k < geo::kPaletteSize; ++k)
        colors << color(row * geo::kPaletteSize + k);
    return colors;
}

const quint8* SheetDocument::pixelRow(int y) const
{
    if (!isOpen() || y < 0 || y >= m_header.height)
        return nullptr;
    // A bottom-up file stores its last row first. With a height of 256, y = 0 is file row 255 and
    // y = 255 is file row 0.
    const int fileRow = m_header.topDown ? y : m_header.height - 1 - y;
    return reinterpret_cast<const quint8*>(m_SheetStream.constData()) + geo::kPixelOffset +
           m_header.stride * fileRow;
}

int SheetDocument::pixelIndex(int x, int y) const
{
    const quint8* row = pixelRow(y);
    // The limit is the width, not the stride, so padding bytes at the end of a row are never
    // returned as pixels.
    if (row == nullptr || x < 0 || x >= m_header.width)
        return -1;
    return row[x];
}

void SheetDocument::requireColorTable() const
{
    // The table ends where the pixels begin, so this one size test covers every valid entry and
    // lets the edits below use their offsets without further checks.
    if (size() < geo::kPixelOffset) {
        throw HuevaneError(
            QStringLiteral("No sheet is open, so there is no colour table to change."));
    }
}

ByteChange SheetDocument::write(qsizetype offset, const quint8* data, qsizetype n)
{
    quint8* target = writableBytes() + offset;
    ByteChange change;
    // The old bytes are still in place at this point; after the move there would be nothing left
    // to record.
    if (m_recordsChanges)
        change.record(offset, target, data, n);
    // The source may lie inside the document, as it does for copyEntry and copyPalette, so the two
    // ranges can overlap when an entry is copied onto itself.
    std::memmove(target, data, size_t(n));
    return change;
}

// A chunk at a time, so that neither the bytes before nor those after are
// ever held whole a second time beside the record.
void SheetDocument::rewriteRecorded(ByteChange& change, qsizetype from, qsizetype to, quint8 nibble)
{
    quint8* bytes = writableBytes();
    if (!m_recordsChanges) {
        // A range whose end lies before its start counts as empty; the loop below does not run for
        // one either.
        rewriteNibbles(bytes + from, std::max<qsizetype>(to - from, 0), nibble);
        return;
    }
    std::array<quint8, 4096> chunk;
    // A range of 10,000 bytes is handled as 4096, 4096 and 1808. Each chunk is rewritten in the
    // buffer and recorded against the untouched document bytes before it is copied back.
    for (qsizetype at = from; at < to; at += qsizetype(chunk.size())) {
        const qsizetype n = std::min(qsizetype(chunk.size()), to - at);
        std::memcpy(chunk.data(), bytes + at, size_t(n));
        rewriteNibbles(chunk.data(), n, nibble);
        change.record(at, bytes + at, chunk.data(), n);
        std::memcpy(bytes + at, chunk.data(), size_t(n));
    }
}

ByteChange SheetDocument::setColor(int entry, ColorValue color)
{
    requireColorTable();
    const qsizetype at = geo::colorEntryOffset(entry);
    std::array<quint8, geo::kEntrySize> bytes;
    // All four bytes are read and three replaced, in the order blue, green, red, so the reserved
    // fourth byte is written back unchanged.
    std::memcpy(bytes.data(), m_SheetStream.constData() + at, bytes.size());
    bytes[0] = quint8(blueOf(color));
    bytes[1] = quint8(greenOf(color));
    bytes[2] = quint8(redOf(color));
    return write(at, bytes.data(), geo::kEntrySize);
}

ByteChange SheetDocument::copyEntry(int from, int to)
{
    requireColorTable();
    // Taking the pointer this way detaches the array now. The second call inside write() then
    // finds it unshared and leaves the buffer where it is, so the source pointer stays valid.
    quint8* bytes = writableBytes();
    return write(geo::colorEntryOffset(to), bytes + geo::colorEntryOffset(from), geo::kEntrySize);
}

ByteChange SheetDocument::copyPalette(int fromRow, int toRow)
{
    requireColorTable();
    quint8* bytes = writableBytes();
    return write(geo::paletteRowOffset(toRow), bytes + geo::paletteRowOffset(fromRow),
                 geo::kPaletteBytes);
}

ByteChange SheetDocument::importPalette(int row, const QList<ColorValue>& colors)
{
    if (colors.size() > geo::kPaletteSize) {
        throw HuevaneError(QStringLiteral("The palette file has %1 colours; a palette holds at "
                                          "most 16.")
                               .arg(colors.size()));
    }
    requireColorTable();
    const qsizetype at = geo::paletteRowOffset(row);
    std::array<quint8, geo::kPaletteBytes> bytes;
    // Starting from the current row keeps the reserved bytes, and also the entries after the last
    // imported colour when fewer than 16 are given.
    std::memcpy(bytes.data(), m_SheetStream.constData() + at, bytes.size());
    for (qsizetype k = 0; k < colors.size(); ++k) {
        quint8* entry = bytes.data() + geo::kEntrySize * k;
        entry[0] = quint8(quantised(blueOf(colors[k])));
        entry[1] = quint8(quantised(greenOf(colors[k])));
        entry[2] = quint8(quantised(redOf(colors[k])));
    }
    return write(at, bytes.data(), geo::kPaletteBytes);
}

ByteChange SheetDocument::rewritePalettes(int spritePalette, int portraitPalette,
                                          bool oldPortraitLayout)
{
    ByteChange change;
    // All runs go into one change, so the room is set aside once for the whole pixel area. The
    // lower bound of 0 covers a document that ends before its pixels.
    if (m_recordsChanges)
        change.reserve(std::max<qsizetype>(size() - geo::kPixelOffset, 0));
    forEachPaletteRun(size(), spritePalette, portraitPalette, oldPortraitLayout,
                      [&](qsizetype from, qsizetype to, quint8 nibble) {
                          rewriteRecorded(change, from, to, nibble);
                      });
    change.squeeze();
    return change;
}

ByteChange SheetDocument::previewRow(int row, bool oldPortraitLayout)
{
    // Palette arguments count from 1. Row 11 gives p = 3, so sprites get 4 and the portrait block
    // gets 12.
    const int p = row % geo::kSpritePaletteCount;
    return rewritePalettes(p + 1, p + 1 + geo::kSpritePaletteCount, oldPortraitLayout);
}

ByteChange SheetDocument::nullPalette(bool oldPortraitLayout)
{
    return rewritePalettes(1, 1, oldPortraitLayout);
}

ByteChange SheetDocument::moveBand(bool toNewLayout, const char* command)
{
    if (size() < geo::kBandDocumentMinimum) {
        throw HuevaneError(
            QStringLiteral("%1 needs a sheet of at least %2 bytes, so that both positions of the "
                           "portrait band lie inside it; this one has %3 bytes and was not "
                           "changed.")
                .arg(QString::fromLatin1(command), groupedNumber(geo::kBandDocumentMinimum),
                     groupedNumber(size())));
    }
    ByteChange change;
    if (m_recordsChanges)
        change.reserve(std::max<qsizetype>(size() - geo::kPixelOffset, 0));
    // Rows 0..231 turn by one band: the band at one position comes to the
    // other, and the 200 rows between slide over by 32 rows. Whole rows are
    // moved, not single bytes. Then every pixel goes to palette 0: with both
    // palettes 1 the portrait block's position plays no part.
    struct Row
    {
        quint8 bytes[geo::kRowStride];
    };
    // The cast below lays rows over plain bytes at an arbitrary address, which requires a Row
    // without padding or alignment needs.
    static_assert(sizeof(Row) == geo::kRowStride && alignof(Row) == 1);
    constexpr int rows = int(geo::kBandRegionSize / geo::kRowStride);
    // The rotation destroys the old order in place, so the old region is copied beforehand, and
    // only when a record will need it.
    const QByteArray before = m_recordsChanges
                                  ? m_SheetStream.mid(geo::kPixelOffset, geo::kBandRegionSize)
                                  : QByteArray();
    quint8* region = writableBytes() + geo::kPixelOffset;
    Row* first = reinterpret_cast<Row*>(region);
    Row* last = first + rows;
    // The row named by the middle argument becomes row 0. Towards the new layout that is row 200,
    // and old row 0 lands on row 32; on the way back it is row 32, and row 0 lands on row 200. The
    // two calls are each other's inverse in position, but the palette bits overwritten below come
    // back only through undo.
    std::rotate(first, toNewLayout ? last - geo::kBandRows : first + geo::kBandRows, last);
    rewriteNibbles(region, geo::kBandRegionSize, paletteNibble(1));
    if (m_recordsChanges) {
        change.record(geo::kPixelOffset, reinterpret_cast<const quint8*>(before.constData()),
                      region, geo::kBandRegionSize);
    }
    // The bytes after the region keep their place and only change palette. The range is empty when
    // the document has exactly the minimum size.
    rewriteRecorded(change, geo::kBandDocumentMinimum, size(), paletteNibble(1));
    change.squeeze();
    return change;
}

ByteChange SheetDocument::convertToNewLayout()
{
    return moveBand(true, "Convert to new tarsel");
}

ByteChange SheetDocument::revertToOldLayout()
{
    return moveBand(false, "Revert to old tarsel");
}

void SheetDocument::undo(const ByteChange& change)
{
    // The change is applied to the live bytes over the full document, because its offsets count
    // from the start of the file.
    change.apply(std::span<quint8>(writableBytes(), size_t(size())),
                 ByteChange::Direction::Backward);
}

void SheetDocument::redo(const ByteChange& change)
{
    change.apply(std::span<quint8>(writableBytes(), size_t(size())),
                 ByteChange::Direction::Forward);
}

} // namespace huevane
