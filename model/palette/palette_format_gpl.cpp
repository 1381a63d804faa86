#include "model/palette/palette_checks.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_text.h"

namespace huevane {

namespace {

// GIMP palette: "GIMP Palette", a name and a column count, comments starting
// "#", then one colour a line as "R G B" with an optional name. The palette's
// name is written on one line, whatever characters it came with.
class GplFormat : public PaletteFormat
{
public:
    QByteArray write(const QList<ColorValue>& colors, const QString& name) const override
    {
        QString text =
            QStringLiteral("GIMP Palette\nName: %1\nColumns: 16\n#\n").arg(oneLineName(name));
        for (ColorValue c : colors) {
            text += QStringLiteral("%1 %2 %3\t%4\n")
                        .arg(redOf(c), 3)
                        .arg(greenOf(c), 3)
                        .arg(blueOf(c), 3)
                        .arg(rgbHex(c));
        }
        return text.toUtf8();
    }

    QList<ColorValue> read(const QByteArray& bytes) const override
    {
        const QStringList lines = textLines(bytes);
        if (lines.isEmpty() || lines[0].trimmed() != QStringLiteral("GIMP Palette"))
            badLine(1, QStringLiteral("a GIMP palette begins with \"GIMP Palette\""));
        QList<ColorValue> colors;
        for (int i = 1; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')) ||
                line.startsWith(QStringLiteral("Name:")) ||
                line.startsWith(QStringLiteral("Columns:")))
                continue;
            colors << rgbTriple(fieldsOf(line), i + 1);
        }
        requireColours(size_t(colors.size()));
        return colors;
    }
};

} // namespace

const PaletteFormat& gplPaletteFormat()
{
    static const GplFormat format;
    return format;
}

} // namespace huevane
