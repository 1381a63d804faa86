#pragma once

#include <QtGlobal>
#include <span>

namespace huevane {

// The palette-bank rewrite of a document's bytes (index = file offset): every
// pixel byte from 1,078 to the end gets the palette nibble of the 1-based
// sprite palette, then the 48 × 32 portrait block (new layout, or old when
// oldPortraitMode) gets the portrait palette, as far as the block lies inside
// the document. Low nibbles and bytes 0..1,077 never change.
void paletteBankRewrite(std::span<quint8> bytes, int spritePalette, int portraitPalette,
                        bool oldPortraitMode);

class SheetDocument;

// The same rewrite on a document, in place.
void paletteBankRewrite(SheetDocument& document, int spritePalette, int portraitPalette,
                        bool oldPortraitMode);

} // namespace huevane
