// SPDX-License-Identifier: MIT
#pragma once

// Demo pictures as files: BMP or PNG, encoded by the model's own writers.

#include "model/io/bmp_canvas.h"
#include "model/io/byte_sink.h"
#include "model/io/index_canvas.h"
#include "model/io/picture.h"

#include "model/io/bytes.h"

#include <string>
#include <string_view>

namespace huevane {

// Demo pictures carry 72 dots per inch, as the sheets do, so the same picture
// gives the same file in the window and on the command line.
inline constexpr int kDemoDotsPerMeter = 2835;

enum class PictureFormat { Bmp, Png };

// The format a file name asks for: PNG when it ends in ".png" (any case),
// BMP otherwise.
PictureFormat pictureFormatFor(std::string_view fileName);

// The format that fileName's extension names, .bmp or .png in any letter
// case, for a caller that writes only what the name says (huevane-cli).
// Throws HuevaneError naming both for any other name.
PictureFormat namedPictureFormat(const std::string& fileName);

// Throws HuevaneError when the picture has no pixels, so there is nothing to
// write: the check the writers make first, for a caller that asks where to
// write before it writes.
void requirePixels(const Picture& picture);

// Writes picture in format to sink. Throws HuevaneError when the picture has
// no pixels or cannot be encoded.
void writePicture(const Picture& picture, PictureFormat format, ByteSink& sink);

// Saves picture in format as the file at path, through the safe writer: the
// encoded bytes go to the file's temporary row by row as they are made, so a
// picture at the size limit never needs a second copy of itself in memory,
// and a failure on the way leaves the old file as it was. Throws HuevaneError.
void writePictureFile(const std::string& path, const Picture& picture, PictureFormat format);

// Saves the 24-bit BMP file drawn in canvas at path through the safe writer,
// refused as writePictureFile refuses a picture without pixels.
void writeBmpFile(const std::string& path, const BmpCanvas& canvas);

// The same for the indexed PNG drawn and renumbered in canvas.
void writePngFile(const std::string& path, const IndexCanvas& canvas);

// The picture encoded in format, in memory.
Bytes encodePicture(const Picture& picture, PictureFormat format);

} // namespace huevane
