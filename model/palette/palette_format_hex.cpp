#include "model/palette/palette_checks.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_text.h"

#include <QRegularExpression>

namespace huevane {

namespace {

// One colour a line, RRGGBB in hexadecimal with an optional "#"; written in
// lower case.
class HexFormat : public PaletteFormat
{
public:
    QByteArray write(const QList<ColorValue>& colors, const QString&) const override
    {
        QString text;
        for (ColorValue c : colors)
            text += rgbHex(c).toLower() + QLatin1Char('\n');
        return text.toLatin1();
    }

    QList<ColorValue> read(const QByteArray& bytes) const override
    {
        static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
        const QStringList lines = textLines(bytes);
        QList<ColorValue> colors;
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty())
                continue;
            const auto m = hex.match(line);
            if (!m.hasMatch())
                badLine(
                    i + 1,
                    QStringLiteral("\"%1\" is not a colour written RRGGBB").arg(shownText(line)));
            const uint v = m.captured(1).toUInt(nullptr, 16);
            colors << makeColor(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
        }
        requireColours(size_t(colors.size()));
        return colors;
    }
};

} // namespace

const PaletteFormat& hexPaletteFormat()
{
    static const HexFormat format;
    return format;
}

} // namespace huevane
