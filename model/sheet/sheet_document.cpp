#include "model/sheet/sheet_document.h"

#include "model/huevane_error.h"
#include "model/io/safe_file.h"
#include "model/sheet/geometry.h"
#include "model/sheet/palette_bank.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace huevane {

void SheetDocument::open(const QString& path)
{
    QByteArray bytes = readWholeFile(path, geo::kMaxDocumentSize);
    SheetHeader header;
    try {
        header = checkSheet(bytes);
    } catch (const HuevaneError& e) {
        throw HuevaneError(
            QStringLiteral("Cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), e.text()));
    }
    replace(std::move(bytes), header, QFileInfo(path).absoluteFilePath());
}

void SheetDocument::replace(QByteArray bytes, const SheetHeader& header, QString fileName)
{
    m_bytes = std::move(bytes);
    m_spare = QByteArray();
    m_header = header;
    m_path = std::move(fileName);
}

void SheetDocument::save() const
{
    writeTo(m_path);
}

void SheetDocument::saveAs(const QString& path)
{
    writeTo(path);
    m_path = QFileInfo(path).absoluteFilePath();
}

void SheetDocument::writeTo(const QString& path) const
{
    if (!isOpen())
        throw HuevaneError(QStringLiteral("No sheet is open, so there is nothing to save."));
    writeFileSafely(path, m_bytes);
}

quint8* SheetDocument::writableBytes()
{
    return reinterpret_cast<quint8*>(m_bytes.data());
}

ColorValue SheetDocument::color(int entry) const
{
    const qsizetype at = geo::colorEntryOffset(entry);
    if (at + geo::kEntrySize > size())
        return 0;
    return entryColor(reinterpret_cast<const quint8*>(m_bytes.constData()) + at);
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
    const int fileRow = m_header.topDown ? y : m_header.height - 1 - y;
    return reinterpret_cast<const quint8*>(m_bytes.constData()) + geo::kPixelOffset +
           m_header.stride * fileRow;
}

int SheetDocument::pixelIndex(int x, int y) const
{
    const quint8* row = pixelRow(y);
    if (row == nullptr || x < 0 || x >= m_header.width)
        return -1;
    return row[x];
}

void SheetDocument::requireColorTable() const
{
    if (size() < geo::kPixelOffset) {
        throw HuevaneError(
            QStringLiteral("No sheet is open, so there is no colour table to change."));
    }
}

ByteChange SheetDocument::write(qsizetype offset, const quint8* data, qsizetype n)
{
    quint8* target = writableBytes() + offset;
    ByteChange change;
    if (m_recordsChanges)
        change.record(offset, target, data, n);
    std::memmove(target, data, size_t(n));
    return change;
}

// The operations that rewrite the whole pixel area write the new bytes beside
// the old ones and swap them in: the record then keeps both versions as they
// are, without copying the changed bytes a second time.
QByteArray SheetDocument::scratch()
{
    QByteArray next = std::exchange(m_spare, QByteArray());
    if (next.size() != size() || !next.isDetached())
        next = QByteArray(size(), Qt::Uninitialized);
    return next;
}

ByteChange SheetDocument::replaceBytes(QByteArray next)
{
    ByteChange change;
    if (m_recordsChanges)
        change = ByteChange::between(m_bytes, next);
    m_spare = std::exchange(m_bytes, std::move(next));
    return change;
}

ByteChange SheetDocument::setColor(int entry, ColorValue color)
{
    requireColorTable();
    const qsizetype at = geo::colorEntryOffset(entry);
    std::array<quint8, geo::kEntrySize> bytes;
    std::memcpy(bytes.data(), m_bytes.constData() + at, bytes.size());
    setEntryColor(bytes.data(), color);
    return write(at, bytes.data(), geo::kEntrySize);
}

ByteChange SheetDocument::copyEntry(int from, int to)
{
    requireColorTable();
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
    std::memcpy(bytes.data(), m_bytes.constData() + at, bytes.size());
    for (qsizetype k = 0; k < colors.size(); ++k)
        setEntryColor(bytes.data() + geo::kEntrySize * k, quantisedColor(colors[k]));
    return write(at, bytes.data(), geo::kPaletteBytes);
}

ByteChange SheetDocument::rewritePalettes(int spritePalette, int portraitPalette,
                                          bool oldPortraitLayout)
{
    if (!m_recordsChanges) {
        // Nothing to keep: the bytes are rewritten where they lie.
        paletteBankRewrite(std::span<quint8>(writableBytes(), size_t(size())), spritePalette,
                           portraitPalette, oldPortraitLayout);
        return {};
    }
    const auto* from = reinterpret_cast<const quint8*>(m_bytes.constData());
    QByteArray next = scratch();
    auto* to = reinterpret_cast<quint8*>(next.data());
    std::memcpy(to, from, size_t(std::min(size(), geo::kPixelOffset)));
    forEachPaletteRun(size(), spritePalette, portraitPalette, oldPortraitLayout,
                      [&](qsizetype a, qsizetype b, quint8 nibble) {
                          rewriteNibbles(from + a, to + a, b - a, nibble);
                      });
    return replaceBytes(std::move(next));
}

ByteChange SheetDocument::previewRow(int row, bool oldPortraitLayout)
{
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
    // Rows 0..231 turn by one band: the band at one position comes to the
    // other, and the 200 rows between slide over by 32 rows. Whole rows are
    // moved, not single bytes. Then every pixel goes to palette 0: with both
    // palettes 1 the portrait block's position plays no part.
    constexpr int rows = int(geo::kBandRegionSize / geo::kRowStride);
    const int turn = toNewLayout ? rows - geo::kBandRows : geo::kBandRows;
    const quint8 nibble = paletteNibble(1);
    const auto* from = reinterpret_cast<const quint8*>(m_bytes.constData());
    QByteArray next = scratch();
    auto* to = reinterpret_cast<quint8*>(next.data());
    std::memcpy(to, from, size_t(geo::kPixelOffset));
    for (int row = 0; row < rows; ++row) {
        const int source = (row + turn) % rows;
        rewriteNibbles(from + geo::kPixelOffset + geo::kRowStride * source,
                       to + geo::kPixelOffset + geo::kRowStride * row, geo::kRowStride, nibble);
    }
    rewriteNibbles(from + geo::kBandDocumentMinimum, to + geo::kBandDocumentMinimum,
                   size() - geo::kBandDocumentMinimum, nibble);
    return replaceBytes(std::move(next));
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
    applyChange(change, ByteChange::Direction::Backward, ByteChange::Direction::Forward);
}

void SheetDocument::redo(const ByteChange& change)
{
    applyChange(change, ByteChange::Direction::Forward, ByteChange::Direction::Backward);
}

// A change that keeps two whole versions, one of which the document holds,
// gives it the other as it is: no bytes are copied, and none are written
// into the shared version (which would copy it whole first).
void SheetDocument::applyChange(const ByteChange& change, ByteChange::Direction to,
                                ByteChange::Direction from)
{
    const QByteArray* target = change.version(to);
    const QByteArray* source = change.version(from);
    if (target != nullptr && source->constData() == m_bytes.constData() &&
        source->size() == m_bytes.size()) {
        m_bytes = *target;
        return;
    }
    change.apply(std::span<quint8>(writableBytes(), size_t(size())), to);
}

} // namespace huevane
