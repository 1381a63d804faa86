#pragma once

#include "editor/sheet_display.h"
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
    // The part of the grid that the latest drawGrid() or moveMarker() drew
    // anew (empty when it changed nothing).
    QRect gridChange() const { return m_gridChange; }
    // The decoded sheet, 8 bits a pixel with the document's colour table.
    const QImage& sheetPicture() const { return m_sheet; }
    // The same pixels in 32 bits (Format_RGB32), for the window: converted
    // when asked for after a change, where the change reaches.
    const QImage& sheetDisplay() const { return m_display.picture(m_sheet); }

    // Paints every entry as a solid block inside its cell, leaving the lines
    // at multiples of 12 untouched.
    void drawGrid(const SheetDocument& document);
    // Decodes the document into the sheet picture.
    void decodeSheet(const SheetDocument& document);
    // The same after a change of the colour table alone.
    void decodeColors(const SheetDocument& document);
    // Wipes the frame of entry from (white, the grid's background), then
    // frames entry to in yellow: a line the two frames share ends yellow.
    void moveMarker(int from, int to);

private:
    void drawMarker(int index, QRgb rgb);

    QImage m_grid;
    // The table bytes whose colours the grid's cells show, valid once
    // m_gridDrawn.
    std::array<quint8, geo::kColorTableSize> m_gridTable{};
    bool m_gridDrawn = false;
    QRect m_gridChange;
    QImage m_sheet;
    std::vector<char> m_changedRows;
    mutable SheetDisplay m_display;
};

} // namespace huevane
