// SPDX-License-Identifier: MIT
#pragma once

// Palette exchange with other editors: GIMP .gpl, JASC .pal, Adobe .act and
// .hex (one RRGGBB a line), each format in a file of its own behind this
// interface. The format is chosen by the file's extension.

#include "model/palette/color_value.h"

#include "model/io/bytes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huevane {

class PaletteFormat
{
public:
    virtual ~PaletteFormat() = default;

    // The file's bytes for colors; name goes where the format keeps one.
    virtual Bytes write(std::span<const ColorValue> colors, const std::string& name) const = 0;
    // The colours a file holds, in order. Throws HuevaneError naming the line
    // or byte that is wrong.
    virtual std::vector<ColorValue> read(std::span<const std::uint8_t> bytes) const = 0;
};

// The format for path's extension (any letter case); throws HuevaneError for
// any other extension.
const PaletteFormat& paletteFormatFor(const std::string& path);

// The formats.
const PaletteFormat& gplPaletteFormat();
const PaletteFormat& jascPalPaletteFormat();
const PaletteFormat& actPaletteFormat();
const PaletteFormat& hexPaletteFormat();

// An Adobe colour table without its footer: 256 colours of three bytes.
inline constexpr std::size_t kActTableSize = 256 * 3;

// A colour written RRGGBB in upper-case hexadecimal, as palette files and
// reports show it.
std::string rgbHex(ColorValue c);

} // namespace huevane
