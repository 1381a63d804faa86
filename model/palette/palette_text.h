// SPDX-License-Identifier: MIT
#pragma once

// What the text palette formats (.gpl, .pal, .hex) share: lines, fields, a
// colour written as three decimal channels, the message for a bad line, and
// names kept on one line. Text is UTF-8.

#include "model/message.h"
#include "model/palette/color_value.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huevane {

// The lines of UTF-8 text ending in LF, CR LF or CR, a byte-order mark
// skipped; a byte that is not UTF-8 is read as U+FFFD. Refuses text with a
// control character inside a line (refuseControlCharacters).
std::vector<std::string> textLines(std::span<const std::uint8_t> bytes);

// text without the white space (Unicode's, as a text editor trims it) at its
// ends.
std::string_view trimmed(std::string_view text);

// The fields of a line, separated by ASCII white space.
std::vector<std::string> fieldsOf(std::string_view line);

// The decimal number text holds (an optional sign, digits, white space around
// them), when it is one and fits an int.
std::optional<int> decimalNumber(std::string_view text);

// Reads "R G B" (decimal 0..255) at the start of fields; anything after the
// third number is a name and is ignored. line is the 1-based line number.
ColorValue rgbTriple(const std::vector<std::string>& fields, int line);

// name as one line of a palette file: every run of line breaks and other
// control characters (C0, DEL, C1, the Unicode line and paragraph separators)
// becomes one space (none beside a space), and the ends are trimmed. A file
// name may hold any of them, and one that broke its line would make the file
// unreadable. A byte of a file name that is not UTF-8 becomes "?".
std::string oneLineName(std::string_view name);

// text as the message about a bad line quotes it: at most 32 characters, so
// that a line of thousands of bytes gives a message one can read.
std::string shownText(std::string_view text);

// Throws "Palette file line N: why.".
[[noreturn]] void badLine(int line, const Message& why);
[[noreturn]] void badLine(int line, MessagePattern why,
                          std::initializer_list<MessageArgument> arguments);

} // namespace huevane
