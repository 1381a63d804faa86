// Arbitrary bytes opened as a document: the open checks, the decode, the
// palette-bank rewrite in both portrait modes, both band commands, and the
// colour copies of the grid, all through the same calls the window makes.

#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "model/huevane_error.h"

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
    // Choices taken from the last bytes of the colour table, so the fuzzer can
    // steer them.
    const std::uint8_t a = data[1076];
    const std::uint8_t b = data[1077];

    SheetSession session;
    SheetDocument document;
    document.replace(bytes, header, QStringLiteral("fuzz.bmp"));
    session.setOldTarselPortraitMode((a & 1) != 0);
    session.openDocument(std::move(document));
    PaletteEditor editor(session);
    editor.selectEntry(a);

    // Color Edit, Copy Single and Copy Row releases over a cell chosen by b.
    const int x = (b % 16) * 12 + 5;
    const int y = (b / 16) * 12 + 5;
    editor.pressGrid(((a % 16) * 12) + 1, ((a / 16) * 12) + 1);
    editor.releaseGrid(x, y);
    editor.setMode(EditMode::CopySingle);
    editor.pressGrid(x, y);
    editor.releaseGrid(((a % 16) * 12) + 1, ((a / 16) * 12) + 1);
    editor.setMode(EditMode::CopyRow);
    editor.pressGrid(x, y);
    editor.releaseGrid(x, (a % 200) - 4);
    session.nullPalette();

    try {
        session.convertToNewLayout();
        session.revertToOldLayout();
    } catch (const HuevaneError&) {
        if (session.document().size() >= geo::kBandDocumentMinimum)
            __builtin_trap();
    }
    if (session.document().size() != bytes.size())
        __builtin_trap();
    return 0;
}
