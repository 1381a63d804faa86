#pragma once

#include "model/sheet/geometry.h"

#include <QtGlobal>
#include <algorithm>
#include <span>

namespace huevane {

// The palette nibble (high nibble, already shifted) that the 1-based palette
// number paletteNumber writes: (n - 1) mod 16.
constexpr quint8 paletteNibble(int paletteNumber)
{
    return quint8(((paletteNumber - 1) & 0x0F) << 4);
}

// Writes the n bytes at from to to with their high nibble set to nibble
// (already shifted). from and to are the same bytes or do not overlap.
void rewriteNibbles(const quint8* from, quint8* to, qsizetype n, quint8 nibble);

// The palette-bank rewrite of a document of size bytes as runs of file
// offsets in increasing order, each with the nibble its bytes get: every
// pixel byte from 1,078 to the end the sprite palette's, the 48 × 32
// portrait block (new layout, or old when oldPortraitLayout) the portrait
// palette's, as far as the block lies inside the document. Calls
// run(from, to, nibble) for each run [from, to).
template <class Run>
void forEachPaletteRun(qsizetype size, int spritePalette, int portraitPalette,
                       bool oldPortraitLayout, Run&& run)
{
    const quint8 sprite = paletteNibble(spritePalette);
    const quint8 portrait = paletteNibble(portraitPalette);
    const qsizetype base = geo::portraitBase(oldPortraitLayout);
    qsizetype at = geo::kPixelOffset;
    const auto until = [&](qsizetype to, quint8 nibble) {
        to = std::min(to, size);
        if (to > at) {
            run(at, to, nibble);
            at = to;
        }
    };
    for (int row = 0; row < geo::kPortraitBlockRows; ++row) {
        const qsizetype start = base + geo::kRowStride * row;
        until(start, sprite);
        until(start + geo::kPortraitBlockColumns, portrait);
    }
    until(size, sprite);
}

// The palette-bank rewrite of a document's bytes (index = file offset), in
// place. Low nibbles and bytes 0..1,077 never change.
void paletteBankRewrite(std::span<quint8> bytes, int spritePalette, int portraitPalette,
                        bool oldPortraitLayout);

} // namespace huevane
