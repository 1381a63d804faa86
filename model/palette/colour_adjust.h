// SPDX-License-Identifier: MIT
#pragma once

// The colour rules of the palette tools, written once for the window and the
// command line. Every colour they make is a stored colour: each channel a
// multiple of 8 (the 5-bit grid), taken from the 5-bit values of the colours
// they start from.

#include "model/palette/color_value.h"

namespace huevane {

// A shift of hue in degrees (-180..180) and changes of saturation and
// lightness in percent (-100..100).
struct ColourAdjustment
{
    int hue = 0;
    int saturation = 0;
    int lightness = 0;

    // All three zero: the adjustment changes nothing.
    bool isNone() const { return hue == 0 && saturation == 0 && lightness == 0; }
    // Every value inside its range.
    bool isValid() const;
};

// c adjusted in the hue, lightness, saturation model: the channels taken as
// 8 * (channel div 8) / 255, converted as Python's colorsys.rgb_to_hls does;
// the hue turned by hue / 360 (modulo 1); the saturation scaled by
// 1 + saturation / 100 and clamped to 0..1; the lightness scaled towards 0 by
// a negative lightness, moved towards 1 by a positive one; converted back by
// colorsys.hls_to_rgb; each channel to 8 bits (floor(v * 255 + 0.5)), then
// rounded down to the 5-bit grid.
ColorValue adjustedColour(ColorValue c, const ColourAdjustment& adjustment);

// Entry k (0..n-1) of the ramp of n entries from first to last (n >= 2): each
// 5-bit channel (2 (a (n-1-k) + b k) + (n-1)) div (2 (n-1)), a and b the
// channels' 5-bit values at the two ends, stored as v * 8. The ends
// themselves keep their bytes: the ramp's callers write only 0 < k < n-1.
ColorValue rampColour(ColorValue first, ColorValue last, int n, int k);

} // namespace huevane
