// SPDX-License-Identifier: MIT
#pragma once

#include "model/io/byte_sink.h"
#include "model/io/picture.h"

#include <cstdint>

namespace huevane {

// The file header and the information header of a 24-bit BMP.
inline constexpr std::int64_t kBmpHeadersSize = 54;

// The bytes of one pixel row of a 24-bit BMP width pixels wide: three a
// pixel, filled to a multiple of four.
constexpr std::int64_t bmpRowBytes(int width)
{
    return (std::int64_t(width) * 3 + 3) & ~std::int64_t(3);
}

// The headers of a 24-bit BMP of width × height pixels at dotsPerMeter
// (72 dots per inch when it is 0 or less), kBmpHeadersSize bytes at at.
void putBmpHeaders(std::uint8_t* at, int width, int height, int dotsPerMeter);

// The pieces a BMP file of fileSize bytes goes to its sink in: the whole
// file when it is at most 1 MiB, so that a save writes it with one call,
// else pieces of at most 64 KiB, so that saving never holds a second copy of
// a large picture.
std::int64_t bmpPieceBytes(std::int64_t fileSize);

// Writes picture as an uncompressed 24-bit BMP file: the 14-byte file header,
// the 40-byte information header (no colour table), then the pixel rows from
// the bottom up, blue, green, red, each row filled with zero bytes to a
// multiple of four. The picture must have pixels.
void writeBmp(const Picture& picture, ByteSink& sink);

} // namespace huevane
