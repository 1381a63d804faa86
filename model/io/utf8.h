// SPDX-License-Identifier: MIT
#pragma once

// UTF-8 as the model handles text: messages, scripts and palette files are
// UTF-8 in std::string, and file names are bytes that are UTF-8 where they
// can be. These helpers read the characters of such bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace huevane::utf8 {

// The length of the well-formed UTF-8 sequence at text[i] (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF), its character in
// code; 0 when the bytes there are not one.
int sequenceLength(std::string_view text, std::size_t i, char32_t& code);

// Appends character c as UTF-8.
void append(std::string& out, char32_t c);

// bytes as text: every byte that is not part of a well-formed sequence
// replaced by U+FFFD, one for each such byte.
std::string replacingInvalid(std::string_view bytes);

// How many UTF-16 units text is long, a byte that is not UTF-8 counting one.
std::size_t utf16Length(std::string_view text);

} // namespace huevane::utf8
