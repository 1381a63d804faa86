#include "editor/sheet_view.h"

#include "editor/sheet_picture.h"
#include "model/sheet_document.h"

#include <cstring>

namespace huevane {

SheetView::SheetView() : m_grid(kGridSize, kGridSize, QImage::Format_RGB32)
{
    m_grid.fill(Qt::white);
}

void SheetView::drawGrid(const SheetDocument& document)
{
    const qsizetype stride = m_grid.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* bits = reinterpret_cast<QRgb*>(m_grid.bits());
    for (int i = 0; i < geo::kColorCount; ++i) {
        const int col = i % geo::kPaletteSize;
        const int row = i / geo::kPaletteSize;
        const QRgb rgb = toQRgb(document.color(i));
        // Eleven pixels a line: five pairs and one, written as whole words.
        const quint64 pair = (quint64(rgb) << 32) | rgb;
        QRgb* line = bits + stride * (kCellSize * row + 1) + kCellSize * col + 1;
        for (int y = 0; y < kCellSize - 1; ++y, line += stride) {
            for (int x = 0; x < 10; x += 2)
                std::memcpy(line + x, &pair, sizeof pair);
            line[10] = rgb;
        }
    }
}

void SheetView::decodeSheet(const SheetDocument& document)
{
    decodeSheetPicture(document.SheetStream(), document.header(), m_sheet);
}

} // namespace huevane
