/*
 * Recolours a sheet in place by replacing the high nibble of its pixel bytes, which picks the
 * palette, and keeping the low nibble. The sprite pass runs first over all pixel bytes, then the
 * portrait pass over its block.
 */
#include "sheet/palette_bank.h"

#include "sheet/geometry.h"
#include "sheet/sheet_document.h"

#include <algorithm>
#include <cstring>

namespace huevane {

namespace {
// Palette 3 gives 0x20. The mask wraps other numbers into 16 palettes: 17 gives 0x00, 0 gives
// 0xF0.
quint8 nibbleOf(int paletteNumber) { return quint8(((paletteNumber - 1) & 0x0F) << 4); }

// Sets the high nibble of n bytes to nibble (already shifted), eight at a time.
void rewriteNibbles(quint8* bytes, qsizetype n, quint8 nibble)
{
    constexpr quint64 low = 0x0F0F0F0F0F0F0F0Full;
    // The multiplication copies the nibble into all eight bytes, so 0x20 becomes
    // 0x2020202020202020 and byte order does not matter.
    const quint64 high = quint64(nibble) * 0x0101010101010101ull;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        word = (word & low) | high;
        std::memcpy(bytes + i, &word, sizeof word);
    }
    // The last n % 8 bytes, at most seven.
    for (; i < n; ++i)
        bytes[i] = quint8((bytes[i] & 0x0F) | nibble);
}
} // namespace

void paletteBankRewrite(std::span<quint8> bytes, int spritePalette, int portraitPalette,
                        bool oldPortraitMode)
{
    const qsizetype size = qsizetype(bytes.size());
    quint8* b = bytes.data();
    if (size > geo::kPixelOffset)
        rewriteNibbles(b + geo::kPixelOffset, size - geo::kPixelOffset, nibbleOf(spritePalette));

    // The block, as far as it lies inside the document.
    const quint8 portrait = nibbleOf(portraitPalette);
    // Must follow the sprite pass, so that the portrait palette wins where both cover a byte.
    const qsizetype base = geo::portraitBase(oldPortraitMode);
    for (int row = 0; row < geo::kPortraitBlockRows; ++row) {
        const qsizetype start = base + geo::kRowStride * row;
        // For a row that starts past the document, end is not above start and the loop does
        // nothing.
        const qsizetype end = std::min<qsizetype>(start + geo::kPortraitBlockColumns, size);
        for (qsizetype i = start; i < end; ++i)
            b[i] = quint8((b[i] & 0x0F) | portrait);
    }
}

void paletteBankRewrite(SheetDocument& document, int spritePalette, int portraitPalette,
                        bool oldPortraitMode)
{
    paletteBankRewrite(document.editableBytes(), spritePalette, portraitPalette, oldPortraitMode);
}

} // namespace huevane
