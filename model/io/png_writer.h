#pragma once

#include "model/io/byte_sink.h"
#include "model/io/picture.h"

namespace huevane {

// Writes picture as a PNG file through libspng, with its resolution, made for
// speed rather than size: a picture of at most 256 colours as 8-bit indexed
// colour, any other as 8-bit RGB, and the fastest compression. The picture
// must have pixels. Throws HuevaneError when the encoder fails.
void writePng(const Picture& picture, ByteSink& sink);

} // namespace huevane
