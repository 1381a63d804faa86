#include "model/palette/palette_format.h"

#include "model/huevane_error.h"

#include <QFileInfo>

namespace huevane {

QString rgbHex(ColorValue c)
{
    return QStringLiteral("%1%2%3")
        .arg(redOf(c), 2, 16, QLatin1Char('0'))
        .arg(greenOf(c), 2, 16, QLatin1Char('0'))
        .arg(blueOf(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

const PaletteFormat& paletteFormatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("gpl"))
        return gplPaletteFormat();
    if (suffix == QStringLiteral("pal"))
        return jascPalPaletteFormat();
    if (suffix == QStringLiteral("act"))
        return actPaletteFormat();
    if (suffix == QStringLiteral("hex"))
        return hexPaletteFormat();
    throw HuevaneError(QStringLiteral("\"%1\" has no palette file extension: use .gpl, .pal, "
                                      ".act or .hex.")
                           .arg(path));
}

} // namespace huevane
