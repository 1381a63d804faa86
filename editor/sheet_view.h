#pragma once

#include "model/geometry.h"

#include <QImage>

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
    const QImage& sheetPicture() const { return m_sheet; }

    // Paints every entry as a solid block inside its cell, leaving the lines
    // at multiples of 12 untouched.
    void drawGrid(const SheetDocument& document);
    // Decodes the document into the sheet picture.
    void decodeSheet(const SheetDocument& document);
    // Wipes the frame of entry from (white, the grid's background), then
    // frames entry to in yellow: a line the two frames share ends yellow.
    void moveMarker(int from, int to);

private:
    void drawMarker(int index, QRgb rgb);

    QImage m_grid;
    QImage m_sheet;
};

} // namespace huevane
