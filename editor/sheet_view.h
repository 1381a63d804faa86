// SPDX-License-Identifier: MIT
#pragma once

#include "editor/palette_state.h"
#include "editor/sheet_display.h"
#include "model/sheet/entry_use.h"
#include "model/sheet/geometry.h"

#include <QImage>
#include <array>
#include <vector>

namespace huevane {

class SheetDocument;

// The two pictures derived from the document: the 193 × 193 colour-table grid
// and the decoded sheet. The grid is never cleared: a refresh paints the
// swatches inside the cells, and the selection frame lives on the one-pixel
// lines between them.
class SheetView
{
public:
    static constexpr int kGridSize = 193;
    static constexpr int kCellSize = 12;

    SheetView();

    const QImage& gridPicture() const { return m_grid; }
    // The part of the grid that the latest drawGrid() or moveMarkers() drew
    // anew (empty when it changed nothing).
    QRect gridChange() const { return m_gridChange; }
    // The decoded sheet, 8 bits a pixel with the document's colour table.
    const QImage& sheetPicture() const { return m_sheet; }
    // The same pixels in 32 bits (Format_RGB32), for the window: converted
    // when asked for after a change, where the change reaches.
    const QImage& sheetDisplay() const { return m_display.picture(m_sheet); }
    // The part of the 32-bit sheet that the changes since it was last read
    // reach (empty when they changed none of its pixels).
    QRect sheetDisplayChange() const { return m_display.staleArea(m_sheet); }

    // How many pixels hold entry, as counted by the latest decodeSheet().
    std::int64_t entryPixels(int entry) const { return m_counts[size_t(entry)]; }
    const EntryPixelCounts& entryCounts() const { return m_counts; }

    // Paints every entry as a solid block inside its cell, leaving the lines
    // at multiples of 12 untouched. The cell of an entry that no pixel holds
    // (by the counts of the latest decodeSheet()) carries a short diagonal
    // stroke in its top-right corner, black on a light colour and white on a
    // dark one.
    void drawGrid(const SheetDocument& document);
    // Decodes the document into the sheet picture and counts the pixels that
    // hold each entry again when any of them changed.
    void decodeSheet(const SheetDocument& document);
    // The same after a change of the colour table alone.
    void decodeColors(const SheetDocument& document);
    // Wipes the frame of every entry of from (white, the grid's background),
    // then frames every entry of to in yellow: a line that two frames share
    // ends yellow when either is in to.
    void moveMarkers(const EntrySet& from, const EntrySet& to);

private:
    void drawMarker(int index, QRgb rgb);
    void drawCell(int index, QRgb rgb, bool unused);

    QImage m_grid;
    // The table bytes whose colours the grid's cells show, valid once
    // m_gridDrawn.
    std::array<quint8, geo::kColorTableSize> m_gridTable{};
    bool m_gridDrawn = false;
    EntryPixelCounts m_counts{};
    // The entries whose cells carry the unused mark.
    EntrySet m_marked;
    QRect m_gridChange;
    QImage m_sheet;
    std::vector<char> m_changedRows;
    mutable SheetDisplay m_display;
};

} // namespace huevane
