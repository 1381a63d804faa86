// SPDX-License-Identifier: MIT
// Arbitrary bytes read as a palette file in each of the four formats (.gpl,
// .pal, .act, .hex). Besides crashes it checks what every read must give:
// colours with nothing in their top byte, or a short message of whole
// characters (a value it quotes is cut to 32 characters, each at most six
// once escaped); colours that were read, written again under a name taken from
// the input (line breaks and all), read back the same; for the text formats
// the same outcome whatever the line ends or a byte-order mark in front; and
// an import into a sheet takes at most 16 colours, on the 5-bit grid, and
// leaves the sheet as it was when it refuses them.

#include "model/huevane_error.h"
#include "model/palette/palette_format.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"
#include "support/sheet_builder.h"

#include "editor/model_text.h"
#include "model/io/utf8.h"

#include <QList>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using namespace huevane;

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

struct Outcome
{
    std::optional<std::vector<ColorValue>> colors;
    std::string error;

    bool operator==(const Outcome&) const = default;
};

Outcome readOutcome(const PaletteFormat& format, const QByteArray& bytes)
{
    Outcome o;
    try {
        o.colors = format.read(toBytes(bytes));
    } catch (const HuevaneError& e) {
        o.error = e.text();
    }
    return o;
}

void checkOutcome(const Outcome& o)
{
    if (o.colors) {
        for (ColorValue c : *o.colors)
            check((c & 0xFF000000u) == 0);
    } else {
        check(!o.error.empty() && utf8::utf16Length(o.error) < 300 &&
              utf8::replacingInvalid(o.error) == o.error);
    }
}

void importInto(int row, const std::vector<ColorValue>& colors)
{
    static const QByteArray sheet = testsupport::patternedSheet();
    SheetDocument document = testsupport::documentOf(sheet);
    const std::vector<ColorValue> old = document.palette(row);
    const QByteArray before = toQByteArray(document.bytes());
    try {
        document.importPalette(row, colors);
    } catch (const HuevaneError&) {
        check(colors.size() > size_t(geo::kPaletteSize));
        check(toQByteArray(document.bytes()) == before);
        return;
    }
    check(colors.size() <= size_t(geo::kPaletteSize));
    const std::vector<ColorValue> now = document.palette(row);
    for (size_t k = 0; k < size_t(geo::kPaletteSize); ++k)
        check(now[k] == (k < colors.size() ? quantisedColor(colors[k]) : old[k]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string name = utf8::replacingInvalid(bytes.left(80).toStdString());
    const int row = int(size % geo::kPaletteCount);
    for (const PaletteFormat* format :
         {&gplPaletteFormat(), &jascPalPaletteFormat(), &actPaletteFormat(), &hexPaletteFormat()}) {
        const Outcome outcome = readOutcome(*format, bytes);
        checkOutcome(outcome);
        if (outcome.colors) {
            check(format->read(format->write(*outcome.colors, name)) == *outcome.colors);
            importInto(row, *outcome.colors);
        }
        if (format == &actPaletteFormat())
            continue;
        // Lines ending in CR LF read as those ending in LF.
        if (!bytes.contains('\r') && bytes.contains('\n')) {
            QByteArray crlf = bytes;
            crlf.replace("\n", "\r\n");
            check(readOutcome(*format, crlf) == outcome);
        }
        // A byte-order mark in front changes nothing.
        if (!bytes.startsWith("\xEF\xBB\xBF"))
            check(readOutcome(*format, "\xEF\xBB\xBF" + bytes) == outcome);
    }
    return 0;
}
