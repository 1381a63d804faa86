// SPDX-License-Identifier: MIT
#include "model/huevane_error.h"
#include "model/palette/palette_checks.h"
#include "model/palette/palette_format.h"

#include <algorithm>

namespace huevane {

namespace {

// Handles the Adobe colour table as a block of fixed size, with no text to parse. Writing fills
// the table and appends a footer holding the count, so that a short palette reads back at its own
// length. Reading tells from the file size alone whether there is a footer, and takes all 256
// entries when there is none.
constexpr int kActColors = 256;
constexpr std::size_t kActFooterSize = 4;

// Adobe colour table: 256 colours of three bytes, red, green, blue, and an
// optional footer with the number of colours used and the transparent one.
class ActFormat : public PaletteFormat
{
public:
    Bytes write(std::span<const ColorValue> colors, const std::string&) const override
    {
        // The zero fill makes every unused entry black and keeps the file at 772 bytes however few
        // colours are given.
        Bytes bytes(kActTableSize + kActFooterSize, 0);
        // Colours beyond the 256th are dropped without an error.
        const int count = int(std::min<std::size_t>(colors.size(), kActColors));
        for (int i = 0; i < count; ++i) {
            bytes[size_t(3 * i)] = std::uint8_t(redOf(colors[size_t(i)]));
            bytes[size_t(3 * i + 1)] = std::uint8_t(greenOf(colors[size_t(i)]));
            bytes[size_t(3 * i + 2)] = std::uint8_t(blueOf(colors[size_t(i)]));
        }
        // The count is stored high byte first: 256 as 01 00, 16 as 00 10.
        bytes[kActTableSize] = std::uint8_t(count >> 8);
        bytes[kActTableSize + 1] = std::uint8_t(count & 0xFF);
        bytes[kActTableSize + 2] = 0xFF; // no transparent colour
        bytes[kActTableSize + 3] = 0xFF;
        return bytes;
    }

    std::vector<ColorValue> read(std::span<const std::uint8_t> bytes) const override
    {
        if (bytes.size() != kActTableSize && bytes.size() != kActTableSize + kActFooterSize) {
            throw HuevaneError(HUEVANE_MESSAGE("Palettes", "An Adobe colour table has 768 or 772 "
                                                           "bytes; this file has %1."),
                               {std::to_string(bytes.size())});
        }
        int count = kActColors;
        if (bytes.size() == kActTableSize + kActFooterSize) {
            count = (bytes[kActTableSize] << 8) | bytes[kActTableSize + 1];
            if (count > kActColors) {
                throw HuevaneError(HUEVANE_MESSAGE("Palettes", "The Adobe colour table says it has "
                                                               "%1 colours, more than 256."),
                                   {std::to_string(count)});
            }
        }
        // Only a footer can bring the count to 0 here.
        requireColours(size_t(count));
        std::vector<ColorValue> colors;
        for (int i = 0; i < count; ++i) {
            // The checks above hold count to 256, so the last byte read is at 767, inside the
            // table.
            const std::uint8_t* rgb = bytes.data() + 3 * i;
            colors.push_back(makeColor(rgb[0], rgb[1], rgb[2]));
        }
        return colors;
    }
};

} // namespace

const PaletteFormat& actPaletteFormat()
{
    // One object serves every call, and readRowPalette relies on that when it compares addresses.
    static const ActFormat format;
    return format;
}

} // namespace huevane
