// Arbitrary bytes opened as a document: the open checks, the decode, the
// palette-bank rewrite in both portrait modes and both band commands.

#include "sheet/band_conversion.h"
#include "sheet/huevane_error.h"
#include "sheet/palette_bank.h"
#include "sheet/sheet_document.h"
#include "sheet/sheet_view.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace huevane;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    SheetHeader header;
    try {
        header = checkSheet(bytes);
    } catch (const HuevaneError&) {
        return 0;
    }
    SheetDocument document;
    document.replace(bytes, header, QStringLiteral("fuzz.bmp"));
    document.reloadPaletteTable();
    SheetView view;
    view.drawGrid(document.PaletteTable());
    view.decodeSheet(document);
    const int row = size > 1078 ? data[1077] & 0x0F : 0;
    paletteBankRewrite(document, row % 8 + 1, row % 8 + 9, (row & 1) != 0);
    try {
        convertToNewTarsel(document);
        revertToOldTarsel(document);
    } catch (const HuevaneError&) {
        if (document.size() >= geo::kBandDocumentMinimum)
            __builtin_trap();
    }
    view.decodeSheet(document);
    return 0;
}
