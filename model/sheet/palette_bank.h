// SPDX-License-Identifier: MIT
#pragma once

#include "model/sheet/geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace huevane {

// The palette nibble (high nibble, already shifted) that the 1-based palette
// number paletteNumber writes: (n - 1) mod 16.
constexpr std::uint8_t paletteNibble(int paletteNumber)
{
    return std::uint8_t(((paletteNumber - 1) & 0x0F) << 4);
}

// Writes the n bytes at from to to with their high nibble set to nibble
// (already shifted). from and to are the same bytes or do not overlap.
void rewriteNibbles(const std::uint8_t* from, std::uint8_t* to, std::ptrdiff_t n,
                    std::uint8_t nibble);

// The palette-bank rewrite of a document of size bytes as runs of file
// offsets in increasing order, each with the nibble its bytes get: every
// pixel byte from 1,078 to the end the sprite palette's, the 48 × 32
// portrait block (new layout, or old when oldPortraitLayout) the portrait
// palette's, as far as the block lies inside the document. Calls
// run(from, to, nibble) for each run [from, to).
template <class Run>
void forEachPaletteRun(std::ptrdiff_t size, int spritePalette, int portraitPalette,
                       bool oldPortraitLayout, Run&& run)
{
    const std::uint8_t sprite = paletteNibble(spritePalette);
    const std::uint8_t portrait = paletteNibble(portraitPalette);
    const std::ptrdiff_t base = geo::portraitBase(oldPortraitLayout);
    std::ptrdiff_t at = geo::kPixelOffset;
    const auto until = [&](std::ptrdiff_t to, std::uint8_t nibble) {
        to = std::min(to, size);
        if (to > at) {
            run(at, to, nibble);
            at = to;
        }
    };
    for (int row = 0; row < geo::kPortraitBlockRows; ++row) {
        const std::ptrdiff_t start = base + geo::kRowStride * row;
        until(start, sprite);
        until(start + geo::kPortraitBlockColumns, portrait);
    }
    until(size, sprite);
}

// The palette-bank rewrite of a document's bytes (index = file offset), in
// place. Low nibbles and bytes 0..1,077 never change.
void paletteBankRewrite(std::span<std::uint8_t> bytes, int spritePalette, int portraitPalette,
                        bool oldPortraitLayout);

} // namespace huevane
