// SPDX-License-Identifier: MIT
#include "model/demo/bgr_rows.h"

#include "model/io/byte_shuffle.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace huevane {

namespace {

void putBgr(std::uint8_t* at, PixelRgb color)
{
    at[0] = std::uint8_t(color);
    at[1] = std::uint8_t(color >> 8);
    at[2] = std::uint8_t(color >> 16);
}

void overlayEach(std::uint8_t* row, const PixelRgb* source, std::int64_t n)
{
    for (std::int64_t x = 0; x < n; ++x, row += 3) {
        if (source[x] != 0)
            putBgr(row, source[x]);
    }
}

#if defined(__x86_64__) || defined(__i386__)
// Blue, green, red of four pixels in the first twelve bytes, zero after.
__attribute__((target("ssse3"))) __m128i packedFour(__m128i pixels)
{
    const __m128i drop = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    return _mm_shuffle_epi8(pixels, drop);
}

// Four pixels as twelve bytes of blue, green, red over old, the sixteen bytes
// at their place: where a pixel is 0, and in the last four bytes (they
// belong to the next pixels, or lie past the row), old stays.
__attribute__((target("ssse3"))) __m128i overlaidFour(__m128i pixels, __m128i old)
{
    const __m128i last = _mm_setr_epi32(0, 0, 0, -1);
    const __m128i keep =
        _mm_or_si128(packedFour(_mm_cmpeq_epi32(pixels, _mm_setzero_si128())), last);
    return _mm_or_si128(_mm_andnot_si128(keep, packedFour(pixels)), _mm_and_si128(keep, old));
}

// Sixteen pixels' bytes, four at a time, to at: the first three groups as
// sixteen bytes, each written over by the next from its thirteenth on, the
// last as eight and four, so that nothing past the 48 bytes is written.
__attribute__((target("ssse3"))) void storeSixteen(std::uint8_t* at, const __m128i* four)
{
    for (int k = 0; k < 3; ++k)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 12 * k), four[k]);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at + 36), four[3]);
    const int high = _mm_cvtsi128_si32(_mm_srli_si128(four[3], 8));
    std::memcpy(at + 44, &high, sizeof high);
}

// Sixteen pixels (48 bytes) at a time. Sixteen that are all 0 are skipped,
// sixteen with none 0 are stored without a look at the old bytes. Otherwise
// the old bytes of all four groups are loaded before any is stored: a load
// of bytes that a store still on its way to the cache has written would wait
// for it, and storeSixteen writes nothing the next sixteen load.
__attribute__((target("ssse3"))) void overlayShuffled(std::uint8_t* row, const PixelRgb* source,
                                                      std::int64_t n)
{
    const __m128i zero = _mm_setzero_si128();
    std::int64_t x = 0;
    for (; x + 16 <= n; x += 16) {
        std::uint8_t* at = row + 3 * x;
        __m128i four[4];
        for (int k = 0; k < 4; ++k)
            four[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x + 4 * k));
        const __m128i low =
            _mm_packs_epi32(_mm_cmpeq_epi32(four[0], zero), _mm_cmpeq_epi32(four[1], zero));
        const __m128i high =
            _mm_packs_epi32(_mm_cmpeq_epi32(four[2], zero), _mm_cmpeq_epi32(four[3], zero));
        const int transparent = _mm_movemask_epi8(_mm_packs_epi16(low, high));
        if (transparent == 0xFFFF)
            continue;
        if (transparent == 0) {
            for (__m128i& f : four)
                f = packedFour(f);
        } else {
            __m128i old[4];
            for (int k = 0; k < 4; ++k)
                old[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 12 * k));
            for (int k = 0; k < 4; ++k)
                four[k] = overlaidFour(four[k], old[k]);
        }
        storeSixteen(at, four);
    }
    overlayEach(row + 3 * x, source + x, n - x);
}
#endif

#if defined(__x86_64__)
// Sixteen pixels a store: their blue, green, red bytes picked out of the 64
// bytes by one permute, and stored under a mask of the bytes of the pixels
// that are not 0 (their bits of the 16-bit mask, each put three times).
__attribute__((target("avx512f,avx512bw,avx512vbmi,bmi2"))) void
overlayMasked(std::uint8_t* row, const PixelRgb* source, std::int64_t n)
{
    alignas(64) static constexpr std::array<std::uint8_t, 64> kPick = [] {
        std::array<std::uint8_t, 64> pick{};
        for (std::size_t j = 0; j < 48; ++j)
            pick[j] = std::uint8_t(4 * (j / 3) + j % 3);
        return pick;
    }();
    const __m512i pick = _mm512_load_si512(kPick.data());
    std::int64_t x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m512i pixels = _mm512_loadu_si512(source + x);
        const __mmask16 drawn = _mm512_test_epi32_mask(pixels, pixels);
        if (drawn == 0)
            continue;
        std::uint64_t bytes = _pdep_u64(drawn, 0x249249249249ULL);
        bytes |= bytes << 1 | bytes << 2;
        _mm512_mask_storeu_epi8(row + 3 * x, bytes,
                                _mm512_maskz_permutexvar_epi8(bytes, pick, pixels));
    }
    overlayEach(row + 3 * x, source + x, n - x);
}
#endif

} // namespace

void fillBgr(std::uint8_t* row, std::int64_t n, PixelRgb color)
{
    // Sixteen pixels are 48 bytes: the pattern of the colour repeats at them.
    constexpr std::int64_t kRun = 16;
    std::array<std::uint8_t, 3 * kRun> run;
    for (std::size_t i = 0; i < run.size(); i += 3)
        putBgr(run.data() + i, color);
    std::int64_t x = 0;
    for (; x + kRun <= n; x += kRun)
        std::memcpy(row + 3 * x, run.data(), run.size());
    std::memcpy(row + 3 * x, run.data(), std::size_t(3 * (n - x)));
}

void overlayBgr(std::uint8_t* row, const PixelRgb* source, std::int64_t n)
{
#if defined(__x86_64__)
    if (hasMaskedByteStores()) {
        overlayMasked(row, source, n);
        return;
    }
#endif
#if defined(__x86_64__) || defined(__i386__)
    if (hasByteShuffle()) {
        overlayShuffled(row, source, n);
        return;
    }
#endif
    overlayEach(row, source, n);
}

void repeatRow(std::uint8_t* rows, std::int64_t rowBytes, std::int64_t count)
{
    // The first rows doubled up to about 16 KiB, which stay in the first
    // level of the cache, then copied from there in pieces of that size.
    constexpr std::int64_t kPiece = 16 << 10;
    std::int64_t done = 1;
    while (done < count && 2 * done * rowBytes <= kPiece) {
        const std::int64_t n = std::min(done, count - done);
        std::memcpy(rows + done * rowBytes, rows, std::size_t(n * rowBytes));
        done += n;
    }
    const std::int64_t piece = done;
    while (done < count) {
        const std::int64_t n = std::min(piece, count - done);
        std::memcpy(rows + done * rowBytes, rows, std::size_t(n * rowBytes));
        done += n;
    }
}

void doublePixels(const PixelRgb* source, std::int64_t n, PixelRgb* wide)
{
    std::int64_t j = 0;
#if defined(__SSE2__)
    for (; j + 4 <= n; j += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + j));
        auto* to = reinterpret_cast<__m128i*>(wide + 2 * j);
        _mm_storeu_si128(to, _mm_unpacklo_epi32(s, s));
        _mm_storeu_si128(to + 1, _mm_unpackhi_epi32(s, s));
    }
#endif
    for (; j < n; ++j)
        wide[2 * j] = wide[2 * j + 1] = source[j];
}

} // namespace huevane
