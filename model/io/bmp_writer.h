// SPDX-License-Identifier: MIT
#pragma once

#include "model/io/byte_sink.h"
#include "model/io/picture.h"

namespace huevane {

// Writes picture as an uncompressed 24-bit BMP file: the 14-byte file header,
// the 40-byte information header (no colour table), then the pixel rows from
// the bottom up, blue, green, red, each row filled with zero bytes to a
// multiple of four. The picture must have pixels.
void writeBmp(const Picture& picture, ByteSink& sink);

} // namespace huevane
