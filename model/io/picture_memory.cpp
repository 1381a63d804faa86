// SPDX-License-Identifier: MIT
#include "model/io/picture_memory.h"

namespace huevane {

namespace {

// The block a thread keeps. Plain data, so that a picture that goes after the
// thread's end of life began (a static one, at exit) still finds it: ended
// then says that nothing is kept any more.
struct KeptBlock
{
    PixelRgb* pixels = nullptr;
    std::size_t count = 0;
    bool ended = false;
};

thread_local KeptBlock kept;

// Frees the thread's block when the thread ends.
struct FreeAtThreadEnd
{
    FreeAtThreadEnd() = default;
    FreeAtThreadEnd(const FreeAtThreadEnd&) = delete;
    FreeAtThreadEnd& operator=(const FreeAtThreadEnd&) = delete;
    ~FreeAtThreadEnd()
    {
        delete[] kept.pixels;
        kept = KeptBlock{nullptr, 0, true};
    }
};

void freeAtThreadEnd()
{
    thread_local FreeAtThreadEnd guard;
}

} // namespace

void PictureRelease::operator()(PixelRgb* pixels) const noexcept
{
    // The last block replaces the one kept: the next picture is most likely
    // of its size. (Keeping the larger would leave a thread that moved on to
    // pictures less than half its size allocating every one afresh.)
    if (kept.ended || count * sizeof(PixelRgb) > kKeptPictureBytes) {
        delete[] pixels;
        return;
    }
    freeAtThreadEnd();
    delete[] kept.pixels;
    kept.pixels = pixels;
    kept.count = count;
}

PicturePixels takePicturePixels(std::size_t count)
{
    // Not a block much larger than needed: the picture may be kept long.
    if (kept.pixels != nullptr && kept.count >= count && kept.count / 2 <= count) {
        PicturePixels pixels(kept.pixels, PictureRelease{kept.count});
        kept.pixels = nullptr;
        kept.count = 0;
        return pixels;
    }
    return PicturePixels(new PixelRgb[count], PictureRelease{count});
}

} // namespace huevane
