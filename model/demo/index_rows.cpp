// SPDX-License-Identifier: MIT
#include "model/demo/index_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace huevane {

void overlayNumbers(std::uint8_t* row, const PixelRgb* source, std::int64_t n)
{
    std::int64_t x = 0;
#if defined(__SSE2__)
    // Sixteen at a time: the values narrowed to bytes (they fit a byte, so
    // neither narrowing saturates), the old bytes kept where a value is 0.
    const __m128i zero = _mm_setzero_si128();
    for (; x + 16 <= n; x += 16) {
        const auto* from = reinterpret_cast<const __m128i*>(source + x);
        const __m128i low = _mm_packs_epi32(_mm_loadu_si128(from), _mm_loadu_si128(from + 1));
        const __m128i high = _mm_packs_epi32(_mm_loadu_si128(from + 2), _mm_loadu_si128(from + 3));
        __m128i numbers = _mm_packus_epi16(low, high);
        auto* to = reinterpret_cast<__m128i*>(row + x);
        const __m128i keep = _mm_cmpeq_epi8(numbers, zero);
        const int kept = _mm_movemask_epi8(keep);
        if (kept == 0xFFFF)
            continue;
        if (kept != 0)
            numbers = _mm_or_si128(numbers, _mm_and_si128(keep, _mm_loadu_si128(to)));
        _mm_storeu_si128(to, numbers);
    }
#endif
    for (; x < n; ++x) {
        if (source[x] != 0)
            row[x] = std::uint8_t(source[x]);
    }
}

} // namespace huevane
