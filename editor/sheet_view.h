#pragma once

#include "model/geometry.h"

#include <QImage>

namespace huevane {

class SheetDocument;

// The two pictures derived from the document: the 193 × 193 colour-table grid
// (Image2) and the decoded sheet (Image1). The grid is never cleared: Refresh
// paints the swatches inside the cells, and the selection marker lives on the
// one-pixel lines between them.
class SheetView
{
public:
    static constexpr int kGridSize = 193;
    static constexpr int kCellSize = 12;

    SheetView();

    QImage& gridPicture() { return m_grid; }
    const QImage& gridPicture() const { return m_grid; }
    const QImage& sheetPicture() const { return m_sheet; }

    // Paints every entry as a solid block inside its cell, leaving the lines
    // at multiples of 12 untouched.
    void drawGrid(const SheetDocument& document);
    // Decodes the document into the sheet picture.
    void decodeSheet(const SheetDocument& document);
    void clearSheet() { m_sheet = QImage(); }

private:
    QImage m_grid;
    QImage m_sheet;
};

} // namespace huevane
