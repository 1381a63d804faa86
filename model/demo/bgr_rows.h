// SPDX-License-Identifier: MIT
#pragma once

// Pixel rows of three bytes a pixel, blue, green, red (the rows of a 24-bit
// BMP), drawn from pixels of 32 bits (0xFFRRGGBB): what the demo painter
// needs to draw a picture straight into the file that holds it.

#include "model/palette/color_value.h"

#include <cstdint>

namespace huevane {

// Sets the n pixels at row to color.
void fillBgr(std::uint8_t* row, std::int64_t n, PixelRgb color);

// Copies the colours of source over the n pixels at row except where source
// is 0.
void overlayBgr(std::uint8_t* row, const PixelRgb* source, std::int64_t n);

// Copies the first of count rows of rowBytes at rows over the others.
void repeatRow(std::uint8_t* rows, std::int64_t rowBytes, std::int64_t count);

// wide[2j] = wide[2j + 1] = source[j] for j < n.
void doublePixels(const PixelRgb* source, std::int64_t n, PixelRgb* wide);

} // namespace huevane
