// SPDX-License-Identifier: MIT
#pragma once

// An indexed PNG made whole in memory and compressed in one call of
// libdeflate: for pictures of at most 256 colours whose rows are small enough
// to hold (those of demos), smaller and faster than a stream at zlib's
// fastest level. The palette holds the colours in order of first appearance;
// a picture of at most 16, 4 or 2 colours gets 4, 2 or 1 bits a pixel. The
// rows are unfiltered: with few colours and long runs, filters only cost.

#include "model/io/byte_sink.h"
#include "model/io/color_index.h"
#include "model/io/picture.h"

#include <cstdint>

namespace huevane {

// The largest picture, in bytes of its unfiltered 8-bit rows, that
// writeDeflatedPng takes.
inline constexpr std::int64_t kMaxDeflatedRowBytes = std::int64_t(4) << 20;

// Writes picture as a PNG file with its resolution, its colours indexed into
// index, an empty table. False, with nothing written, when the picture has
// more than 256 colours or is too large for it, or no compressor can be had.
// Throws what the sink throws.
bool writeDeflatedPng(const Picture& picture, ColorIndex& index, ByteSink& sink);

} // namespace huevane
