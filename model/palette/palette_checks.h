// SPDX-License-Identifier: MIT
#pragma once

// What every palette file read checks besides its own format: text without
// control characters inside its lines, and at least one colour.

#include <cstddef>
#include <cstdint>
#include <span>

namespace huevane {

// Refuses text that holds a control character other than tab, CR and LF (any
// byte below 0x20, or DEL) with "Palette file line N, byte M: ...", the line
// counted as the text formats count lines (LF, CR LF or CR ends one) and the
// byte from 1 at the line's start (after a byte-order mark on line 1). A NUL
// inside a number would otherwise end the number and drop the rest of the
// line.
void refuseControlCharacters(std::span<const std::uint8_t> bytes);

// Refuses a read that found no colour: "The palette file holds no colours.".
// Returns count for a read to go on with.
std::size_t requireColours(std::size_t count);

} // namespace huevane
