#pragma once

#include <QtGlobal>
#include <span>

namespace huevane {

// The palette-bank rewrite of a document held in a 262,144-byte work buffer
// (index = file offset) of which the first size bytes are the document: every
// pixel byte from 1,078 to size gets the palette nibble of the 1-based sprite
// palette, then the 48 × 32 portrait block (new layout, or old when
// oldPortraitMode) gets the portrait palette. Low nibbles never change. Block
// bytes past size land in the buffer only.
void paletteBankRewrite(std::span<quint8> workBuffer, qsizetype size, int spritePalette,
                        int portraitPalette, bool oldPortraitMode);

class SheetDocument;

// The same rewrite on a document, through its work buffer.
void paletteBankRewrite(SheetDocument& document, int spritePalette, int portraitPalette,
                        bool oldPortraitMode);

} // namespace huevane
