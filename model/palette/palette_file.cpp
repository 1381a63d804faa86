#include "model/palette/palette_file.h"

#include "model/io/safe_file.h"
#include "model/palette/palette_format.h"
#include "model/sheet/geometry.h"

#include <QFileInfo>
#include <algorithm>

namespace huevane {

QList<ColorValue> readPaletteFile(const QString& path)
{
    const PaletteFormat& format = paletteFormatFor(path);
    return format.read(readWholeFile(path, kMaxPaletteFileSize));
}

QList<ColorValue> readRowPalette(const QString& path)
{
    const PaletteFormat& format = paletteFormatFor(path);
    const QByteArray bytes = readWholeFile(path, kMaxPaletteFileSize);
    QList<ColorValue> colors = format.read(bytes);
    if (&format == &actPaletteFormat() && bytes.size() == kActTableSize)
        colors.resize(std::min<qsizetype>(colors.size(), geo::kPaletteSize));
    return colors;
}

void writePaletteFile(const QString& path, const QList<ColorValue>& colors, const QString& name)
{
    writeFileSafely(path, paletteFormatFor(path).write(colors, name));
}

QString exportedPaletteName(const QString& sheetPath, int row)
{
    return QStringLiteral("%1 palette %2").arg(QFileInfo(sheetPath).completeBaseName()).arg(row);
}

QString exportedColourTableName(const QString& sheetPath)
{
    return QStringLiteral("%1 colour table").arg(QFileInfo(sheetPath).completeBaseName());
}

} // namespace huevane
