// SPDX-License-Identifier: MIT
#pragma once

// An indexed PNG's pixels held as the file's image data holds them before
// compression (png_deflated.h): rows of a filter byte and one byte a pixel.
// A painter draws provisional colour numbers into them, 1 to 255, each
// standing for a colour of the provisional table that it set beforehand
// (0 is the painter's transparent, never drawn); renumber then turns them
// into the indices of a palette in order of first appearance, the palette
// writePng gives the same pixels, so that write makes the bytes writePng
// would make of the picture drawn, without the picture. The rows are kept
// from one picture to the next, so a batch allocates them once a thread.

#include "model/io/byte_sink.h"
#include "model/io/picture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace huevane {

class IndexCanvas
{
public:
    // The provisional numbers a picture may use.
    static constexpr int kMaxColors = 255;

    // width × height pixels (both above 0), their bytes not yet set but each
    // row's filter byte; no pixels for a width or height of 0. False, and no
    // pixels, when the picture is too large for writePng to compress whole
    // (it then streams it): such a picture must go through writePng. Throws
    // std::bad_alloc when there is no memory for them. Keeps the table.
    bool reset(int width, int height, int dotsPerMeter);

    // The provisional table: colours[k] is the colour of number k + 1; at
    // most kMaxColors, each other than the others.
    void setColors(const PixelRgb* colors, int count);
    // The number of rgb in the table, or -1.
    int numberOf(PixelRgb rgb) const;

    bool isNull() const { return m_width == 0 || m_height == 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // From the first pixel of one row to that of the next.
    std::ptrdiff_t rowBytes() const { return std::ptrdiff_t(m_width) + 1; }
    // The width pixels of row y from the top.
    std::uint8_t* row(int y) { return m_rows.get() + rowBytes() * y + 1; }
    const std::uint8_t* row(int y) const { return m_rows.get() + rowBytes() * y + 1; }

    // The numbers drawn turned into palette indices, in order of first
    // appearance from the top-left pixel row by row; colorCount and color
    // then give the palette. Every pixel must hold a number of the table.
    void renumber();
    int colorCount() const { return m_colorCount; }
    PixelRgb color(int index) const { return m_palette[std::size_t(index)]; }

    // Writes the renumbered picture to sink as writePng writes it. Throws
    // HuevaneError when it cannot be compressed, and what the sink throws.
    void write(ByteSink& sink) const;

private:
    std::unique_ptr<std::uint8_t[]> m_rows;
    std::size_t m_capacity = 0;
    int m_width = 0;
    int m_height = 0;
    int m_dotsPerMeter = 0;
    // Entry k: the colour of provisional number k (0 unused).
    std::array<PixelRgb, kMaxColors + 1> m_provisional{};
    int m_provisionalCount = 0;
    std::array<PixelRgb, kMaxColors + 1> m_palette{};
    int m_colorCount = 0;
    std::vector<std::uint8_t> m_above; // renumber's copy of a row
};

} // namespace huevane
