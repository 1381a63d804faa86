#include "editor/sheet_picture.h"

#include "model/geometry.h"

#include <cstring>

namespace huevane {

void decodeSheetPicture(const QByteArray& bytes, const SheetHeader& h, QImage& picture)
{
    if (picture.width() != h.width || picture.height() != h.height ||
        picture.format() != QImage::Format_Indexed8 || !picture.isDetached()) {
        picture = QImage(h.width, h.height, QImage::Format_Indexed8);
        picture.setColorCount(geo::kColorCount);
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* table = data + geo::kColorTableOffset;
    for (int i = 0; i < geo::kColorCount; ++i, table += geo::kEntrySize)
        picture.setColor(i, qRgb(table[2], table[1], table[0]));
    const uchar* pixels = data + geo::kPixelOffset;
    for (int y = 0; y < h.height; ++y) {
        const int fileRow = h.topDown ? y : h.height - 1 - y;
        std::memcpy(picture.scanLine(y), pixels + h.stride * fileRow, size_t(h.width));
    }
}

} // namespace huevane
