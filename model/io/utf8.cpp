// SPDX-License-Identifier: MIT
#include "model/io/utf8.h"

#include <cstdint>

namespace huevane::utf8 {

namespace {

// Checks, repairs, writes and measures UTF-8 text. sequenceLength decides what is well formed;
// replacingInvalid and utf16Length walk the text with it, stepping over a whole sequence or, where
// it gives 0, a single byte, so both loops end on any input. append works the other way, from a
// character to its bytes.
constexpr char32_t kReplacement = 0xFFFD;

struct Lead
{
    int length = 0;
    char32_t code = 0;
    char32_t min = 0;
};

// C0 and C1 could only begin overlong forms and F5 upwards only characters above U+10FFFF, so they
// get length 0, as do continuation bytes and ASCII.
Lead leadOf(std::uint8_t b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return {2, char32_t(b & 0x1F), 0x80};
    if (b >= 0xE0 && b <= 0xEF)
        return {3, char32_t(b & 0x0F), 0x800};
    if (b >= 0xF0 && b <= 0xF4)
        return {4, char32_t(b & 0x07), 0x10000};
    return {};
}

bool isContinuation(std::uint8_t b)
{
    return (b & 0xC0) == 0x80;
}

} // namespace

// i must be less than text.size(). When the result is 0, code may hold a partly decoded value.
int sequenceLength(std::string_view text, std::size_t i, char32_t& code)
{
    const Lead lead = leadOf(std::uint8_t(text[i]));
    if (lead.length == 0 || i + std::size_t(lead.length) > text.size())
        return 0;
    code = lead.code;
    for (int k = 1; k < lead.length; ++k) {
        const auto next = std::uint8_t(text[i + std::size_t(k)]);
        if (!isContinuation(next))
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // E0 80 AF decodes to 0x2F, below the 0x800 that three bytes need, and is refused; ED A0 80
    // gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000.
    if (code < lead.min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return lead.length;
}

void append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string replacingInvalid(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        // ASCII is copied before sequenceLength is asked, which would give 0 for it.
        if (std::uint8_t(bytes[i]) < 0x80) {
            text += bytes[i++];
        } else if (const int n = sequenceLength(bytes, i, code); n > 0) {
            text.append(bytes.substr(i, std::size_t(n)));
            i += std::size_t(n);
        } else {
            append(text, kReplacement);
            ++i;
        }
    }
    return text;
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const int n = sequenceLength(text, i, code);
        // Four-byte sequences hold the characters from U+10000 up, which take a surrogate pair in
        // UTF-16; anything else counts one.
        units += n == 4 ? 2 : 1;
        i += n > 0 ? std::size_t(n) : 1;
    }
    return units;
}

} // namespace huevane::utf8
