// SPDX-License-Identifier: MIT
// The palette tools of SheetDocument: each works on a copy of the colour table
// and writes it back, so that the record holds exactly the bytes it changed.

#include "model/huevane_error.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace huevane {

namespace {

using ColourTable = std::array<std::uint8_t, geo::kColorTableSize>;

// The table is a flat run of four-byte entries, so entry 17 starts at byte 68. Nothing here checks
// the range; callers pass an EntryIndex, an index that went through requireEntry, or one they have
// bounded themselves.
std::uint8_t* entryBytes(ColourTable& table, int entry)
{
    return table.data() + geo::kEntrySize * entry;
}

// The EntryIndex is built for its constructor alone and then dropped, which is why it is marked as
// possibly unused.
void requireEntry(int entry)
{
    [[maybe_unused]] const EntryIndex checked(entry);
}

} // namespace

// The table check comes first because the copy reads the full table from the document. The
// callback sees only the local copy, so the document still holds the old bytes when write()
// records the difference.
template <typename Rewrite> ByteChange SheetDocument::rewriteColourTable(Rewrite rewrite)
{
    requireColorTable();
    ColourTable table;
    std::memcpy(table.data(), m_bytes.data() + geo::kColorTableOffset, table.size());
    rewrite(table);
    return write(geo::kColorTableOffset, table.data(), geo::kColorTableSize);
}

ByteChange SheetDocument::adjustColours(std::span<const int> entries,
                                        const ColourAdjustment& adjustment)
{
    // Each index is checked before the early return below, so the check does not depend on whether
    // the adjustment does anything.
    for (const int e : entries)
        requireEntry(e);
    if (adjustment.isNone())
        return {};
    return rewriteColourTable([&](ColourTable& table) {
        // An index listed twice is adjusted twice, the second time starting from the result of the
        // first.
        for (const int e : entries) {
            std::uint8_t* bytes = entryBytes(table, e);
            setEntryColor(bytes, adjustedColour(entryColor(bytes), adjustment));
        }
    });
}

ByteChange SheetDocument::ramp(EntryIndex first, EntryIndex last)
{
    if (first >= last)
        throw HuevaneError(HUEVANE_MESSAGE("Sheets", "A ramp runs from one entry to a later one; "
                                                     "%1 is not before %2."),
                           {std::to_string(first), std::to_string(last)});
    return rewriteColourTable([&](ColourTable& table) {
        const ColorValue from = entryColor(entryBytes(table, first));
        const ColorValue to = entryColor(entryBytes(table, last));
        // n counts both end entries. From 10 to 14 it is 5, and k runs from 1 to 3, which writes
        // entries 11 to 13. For neighbouring entries n is 2 and the loop does nothing.
        const int n = last - first + 1;
        for (int k = 1; k < n - 1; ++k)
            setEntryColor(entryBytes(table, first + k), rampColour(from, to, n, k));
    });
}

ByteChange SheetDocument::swap(EntryIndex a, EntryIndex b)
{
    return rewriteColourTable([&](ColourTable& table) {
        // The colour of a is read before the next line overwrites it.
        const ColorValue colourA = entryColor(entryBytes(table, a));
        setEntryColor(entryBytes(table, a), entryColor(entryBytes(table, b)));
        setEntryColor(entryBytes(table, b), colourA);
    });
}

ByteChange SheetDocument::importColourTable(std::span<const ColorValue> colors)
{
    if (colors.size() > std::size_t(geo::kColorCount)) {
        throw HuevaneError(HUEVANE_MESSAGE("Sheets", "The palette file has %1 colours; a colour "
                                                     "table holds at most 256."),
                           {std::to_string(colors.size())});
    }
    return rewriteColourTable([&](ColourTable& table) {
        for (std::size_t k = 0; k < colors.size(); ++k)
            setEntryColor(entryBytes(table, int(k)), quantisedColor(colors[k]));
    });
}

ByteChange SheetDocument::pasteColours(int first, std::span<const ColorValue> colors)
{
    requireEntry(first);
    // The end is the first entry of the next palette. For first = 37 it is (2 + 1) * 16 = 48,
    // which leaves room for 11 colours in entries 37 to 47. Further colours are dropped without an
    // error, unlike in importColourTable.
    const int end = (first / geo::kPaletteSize + 1) * geo::kPaletteSize;
    const std::size_t count = std::min(colors.size(), std::size_t(end - first));
    return rewriteColourTable([&](ColourTable& table) {
        for (std::size_t k = 0; k < count; ++k)
            setEntryColor(entryBytes(table, first + int(k)), quantisedColor(colors[k]));
    });
}

} // namespace huevane
