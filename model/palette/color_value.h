// SPDX-License-Identifier: MIT
#pragma once

// Colour values as the system passes them around: a 32-bit number 0x00BBGGRR,
// red in the low byte. A colour-table entry stores the same colour as the
// bytes blue, green, red, reserved. A 5-bit channel value v stands for v * 8.
// The bottom of the model: it depends on nothing but the standard integer types.

#include <cstddef>
#include <cstdint>

namespace huevane {

using ColorValue = std::uint32_t;

constexpr int redOf(ColorValue c)
{
    return int(c & 0xFFu);
}
constexpr int greenOf(ColorValue c)
{
    return int((c >> 8) & 0xFFu);
}
constexpr int blueOf(ColorValue c)
{
    return int((c >> 16) & 0xFFu);
}

constexpr ColorValue makeColor(int red, int green, int blue)
{
    return ColorValue(red & 0xFF) | (ColorValue(green & 0xFF) << 8) |
           (ColorValue(blue & 0xFF) << 16);
}

// An 8-bit channel on the 5-bit scale of the sliders, and back.
constexpr int toFiveBit(int channel)
{
    return (channel & 0xFF) / 8;
}
constexpr int fromFiveBit(int position)
{
    return position * 8;
}
// The channel with its three low bits cleared.
constexpr int quantised(int channel)
{
    return channel & 0xF8;
}

constexpr ColorValue quantisedColor(ColorValue c)
{
    return makeColor(quantised(redOf(c)), quantised(greenOf(c)), quantised(blueOf(c)));
}

// A pixel of a picture: 0xFFRRGGBB, the layout of Qt's QRgb (a plain 32-bit
// number), so that the window shows pictures without converting them.
using PixelRgb = std::uint32_t;

// Conversions to and from the pixel layout 0xAARRGGBB.
constexpr PixelRgb toQRgb(ColorValue c)
{
    return 0xFF000000u | (PixelRgb(redOf(c)) << 16) | (PixelRgb(greenOf(c)) << 8) |
           PixelRgb(blueOf(c));
}

constexpr ColorValue fromQRgb(PixelRgb rgb)
{
    return makeColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// The colour of a colour-table entry's bytes (blue, green, red, reserved).
constexpr ColorValue entryColor(const std::uint8_t* entry)
{
    return makeColor(entry[2], entry[1], entry[0]);
}

// Writes c into a colour-table entry's blue, green and red bytes; the
// reserved byte is left as it is.
constexpr void setEntryColor(std::uint8_t* entry, ColorValue c)
{
    entry[0] = std::uint8_t(blueOf(c));
    entry[1] = std::uint8_t(greenOf(c));
    entry[2] = std::uint8_t(redOf(c));
}

static_assert(makeColor(48, 32, 16) == 0x00102030u);
static_assert(toQRgb(0x00102030u) == 0xFF302010u);

} // namespace huevane
