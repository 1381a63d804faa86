// SPDX-License-Identifier: MIT
#include "model/palette/palette_file.h"

#include "model/io/file_name.h"
#include "model/io/safe_file.h"
#include "model/palette/palette_format.h"
#include "model/sheet/geometry.h"

#include <algorithm>

namespace huevane {

// Joins the palette formats to file access. A path's extension selects the format object, which
// turns whole files into colours or colours into bytes and does no file access itself.
std::vector<ColorValue> readPaletteFile(const std::string& path)
{
    const PaletteFormat& format = paletteFormatFor(path);
    return format.read(readWholeFile(path, kMaxPaletteFileSize));
}

std::vector<ColorValue> readRowPalette(const std::string& path)
{
    const PaletteFormat& format = paletteFormatFor(path);
    const Bytes bytes = readWholeFile(path, kMaxPaletteFileSize);
    std::vector<ColorValue> colors = format.read(bytes);
    // The format is recognised by address, as actPaletteFormat returns the same object on every
    // call. A table with a footer has another size and keeps its own count. The min stops resize
    // from adding colours.
    if (&format == &actPaletteFormat() && bytes.size() == kActTableSize)
        colors.resize(std::min<std::size_t>(colors.size(), geo::kPaletteSize));
    return colors;
}

void writePaletteFile(const std::string& path, std::span<const ColorValue> colors,
                      const std::string& name)
{
    // The bytes are complete before writeFileSafely is entered, so an unknown extension throws
    // while the file is still untouched.
    writeFileSafely(path, paletteFormatFor(path).write(colors, name));
}

std::string exportedPaletteName(const std::string& sheetPath, int row)
{
    return std::string(baseNameOf(sheetPath)) + " palette " + std::to_string(row);
}

std::string exportedColourTableName(const std::string& sheetPath)
{
    return std::string(baseNameOf(sheetPath)) + " colour table";
}

} // namespace huevane
