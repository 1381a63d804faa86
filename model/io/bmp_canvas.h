// SPDX-License-Identifier: MIT
#pragma once

// A 24-bit BMP file held whole in memory, drawn into in place: the headers
// writeBmp writes, then the pixel rows from the bottom up, blue, green, red,
// each padded with zero bytes to a multiple of four. A painter that draws
// straight into these rows saves the picture without first drawing pixels of
// 32 bits and converting them, the way writeBmp has to. The buffer is kept
// from one picture to the next, so a batch allocates it once a thread.

#include "model/io/byte_sink.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace huevane {

class BmpCanvas
{
public:
    // Sixteen bytes may be read and written back past the last pixel row,
    // so that a row can be drawn sixteen bytes at a time.
    static constexpr std::size_t kSlack = 16;

    // width × height pixels (both above 0), their bytes not yet set but the
    // headers written; no pixels for a width or height of 0. Throws
    // std::bad_alloc when there is no memory for them.
    void reset(int width, int height, int dotsPerMeter);

    bool isNull() const { return m_width == 0 || m_height == 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    std::int64_t rowBytes() const { return m_rowBytes; }
    // Row y from the top: 3 × width bytes of pixels, then the padding.
    std::uint8_t* row(int y) { return m_rows + m_rowBytes * (m_height - 1 - y); }
    // The whole file.
    std::int64_t fileSize() const { return m_fileSize; }
    const std::uint8_t* file() const { return m_bytes.get(); }

    // Writes the file to sink in pieces of at most 64 KiB, or in one piece
    // of at most 1 MiB, as writeBmp does.
    void write(ByteSink& sink) const;

private:
    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_capacity = 0;
    std::uint8_t* m_rows = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::int64_t m_rowBytes = 0;
    std::int64_t m_fileSize = 0;
};

} // namespace huevane
