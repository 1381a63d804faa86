// SPDX-License-Identifier: MIT
#include "model/palette/palette_text.h"

#include "model/huevane_error.h"
#include "model/io/utf8.h"
#include "model/palette/palette_checks.h"

#include <climits>

namespace huevane {

namespace {

constexpr std::size_t kShownTextLength = 32;

// No byte of a multi-byte UTF-8 character falls in this range, so text can be tested byte by byte
// without cutting a character in two.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isUnicodeSpace(char32_t c)
{
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The character that ends at text[end - 1] and its length, for text that is
// well-formed UTF-8.
std::size_t lastCharacter(std::string_view text, std::size_t end, char32_t& code)
{
    // Steps back over continuation bytes (10xxxxxx), to four bytes at most. For U+3000, stored as
    // E3 80 80, it stops at E3 with a length of 3.
    std::size_t start = end - 1;
    while (start > 0 && (std::uint8_t(text[start]) & 0xC0) == 0x80 && end - start < 4)
        --start;
    if (utf8::sequenceLength(text, start, code) == int(end - start))
        return end - start;
    code = std::uint8_t(text[end - 1]);
    return 1;
}

} // namespace

std::string shownText(std::string_view text)
{
    return HuevaneError::shortened(text, kShownTextLength);
}

void badLine(int line, const Message& why)
{
    throw HuevaneError(HUEVANE_MESSAGE("Palettes", "Palette file line %1: %2."),
                       {std::to_string(line), why});
}

void badLine(int line, MessagePattern why, std::initializer_list<MessageArgument> arguments)
{
    badLine(line, Message(why, arguments));
}

std::optional<int> decimalNumber(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    // Just one sign is taken off, so "+-5" fails at the '-' below, and a sign with nothing after
    // it counts as no number.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // The loop allows one more than INT_MAX so that the digits of INT_MIN, 2147483648, get through
    // before the sign is applied. Stopping there also keeps a long run of digits from overflowing
    // value.
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    // Without a minus sign 2147483648 passes the loop but is refused here; with one it is INT_MIN
    // and fits.
    value = negative ? -value : value;
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return int(value);
}

ColorValue rgbTriple(const std::vector<std::string>& fields, int line)
{
    if (fields.size() < 3)
        badLine(line, HUEVANE_MESSAGE("Palettes", "expected three numbers, red, green and blue"));
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = decimalNumber(fields[size_t(i)]);
        if (!value || *value < 0 || *value > 255) {
            badLine(line,
                    HUEVANE_MESSAGE("Palettes", "\"%1\" is not a channel value from 0 to 255"),
                    {shownText(fields[size_t(i)])});
        }
        channel[i] = *value;
    }
    return makeColor(channel[0], channel[1], channel[2]);
}

std::vector<std::string> textLines(std::span<const std::uint8_t> bytes)
{
    // The check sees the raw bytes, before decoding and splitting change them.
    refuseControlCharacters(bytes);
    std::string text = utf8::replacingInvalid(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    // Starting with one line means empty input gives one empty line, never an empty list. Text
    // ending in a line break gives an empty last line: "a\r\n" becomes "a" and "".
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF has to count as one break, or the line numbers in messages would run ahead of
            // the file.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// The result is a view into text, so it must not outlive the string it came from.
std::string_view trimmed(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        char32_t code = std::uint8_t(text[start]);
        const int n = code < 0x80 ? 1 : utf8::sequenceLength(text, start, code);
        // A length of 0 marks a byte that does not begin a valid sequence; it counts as content
        // and ends the trimming.
        if (n == 0 || !isUnicodeSpace(code))
            break;
        start += std::size_t(n);
    }
    std::size_t end = text.size();
    // Stopping at start keeps the two scans from crossing, so text of nothing but white space
    // gives an empty view.
    while (end > start) {
        char32_t code = 0;
        const std::size_t n = lastCharacter(text, end, code);
        if (!isUnicodeSpace(code))
            break;
        end -= n;
    }
    return text.substr(start, end - start);
}

// The ends lose Unicode white space, but fields split at ASCII white space only, so a no-break
// space inside the line stays part of its field. "255 0 0\tred" gives four fields, of which
// rgbTriple reads three.
std::vector<std::string> fieldsOf(std::string_view line)
{
    std::vector<std::string> fields;
    const std::string_view text = trimmed(line);
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isAsciiSpace(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isAsciiSpace(text[i]))
            ++i;
        if (i > start)
            fields.emplace_back(text.substr(start, i - start));
    }
    return fields;
}

std::string oneLineName(std::string_view name)
{
    std::string line;
    line.reserve(name.size());
    bool gap = false;
    for (std::size_t i = 0; i < name.size();) {
        char32_t code = std::uint8_t(name[i]);
        const int n = code < 0x80 ? 1 : utf8::sequenceLength(name, i, code);
        const bool control = n > 0 && (code < 0x20 || (code >= 0x7F && code <= 0x9F) ||
                                       code == 0x2028 || code == 0x2029);
        if (control) {
            // A control character is only remembered here; its space is written once a later
            // character is kept, so controls at the end of the name add nothing.
            gap = true;
            i += std::size_t(n);
            continue;
        }
        // "a\r\n\tb" becomes "a b". No space is added at the start of the line or beside an
        // existing one, so "a \nb" also becomes "a b".
        if (gap && !line.empty() && !line.ends_with(' ') && code != U' ')
            line += ' ';
        gap = false;
        if (n == 0)
            line += '?'; // as the name's text writes a byte that is not UTF-8
        else
            line.append(name.substr(i, std::size_t(n)));
        // An invalid byte still moves i on by one, without which the loop would not end.
        i += n > 0 ? std::size_t(n) : 1;
    }
    return std::string(trimmed(line));
}

} // namespace huevane
