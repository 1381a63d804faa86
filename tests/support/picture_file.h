// SPDX-License-Identifier: MIT
#pragma once

// Pictures for tests, read and compared without QtGui: PNG files decoded by
// libspng, and pixels written as red, green and blue.

#include "model/io/picture.h"

#include <QByteArray>
#include <QString>

namespace testsupport {

// The pixel red, green, blue as a picture holds it: 0xFFRRGGBB.
constexpr huevane::PixelRgb rgb(int red, int green, int blue)
{
    return 0xFF000000u | (huevane::PixelRgb(red & 0xFF) << 16) |
           (huevane::PixelRgb(green & 0xFF) << 8) | huevane::PixelRgb(blue & 0xFF);
}

// The pixels of a PNG file (opaque), with its resolution when it gives one in
// dots per metre; a null picture when bytes are no PNG.
huevane::Picture decodePng(const QByteArray& bytes);

// The same for a file; a null picture when it cannot be read.
huevane::Picture readPng(const QString& path);

// The first pixel in which a and b differ, as a text for a message; empty
// when they have the same size and pixels (the resolution is not compared).
QString pictureDifference(const huevane::Picture& a, const huevane::Picture& b);

} // namespace testsupport
