#include "model/palette/palette_text.h"

#include "model/huevane_error.h"
#include "model/palette/palette_checks.h"

#include <QRegularExpression>

namespace huevane {

namespace {

constexpr qsizetype kShownTextLength = 32;

} // namespace

QString shownText(const QString& text)
{
    return HuevaneError::shortened(text, kShownTextLength);
}

void badLine(int line, const QString& why)
{
    throw HuevaneError(QStringLiteral("Palette file line %1: %2.").arg(line).arg(why));
}

ColorValue rgbTriple(const QStringList& fields, int line)
{
    if (fields.size() < 3)
        badLine(line, QStringLiteral("expected three numbers, red, green and blue"));
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        channel[i] = fields[i].toInt(&ok);
        if (!ok || channel[i] < 0 || channel[i] > 255) {
            badLine(line, QStringLiteral("\"%1\" is not a channel value from 0 to 255")
                              .arg(shownText(fields[i])));
        }
    }
    return makeColor(channel[0], channel[1], channel[2]);
}

QStringList textLines(const QByteArray& bytes)
{
    refuseControlCharacters(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), size_t(bytes.size())});
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

QString oneLineName(const QString& name)
{
    QString line;
    line.reserve(name.size());
    bool gap = false;
    for (const QChar c : name) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            gap = true;
            continue;
        }
        if (gap && !line.isEmpty() && !line.endsWith(QLatin1Char(' ')) && c != QLatin1Char(' '))
            line += QLatin1Char(' ');
        gap = false;
        line += c;
    }
    return line.trimmed();
}

QStringList fieldsOf(const QString& line)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return line.trimmed().split(space, Qt::SkipEmptyParts);
}

} // namespace huevane
