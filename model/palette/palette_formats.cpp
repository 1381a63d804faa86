// SPDX-License-Identifier: MIT
#include "model/palette/palette_formats.h"

#include <algorithm>
#include <array>

namespace huevane {

namespace {

// Extensions must be written in lower case here, because findPaletteFormat lowers only the text it
// is given. The array size has to grow with a new row, and the row order is the order of the
// filters and lists built below.
const std::array<PaletteFormatEntry, 4> kFormats = {{
    {"gpl", "GIMP palette", HUEVANE_MESSAGE("PaletteFiles", "GIMP palette"), gplPaletteFormat},
    {"pal", "JASC palette", HUEVANE_MESSAGE("PaletteFiles", "JASC palette"), jascPalPaletteFormat},
    {"act", "Adobe colour table", HUEVANE_MESSAGE("PaletteFiles", "Adobe color table"),
     actPaletteFormat},
    {"hex", "one colour a line, written RRGGBB", HUEVANE_MESSAGE("PaletteFiles", "Hex colours"),
     hexPaletteFormat},
}};

// Changes ASCII letters only, so the result does not depend on the locale.
char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

std::span<const PaletteFormatEntry> paletteFormats()
{
    return kFormats;
}

const PaletteFormatEntry* findPaletteFormat(std::string_view extension)
{
    // Comparing with both ends given makes lengths count: "GPL" matches "gpl", but "gp" and "gplx"
    // do not.
    const auto found = std::find_if(kFormats.begin(), kFormats.end(), [&](const auto& entry) {
        return std::equal(extension.begin(), extension.end(), entry.extension.begin(),
                          entry.extension.end(), [](char a, char b) { return lowered(a) == b; });
    });
    // The pointer leads into the constant table, so it stays valid and the caller must not free
    // it.
    return found == kFormats.end() ? nullptr : &*found;
}

std::string paletteDialogFilter(const PaletteFormatEntry& entry)
{
    return std::string(entry.filterName.text) + " (*." + std::string(entry.extension) + ")";
}

std::string allPaletteFilesFilter()
{
    std::string patterns;
    for (const PaletteFormatEntry& entry : kFormats)
        patterns += (patterns.empty() ? "*." : " *.") + std::string(entry.extension);
    return "Palette files (" + patterns + ")";
}

std::string paletteExtensionList()
{
    std::string list;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        // With four rows, i = 1 and 2 put ", " before the extension and i = 3, the last, puts " or
        // ".
        if (i > 0)
            list += i + 1 == kFormats.size() ? " or " : ", ";
        list += "." + std::string(kFormats[i].extension);
    }
    return list;
}

} // namespace huevane
