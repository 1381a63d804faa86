// SPDX-License-Identifier: MIT
#include "model/io/bmp_writer.h"

#include "model/io/byte_shuffle.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace huevane {

namespace {

constexpr std::int64_t kFileHeaderSize = 14;
constexpr std::int64_t kInfoHeaderSize = 40;
constexpr std::int64_t kHeadersSize = kBmpHeadersSize;
static_assert(kHeadersSize == kFileHeaderSize + kInfoHeaderSize);
// The resolution written for a picture that has none: 72 dots per inch.
constexpr int kDefaultDotsPerMeter = 2834;
// A file of at most kWholeBytes goes to the sink in one piece, so that a
// save writes it with one call. A larger one goes in pieces of whole rows of
// at most kPieceBytes (or of one row, when a row is longer), so that saving it
// never holds a second copy of the picture. Each thread keeps one buffer.
constexpr std::int64_t kWholeBytes = 1024 * 1024;
constexpr std::int64_t kPieceBytes = 64 * 1024;
// A row converted sixteen bytes at a time may write this far past its end.
constexpr std::size_t kSlack = 16;

void putU16(std::uint8_t* at, std::uint16_t v)
{
    at[0] = std::uint8_t(v & 0xFF);
    at[1] = std::uint8_t(v >> 8);
}

void putU32(std::uint8_t* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t((v >> (8 * i)) & 0xFF);
}

// Blue, green, red of the pixels from x on.
void packRowFrom(const PixelRgb* pixel, int x, int width, char* out)
{
    for (out += 3 * x; x < width; ++x, out += 3) {
        const PixelRgb rgb = pixel[x];
        out[0] = char(rgb & 0xFF);
        out[1] = char((rgb >> 8) & 0xFF);
        out[2] = char((rgb >> 16) & 0xFF);
    }
}

#if defined(__x86_64__) || defined(__i386__)
// Four pixels at a time: one shuffle drops their top bytes, and each store of
// sixteen bytes leaves four that the next one writes over. Up to kSlack bytes
// past the row's 3 × width may be written.
__attribute__((target("ssse3"))) void packRowShuffled(const PixelRgb* pixel, int width, char* out)
{
    const __m128i drop = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    for (; x + 16 <= width; x += 16, out += 48) {
        const auto* in = reinterpret_cast<const __m128i*>(pixel + x);
        const __m128i a = _mm_shuffle_epi8(_mm_loadu_si128(in), drop);
        const __m128i b = _mm_shuffle_epi8(_mm_loadu_si128(in + 1), drop);
        const __m128i c = _mm_shuffle_epi8(_mm_loadu_si128(in + 2), drop);
        const __m128i d = _mm_shuffle_epi8(_mm_loadu_si128(in + 3), drop);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 24), c);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 36), d);
    }
    for (; x + 4 <= width; x += 4, out += 12) {
        const auto* in = reinterpret_cast<const __m128i*>(pixel + x);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_shuffle_epi8(_mm_loadu_si128(in), drop));
    }
    packRowFrom(pixel + x, 0, width - x, out);
}

#endif

// One row of the file: blue, green, red of each pixel, then zero bytes to
// rowBytes. Up to kSlack bytes past rowBytes may be written.
void packRow(const PixelRgb* pixel, int width, char* out, std::int64_t rowBytes)
{
#if defined(__x86_64__) || defined(__i386__)
    if (hasByteShuffle())
        packRowShuffled(pixel, width, out);
    else
        packRowFrom(pixel, 0, width, out);
#else
    packRowFrom(pixel, 0, width, out);
#endif
    std::memset(out + 3 * std::int64_t(width), 0, std::size_t(rowBytes - 3 * std::int64_t(width)));
}

} // namespace

void putBmpHeaders(std::uint8_t* h, int width, int height, int dotsPerMeter)
{
    const std::int64_t imageSize = bmpRowBytes(width) * height;
    const int resolution = dotsPerMeter > 0 ? dotsPerMeter : kDefaultDotsPerMeter;
    std::memset(h, 0, std::size_t(kHeadersSize));
    h[0] = 'B';
    h[1] = 'M';
    putU32(h + 2, std::uint32_t(kHeadersSize + imageSize));
    putU32(h + 10, std::uint32_t(kHeadersSize)); // the pixel rows follow the headers
    putU32(h + 14, std::uint32_t(kInfoHeaderSize));
    putU32(h + 18, std::uint32_t(width));
    putU32(h + 22, std::uint32_t(height));
    putU16(h + 26, 1);  // planes
    putU16(h + 28, 24); // bits per pixel
    putU32(h + 34, std::uint32_t(imageSize));
    putU32(h + 38, std::uint32_t(resolution));
    putU32(h + 42, std::uint32_t(resolution));
}

std::int64_t bmpPieceBytes(std::int64_t fileSize)
{
    return fileSize <= kWholeBytes ? kWholeBytes : kPieceBytes;
}

void writeBmp(const Picture& picture, ByteSink& sink)
{
    assert(!picture.isNull());
    const int width = picture.width();
    const int height = picture.height();
    const std::int64_t rowBytes = bmpRowBytes(width);
    const std::int64_t imageSize = rowBytes * height;
    sink.expect(kHeadersSize + imageSize);

    // The headers and as many rows as fit in a piece, written at once.
    const std::int64_t rowsAPiece = std::max<std::int64_t>(
        1, (bmpPieceBytes(kHeadersSize + imageSize) - kHeadersSize) / rowBytes);
    thread_local std::vector<char> piece;
    piece.resize(std::size_t(kHeadersSize + std::min<std::int64_t>(rowsAPiece, height) * rowBytes) +
                 kSlack);
    putBmpHeaders(reinterpret_cast<std::uint8_t*>(piece.data()), width, height,
                  picture.dotsPerMeter());
    std::int64_t filled = kHeadersSize;
    for (int y = height - 1; y >= 0; --y) {
        if (filled + rowBytes > std::int64_t(piece.size() - kSlack)) {
            sink.write(piece.data(), filled);
            filled = 0;
        }
        packRow(picture.row(y), width, piece.data() + filled, rowBytes);
        filled += rowBytes;
    }
    sink.write(piece.data(), filled);
}

} // namespace huevane
