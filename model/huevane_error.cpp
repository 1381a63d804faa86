// SPDX-License-Identifier: MIT
#include "model/huevane_error.h"

#include "model/io/utf8.h"

namespace huevane {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Writes exactly two digits, from the low eight bits of value: 0x1B gives "1B" after the prefix.
void appendHex(std::string& out, const char* prefix, unsigned value)
{
    out += prefix;
    out += kHexDigits[(value >> 4) & 0xF];
    out += kHexDigits[value & 0xF];
}

bool isControl(char32_t c)
{
    return (c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F);
}

} // namespace

// Members are initialised in the order they are declared, so m_message must stay declared before
// m_text, which is made from it. Copies of the error share the one Message.
HuevaneError::HuevaneError(Message message)
    : m_message(std::make_shared<const Message>(std::move(message))),
      m_text(escapeControls(m_message->text()))
{}

std::string HuevaneError::escapeControls(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t code = byte;
        const int n = byte < 0x80 ? 1 : utf8::sequenceLength(text, i, code);
        if (n == 0) {
            appendHex(shown, "\\x", byte); // not UTF-8: the byte it is
            ++i;
            continue;
        }
        if (!isControl(code))
            shown.append(text.substr(i, std::size_t(n)));
        else if (code == U'\n')
            shown += "\\n";
        else if (code == U'\r')
            shown += "\\r";
        else
            appendHex(shown, code <= 0x7F ? "\\x" : "\\u00", unsigned(code));
        i += std::size_t(n);
    }
    return shown;
}

std::string HuevaneError::shortened(std::string_view text, std::size_t length)
{
    if (utf8::utf16Length(text) <= length)
        return std::string(text);
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        const int n = utf8::sequenceLength(text, i, code);
        // A character of four UTF-8 bytes takes two UTF-16 units, and is dropped whole when only
        // one is left: with length 3, "ab", such a character and "c" give "ab" and the ellipsis.
        const std::size_t width = n == 4 ? 2 : 1;
        if (units + width > length)
            break;
        units += width;
        // A byte that starts no valid character counts as one unit and is stepped over alone, so
        // the loop always moves on.
        i += n > 0 ? std::size_t(n) : 1;
    }
    return std::string(text.substr(0, i)) + "\u2026";
}

} // namespace huevane
