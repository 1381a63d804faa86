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
#include <span>

namespace huevane {

// The largest picture, in bytes of its unfiltered 8-bit rows, that
// writeDeflatedPng takes.
inline constexpr std::int64_t kMaxDeflatedRowBytes = std::int64_t(4) << 20;

// Whether a picture of width × height pixels is small enough for it.
constexpr bool fitsDeflatedPng(int width, int height)
{
    return (std::int64_t(width) + 1) * height <= kMaxDeflatedRowBytes;
}

// The pixels of an indexed picture as the file's image data holds them
// before compression: height rows of 1 + width bytes, the filter byte (0,
// none) and then one palette index a pixel, the palette's colours in order.
struct IndexedRows
{
    const std::uint8_t* rows = nullptr;
    int width = 0;
    int height = 0;
    int dotsPerMeter = 0;
    std::span<const PixelRgb> palette;
};

// Whether this thread has a compressor for writeIndexedRows: false only when
// there was no memory for one.
bool canDeflatePng();

// Writes them as a PNG file, narrowed to 4, 2 or 1 bits a pixel where the
// palette is that small. False, with nothing written, when no compressor can
// be had. Throws what the sink throws.
bool writeIndexedRows(const IndexedRows& picture, ByteSink& sink);

// Writes picture as a PNG file with its resolution, its colours indexed into
// index, an empty table. False, with nothing written, when the picture has
// more than 256 colours or is too large for it, or no compressor can be had.
// Throws what the sink throws.
bool writeDeflatedPng(const Picture& picture, ColorIndex& index, ByteSink& sink);

} // namespace huevane
