#include "model/io/bmp_writer.h"

#include <array>
#include <vector>

namespace huevane {

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
// The resolution written for a picture that has none: 72 dots per inch.
constexpr int kDefaultDotsPerMeter = 2834;

void putU16(char* at, quint16 v)
{
    at[0] = char(v & 0xFF);
    at[1] = char(v >> 8);
}

void putU32(char* at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

void writeBmp(const Picture& picture, ByteSink& sink)
{
    Q_ASSERT(!picture.isNull());
    const int width = picture.width();
    const int height = picture.height();
    const qsizetype rowBytes = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    const qint64 imageSize = qint64(rowBytes) * height;
    const int resolution =
        picture.dotsPerMeter() > 0 ? picture.dotsPerMeter() : kDefaultDotsPerMeter;
    sink.expect(kHeadersSize + imageSize);

    std::array<char, kHeadersSize> header{};
    char* h = header.data();
    h[0] = 'B';
    h[1] = 'M';
    putU32(h + 2, quint32(kHeadersSize + imageSize));
    putU32(h + 10, quint32(kHeadersSize)); // the pixel rows follow the headers
    putU32(h + 14, quint32(kInfoHeaderSize));
    putU32(h + 18, quint32(width));
    putU32(h + 22, quint32(height));
    putU16(h + 26, 1);  // planes
    putU16(h + 28, 24); // bits per pixel
    putU32(h + 34, quint32(imageSize));
    putU32(h + 38, quint32(resolution));
    putU32(h + 42, quint32(resolution));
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
