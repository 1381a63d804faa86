// SPDX-License-Identifier: MIT
#include "model/palette/palette_checks.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_text.h"

#include <algorithm>
#include <optional>

namespace huevane {

namespace {

// One colour a line, RRGGBB in hexadecimal with an optional "#"; written in
// lower case.
class HexFormat : public PaletteFormat
{
public:
    // The format has no place for a name, so that argument is ignored.
    Bytes write(std::span<const ColorValue> colors, const std::string&) const override
    {
        std::string text;
        for (ColorValue c : colors) {
            std::string hex = rgbHex(c);
            // rgbHex writes upper case; only A to F are changed, and the digits pass through.
            std::transform(hex.begin(), hex.end(), hex.begin(),
                           [](char d) { return d >= 'A' && d <= 'F' ? char(d - 'A' + 'a') : d; });
            text += hex + '\n';
        }
        return Bytes(text.begin(), text.end());
    }

    std::vector<ColorValue> read(std::span<const std::uint8_t> bytes) const override
    {
        const std::vector<std::string> lines = textLines(bytes);
        std::vector<ColorValue> colors;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = trimmed(lines[i]);
            // Blank lines are skipped but still counted, so the number in an error matches the
            // line in the file.
            if (line.empty())
                continue;
            const std::optional<std::uint32_t> v = hexColor(line);
            if (!v) {
                badLine(int(i + 1),
                        HUEVANE_MESSAGE("Palettes", "\"%1\" is not a colour written RRGGBB"),
                        {shownText(line)});
            }
            // v has red in its top byte while a ColorValue has it in the lowest, so the channels
            // are taken apart and put together again: "302010" becomes 0x00102030.
            colors.push_back(makeColor(int(*v >> 16), int((*v >> 8) & 0xFF), int(*v & 0xFF)));
        }
        // A file of blank lines alone gets through the loop and is refused here.
        requireColours(size_t(colors.size()));
        return colors;
    }

private:
    // The value of "RRGGBB" or "#RRGGBB", digits of either case.
    static std::optional<std::uint32_t> hexColor(std::string_view line)
    {
        // Only one "#" is taken off; a second one leaves seven characters or, before five digits,
        // fails as a digit.
        if (line.starts_with('#'))
            line.remove_prefix(1);
        if (line.size() != 6)
            return std::nullopt;
        std::uint32_t v = 0;
        for (const char c : line) {
            // Any character outside the three ranges becomes -1, which ends the reading with no
            // value.
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return std::nullopt;
            // Each digit moves the earlier ones up four bits, so "1F" gives 1 and then 31. Six
            // digits fill 24 bits and cannot overflow v.
            v = (v << 4) | std::uint32_t(digit);
        }
        return v;
    }
};

} // namespace

const PaletteFormat& hexPaletteFormat()
{
    static const HexFormat format;
    return format;
}

} // namespace huevane
