// SPDX-License-Identifier: MIT
#include "model/palette/colour_adjust.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace huevane {

namespace {

// Python's x % 1.0: the result takes the sign of the divisor.
double moduloOne(double x)
{
    // fmod keeps the sign of x, so -0.25 comes out as -0.25 and needs the 1 added below to become
    // 0.75.
    double r = std::fmod(x, 1.0);
    if (r != 0.0 && r < 0.0)
        r += 1.0;
    // fmod(-1.0, 1.0) is negative zero; both zeros leave here as plain 0.0.
    return r == 0.0 ? 0.0 : r;
}

struct Hls
{
    double h = 0.0;
    double l = 0.0;
    double s = 0.0;
};

// colorsys.rgb_to_hls, operation for operation, so that both give the same
// doubles.
Hls rgbToHls(double r, double g, double b)
{
    const double maxc = std::max({r, g, b});
    const double minc = std::min({r, g, b});
    const double sumc = maxc + minc;
    const double rangec = maxc - minc;
    const double l = sumc / 2.0;
    // A grey has no range to divide by. It gets hue 0 and saturation 0, so only a change of
    // lightness can alter it.
    if (minc == maxc)
        return {0.0, l, 0.0};
    const double s = l <= 0.5 ? rangec / sumc : rangec / (2.0 - maxc - minc);
    const double rc = (maxc - r) / rangec;
    const double gc = (maxc - g) / rangec;
    const double bc = (maxc - b) / rangec;
    double h = 0.0;
    // The largest channel picks the third of the colour circle. Around red the value can be
    // negative: r = 1, g = 0, b = 1 gives h = -1, which moduloOne turns from -1/6 into 5/6.
    if (r == maxc)
        h = bc - gc;
    else if (g == maxc)
        h = 2.0 + rc - bc;
    else
        h = 4.0 + gc - rc;
    return {moduloOne(h / 6.0), l, s};
}

constexpr double kOneThird = 1.0 / 3.0;
constexpr double kOneSixth = 1.0 / 6.0;
constexpr double kTwoThirds = 2.0 / 3.0;

// Over one turn a channel climbs from m1 to m2 in the first sixth, stays at m2 up to a half, falls
// back by two thirds and then rests at m1. The hue is wrapped first because hlsToRgb passes h plus
// or minus a third, which can leave 0..1.
double hueChannel(double m1, double m2, double hue)
{
    hue = moduloOne(hue);
    if (hue < kOneSixth)
        return m1 + (m2 - m1) * hue * 6.0;
    if (hue < 0.5)
        return m2;
    if (hue < kTwoThirds)
        return m1 + (m2 - m1) * (kTwoThirds - hue) * 6.0;
    return m1;
}

// colorsys.hls_to_rgb.
std::array<double, 3> hlsToRgb(const Hls& c)
{
    if (c.s == 0.0)
        return {c.l, c.l, c.l};
    const double m2 = c.l <= 0.5 ? c.l * (1.0 + c.s) : c.l + c.s - (c.l * c.s);
    const double m1 = 2.0 * c.l - m2;
    return {hueChannel(m1, m2, c.h + kOneThird), hueChannel(m1, m2, c.h),
            hueChannel(m1, m2, c.h - kOneThird)};
}

double unitChannel(int channel)
{
    return 8.0 * toFiveBit(channel) / 255.0;
}

// Rounding comes before the low bits are cleared, so a 40 that arrives as 39.9999 stays 40 instead
// of dropping to 32. The clamp must also come first: 256 masked with 0xF8 would be 0.
int storedChannel(double v)
{
    const int v8 = int(std::floor(v * 255.0 + 0.5));
    return quantised(std::clamp(v8, 0, 255));
}

} // namespace

bool ColourAdjustment::isValid() const
{
    return hue >= -180 && hue <= 180 && saturation >= -100 && saturation <= 100 &&
           lightness >= -100 && lightness <= 100;
}

ColorValue adjustedColour(ColorValue c, const ColourAdjustment& adjustment)
{
    Hls hls = rgbToHls(unitChannel(redOf(c)), unitChannel(greenOf(c)), unitChannel(blueOf(c)));
    hls.h = moduloOne(hls.h + adjustment.hue / 360.0);
    hls.s = std::clamp(hls.s * (1 + adjustment.saturation / 100.0), 0.0, 1.0);
    // Both branches keep the lightness within 0..1 for a valid adjustment: from 0.5, -50 gives
    // 0.25 and 50 gives 0.75.
    if (adjustment.lightness < 0)
        hls.l = hls.l * (1 + adjustment.lightness / 100.0);
    else
        hls.l = hls.l + (1 - hls.l) * adjustment.lightness / 100.0;
    const std::array<double, 3> rgb = hlsToRgb(hls);
    return makeColor(storedChannel(rgb[0]), storedChannel(rgb[1]), storedChannel(rgb[2]));
}

ColorValue rampColour(ColorValue first, ColorValue last, int n, int k)
{
    const auto channel = [n, k](int a, int b) {
        const int a5 = toFiveBit(a);
        const int b5 = toFiveBit(b);
        // Adding n - 1 before dividing by 2 (n - 1) rounds to the nearest step, halves upwards.
        // With n = 4, k = 1 and 5-bit ends 0 and 31 this is 65 / 6 = 10, stored as 80.
        return fromFiveBit((2 * (a5 * (n - 1 - k) + b5 * k) + (n - 1)) / (2 * (n - 1)));
    };
    return makeColor(channel(redOf(first), redOf(last)), channel(greenOf(first), greenOf(last)),
                     channel(blueOf(first), blueOf(last)));
}

} // namespace huevane
