#pragma once

// Writing a demo picture to a file.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace huevane {

// The picture encoded in format ("BMP", "PNG"). Throws HuevaneError when the
// picture has no pixels or cannot be encoded.
QByteArray encodePicture(const QImage& picture, const char* format);

// Writes the picture to path as a BMP file, through a temporary file that
// replaces path only once it is complete. Throws HuevaneError.
void exportDemoPicture(const QImage& picture, const QString& path);

} // namespace huevane
