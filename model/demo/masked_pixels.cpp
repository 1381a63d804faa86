// SPDX-License-Identifier: MIT
#include "model/demo/masked_pixels.h"

#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace huevane {

#if defined(__x86_64__)

namespace {

// The first n (0..16) lanes of sixteen.
__mmask16 firstLanes(std::int64_t n)
{
    return __mmask16((1u << n) - 1);
}

} // namespace

// A first store up to a line boundary, then whole lines: a store that spans
// two lines costs two.
__attribute__((target("avx512f"))) void fillMasked(PixelRgb* pixels, std::int64_t n, PixelRgb color)
{
    const __m512i v = _mm512_set1_epi32(int(color));
    const auto address = reinterpret_cast<std::uintptr_t>(pixels);
    const auto head = std::int64_t((64 - address % 64) % 64 / sizeof(PixelRgb));
    std::int64_t x = head < n ? head : n;
    _mm512_mask_storeu_epi32(pixels, firstLanes(x), v);
    for (; x + 16 <= n; x += 16)
        _mm512_storeu_si512(pixels + x, v);
    _mm512_mask_storeu_epi32(pixels + x, firstLanes(n - x), v);
}

__attribute__((target("avx512f"))) void overlayMasked(PixelRgb* target, const PixelRgb* source,
                                                      std::int64_t n)
{
    std::int64_t x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m512i s = _mm512_loadu_si512(source + x);
        _mm512_mask_storeu_epi32(target + x, _mm512_test_epi32_mask(s, s), s);
    }
    const __m512i s = _mm512_maskz_loadu_epi32(firstLanes(n - x), source + x);
    _mm512_mask_storeu_epi32(target + x, _mm512_test_epi32_mask(s, s), s);
}

// Eight source pixels a store, each put twice by one permute.
__attribute__((target("avx512f"))) void overlayDoubledMasked(PixelRgb* target,
                                                             const PixelRgb* source, std::int64_t n)
{
    const __m512i twice = _mm512_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
    std::int64_t j = 0;
    for (; j + 8 <= n; j += 8) {
        const __m512i s = _mm512_maskz_loadu_epi32(0xFF, source + j);
        const __m512i v = _mm512_maskz_permutexvar_epi32(0xFFFF, twice, s);
        _mm512_mask_storeu_epi32(target + 2 * j, _mm512_test_epi32_mask(v, v), v);
    }
    const __m512i s = _mm512_maskz_loadu_epi32(firstLanes(n - j), source + j);
    const __m512i v = _mm512_maskz_permutexvar_epi32(0xFFFF, twice, s);
    _mm512_mask_storeu_epi32(target + 2 * j, _mm512_test_epi32_mask(v, v), v);
}

// The permute reads only the low four bits of each index: the nibble.
__attribute__((target("avx512f"))) void lookUpMasked(const std::uint8_t* bytes, std::int64_t n,
                                                     const PixelRgb* palette, PixelRgb* out)
{
    const __m512i table = _mm512_loadu_si512(palette);
    std::int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512i index = _mm512_maskz_cvtepu8_epi32(
            0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)));
        _mm512_storeu_si512(out + i, _mm512_maskz_permutexvar_epi32(0xFFFF, index, table));
    }
    // The last bytes, fewer than sixteen, from a copy that has sixteen.
    alignas(16) std::uint8_t tail[16] = {};
    std::memcpy(tail, bytes + i, std::size_t(n - i));
    const __m512i index =
        _mm512_maskz_cvtepu8_epi32(0xFFFF, _mm_load_si128(reinterpret_cast<const __m128i*>(tail)));
    _mm512_mask_storeu_epi32(out + i, firstLanes(n - i),
                             _mm512_maskz_permutexvar_epi32(0xFFFF, index, table));
}

#else

// Never called where the processor has no AVX-512: the plain loops.
void fillMasked(PixelRgb* pixels, std::int64_t n, PixelRgb color)
{
    for (std::int64_t x = 0; x < n; ++x)
        pixels[x] = color;
}

void overlayMasked(PixelRgb* target, const PixelRgb* source, std::int64_t n)
{
    for (std::int64_t x = 0; x < n; ++x)
        target[x] = source[x] != 0 ? source[x] : target[x];
}

void overlayDoubledMasked(PixelRgb* target, const PixelRgb* source, std::int64_t n)
{
    for (std::int64_t j = 0; j < n; ++j) {
        if (source[j] != 0)
            target[2 * j] = target[2 * j + 1] = source[j];
    }
}

void lookUpMasked(const std::uint8_t* bytes, std::int64_t n, const PixelRgb* palette, PixelRgb* out)
{
    for (std::int64_t i = 0; i < n; ++i)
        out[i] = palette[bytes[i] & 0x0F];
}

#endif

} // namespace huevane
