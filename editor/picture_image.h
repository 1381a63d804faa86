// SPDX-License-Identifier: MIT
#pragma once

#include "model/io/picture.h"

#include <QImage>

namespace huevane {

// A QImage (Format_RGB32) that shows picture's own pixels, without a copy: it
// is valid as long as picture keeps them (moving a picture keeps them too).
// A null picture gives a null image.
inline QImage pictureImage(const Picture& picture)
{
    if (picture.isNull())
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(picture.bits()), picture.width(), picture.height(),
                  qsizetype(picture.width()) * qsizetype(sizeof(PixelRgb)), QImage::Format_RGB32);
}

} // namespace huevane
