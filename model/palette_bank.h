#pragma once

#include <QtGlobal>
#include <span>

namespace huevane {

// The palette nibble (high nibble, already shifted) that the 1-based palette
// number paletteNumber writes: (n - 1) mod 16.
constexpr quint8 paletteNibble(int paletteNumber)
{
    return quint8(((paletteNumber - 1) & 0x0F) << 4);
}

// The palette-bank rewrite of a document's bytes (index = file offset): every
// pixel byte from 1,078 to the end gets the palette nibble of the 1-based
// sprite palette, then the 48 × 32 portrait block (new layout, or old when
// oldPortraitLayout) gets the portrait palette, as far as the block lies
// inside the document. Low nibbles and bytes 0..1,077 never change.
void paletteBankRewrite(std::span<quint8> bytes, int spritePalette, int portraitPalette,
                        bool oldPortraitLayout);

} // namespace huevane
