// SPDX-License-Identifier: MIT
#include "model/palette/colour_clipboard.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace huevane {

namespace {

// Writes colours as lines of text and reads them back. Reading cuts the text at line ends, trims
// each piece and tries it first as six hexadecimal digits, then as three decimal fields. A piece
// that fits neither adds nothing, so unreadable text yields an empty list and not an error. Line
// ends are not counted as space here because the text is already split at them.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<ColorValue> hexColour(std::string_view s)
{
    if (!s.empty() && s.front() == '#')
        s.remove_prefix(1);
    if (s.size() != 6)
        return std::nullopt;
    unsigned v = 0;
    for (const char c : s) {
        // Each character is tested because from_chars stops quietly at the first one that is no
        // digit: "12G456" would be taken as 0x12. The cast is needed since isxdigit is undefined
        // for negative char values.
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0)
            return std::nullopt;
    }
    std::from_chars(s.data(), s.data() + s.size(), v, 16);
    return makeColor(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
}

// The next white-space separated field of s, taken off its front.
std::string_view nextField(std::string_view& s)
{
    s = trimmed(s);
    std::size_t end = 0;
    while (end < s.size() && !isSpace(s[end]))
        ++end;
    const std::string_view field = s.substr(0, end);
    s.remove_prefix(end);
    return field;
}

// "R G B" or "R G B name": three whole decimal numbers 0..255 first.
std::optional<ColorValue> decimalColour(std::string_view s)
{
    int channels[3] = {};
    for (int& channel : channels) {
        // nextField shortens s on each pass, so whatever follows the third number, such as a name,
        // is left unread.
        const std::string_view field = nextField(s);
        if (field.empty() || field.size() > 3)
            return std::nullopt;
        const auto [end, error] =
            std::from_chars(field.data(), field.data() + field.size(), channel);
        // The end test refuses "12a". The test for '-' is needed for "-0", which parses as 0 and
        // would pass the range check.
        if (error != std::errc() || end != field.data() + field.size() || channel < 0 ||
            channel > 255 || field.front() == '-')
            return std::nullopt;
    }
    return makeColor(channels[0], channels[1], channels[2]);
}

} // namespace

std::string coloursAsText(const std::vector<ColorValue>& colours)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const ColorValue c : colours) {
        text += '#';
        for (const int channel : {redOf(c), greenOf(c), blueOf(c)}) {
            text += kDigits[channel >> 4];
            text += kDigits[channel & 0xF];
        }
        text += '\n';
    }
    return text;
}

std::vector<ColorValue> coloursFromText(std::string_view text)
{
    std::vector<ColorValue> colours;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = trimmed(text.substr(0, end));
        // Only one line-end character is taken off, so CR LF leaves an empty line in between,
        // which holds no colour and is passed over.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // No line fits both readers: the hexadecimal one accepts no inner space, while the decimal
        // one needs three separate fields.
        if (std::optional<ColorValue> c = hexColour(line))
            colours.push_back(*c);
        else if (std::optional<ColorValue> d = decimalColour(line))
            colours.push_back(*d);
    }
    return colours;
}

} // namespace huevane
