#pragma once

// Demo pictures as files: BMP or PNG, encoded by the model's own writers.

#include "model/byte_sink.h"
#include "model/picture.h"

#include <QByteArray>

namespace huevane {

// Demo pictures carry 72 dots per inch, as the sheets do, so the same picture
// gives the same file in the window and on the command line.
inline constexpr int kDemoDotsPerMeter = 2835;

enum class PictureFormat { Bmp, Png };

// Writes picture in format to sink. Throws HuevaneError when the picture has
// no pixels or cannot be encoded.
void writePicture(const Picture& picture, PictureFormat format, ByteSink& sink);

// The picture encoded in format, ready for writeFileSafely.
QByteArray encodePicture(const Picture& picture, PictureFormat format);

} // namespace huevane
