// SPDX-License-Identifier: MIT
#include "model/palette/palette_format.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"

#include <algorithm>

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
    std::string suffix(extensionOf(path));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    if (suffix == "gpl")
        return gplPaletteFormat();
    if (suffix == "pal")
        return jascPalPaletteFormat();
    if (suffix == "act")
        return actPaletteFormat();
    if (suffix == "hex")
        return hexPaletteFormat();
    throw HuevaneError("\"" + path +
                       "\" has no palette file extension: use .gpl, .pal, .act or .hex.");
}

} // namespace huevane
