// SPDX-License-Identifier: MIT
#include "editor/picker_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace huevane {

namespace {

struct HueStop
{
    int x;
    double red, green, blue;
};

// Between two neighbouring stops exactly one channel moves between 0 and 255.
constexpr std::array<HueStop, 7> kHueStops = {{
    {0, 255, 0, 0},     // red
    {29, 255, 0, 255},  // magenta
    {63, 0, 0, 255},    // blue
    {94, 0, 255, 255},  // cyan
    {128, 0, 255, 0},   // green
    {160, 255, 255, 0}, // yellow
    {191, 255, 0, 0},   // red
}};

struct ShadeStop
{
    int y;
    double brightest, darkest;
};

constexpr std::array<ShadeStop, 13> kShadeStops = {{
    {0, 255, 255},
    {16, 229, 198},
    {32, 203, 128},
    {48, 192, 65},
    {64, 201, 23},
    {80, 227, 4},
    {96, 254, 0},
    {112, 255, 0},
    {128, 218, 0},
    {144, 160, 0},
    {160, 95, 0},
    {176, 37, 0},
    {191, 0, 0},
}};

double between(double a, double b, int from, int to, int at)
{
    return a + (b - a) * double(at - from) / double(to - from);
}

template <class Stops> size_t segmentOf(const Stops& stops, int at, int Stops::value_type::*key)
{
    size_t i = 0;
    while (i + 2 < stops.size() && at >= stops[i + 1].*key)
        ++i;
    return i;
}

// Rounded half away from zero, as std::lround rounds, by hand: the value is
// never negative, and the library call for each of the picture's 110,592
// channels was most of the picture's making at start.
int channel(double darkest, double brightest, double hue)
{
    return int(darkest + (brightest - darkest) * hue / 255.0 + 0.5);
}

} // namespace

PickerPicture::PickerPicture() : m_image(kSize, kSize, QImage::Format_RGB32)
{
    std::array<std::array<double, 3>, kSize> hues{};
    for (int x = 0; x < kSize; ++x) {
        const size_t i = segmentOf(kHueStops, x, &HueStop::x);
        const HueStop& a = kHueStops[i];
        const HueStop& b = kHueStops[i + 1];
        hues[size_t(x)] = {between(a.red, b.red, a.x, b.x, x),
                           between(a.green, b.green, a.x, b.x, x),
                           between(a.blue, b.blue, a.x, b.x, x)};
    }
    for (int y = 0; y < kSize; ++y) {
        const size_t i = segmentOf(kShadeStops, y, &ShadeStop::y);
        const ShadeStop& a = kShadeStops[i];
        const ShadeStop& b = kShadeStops[i + 1];
        const double brightest = between(a.brightest, b.brightest, a.y, b.y, y);
        const double darkest = between(a.darkest, b.darkest, a.y, b.y, y);
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            const auto& h = hues[size_t(x)];
            line[x] = qRgb(channel(darkest, brightest, h[0]), channel(darkest, brightest, h[1]),
                           channel(darkest, brightest, h[2]));
        }
    }
}

ColorValue PickerPicture::colorAt(int x, int y) const
{
    return fromQRgb(m_image.pixel(std::clamp(x, 0, kSize - 1), std::clamp(y, 0, kSize - 1)));
}

} // namespace huevane
