#pragma once

// Palette files on disk, as huevane-cli and the window exchange them: the
// format is chosen by the file's extension (model/palette/palette_format.h), files are
// read whole and written through the safe writer.

#include "model/palette/color_value.h"

#include <QList>
#include <QString>

namespace huevane {

// No palette file read may be larger: 1 MiB, far more than 256 colours need.
inline constexpr qint64 kMaxPaletteFileSize = 1 << 20;

// The colours of the palette file at path. Throws HuevaneError for an
// extension that names no palette format (before the file is read), a file
// that cannot be read, and a file that is not of its format.
QList<ColorValue> readPaletteFile(const QString& path);

// The colours that Import palette writes into one palette row from the file
// at path: every colour it holds, except for an Adobe colour table of 768
// bytes. Having no footer, that one always holds 256 colours (other editors
// write any palette so), and its first 16 are imported. Throws as
// readPaletteFile.
QList<ColorValue> readRowPalette(const QString& path);

// Writes colors to path in the format of its extension, named name. Throws
// HuevaneError, writing nothing, for another extension or a path that cannot
// be written.
void writePaletteFile(const QString& path, const QList<ColorValue>& colors, const QString& name);

// The name that palette row of the sheet at sheetPath carries in an exported
// file: "sample palette 3".
QString exportedPaletteName(const QString& sheetPath, int row);
// The name of the whole colour table: "sample colour table".
QString exportedColourTableName(const QString& sheetPath);

} // namespace huevane
