// SPDX-License-Identifier: MIT
// Arbitrary bytes opened as a document: the open checks, then every document
// operation with choices steered by the input, each one's record undone and
// redone to exactly the bytes before and after it, and the band commands
// refused only for a document too short for them. With the window's layers
// built, the same bytes also go through the editor: the decode, the
// palette-bank rewrite in both portrait modes, the band commands and the
// colour copies of the grid, through the same calls the window makes.

#include "model/huevane_error.h"
#include "model/io/bytes.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

#ifdef HUEVANE_FUZZ_EDITOR
#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#endif

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace huevane;

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void operations(const Bytes& bytes, const SheetHeader& header, std::uint8_t a, std::uint8_t b)
{
    SheetDocument document;
    document.replace(bytes, header, "fuzz.bmp");
    std::vector<ByteChange> changes;
    std::vector<Bytes> states{bytes};
    const auto now = [&] { return Bytes(document.bytes().begin(), document.bytes().end()); };
    const auto step = [&](auto&& operation) {
        const Bytes before = now();
        ByteChange change;
        try {
            change = operation();
        } catch (const HuevaneError&) {
            check(now() == before);
            return;
        }
        check(document.bytes().size() == before.size());
        check(change.isEmpty() == (now() == before));
        check(change.end() <= std::ptrdiff_t(before.size()));
        const Bytes after = now();
        document.undo(change);
        check(now() == before);
        document.redo(change);
        check(now() == after);
        changes.push_back(change);
        states.push_back(after);
    };
    const bool old = (a & 1) != 0;
    step([&] { return document.setColor(a, makeColor(b, a ^ b, 255 - b)); });
    step([&] { return document.copyEntry(a, b); });
    step([&] { return document.copyPalette(a % 16, b % 16); });
    step([&] { return document.importPalette(b % 16, document.palette(a % 16)); });
    step([&] { return document.previewRow(b % 16, old); });
    step([&] { return document.nullPalette(!old); });
    const std::vector<int> entries{a, b, a ^ b};
    step([&] {
        return document.adjustColours(entries, {a - 128, (b % 201) - 100, (a % 201) - 100});
    });
    step([&] { return document.ramp(std::min(a, b), std::max(a, b)); });
    step([&] { return document.swap(a, b); });
    const std::vector<ColorValue> colours{makeColor(a, b, a ^ b), makeColor(b, a, 7)};
    step([&] { return document.pasteColours(b, colours); });
    step([&] { return document.importColourTable(colours); });
    bool refused = false;
    step([&] {
        try {
            return (b & 1) != 0 ? document.convertToNewLayout() : document.revertToOldLayout();
        } catch (const HuevaneError&) {
            refused = true;
            throw;
        }
    });
    check(refused == (document.size() < geo::kBandDocumentMinimum));
    // Back through every record to the opened bytes.
    for (size_t i = changes.size(); i-- > 0;) {
        document.undo(changes[i]);
        check(now() == states[i]);
    }
}

#ifdef HUEVANE_FUZZ_EDITOR
void editor(const Bytes& bytes, const SheetHeader& header, std::uint8_t a, std::uint8_t b)
{
    SheetSession session;
    SheetDocument document;
    document.replace(bytes, header, "fuzz.bmp");
    session.setOldPortraitLayout((a & 1) != 0);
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
        check(session.document().size() < geo::kBandDocumentMinimum);
    }
    check(session.document().size() == std::ptrdiff_t(bytes.size()));
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes bytes(data, data + size);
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
    operations(bytes, header, a, b);
#ifdef HUEVANE_FUZZ_EDITOR
    editor(bytes, header, a, b);
#endif
    return 0;
}
