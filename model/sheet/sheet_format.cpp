// SPDX-License-Identifier: MIT
#include "model/sheet/sheet_format.h"

#include "model/huevane_error.h"
#include "model/sheet/geometry.h"

#include <limits>

namespace huevane {

namespace {

using Span = std::span<const std::uint8_t>;

// Assembles a little-endian value byte by byte, so neither the alignment of the offset nor the
// byte order of the machine matters. The caller must already know that all four bytes lie inside
// the span.
std::uint32_t readU32(Span b, std::size_t at)
{
    const std::uint8_t* p = b.data() + at;
    // Each byte is widened to unsigned before its shift; as an int, a top byte of 128 or more
    // would be shifted into the sign bit.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t readU16(Span b, std::size_t at)
{
    const std::uint8_t* p = b.data() + at;
    return std::uint16_t(p[0] | (p[1] << 8));
}

// The reason is placed in the middle of a sentence that brings its own full stop, so callers pass
// a clause without a capital or a closing stop.
[[noreturn]] void notASheet(const Message& why)
{
    throw HuevaneError(HUEVANE_MESSAGE("Sheets", "Bitmap image is not valid: %1."), {why});
}

[[noreturn]] void notASheet(MessagePattern why, std::initializer_list<MessageArgument> arguments)
{
    notASheet(Message(why, arguments));
}

// Plain digits, for header fields such as a width; sizes and offsets go through Message::count
// instead, which groups the digits.
std::string number(std::int64_t n)
{
    return std::to_string(n);
}

} // namespace

std::string groupedNumber(std::int64_t n)
{
    return Message::count(n).text();
}

namespace {

// Used for both lower limits, the end of the headers and the end of the colour table. The message
// names the larger one in either case, since that is what a sheet needs.
[[noreturn]] void tooShort(std::int64_t size)
{
    throw HuevaneError(HUEVANE_MESSAGE("Sheets", "The file is too short to be a sheet: it has %1 "
                                                 "bytes, and a sheet needs at least %2 (its "
                                                 "headers and 256-colour table)."),
                       {Message::count(size), Message::count(geo::kPixelOffset)});
}

// The file's size against a document's limits, and the BMP signature.
void checkSizeAndSignature(Span bytes)
{
    const auto size = std::int64_t(bytes.size());
    if (size > geo::kMaxDocumentSize) {
        throw HuevaneError(HUEVANE_MESSAGE("Sheets", "The file is too large to be a sheet: it has "
                                                     "%1 bytes, and a sheet can have at most %2."),
                           {Message::count(size), Message::count(geo::kMaxDocumentSize)});
    }
    // Everything before the colour table at 54 must be there before a field is read: the furthest
    // one, at offset 46, ends at byte 50. A file of 54 to 1,077 bytes passes here, so a wrong
    // header field is reported before its short length.
    if (size < geo::kColorTableOffset)
        tooShort(size);
    if (bytes[0] != 'B' || bytes[1] != 'M')
        notASheet(HUEVANE_MESSAGE("Sheets", "the file does not begin with \"BM\", so it is not a "
                                            "BMP file"),
                  {});
}

// The information header's kind and the pixel format it gives: 8 bits a
// pixel, uncompressed, one plane, at most 256 colours.
void checkPixelFormat(Span bytes)
{
    // The kind of header is settled first, because the offsets read below hold for the 40-byte
    // header; the older 12-byte one places its fields differently.
    const std::uint32_t infoSize = readU32(bytes, geo::kInfoHeaderOffset);
    if (infoSize != geo::kInfoHeaderSize) {
        notASheet(HUEVANE_MESSAGE("Sheets", "its information header has %1 bytes, and a sheet "
                                            "has the 40-byte kind"),
                  {number(infoSize)});
    }
    const std::uint16_t planes = readU16(bytes, 26);
    const std::uint16_t bitCount = readU16(bytes, 28);
    const std::uint32_t compression = readU32(bytes, 30);
    const std::uint32_t colorsUsed = readU32(bytes, 46);
    if (bitCount != 8)
        notASheet(HUEVANE_MESSAGE("Sheets", "it has %1 bits per pixel, and a sheet has 8"),
                  {number(bitCount)});
    if (compression != 0) {
        notASheet(HUEVANE_MESSAGE("Sheets", "it is compressed (compression %1), and a sheet is "
                                            "not"),
                  {number(compression)});
    }
    if (planes != 1)
        notASheet(HUEVANE_MESSAGE("Sheets", "its header gives %1 planes instead of 1"),
                  {number(planes)});
    // A count of 0 passes too: in a BMP it stands for the full table, 256 colours at 8 bits.
    if (colorsUsed > std::uint32_t(geo::kColorCount)) {
        notASheet(HUEVANE_MESSAGE("Sheets", "its header gives %1 colours, more than the 256 a "
                                            "colour table can hold"),
                  {number(colorsUsed)});
    }
}

// Where the pixel rows start, and the picture's size, which the rows after
// the colour table must hold.
SheetHeader pixelLayout(Span bytes)
{
    const auto size = std::int64_t(bytes.size());
    // The headers alone were enough until now; from here on the whole colour table must be present
    // as well.
    if (size < geo::kPixelOffset)
        tooShort(size);
    const std::uint32_t pixelOffset = readU32(bytes, 10);
    if (pixelOffset != std::uint32_t(geo::kPixelOffset)) {
        notASheet(HUEVANE_MESSAGE("Sheets", "its pixel bytes start at offset %1, and a sheet's "
                                            "start at %2"),
                  {Message::count(pixelOffset), Message::count(geo::kPixelOffset)});
    }
    // Both fields are signed in the file. A stored height of 0xFFFFFF00 becomes -256, which means
    // 256 rows with the top one first.
    const std::int32_t width = std::int32_t(readU32(bytes, 18));
    const std::int32_t rawHeight = std::int32_t(readU32(bytes, 22));
    if (width <= 0)
        notASheet(HUEVANE_MESSAGE("Sheets", "its header gives a width of %1"), {number(width)});
    // The smallest 32-bit value has no positive counterpart, so the negation below would overflow
    // on it.
    if (rawHeight == 0 || rawHeight == std::numeric_limits<std::int32_t>::min())
        notASheet(HUEVANE_MESSAGE("Sheets", "its header gives a height of %1"),
                  {number(rawHeight)});

    SheetHeader h;
    h.width = width;
    h.topDown = rawHeight < 0;
    h.height = h.topDown ? -rawHeight : rawHeight;
    // Rounds the width up to a multiple of 4, as BMP rows are padded: 5 gives 8, and 8 stays 8.
    // Widening before the addition keeps a width near the 32-bit limit from overflowing.
    h.stride = (std::ptrdiff_t(width) + 3) & ~std::ptrdiff_t(3);
    // In 64 bits the product cannot overflow, since both factors are at most 2^31. A picture of
    // 130 by 10 has a stride of 132 and needs 1,320 bytes. Bytes left over after the rows are
    // accepted.
    const std::int64_t needed = std::int64_t(h.stride) * h.height;
    if (needed > size - geo::kPixelOffset) {
        notASheet(HUEVANE_MESSAGE("Sheets", "its header gives %1 × %2 pixels, which need %3 bytes "
                                            "of pixel rows, but the file holds only %4 after its "
                                            "colour table"),
                  {number(h.width), number(h.height), Message::count(needed),
                   Message::count(size - geo::kPixelOffset)});
    }
    return h;
}

} // namespace

// The checks run in a fixed order, and the first that fails names the fault:
// a damaged file is reported by its earliest problem.
SheetHeader checkSheet(Span bytes)
{
    // The order also keeps the reads in bounds: the first check guarantees the header bytes that
    // the next two read.
    checkSizeAndSignature(bytes);
    checkPixelFormat(bytes);
    return pixelLayout(bytes);
}

} // namespace huevane
