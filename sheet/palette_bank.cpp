#include "sheet/palette_bank.h"

#include "sheet/geometry.h"
#include "sheet/sheet_document.h"

#include <cassert>

namespace huevane {

namespace {
quint8 nibbleOf(int paletteNumber) { return quint8(((paletteNumber - 1) & 0x0F) << 4); }
} // namespace

void paletteBankRewrite(std::span<quint8> work, qsizetype size, int spritePalette,
                        int portraitPalette, bool oldPortraitMode)
{
    assert(work.size() >= size_t(geo::kWorkBufferSize) && size <= geo::kWorkBufferSize);
    const quint8 sprite = nibbleOf(spritePalette);
    quint8* bytes = work.data();
    for (qsizetype i = geo::kPixelOffset; i < size; ++i)
        bytes[i] = quint8((bytes[i] & 0x0F) | sprite);

    const quint8 portrait = nibbleOf(portraitPalette);
    quint8* block = bytes + geo::portraitBase(oldPortraitMode);
    for (int row = 0; row < geo::kPortraitBlockRows; ++row, block += geo::kRowStride) {
        for (int col = 0; col < geo::kPortraitBlockColumns; ++col)
            block[col] = quint8((block[col] & 0x0F) | portrait);
    }
}

void paletteBankRewrite(SheetDocument& document, int spritePalette, int portraitPalette,
                        bool oldPortraitMode)
{
    document.wholeFileEdit([&](std::span<quint8, geo::kWorkBufferSize> work, qsizetype size) {
        paletteBankRewrite(work, size, spritePalette, portraitPalette, oldPortraitMode);
    });
}

} // namespace huevane
