// SPDX-License-Identifier: MIT
#pragma once

// What makes a file a sheet. Only 8-bit uncompressed BMPs with the 40-byte
// information header, the 256-colour table at 54 and the pixel bytes at 1,078
// are sheets: every edit addresses the document by those fixed offsets, so
// any other layout would be damaged by the first edit.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace huevane {

struct SheetHeader
{
    int width = 0;
    int height = 0;            // always positive
    bool topDown = false;      // negative height in the file
    std::ptrdiff_t stride = 0; // bytes per pixel row, a multiple of 4
};

// Checks size, header and pixel area of a document. Throws HuevaneError with
// a text that says what is wrong.
SheetHeader checkSheet(std::span<const std::uint8_t> bytes);

// Number with thousands separators, as messages write sizes ("1,078").
std::string groupedNumber(std::int64_t n);

} // namespace huevane
