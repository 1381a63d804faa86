// SPDX-License-Identifier: MIT
#include "model/demo/script_parser.h"

#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/io/safe_file.h"
#include "model/io/utf8.h"
#include "model/sheet/sheet_format.h"

#include <limits>

namespace huevane {

namespace {

// Both limits are held in 64 bits, so a value that has just passed one can still be compared with
// it.
constexpr std::int64_t kDecimalLimit = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kHexLimit = std::numeric_limits<std::uint32_t>::max();
// Longer texts are cut in messages: a run of a million digits is no use in a message box.
constexpr std::size_t kShownTextLength = 64;

// Does not return, which is why callers can go on after it as if the value were valid.
[[noreturn]] void invalidInteger(const std::string& text)
{
    throw HuevaneError(HUEVANE_MESSAGE("Demos", "'%1' is not a valid integer value"),
                       {HuevaneError::shortened(text, kShownTextLength)});
}

// Returns -1 for a character that is no digit in base; letters count only in base 16.
int digitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of the character that starts at text[i], text being UTF-8.
std::size_t characterLength(std::string_view text, std::size_t i)
{
    char32_t code = 0;
    const int n = utf8::sequenceLength(text, i, code);
    return n > 0 ? std::size_t(n) : 1;
}

// The colour value of a "Background(" number written RRGGBB: red and blue
// bytes swapped. Only the low 24 bits count.
ColorValue backgroundColor(std::int32_t v)
{
    // The cast keeps the bits of a negative v. As an example, FF8000 gives 0x0080FF: FF moves to
    // the low byte, 80 stays and 00 moves to the top.
    const std::uint32_t rgb = std::uint32_t(v) & 0xFFFFFFu;
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

} // namespace

DemoScript parseScript(const std::string& path)
{
    if (!fileExists(path))
        throw HuevaneError(HUEVANE_MESSAGE("Demos", "File not found: \"%1\""), {path});
    // Read whole: the file is closed before the first line is looked at.
    return parseScriptText(readWholeFile(path, ScriptParser::kMaxScriptSize));
}

DemoScript parseScriptText(std::span<const std::uint8_t> bytes)
{
    DemoScript script;
    ScriptParser(script).parse(bytes);
    return script;
}

DemoScript parseScriptText(std::string_view text)
{
    return parseScriptText(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Cuts the text into lines, strips their spaces and hands each to parseLine through m_line. The
// script is reset first, so nothing of an earlier parse remains; if a line throws, the script
// holds what was read up to then.
void ScriptParser::parse(std::span<const std::uint8_t> bytes)
{
    m_script = DemoScript();
    // Tested before the text is copied and converted, so an oversized input costs no memory.
    if (std::int64_t(bytes.size()) > kMaxScriptSize) {
        throw HuevaneError(
            HUEVANE_MESSAGE("Demos", "The script has %1 bytes, more than the %2 a "
                                     "script may have."),
            {Message::count(std::int64_t(bytes.size())), Message::count(kMaxScriptSize)});
    }
    // A byte that is not UTF-8 reads as U+FFFD.
    std::string text = utf8::replacingInvalid(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // A byte order mark left in place would keep the first line from beginning with its keyword.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);

    const std::size_t n = text.size();
    std::size_t start = 0;
    m_lineNumber = 0;
    while (start < n) {
        std::size_t end = start;
        while (end < n && text[end] != '\n' && text[end] != '\r')
            ++end;
        // Blank and comment lines count too, so the number in an error message is the one an
        // editor shows.
        ++m_lineNumber;
        m_line.clear();
        for (std::size_t i = start; i < end; ++i) {
            // Only spaces go, tabs stay. "Copy( 1, 2" reads as "Copy(1,2", and digits parted by
            // spaces join: "1 0" is 10.
            if (text[i] != ' ')
                m_line += text[i];
        }
        parseLine();
        // CR LF is one line break; without this step the LF would count as an extra empty line. A
        // lone CR or LF also ends a line.
        if (end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

// Keywords are case-sensitive and must open the line together with their parenthesis. A line that
// begins with none of them is ignored, and a setting given twice keeps its last value.
void ScriptParser::parseLine()
{
    const auto begins = [this](const char* keyword) { return m_line.starts_with(keyword); };
    if (begins("//"))
        return;
    const bool portrait = begins("Portrait(");
    if (portrait || begins("Copy(")) {
        const int index = m_script.commandCount;
        if (index >= kCommandTableSize) {
            throw HuevaneError(HUEVANE_MESSAGE("Demos", "Line %1 is command line %2 of the script, "
                                                        "and a script may have at most %3 command "
                                                        "lines."),
                               {Message::count(m_lineNumber), Message::count(kCommandTableSize + 1),
                                Message::count(kCommandTableSize)});
        }
        m_script.commands[index].kind = portrait ? kPortraitCommand : kCopyCommand;
        storeCommandValues(index);
        // Raised only once the values are stored, so a line that throws is not counted.
        m_script.commandCount = index + 1;
    } else if (begins("Col(")) {
        // Only the low byte is kept: 300 becomes 44.
        m_script.columns = std::uint8_t(decimalArgument() & 0xFF);
    } else if (begins("XPadding(")) {
        m_script.xPadding = decimalArgument();
    } else if (begins("YPadding(")) {
        m_script.yPadding = decimalArgument();
    } else if (begins("Background(")) {
        m_script.backgroundColor = backgroundColor(hexArgument());
    } else if (begins("Palettes(")) {
        m_script.paletteLimit = decimalArgument() % 8;
    }
}

// Relies on parseLine having matched a keyword that includes "(", so the search finds one.
std::size_t ScriptParser::argumentStart() const
{
    return m_line.find('(') + 1;
}

void ScriptParser::missingParenthesis() const
{
    throw HuevaneError(HUEVANE_MESSAGE("Demos", "Line %1 of the script has no \")\" after its "
                                                "\"(\"."),
                       {Message::count(m_lineNumber)});
}

std::int32_t ScriptParser::decimalArgument()
{
    return std::int32_t(readNumber(10, kDecimalLimit, ""));
}

// Values above 0x7FFFFFFF come out negative with the same bits. The "$" is only shown in messages
// and is not expected in the script.
std::int32_t ScriptParser::hexArgument()
{
    return std::int32_t(std::uint32_t(readNumber(16, kHexLimit, "$")));
}

// The text is converted after every character, so every beginning of the
// argument must be a number: the first character that breaks this is named in
// the message together with what came before it.
std::int64_t ScriptParser::readNumber(int base, std::int64_t limit, std::string_view prefix)
{
    std::string text(prefix);
    std::int64_t value = 0;
    const std::size_t n = m_line.size();
    for (std::size_t i = argumentStart(); i < n; ++i) {
        const char ch = m_line[i];
        // The first ")" ends the number and the rest of the line is not looked at. An argument
        // without digits is refused: text then holds the prefix alone.
        if (ch == ')') {
            if (text.size() == prefix.size())
                invalidInteger(text);
            return value;
        }
        const int digit = digitValue(ch, base);
        if (digit < 0) {
            // Takes the whole UTF-8 character, so the message never ends in half of one.
            text.append(m_line, i, characterLength(m_line, i));
            invalidInteger(text);
        }
        text += ch;
        value = value * base + digit;
        // Testing after each digit keeps value far below the 64-bit range, however many digits
        // follow.
        if (value > limit)
            invalidInteger(text);
    }
    missingParenthesis();
}

// Splits the argument at commas. Other characters between digits are passed over, so "1x2" gives
// 12. A line with fewer than seven values leaves the remaining ones at 0, as the reset in parse
// set them.
void ScriptParser::storeCommandValues(int index)
{
    std::string digits;
    int field = 1;
    const std::size_t n = m_line.size();
    for (std::size_t i = argumentStart(); i < n; ++i) {
        const char ch = m_line[i];
        if (ch >= '0' && ch <= '9') {
            digits += ch;
        } else if (ch == ',' || ch == ')') {
            // An empty field, as in "1,,2" or "()", reaches storeValue with no digits and is
            // refused there.
            storeValue(index, field++, digits);
            if (ch == ')')
                return;
            digits.clear();
        }
    }
    missingParenthesis();
}

void ScriptParser::storeValue(int index, int field, const std::string& digits)
{
    std::int64_t value = 0;
    for (const char ch : digits) {
        value = value * 10 + (ch - '0');
        if (value > kDecimalLimit)
            invalidInteger(digits);
    }
    if (digits.empty())
        invalidInteger(digits);
    // Values past the seventh are dropped, but only after the checks above, so an oversized number
    // there still stops the script. Field 1 goes to values[0].
    if (field <= kCommandValueCount)
        m_script.commands[index].values[field - 1] = std::int32_t(value);
}

} // namespace huevane
