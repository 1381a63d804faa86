// SPDX-License-Identifier: MIT
#pragma once

// The pixel memory of pictures. When a picture goes, its thread keeps the
// memory for the next picture it makes that fits: a thread that makes picture
// after picture of about one size (a batch, the live demo, a benchmark) then
// allocates none, and the system maps and faults in no pages for them. Each
// thread keeps one block, the last one given back, of at most
// kKeptPictureBytes.

#include "model/palette/color_value.h"

#include <cstddef>
#include <memory>

namespace huevane {

// Larger blocks (pictures of a whole canvas and more) go back at once.
inline constexpr std::size_t kKeptPictureBytes = std::size_t(8) << 20;

// Gives a block back to its thread's keeping, or frees it.
struct PictureRelease
{
    std::size_t count = 0; // pixels in the block

    void operator()(PixelRgb* pixels) const noexcept;
};

using PicturePixels = std::unique_ptr<PixelRgb[], PictureRelease>;

// count pixels (above 0), their values not set: the block this thread keeps
// when it holds from count to twice count pixels, else a new one. Throws
// std::bad_alloc when there is no memory for them.
PicturePixels takePicturePixels(std::size_t count);

} // namespace huevane
