// SPDX-License-Identifier: MIT
#include "editor/sheet_view.h"

#include "editor/model_text.h"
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
    // An open document has passed the header check, so it holds the table.
    const std::span<const std::uint8_t> bytes = document.bytes();
    Q_ASSERT(qsizetype(bytes.size()) >= geo::kPixelOffset);
    const std::uint8_t* table = bytes.data() + geo::kColorTableOffset;
    EntrySet unused;
    for (int i = 0; i < geo::kColorCount; ++i)
        unused[size_t(i)] = m_counts[size_t(i)] == 0;
    static const EntrySet kRowBits = EntrySet().set() >> (geo::kColorCount - geo::kPaletteSize);
    m_gridChange = QRect();
    for (int i = 0; i < geo::kColorCount; ++i) {
        // Only the marker draws on the grid besides, and never inside a cell:
        // a cell that shows its colour and mark already is left as it is, and
        // so is a palette row whose 64 bytes and marks are those it shows.
        const qsizetype rowStart = geo::kPaletteBytes * (i / geo::kPaletteSize);
        if (i % geo::kPaletteSize == 0 && m_gridDrawn &&
            ((unused ^ m_marked) & (kRowBits << size_t(i))).none() &&
            std::memcmp(m_gridTable.data() + rowStart, table + rowStart,
                        size_t(geo::kPaletteBytes)) == 0) {
            i += geo::kPaletteSize - 1;
            continue;
        }
        const ColorValue colour = entryColor(table + geo::kEntrySize * i);
        if (m_gridDrawn && entryColor(m_gridTable.data() + geo::kEntrySize * i) == colour &&
            unused[size_t(i)] == m_marked[size_t(i)])
            continue;
        drawCell(i, toQRgb(colour), unused[size_t(i)]);
    }
    m_gridDrawn = true;
    m_marked = unused;
    std::memcpy(m_gridTable.data(), table, m_gridTable.size());
}

void SheetView::drawCell(int index, QRgb rgb, bool unused)
{
    const qsizetype stride = m_grid.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* bits = reinterpret_cast<QRgb*>(m_grid.bits());
    const int col = index % geo::kPaletteSize;
    const int row = index / geo::kPaletteSize;
    m_gridChange |= QRect(kCellSize * col + 1, kCellSize * row + 1, kCellSize - 1, kCellSize - 1);
    // Eleven pixels a line: five pairs and one, written as whole words.
    const quint64 pair = (quint64(rgb) << 32) | rgb;
    QRgb* first = bits + stride * (kCellSize * row + 1) + kCellSize * col + 1;
    QRgb* line = first;
    for (int y = 0; y < kCellSize - 1; ++y, line += stride) {
        for (int x = 0; x < 10; x += 2)
            std::memcpy(line + x, &pair, sizeof pair);
        line[10] = rgb;
    }
    if (!unused)
        return;
    // The mark: five pixels from (6, 4) up to (10, 0) of the cell's inside.
    const int luma = (299 * qRed(rgb) + 587 * qGreen(rgb) + 114 * qBlue(rgb)) / 1000;
    const QRgb ink = luma >= 128 ? 0xFF000000u : 0xFFFFFFFFu;
    for (int k = 0; k < 5; ++k)
        first[stride * (4 - k) + 6 + k] = ink;
}

void SheetView::decodeSheet(const SheetDocument& document)
{
    decodeSheetPicture(document.bytes(), document.header(), m_sheet, m_changedRows);
    m_display.markRows(m_changedRows);
    // The counts are those of the picture's pixels: they stay while no row
    // of it changed (a new picture, with no row flags, is counted afresh).
    if (m_changedRows.empty() ||
        std::find(m_changedRows.begin(), m_changedRows.end(), 1) != m_changedRows.end())
        m_counts = entryPixelCounts(document);
}

void SheetView::decodeColors(const SheetDocument& document)
{
    decodeSheetColors(document.bytes(), m_sheet);
}

void SheetView::moveMarkers(const EntrySet& from, const EntrySet& to)
{
    m_gridChange = QRect();
    for (int i = 0; i < geo::kColorCount; ++i) {
        if (from[size_t(i)])
            drawMarker(i, kMarkerWhite);
    }
    for (int i = 0; i < geo::kColorCount; ++i) {
        if (to[size_t(i)])
            drawMarker(i, kMarkerYellow);
    }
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
