#pragma once

// Palette exchange with other editors: GIMP .gpl, JASC .pal, Adobe .act and
// .hex (one RRGGBB a line). The format is chosen by the file's extension.

#include "model/color_value.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace huevane {

// A colour written RRGGBB in upper-case hexadecimal, as palette files and
// reports show it.
QString rgbHex(ColorValue c);

enum class PaletteFileFormat { Gpl, JascPal, Act, Hex };

// The format for path's extension (any letter case); throws HuevaneError for
// any other extension.
PaletteFileFormat paletteFormatFor(const QString& path);

// The file's bytes for colours in format; name goes where the format keeps one.
QByteArray writePaletteFile(PaletteFileFormat format, const QList<ColorValue>& colors,
                            const QString& name);

// The colours a palette file holds, in order. Throws HuevaneError naming the
// line or byte that is wrong.
QList<ColorValue> readPaletteFile(PaletteFileFormat format, const QByteArray& bytes);

} // namespace huevane

namespace huevane {

class SheetDocument;

// The 16 colours of palette row (0..15) of the document's colour table.
QList<ColorValue> paletteRow(const SheetDocument& document, int row);

// Writes colors (at most 16) into palette row from its first entry, each
// channel quantised to the 5-bit grid as the sliders write it; reserved bytes
// and the row's further entries are kept.
void writePaletteRow(SheetDocument& document, int row, const QList<ColorValue>& colors);

} // namespace huevane
