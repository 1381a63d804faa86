#include "model/sheet/palette_bank.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace huevane {

// Sixteen or eight bytes at a time.
void rewriteNibbles(const quint8* from, quint8* to, qsizetype n, quint8 nibble)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i low16 = _mm_set1_epi8(0x0F);
    const __m128i high16 = _mm_set1_epi8(char(nibble));
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_and_si128(x, low16), high16));
    }
#endif
    constexpr quint64 low = 0x0F0F0F0F0F0F0F0Full;
    const quint64 high = quint64(nibble) * 0x0101010101010101ull;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, from + i, sizeof word);
        word = (word & low) | high;
        std::memcpy(to + i, &word, sizeof word);
    }
    for (; i < n; ++i)
        to[i] = quint8((from[i] & 0x0F) | nibble);
}

void paletteBankRewrite(std::span<quint8> bytes, int spritePalette, int portraitPalette,
                        bool oldPortraitLayout)
{
    forEachPaletteRun(qsizetype(bytes.size()), spritePalette, portraitPalette, oldPortraitLayout,
                      [&](qsizetype from, qsizetype to, quint8 nibble) {
                          rewriteNibbles(bytes.data() + from, bytes.data() + from, to - from,
                                         nibble);
                      });
}

} // namespace huevane
