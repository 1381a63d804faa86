// SPDX-License-Identifier: MIT
#include "model/sheet/palette_bank.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace huevane {

// Sixteen or eight bytes at a time.
void rewriteNibbles(const std::uint8_t* from, std::uint8_t* to, std::ptrdiff_t n,
                    std::uint8_t nibble)
{
    // The loops share i, each taking up where the wider one stopped: with SSE2 and n = 29, 16
    // bytes go first, then 8, then 5 singly.
    std::ptrdiff_t i = 0;
#if defined(__SSE2__)
    const __m128i low16 = _mm_set1_epi8(0x0F);
    const __m128i high16 = _mm_set1_epi8(char(nibble));
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_and_si128(x, low16), high16));
    }
#endif
    constexpr std::uint64_t low = 0x0F0F0F0F0F0F0F0Full;
    // The product repeats nibble in all eight bytes: 0x30 gives 0x3030303030303030. Equal bytes
    // make the result independent of byte order.
    const std::uint64_t high = std::uint64_t(nibble) * 0x0101010101010101ull;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        // memcpy allows from + i to have any alignment.
        std::memcpy(&word, from + i, sizeof word);
        word = (word & low) | high;
        std::memcpy(to + i, &word, sizeof word);
    }
    for (; i < n; ++i)
        to[i] = std::uint8_t((from[i] & 0x0F) | nibble);
}

void paletteBankRewrite(std::span<std::uint8_t> bytes, int spritePalette, int portraitPalette,
                        bool oldPortraitLayout)
{
    // A size of 1,078 or less yields no run, so nothing is written.
    forEachPaletteRun(
        std::ptrdiff_t(bytes.size()), spritePalette, portraitPalette, oldPortraitLayout,
        [&](std::ptrdiff_t from, std::ptrdiff_t to, std::uint8_t nibble) {
            // Source and target coincide, which works because each block is loaded before it is
            // stored.
            rewriteNibbles(bytes.data() + from, bytes.data() + from, to - from, nibble);
        });
}

} // namespace huevane
