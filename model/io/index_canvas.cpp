// SPDX-License-Identifier: MIT
#include "model/io/index_canvas.h"

#include "model/io/png_deflated.h"
#include "model/io/png_writer.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace huevane {

bool IndexCanvas::reset(int width, int height, int dotsPerMeter)
{
    m_width = 0;
    m_height = 0;
    m_dotsPerMeter = dotsPerMeter;
    m_colorCount = 0;
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!fitsDeflatedPng(width, height) || !canDeflatePng())
        return false;
    const std::size_t needed = (std::size_t(width) + 1) * std::size_t(height);
    if (needed > m_capacity) {
        m_rows.reset();
        m_capacity = 0;
        m_rows = std::make_unique_for_overwrite<std::uint8_t[]>(needed);
        m_capacity = needed;
    }
    m_width = width;
    m_height = height;
    for (int y = 0; y < height; ++y)
        row(y)[-1] = 0; // no filter
    return true;
}

void IndexCanvas::setColors(const PixelRgb* colors, int count)
{
    assert(count <= kMaxColors);
    std::copy_n(colors, count, m_provisional.begin() + 1);
    m_provisionalCount = count;
}

int IndexCanvas::numberOf(PixelRgb rgb) const
{
    const auto* end = m_provisional.begin() + 1 + m_provisionalCount;
    const auto* found = std::find(m_provisional.begin() + 1, end, rgb);
    return found == end ? -1 : int(found - m_provisional.begin());
}

namespace {

constexpr std::ptrdiff_t kPiece = 16;

// Provisional numbers turned into indices in order of first appearance:
// next[k] is the index of number k + 1, 0 while k has not been seen.
struct Renumbering
{
    std::array<std::uint8_t, IndexCanvas::kMaxColors + 1> next{};
    int count = 0;

    // The n pixels at pixel renumbered in place, each new number's colour
    // of provisional into palette.
    void run(std::uint8_t* pixel, std::ptrdiff_t n, const PixelRgb* provisional, PixelRgb* palette)
    {
        for (std::ptrdiff_t x = 0; x < n; ++x) {
            std::uint8_t i = next[pixel[x]];
            if (i == 0) [[unlikely]] {
                palette[count] = provisional[pixel[x]];
                i = next[pixel[x]] = std::uint8_t(++count);
            }
            pixel[x] = std::uint8_t(i - 1);
        }
    }

    // A piece of kPiece pixels of one number already seen renumbered in
    // place; false, and nothing done, for any other.
    bool fill(std::uint8_t* piece) const
    {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        std::uint64_t half[2];
        std::memcpy(half, piece, sizeof half);
        const std::uint64_t same = ones * piece[0];
        const std::uint8_t i = next[piece[0]];
        if (half[0] != same || half[1] != same || i == 0)
            return false;
        const std::uint64_t renumbered = ones * std::uint8_t(i - 1);
        half[0] = half[1] = renumbered;
        std::memcpy(piece, half, sizeof half);
        return true;
    }
};

} // namespace

// A piece of a row that holds the same numbers as the piece above it (the
// rows of a block drawn enlarged, the background) holds numbers already
// seen: it gets the renumbered piece above without a look at its pixels.
// The provisional numbers of the row above are kept in m_above for that.
void IndexCanvas::renumber()
{
    Renumbering numbering;
    const std::ptrdiff_t width = m_width;
    m_above.resize(std::size_t(width));
    for (int y = 0; y < m_height; ++y) {
        std::uint8_t* pixel = row(y);
        std::uint8_t* above = m_above.data();
        std::ptrdiff_t x = 0;
        for (; x + kPiece <= width; x += kPiece) {
            if (y > 0 && std::memcmp(pixel + x, above + x, kPiece) == 0) {
                std::memcpy(pixel + x, pixel + x - rowBytes(), kPiece);
                continue;
            }
            std::memcpy(above + x, pixel + x, kPiece);
            if (!numbering.fill(pixel + x))
                numbering.run(pixel + x, kPiece, m_provisional.data(), m_palette.data());
        }
        std::memcpy(above + x, pixel + x, std::size_t(width - x));
        numbering.run(pixel + x, width - x, m_provisional.data(), m_palette.data());
    }
    m_colorCount = numbering.count;
}

void IndexCanvas::write(ByteSink& sink) const
{
    assert(!isNull());
    const IndexedRows rows{m_rows.get(), m_width, m_height, m_dotsPerMeter,
                           std::span(m_palette.data(), std::size_t(m_colorCount))};
    if (!writeIndexedRows(rows, sink))
        pngNotEncoded(m_width, m_height);
}

} // namespace huevane
