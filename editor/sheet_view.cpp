#include "editor/sheet_view.h"

#include "editor/sheet_picture.h"
#include "model/sheet/sheet_document.h"

#include <algorithm>
#include <cstring>

namespace huevane {

namespace {

constexpr QRgb kMarkerWhite = 0xFFFFFFFFu;
constexpr QRgb kMarkerYellow = 0xFFFFFF00u; // colour value 0x00FFFF: red and green

// Fills the inclusive rectangle (x0, y0)-(x1, y1) of an RGB32 picture.
void fillPixels(QImage& image, int x0, int y0, int x1, int y1, QRgb rgb)
{
    for (int y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + x0, line + x1 + 1, rgb);
    }
}

} // namespace

SheetView::SheetView() : m_grid(kGridSize, kGridSize, QImage::Format_RGB32)
{
    m_grid.fill(Qt::white);
}

void SheetView::drawGrid(const SheetDocument& document)
{
    const qsizetype stride = m_grid.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* bits = reinterpret_cast<QRgb*>(m_grid.bits());
    // An open document has passed the header check, so it holds the table.
    const QByteArray& bytes = document.bytes();
    Q_ASSERT(bytes.size() >= geo::kPixelOffset);
    const auto* table = reinterpret_cast<const quint8*>(bytes.constData()) + geo::kColorTableOffset;
    m_gridChange = QRect();
    for (int i = 0; i < geo::kColorCount; ++i) {
        // Only the marker draws on the grid besides, and never inside a cell:
        // a cell that shows its colour already is left as it is, and so is a
        // palette row whose 64 bytes are those the grid shows.
        const qsizetype rowStart = geo::kPaletteBytes * (i / geo::kPaletteSize);
        if (i % geo::kPaletteSize == 0 && m_gridDrawn &&
            std::memcmp(m_gridTable.data() + rowStart, table + rowStart,
                        size_t(geo::kPaletteBytes)) == 0) {
            i += geo::kPaletteSize - 1;
            continue;
        }
        const ColorValue colour = entryColor(table + geo::kEntrySize * i);
        if (m_gridDrawn && entryColor(m_gridTable.data() + geo::kEntrySize * i) == colour)
            continue;
        const QRgb rgb = toQRgb(colour);
        const int col = i % geo::kPaletteSize;
        const int row = i / geo::kPaletteSize;
        m_gridChange |=
            QRect(kCellSize * col + 1, kCellSize * row + 1, kCellSize - 1, kCellSize - 1);
        // Eleven pixels a line: five pairs and one, written as whole words.
        const quint64 pair = (quint64(rgb) << 32) | rgb;
        QRgb* line = bits + stride * (kCellSize * row + 1) + kCellSize * col + 1;
        for (int y = 0; y < kCellSize - 1; ++y, line += stride) {
            for (int x = 0; x < 10; x += 2)
                std::memcpy(line + x, &pair, sizeof pair);
            line[10] = rgb;
        }
    }
    m_gridDrawn = true;
    std::memcpy(m_gridTable.data(), table, m_gridTable.size());
}

void SheetView::decodeSheet(const SheetDocument& document)
{
    decodeSheetPicture(document.bytes(), document.header(), m_sheet, m_changedRows);
    m_display.markRows(m_changedRows);
}

void SheetView::decodeColors(const SheetDocument& document)
{
    decodeSheetColors(document.bytes(), m_sheet);
}

void SheetView::moveMarker(int from, int to)
{
    m_gridChange = QRect();
    drawMarker(from, kMarkerWhite);
    drawMarker(to, kMarkerYellow);
}

// The frame of entry i is the one-pixel outline of the square from the cell's
// top-left corner to the next cell's, both included, drawn left, bottom,
// right, top.
void SheetView::drawMarker(int index, QRgb rgb)
{
    const int left = kCellSize * (index % geo::kPaletteSize);
    const int top = kCellSize * (index / geo::kPaletteSize);
    const int right = left + kCellSize;
    const int bottom = top + kCellSize;
    m_gridChange |= QRect(QPoint(left, top), QPoint(right, bottom));
    fillPixels(m_grid, left, top, left, bottom, rgb);
    fillPixels(m_grid, left, bottom, right, bottom, rgb);
    fillPixels(m_grid, right, top, right, bottom, rgb);
    fillPixels(m_grid, left, top, right, top, rgb);
}

} // namespace huevane
