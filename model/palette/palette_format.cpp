// SPDX-License-Identifier: MIT
#include "model/palette/palette_format.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/palette/palette_formats.h"

namespace huevane {

namespace {

// The extensions with their dots, the last one the alternative: ".gpl, .pal,
// .act or .hex".
Message extensionChoice()
{
    const auto formats = paletteFormats();
    std::string others;
    // The last extension is left out for the "or" part. Writing the bound as i + 1 avoids
    // subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < formats.size(); ++i)
        others += (i > 0 ? ", ." : ".") + std::string(formats[i].extension);
    // This is a message of its own so that, as an argument of the error in paletteFormatFor, its
    // "or" is translated too.
    return Message(HUEVANE_MESSAGE("Palettes", "%1 or %2"),
                   {others, "." + std::string(formats.back().extension)});
}

} // namespace

// Each channel gives exactly two digits, red first, although red is the low byte of the value:
// 0x00102030 becomes "302010".
std::string rgbHex(ColorValue c)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const int channel : {redOf(c), greenOf(c), blueOf(c)}) {
        hex += kDigits[channel >> 4];
        hex += kDigits[channel & 0xF];
    }
    return hex;
}

const PaletteFormat& paletteFormatFor(const std::string& path)
{
    const PaletteFormatEntry* entry = findPaletteFormat(extensionOf(path));
    // The lookup gives null for an unknown extension, which must be caught before entry is used
    // below.
    if (entry == nullptr)
        throw HuevaneError(HUEVANE_MESSAGE("Palettes", "\"%1\" has no palette file extension: "
                                                       "use %2."),
                           {path, extensionChoice()});
    return entry->format();
}

} // namespace huevane
