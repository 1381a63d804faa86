// SPDX-License-Identifier: MIT
#include "model/palette/palette_format.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/palette/palette_formats.h"

namespace huevane {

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
    if (entry == nullptr)
        throw HuevaneError("\"" + path + "\" has no palette file extension: use " +
                           paletteExtensionList() + ".");
    return entry->format();
}

} // namespace huevane
