// SPDX-License-Identifier: MIT
#pragma once

#include "model/palette/color_value.h"
#include "model/palette/colour_adjust.h"
#include "model/sheet/byte_change.h"
#include "model/sheet/indices.h"
#include "model/sheet/sheet_format.h"

#include "model/io/shared_bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace huevane {

// The open sheet: the whole file, byte for byte, and the only copy of the
// document. Every edit is one of the operations below, which change these
// bytes in place and return a record of exactly the bytes they changed; the
// colour table, the views and the demo are all read from the bytes.
class SheetDocument
{
public:
    // Reads and checks path, then makes it the document. On failure the
    // document stays exactly as it was.
    void open(const std::string& path);

    // Replaces the document with checked bytes that came from fileName.
    void replace(Bytes bytes, const SheetHeader& header, std::string fileName);
    void replace(SharedBytes bytes, const SheetHeader& header, std::string fileName);

    bool isOpen() const { return !m_path.empty(); }
    std::ptrdiff_t size() const { return std::ptrdiff_t(m_bytes.size()); }
    std::span<const std::uint8_t> bytes() const { return m_bytes.span(); }
    // The same bytes, for a holder that keeps this version as it is.
    const SharedBytes& sharedBytes() const { return m_bytes; }
    // The file the document belongs to, an absolute name.
    const std::string& path() const { return m_path; }
    const SheetHeader& header() const { return m_header; }

    // Writes the document unchanged to path.
    void save() const;
    // Writes the document to path, which it then belongs to: path() becomes
    // path's absolute name. On failure nothing changes.
    void saveAs(const std::string& path);

    // Whether the operations record the bytes they change (on by default).
    // Off, they change the same bytes and return empty records: for a
    // document that is written once and never undone, such as a command
    // line's, which then spares the record's copies of the pixel area.
    void setRecordsChanges(bool on) { m_recordsChanges = on; }

    // Colour-table entry (0..255); black where the document has no table.
    ColorValue color(EntryIndex entry) const;
    // The 16 colours of palette row (0..15).
    std::vector<ColorValue> palette(PaletteRow row) const;
    // The colour indexes of pixel row y (0 at the top), header().width bytes;
    // null for a row outside the sheet.
    const std::uint8_t* pixelRow(int y) const;
    // The colour index of pixel (x, y), y counted from the top; -1 outside the
    // sheet.
    int pixelIndex(int x, int y) const;

    // The colour-table operations. Each throws HuevaneError, changing
    // nothing, when the document has no colour table.
    //
    // Writes blue, green and red of entry; the reserved byte is kept.
    ByteChange setColor(EntryIndex entry, ColorValue color);
    // Entry from onto entry to, all four bytes.
    ByteChange copyEntry(EntryIndex from, EntryIndex to);
    // Palette row fromRow (16 entries, 64 bytes) onto row toRow.
    ByteChange copyPalette(PaletteRow fromRow, PaletteRow toRow);
    // Writes colors (at most 16) into palette row from its first entry, each
    // channel quantised to the 5-bit grid as the sliders write it; reserved
    // bytes and the row's further entries are kept.
    ByteChange importPalette(PaletteRow row, const std::vector<ColorValue>& colors);

    // The palette tools (sheet_document_tools.cpp). Each writes only the
    // blue, green and red bytes of the entries it names, on the 5-bit grid
    // (colour_adjust.h), and returns exactly the bytes that changed.
    //
    // Each of entries (0..255) adjusted in hue, saturation and lightness.
    ByteChange adjustColours(std::span<const int> entries, const ColourAdjustment& adjustment);
    // The entries strictly between first and last (first < last) become the
    // ramp between the colours of those two, which keep their bytes.
    ByteChange ramp(EntryIndex first, EntryIndex last);
    // Entries a and b exchange their colours; each keeps its reserved byte.
    ByteChange swap(EntryIndex a, EntryIndex b);
    // Writes colors (at most 256) into the colour table from entry 0, each
    // channel quantised as importPalette does; the further entries are kept.
    ByteChange importColourTable(std::span<const ColorValue> colors);
    // Writes colors from entry first on, at most to the last entry of first's
    // palette, each channel quantised as importPalette does.
    ByteChange pasteColours(int first, std::span<const ColorValue> colors);

    // The palette-bank preview of grid row (0..15): every pixel byte gets
    // sprite palette row mod 8, the portrait block (at the old layout's
    // position when oldPortraitLayout) portrait palette 8 + row mod 8.
    ByteChange previewRow(PaletteRow row, bool oldPortraitLayout);
    // Every pixel byte back to palette 0, the portrait block too.
    ByteChange nullPalette(bool oldPortraitLayout);

    // Moves the 32-row portrait band from the old position (bottom-up rows
    // 200..231) to the new one (rows 0..31), sliding rows 0..199 up to
    // 32..231, then returns every pixel to palette 0. Throws HuevaneError,
    // changing nothing, when the document is too short to hold both band
    // positions.
    ByteChange convertToNewLayout();
    // The inverse move, then every pixel to palette 0.
    ByteChange revertToOldLayout();

    // Applies a change that an operation on this document returned:
    // backward to the bytes before it, forward to the bytes after it.
    void undo(const ByteChange& change);
    void redo(const ByteChange& change);

private:
    void applyChange(const ByteChange& change, ByteChange::Direction to,
                     ByteChange::Direction from);
    void writeTo(const std::string& path) const;
    std::uint8_t* writableBytes();
    void requireColorTable() const;
    // Records what writing n bytes from data at offset changes, then writes
    // them. data may lie inside the document.
    ByteChange write(std::ptrdiff_t offset, const std::uint8_t* data, std::ptrdiff_t n);
    // An array of the document's size to write new bytes into, and the
    // swap that makes them the document's.
    SharedBytes scratch();
    ByteChange replaceBytes(SharedBytes next);
    ByteChange rewritePalettes(int spritePalette, int portraitPalette, bool oldPortraitLayout);
    ByteChange moveBand(bool toNewLayout, MessagePattern command);
    // Writes the colour table that rewrite makes of a copy of it.
    template <typename Rewrite> ByteChange rewriteColourTable(Rewrite rewrite);

    SharedBytes m_bytes;
    // The bytes the last rewrite replaced: scratch() reuses them once no
    // record holds them any more.
    SharedBytes m_spare;
    std::string m_path;
    SheetHeader m_header;
    bool m_recordsChanges = true;
};

} // namespace huevane
