// SPDX-License-Identifier: MIT
#pragma once

// A picture of the model: width × height pixels of 32 bits, 0xFFRRGGBB (the
// layout of Qt's QRgb), stored row after row from the top without padding,
// and its resolution in dots per metre. The composer draws into it, the BMP
// and PNG writers encode it, and the window shows it in an image of
// 32-bit pixels that shares them.

#include "model/io/picture_memory.h"
#include "model/palette/color_value.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace huevane {

// A size in pixels, width × height.
struct PictureSize
{
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

class Picture
{
public:
    // A null picture: no pixels.
    Picture() = default;
    // width × height pixels, their values not yet set. Throws std::bad_alloc
    // when there is no memory for them.
    Picture(int width, int height, int dotsPerMeter)
        : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_dotsPerMeter(dotsPerMeter),
          m_pixels(pixelCount() > 0 ? takePicturePixels(size_t(pixelCount())) : nullptr)
    {}

    Picture(const Picture& other) : Picture(other.m_width, other.m_height, other.m_dotsPerMeter)
    {
        if (!isNull())
            std::memcpy(m_pixels.get(), other.m_pixels.get(), size_t(byteCount()));
    }
    Picture& operator=(const Picture& other)
    {
        if (this != &other)
            *this = Picture(other);
        return *this;
    }
    Picture(Picture&& other) noexcept { swap(other); }
    Picture& operator=(Picture&& other) noexcept
    {
        Picture moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~Picture() = default;

    bool isNull() const { return m_width == 0 || m_height == 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    PictureSize size() const { return {m_width, m_height}; }
    int dotsPerMeter() const { return m_dotsPerMeter; }
    std::int64_t pixelCount() const { return std::int64_t(m_width) * m_height; }
    std::int64_t byteCount() const { return pixelCount() * std::int64_t(sizeof(PixelRgb)); }

    PixelRgb* bits() { return m_pixels.get(); }
    const PixelRgb* bits() const { return m_pixels.get(); }
    PixelRgb* row(int y) { return m_pixels.get() + std::int64_t(m_width) * y; }
    const PixelRgb* row(int y) const { return m_pixels.get() + std::int64_t(m_width) * y; }
    PixelRgb pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, PixelRgb rgb) { row(y)[x] = rgb; }

    void fill(PixelRgb rgb) { std::fill_n(m_pixels.get(), pixelCount(), rgb); }

    // Same size, resolution and pixels.
    bool operator==(const Picture& other) const
    {
        return m_width == other.m_width && m_height == other.m_height &&
               m_dotsPerMeter == other.m_dotsPerMeter &&
               (isNull() ||
                std::memcmp(m_pixels.get(), other.m_pixels.get(), size_t(byteCount())) == 0);
    }

private:
    void swap(Picture& other) noexcept
    {
        std::swap(m_width, other.m_width);
        std::swap(m_height, other.m_height);
        std::swap(m_dotsPerMeter, other.m_dotsPerMeter);
        std::swap(m_pixels, other.m_pixels);
    }

    int m_width = 0;
    int m_height = 0;
    int m_dotsPerMeter = 0;
    PicturePixels m_pixels;
};

} // namespace huevane
