// SPDX-License-Identifier: MIT
#include "model/palette/palette_checks.h"

#include "model/huevane_error.h"

#include <string>

namespace huevane {

namespace {

// Checks shared by palette readers, each ending in a HuevaneError when it fails. The scan goes
// through the bytes once, keeping the current line number and the offset where that line starts,
// and stops at the first refused byte, whose position is worked out from those two.
bool isRefusedControl(std::uint8_t b)
{
    return (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F;
}

[[noreturn]] void refuseControl(int line, std::size_t byte, std::uint8_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::string hex = {kDigits[value >> 4], kDigits[value & 0xF]};
    throw HuevaneError(HUEVANE_MESSAGE("Palettes", "Palette file line %1, byte %2: the control "
                                                   "character 0x%3 has no place in a palette "
                                                   "file."),
                       {std::to_string(line), std::to_string(byte), hex});
}

} // namespace

void refuseControlCharacters(std::span<const std::uint8_t> bytes)
{
    // A byte-order mark is stepped over before lineStart is set, so the byte after it counts as
    // byte 1.
    std::size_t at = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        at = 3;
    int line = 1;
    std::size_t lineStart = at;
    for (; at < bytes.size(); ++at) {
        const std::uint8_t b = bytes[at];
        if (b == '\n' || b == '\r') {
            // CR LF ends one line.
            if (b == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
                ++at;
            ++line;
            // After CR LF, at already stands on the LF, so the next line starts behind the pair.
            lineStart = at + 1;
        } else if (isRefusedControl(b)) {
            // Offsets count from 0 and reported bytes from 1: a NUL after "ab" on the first line
            // is byte 3.
            refuseControl(line, at - lineStart + 1, b);
        }
    }
}

std::size_t requireColours(std::size_t count)
{
    if (count == 0)
        throw HuevaneError(HUEVANE_MESSAGE("Palettes", "The palette file holds no colours."));
    return count;
}

} // namespace huevane
