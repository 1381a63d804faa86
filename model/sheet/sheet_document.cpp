// SPDX-License-Identifier: MIT
#include "model/sheet/sheet_document.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/io/safe_file.h"
#include "model/sheet/geometry.h"
#include "model/sheet/palette_bank.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace huevane {

void SheetDocument::open(const std::string& path)
{
    // Read into the memory of the bytes that the last replace gave up, when
    // nothing holds them any more: a batch that opens sheet after sheet in
    // one document then allocates and clears no memory for them.
    Bytes bytes = readWholeFile(path, geo::kMaxDocumentSize, m_spare.takeUnshared());
    SheetHeader header;
    try {
        header = checkSheet(bytes);
    } catch (const HuevaneError& e) {
        throw HuevaneError(HUEVANE_MESSAGE("Sheets", "Cannot open \"%1\": %2"),
                           {path, e.message()});
    }
    replace(std::move(bytes), header, absoluteFileName(path));
}

void SheetDocument::replace(Bytes bytes, const SheetHeader& header, std::string fileName)
{
    replace(SharedBytes(std::move(bytes)), header, std::move(fileName));
}

void SheetDocument::replace(SharedBytes bytes, const SheetHeader& header, std::string fileName)
{
    // The bytes replaced are kept for the next open to read into, unless a
    // record of an edit holds them.
    m_spare = m_bytes.isShared() ? SharedBytes() : std::move(m_bytes);
    m_bytes = std::move(bytes);
    m_header = header;
    m_path = std::move(fileName);
}

void SheetDocument::save() const
{
    writeTo(m_path);
}

void SheetDocument::saveAs(const std::string& path)
{
    writeTo(path);
    m_path = absoluteFileName(path);
}

void SheetDocument::writeTo(const std::string& path) const
{
    if (!isOpen())
        throw HuevaneError(
            HUEVANE_MESSAGE("Sheets", "No sheet is open, so there is nothing to save."));
    writeFileSafely(path, m_bytes.span());
}

std::uint8_t* SheetDocument::writableBytes()
{
    return m_bytes.writable().data();
}

ColorValue SheetDocument::color(EntryIndex entry) const
{
    const std::ptrdiff_t at = geo::colorEntryOffset(entry);
    if (at + geo::kEntrySize > size())
        return 0;
    return entryColor(m_bytes.data() + at);
}

std::vector<ColorValue> SheetDocument::palette(PaletteRow row) const
{
    std::vector<ColorValue> colors;
    for (int k = 0; k < geo::kPaletteSize; ++k)
        colors.push_back(color(row * geo::kPaletteSize + k));
    return colors;
}

const std::uint8_t* SheetDocument::pixelRow(int y) const
{
    if (!isOpen() || y < 0 || y >= m_header.height)
        return nullptr;
    const int fileRow = m_header.topDown ? y : m_header.height - 1 - y;
    return m_bytes.data() + geo::kPixelOffset + m_header.stride * fileRow;
}

int SheetDocument::pixelIndex(int x, int y) const
{
    const std::uint8_t* row = pixelRow(y);
    if (row == nullptr || x < 0 || x >= m_header.width)
        return -1;
    return row[x];
}

void SheetDocument::requireColorTable() const
{
    if (size() < geo::kPixelOffset) {
        throw HuevaneError(
            HUEVANE_MESSAGE("Sheets", "No sheet is open, so there is no colour table to change."));
    }
}

ByteChange SheetDocument::write(std::ptrdiff_t offset, const std::uint8_t* data, std::ptrdiff_t n)
{
    std::uint8_t* target = writableBytes() + offset;
    ByteChange change;
    if (m_recordsChanges)
        change.record(offset, target, data, n);
    std::memmove(target, data, size_t(n));
    return change;
}

// The operations that rewrite the whole pixel area write the new bytes beside
// the old ones and swap them in: the record then keeps both versions as they
// are, without copying the changed bytes a second time.
SharedBytes SheetDocument::scratch()
{
    SharedBytes next = std::exchange(m_spare, SharedBytes());
    if (std::ptrdiff_t(next.size()) != size() || next.isShared())
        next = SharedBytes(Bytes(size_t(size())));
    return next;
}

ByteChange SheetDocument::replaceBytes(SharedBytes next)
{
    ByteChange change;
    if (m_recordsChanges)
        change = ByteChange::between(m_bytes, next);
    m_spare = std::exchange(m_bytes, std::move(next));
    return change;
}

ByteChange SheetDocument::setColor(EntryIndex entry, ColorValue color)
{
    requireColorTable();
    const std::ptrdiff_t at = geo::colorEntryOffset(entry);
    std::array<std::uint8_t, geo::kEntrySize> bytes;
    std::memcpy(bytes.data(), m_bytes.data() + at, bytes.size());
    setEntryColor(bytes.data(), color);
    return write(at, bytes.data(), geo::kEntrySize);
}

ByteChange SheetDocument::copyEntry(EntryIndex from, EntryIndex to)
{
    requireColorTable();
    std::uint8_t* bytes = writableBytes();
    return write(geo::colorEntryOffset(to), bytes + geo::colorEntryOffset(from), geo::kEntrySize);
}

ByteChange SheetDocument::copyPalette(PaletteRow fromRow, PaletteRow toRow)
{
    requireColorTable();
    std::uint8_t* bytes = writableBytes();
    return write(geo::paletteRowOffset(toRow), bytes + geo::paletteRowOffset(fromRow),
                 geo::kPaletteBytes);
}

ByteChange SheetDocument::importPalette(PaletteRow row, const std::vector<ColorValue>& colors)
{
    if (colors.size() > size_t(geo::kPaletteSize)) {
        throw HuevaneError(HUEVANE_MESSAGE("Sheets", "The palette file has %1 colours; a palette "
                                                     "holds at most 16."),
                           {std::to_string(colors.size())});
    }
    requireColorTable();
    const std::ptrdiff_t at = geo::paletteRowOffset(row);
    std::array<std::uint8_t, geo::kPaletteBytes> bytes;
    std::memcpy(bytes.data(), m_bytes.data() + at, bytes.size());
    for (size_t k = 0; k < colors.size(); ++k)
        setEntryColor(bytes.data() + geo::kEntrySize * std::ptrdiff_t(k),
                      quantisedColor(colors[k]));
    return write(at, bytes.data(), geo::kPaletteBytes);
}

ByteChange SheetDocument::rewritePalettes(int spritePalette, int portraitPalette,
                                          bool oldPortraitLayout)
{
    if (!m_recordsChanges) {
        // Nothing to keep: the bytes are rewritten where they lie.
        paletteBankRewrite(std::span<std::uint8_t>(writableBytes(), size_t(size())), spritePalette,
                           portraitPalette, oldPortraitLayout);
        return {};
    }
    const std::uint8_t* from = m_bytes.data();
    SharedBytes next = scratch();
    std::uint8_t* to = next.writable().data();
    if (size() > 0) // an empty document has no bytes to point at
        std::memcpy(to, from, size_t(std::min(size(), geo::kPixelOffset)));
    forEachPaletteRun(size(), spritePalette, portraitPalette, oldPortraitLayout,
                      [&](std::ptrdiff_t a, std::ptrdiff_t b, std::uint8_t nibble) {
                          rewriteNibbles(from + a, to + a, b - a, nibble);
                      });
    return replaceBytes(std::move(next));
}

ByteChange SheetDocument::previewRow(PaletteRow row, bool oldPortraitLayout)
{
    const int p = row % geo::kSpritePaletteCount;
    return rewritePalettes(p + 1, p + 1 + geo::kSpritePaletteCount, oldPortraitLayout);
}

ByteChange SheetDocument::nullPalette(bool oldPortraitLayout)
{
    return rewritePalettes(1, 1, oldPortraitLayout);
}

ByteChange SheetDocument::moveBand(bool toNewLayout, MessagePattern command)
{
    if (size() < geo::kBandDocumentMinimum) {
        throw HuevaneError(
            HUEVANE_MESSAGE("Sheets", "%1 needs a sheet of at least %2 bytes, so "
                                      "that both positions of the portrait band "
                                      "lie inside it; this one has %3 bytes and "
                                      "was not changed."),
            {command, Message::count(geo::kBandDocumentMinimum), Message::count(size())});
    }
    // Rows 0..231 turn by one band: the band at one position comes to the
    // other, and the 200 rows between slide over by 32 rows. Whole rows are
    // moved, not single bytes. Then every pixel goes to palette 0: with both
    // palettes 1 the portrait block's position plays no part.
    constexpr int rows = int(geo::kBandRegionSize / geo::kRowStride);
    const int turn = toNewLayout ? rows - geo::kBandRows : geo::kBandRows;
    const std::uint8_t nibble = paletteNibble(1);
    const std::uint8_t* from = m_bytes.data();
    SharedBytes next = scratch();
    std::uint8_t* to = next.writable().data();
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
    return moveBand(true, HUEVANE_MESSAGE("Sheets", "Convert to new tarsel"));
}

ByteChange SheetDocument::revertToOldLayout()
{
    return moveBand(false, HUEVANE_MESSAGE("Sheets", "Revert to old tarsel"));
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
    const SharedBytes* target = change.version(to);
    const SharedBytes* source = change.version(from);
    if (target != nullptr && source->data() == m_bytes.data() && source->size() == m_bytes.size()) {
        m_bytes = *target;
        return;
    }
    change.apply(std::span<std::uint8_t>(writableBytes(), size_t(size())), to);
}

} // namespace huevane
