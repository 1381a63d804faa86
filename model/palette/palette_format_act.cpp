#include "model/huevane_error.h"
#include "model/palette/palette_checks.h"
#include "model/palette/palette_format.h"

#include <algorithm>

namespace huevane {

namespace {

constexpr int kActColors = 256;
constexpr qsizetype kActFooterSize = 4;

// Adobe colour table: 256 colours of three bytes, red, green, blue, and an
// optional footer with the number of colours used and the transparent one.
class ActFormat : public PaletteFormat
{
public:
    QByteArray write(const QList<ColorValue>& colors, const QString&) const override
    {
        QByteArray bytes(kActTableSize + kActFooterSize, '\0');
        for (int i = 0; i < colors.size() && i < kActColors; ++i) {
            bytes[3 * i] = char(redOf(colors[i]));
            bytes[3 * i + 1] = char(greenOf(colors[i]));
            bytes[3 * i + 2] = char(blueOf(colors[i]));
        }
        const int count = int(std::min<qsizetype>(colors.size(), kActColors));
        bytes[kActTableSize] = char(count >> 8);
        bytes[kActTableSize + 1] = char(count & 0xFF);
        bytes[kActTableSize + 2] = char(0xFF); // no transparent colour
        bytes[kActTableSize + 3] = char(0xFF);
        return bytes;
    }

    QList<ColorValue> read(const QByteArray& bytes) const override
    {
        if (bytes.size() != kActTableSize && bytes.size() != kActTableSize + kActFooterSize) {
            throw HuevaneError(QStringLiteral("An Adobe colour table has 768 or 772 bytes; this "
                                              "file has %1.")
                                   .arg(bytes.size()));
        }
        int count = kActColors;
        if (bytes.size() == kActTableSize + kActFooterSize) {
            count = (quint8(bytes[kActTableSize]) << 8) | quint8(bytes[kActTableSize + 1]);
            if (count > kActColors) {
                throw HuevaneError(
                    QStringLiteral("The Adobe colour table says it has %1 colours, more than 256.")
                        .arg(count));
            }
        }
        requireColours(size_t(count));
        QList<ColorValue> colors;
        for (int i = 0; i < count; ++i) {
            colors << makeColor(quint8(bytes[3 * i]), quint8(bytes[3 * i + 1]),
                                quint8(bytes[3 * i + 2]));
        }
        return colors;
    }
};

} // namespace

const PaletteFormat& actPaletteFormat()
{
    static const ActFormat format;
    return format;
}

} // namespace huevane
