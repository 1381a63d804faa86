#pragma once

// Demo pictures as files.

#include <QByteArray>
#include <QImage>

namespace huevane {

// The picture encoded in format ("BMP", "PNG"), ready for writeFileSafely.
// Throws HuevaneError when the picture has no pixels or cannot be encoded.
QByteArray encodePicture(const QImage& picture, const char* format);

} // namespace huevane
