#include "model/huevane_error.h"
#include "model/palette/palette_checks.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_text.h"

namespace huevane {

namespace {

// JASC palette: "JASC-PAL", the version "0100", the number of colours, then
// one colour a line as "R G B", lines ending in CR LF.
class JascPalFormat : public PaletteFormat
{
public:
    QByteArray write(const QList<ColorValue>& colors, const QString&) const override
    {
        QString text = QStringLiteral("JASC-PAL\r\n0100\r\n%1\r\n").arg(colors.size());
        for (ColorValue c : colors)
            text += QStringLiteral("%1 %2 %3\r\n").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
        return text.toLatin1();
    }

    QList<ColorValue> read(const QByteArray& bytes) const override
    {
        const QStringList lines = textLines(bytes);
        if (lines.value(0).trimmed() != QStringLiteral("JASC-PAL"))
            badLine(1, QStringLiteral("a JASC palette begins with \"JASC-PAL\""));
        if (lines.value(1).trimmed() != QStringLiteral("0100"))
            badLine(2, QStringLiteral("expected the version \"0100\""));
        bool ok = false;
        const int count = lines.value(2).trimmed().toInt(&ok);
        if (!ok || count < 0)
            badLine(3, QStringLiteral("expected the number of colours"));
        QList<ColorValue> colors;
        for (int i = 3; i < lines.size(); ++i) {
            if (lines[i].trimmed().isEmpty())
                continue;
            colors << rgbTriple(fieldsOf(lines[i]), i + 1);
        }
        if (colors.size() != count) {
            throw HuevaneError(
                QStringLiteral("The JASC palette says it has %1 colours but lists %2.")
                    .arg(count)
                    .arg(colors.size()));
        }
        requireColours(size_t(colors.size()));
        return colors;
    }
};

} // namespace

const PaletteFormat& jascPalPaletteFormat()
{
    static const JascPalFormat format;
    return format;
}

} // namespace huevane
