#include "model/io/bmp_writer.h"

#include <array>
#include <cassert>
#include <vector>

namespace huevane {

namespace {

constexpr std::ptrdiff_t kFileHeaderSize = 14;
constexpr std::ptrdiff_t kInfoHeaderSize = 40;
constexpr std::ptrdiff_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
// The resolution written for a picture that has none: 72 dots per inch.
constexpr int kDefaultDotsPerMeter = 2834;

void putU16(char* at, std::uint16_t v)
{
    at[0] = char(v & 0xFF);
    at[1] = char(v >> 8);
}

void putU32(char* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

void writeBmp(const Picture& picture, ByteSink& sink)
{
    assert(!picture.isNull());
    const int width = picture.width();
    const int height = picture.height();
    const std::ptrdiff_t rowBytes = (std::ptrdiff_t(width) * 3 + 3) & ~std::ptrdiff_t(3);
    const std::int64_t imageSize = std::int64_t(rowBytes) * height;
    const int resolution =
        picture.dotsPerMeter() > 0 ? picture.dotsPerMeter() : kDefaultDotsPerMeter;
    sink.expect(kHeadersSize + imageSize);

    std::array<char, kHeadersSize> header{};
    char* h = header.data();
    h[0] = 'B';
    h[1] = 'M';
    putU32(h + 2, std::uint32_t(kHeadersSize + imageSize));
    putU32(h + 10, std::uint32_t(kHeadersSize)); // the pixel rows follow the headers
    putU32(h + 14, std::uint32_t(kInfoHeaderSize));
    putU32(h + 18, std::uint32_t(width));
    putU32(h + 22, std::uint32_t(height));
    putU16(h + 26, 1);  // planes
    putU16(h + 28, 24); // bits per pixel
    putU32(h + 34, std::uint32_t(imageSize));
    putU32(h + 38, std::uint32_t(resolution));
    putU32(h + 42, std::uint32_t(resolution));
    sink.write(header.data(), kHeadersSize);

    std::vector<char> line(size_t(rowBytes), '\0');
    for (int y = height - 1; y >= 0; --y) {
        const PixelRgb* pixel = picture.row(y);
        char* out = line.data();
        for (int x = 0; x < width; ++x, out += 3) {
            const PixelRgb rgb = pixel[x];
            out[0] = char(rgb & 0xFF);
            out[1] = char((rgb >> 8) & 0xFF);
            out[2] = char((rgb >> 16) & 0xFF);
        }
        sink.write(line.data(), rowBytes);
    }
}

} // namespace huevane
