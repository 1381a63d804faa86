// SPDX-License-Identifier: MIT
#include "editor/sheet_picture.h"

#include "model/sheet/geometry.h"

#include <cstring>

namespace huevane {

// Decodes a sheet's colour table and pixel rows into an 8-bit picture, writing only what differs
// from what the picture already holds. The length of the bytes is not tested here, so they must
// already be known to hold the table and all rows.
void decodeSheetColors(std::span<const std::uint8_t> bytes, QImage& picture)
{
    const uchar* table = bytes.data() + geo::kColorTableOffset;
    for (int i = 0; i < geo::kColorCount; ++i, table += geo::kEntrySize) {
        // The file stores blue, green, red: bytes 10, 20, 30 become qRgb(30, 20, 10).
        const QRgb rgb = qRgb(table[2], table[1], table[0]);
        // Only a changed colour is set: each setColor() detaches the picture.
        if (picture.color(i) != rgb)
            picture.setColor(i, rgb);
    }
}

void decodeSheetPicture(std::span<const std::uint8_t> bytes, const SheetHeader& h, QImage& picture,
                        std::vector<char>& changedRows)
{
    changedRows.clear();
    const bool reused = picture.width() == h.width && picture.height() == h.height &&
                        picture.format() == QImage::Format_Indexed8 && picture.isDetached();
    if (!reused) {
        picture = QImage(h.width, h.height, QImage::Format_Indexed8);
        // The table needs its full size before decodeSheetColors() reads and sets entries by
        // index.
        picture.setColorCount(geo::kColorCount);
    }
    decodeSheetColors(bytes, picture);
    const auto* data = bytes.data();
    const uchar* pixels = data + geo::kPixelOffset;
    if (reused)
        changedRows.assign(size_t(h.height), 0);
    for (int y = 0; y < h.height; ++y) {
        // Bottom-up files keep the last picture row first: with a height of 80, picture row 0
        // comes from file row 79.
        const int fileRow = h.topDown ? y : h.height - 1 - y;
        const uchar* from = pixels + h.stride * fileRow;
        // Compared through constScanLine: scanLine() detaches the picture,
        // which gives it a new cache key.
        if (reused && std::memcmp(picture.constScanLine(y), from, size_t(h.width)) == 0)
            continue;
        std::memcpy(picture.scanLine(y), from, size_t(h.width));
        if (reused)
            changedRows[size_t(y)] = 1;
    }
}

} // namespace huevane
