// SPDX-License-Identifier: MIT
#pragma once

// Rows of 32-bit pixels (a picture's) drawn sixteen pixels a store with
// AVX-512: the pixels not drawn are left out by the store's mask instead of
// being read and written back, and the sixteen colours of a palette fill one
// register, in which one permute looks up sixteen pixels. Only for a
// processor that hasMaskedByteStores(); the demo painter draws the same
// pixels without them elsewhere.

#include "model/palette/color_value.h"

#include <cstdint>

namespace huevane {

// Sets n pixels to color.
void fillMasked(PixelRgb* pixels, std::int64_t n, PixelRgb color);

// Copies the colours of source over target except where source is 0.
void overlayMasked(PixelRgb* target, const PixelRgb* source, std::int64_t n);

// target[x] = source[x / 2] for x < 2 × n, except where source is 0.
void overlayDoubledMasked(PixelRgb* target, const PixelRgb* source, std::int64_t n);

// out[i] = palette[bytes[i] & 15] for i < n.
void lookUpMasked(const std::uint8_t* bytes, std::int64_t n, const PixelRgb* palette,
                  PixelRgb* out);

} // namespace huevane
