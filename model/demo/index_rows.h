// SPDX-License-Identifier: MIT
#pragma once

// Pixel rows of one byte a pixel, the numbers of an index canvas's colours,
// drawn from values of 32 bits that hold such a number (below 256), 0 for a
// pixel not drawn: what the demo painter needs to draw a picture straight
// into an indexed PNG's rows.

#include "model/palette/color_value.h"

#include <cstdint>

namespace huevane {

// Copies the numbers of source over the n pixels at row except where source
// is 0.
void overlayNumbers(std::uint8_t* row, const PixelRgb* source, std::int64_t n);

} // namespace huevane
