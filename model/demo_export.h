#pragma once

// Demo pictures as files.

#include <QByteArray>
#include <QImage>

namespace huevane {

// Demo pictures carry 72 dots per inch, as the sheets do, so the same picture
// gives the same file in the window and on the command line.
inline constexpr int kDemoDotsPerMeter = 2835;

// The picture encoded in format ("BMP", "PNG"), ready for writeFileSafely.
// Throws HuevaneError when the picture has no pixels or cannot be encoded.
QByteArray encodePicture(const QImage& picture, const char* format);

} // namespace huevane
