// SPDX-License-Identifier: MIT
#pragma once

#include "model/io/byte_sink.h"
#include "model/io/picture.h"

namespace huevane {

// Writes picture as a PNG file with its resolution: a picture of at most 256
// colours as indexed colour (of 1, 2, 4 or 8 bits), any other as 8-bit RGB.
// The indexed pictures of demos are compressed whole by libdeflate
// (png_deflated.h); larger ones, and RGB, stream through libspng at the
// fastest level, a piece of the file at a time. The picture must have
// pixels. Throws HuevaneError when the encoder fails.
void writePng(const Picture& picture, ByteSink& sink);

// Throws the HuevaneError of a width × height picture that the encoder failed.
[[noreturn]] void pngNotEncoded(int width, int height);

} // namespace huevane
