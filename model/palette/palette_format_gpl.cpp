// SPDX-License-Identifier: MIT
#include "model/palette/palette_checks.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_text.h"

namespace huevane {

namespace {

// GIMP palette: "GIMP Palette", a name and a column count, comments starting
// "#", then one colour a line as "R G B" with an optional name. The palette's
// name is written on one line, whatever characters it came with.
class GplFormat : public PaletteFormat
{
public:
    Bytes write(std::span<const ColorValue> colors, const std::string& name) const override
    {
        std::string text = "GIMP Palette\nName: " + oneLineName(name) + "\nColumns: 16\n#\n";
        for (ColorValue c : colors) {
            text += channel(redOf(c)) + " " + channel(greenOf(c)) + " " + channel(blueOf(c)) +
                    "\t" + rgbHex(c) + "\n";
        }
        return Bytes(text.begin(), text.end());
    }

    std::vector<ColorValue> read(std::span<const std::uint8_t> bytes) const override
    {
        const std::vector<std::string> lines = textLines(bytes);
        if (trimmed(lines[0]) != "GIMP Palette")
            badLine(1, HUEVANE_MESSAGE("Palettes", "a GIMP palette begins with \"GIMP Palette\""));
        std::vector<ColorValue> colors;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string_view line = trimmed(lines[i]);
            if (line.empty() || line.starts_with('#') || line.starts_with("Name:") ||
                line.starts_with("Columns:"))
                continue;
            colors.push_back(rgbTriple(fieldsOf(line), int(i + 1)));
        }
        requireColours(size_t(colors.size()));
        return colors;
    }

private:
    // A channel right-aligned in three places.
    static std::string channel(int value)
    {
        const std::string digits = std::to_string(value);
        return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
    }
};

} // namespace

const PaletteFormat& gplPaletteFormat()
{
    static const GplFormat format;
    return format;
}

} // namespace huevane
