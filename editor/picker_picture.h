// SPDX-License-Identifier: MIT
#pragma once

#include "model/palette/color_value.h"

#include <QImage>

namespace huevane {

// The colour picker's 192 × 192 picture: a fully saturated hue along x (red,
// magenta, blue, cyan, green, yellow and back to red) and, along y, a
// brightest and a darkest value that run from white through the pure hues at
// the middle rows to black at the bottom row.
class PickerPicture
{
public:
    static constexpr int kSize = 192;

    PickerPicture();

    const QImage& image() const { return m_image; }

    // The colour at (x, y). The pointer stays captured after a press and can
    // leave the picture: a point outside takes the colour of the nearest edge
    // pixel.
    ColorValue colorAt(int x, int y) const;

private:
    QImage m_image;
};

} // namespace huevane
