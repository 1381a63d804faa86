// SPDX-License-Identifier: MIT
#include "model/huevane_error.h"
#include "model/palette/palette_checks.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_text.h"

#include <optional>

namespace huevane {

namespace {

// JASC palette: "JASC-PAL", the version "0100", the number of colours, then
// one colour a line as "R G B", lines ending in CR LF.
class JascPalFormat : public PaletteFormat
{
public:
    // The palette's name goes unused, since this layout has no place for one.
    Bytes write(std::span<const ColorValue> colors, const std::string&) const override
    {
        // The count must equal the number of colour lines that follow, because read compares the
        // two. An empty span writes a count of 0.
        std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(colors.size()) + "\r\n";
        for (ColorValue c : colors) {
            text += std::to_string(redOf(c)) + " " + std::to_string(greenOf(c)) + " " +
                    std::to_string(blueOf(c)) + "\r\n";
        }
        return Bytes(text.begin(), text.end());
    }

    std::vector<ColorValue> read(std::span<const std::uint8_t> bytes) const override
    {
        const std::vector<std::string> lines = textLines(bytes);
        // A missing line reads as empty text, so a file cut short in its header fails one of the
        // checks below instead of being indexed past its end.
        const auto line = [&](std::size_t i) {
            return i < lines.size() ? trimmed(lines[i]) : std::string_view();
        };
        if (line(0) != "JASC-PAL")
            badLine(1, HUEVANE_MESSAGE("Palettes", "a JASC palette begins with \"JASC-PAL\""));
        if (line(1) != "0100")
            badLine(2, HUEVANE_MESSAGE("Palettes", "expected the version \"0100\""));
        const std::optional<int> count = decimalNumber(line(2));
        if (!count || *count < 0)
            badLine(3, HUEVANE_MESSAGE("Palettes", "expected the number of colours"));
        std::vector<ColorValue> colors;
        for (std::size_t i = 3; i < lines.size(); ++i) {
            if (line(i).empty())
                continue;
            colors.push_back(rgbTriple(fieldsOf(lines[i]), int(i + 1)));
        }
        // This catches a truncated file whose remaining lines are all well formed, such as a count
        // of 16 followed by 15 colours.
        if (colors.size() != size_t(*count)) {
            throw HuevaneError(HUEVANE_MESSAGE("Palettes", "The JASC palette says it has %1 "
                                                           "colours but lists %2."),
                               {std::to_string(*count), std::to_string(colors.size())});
        }
        requireColours(size_t(colors.size()));
        return colors;
    }
};

} // namespace

const PaletteFormat& jascPalPaletteFormat()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const JascPalFormat format;
    return format;
}

} // namespace huevane
