#pragma once

// What the text palette formats (.gpl, .pal, .hex) share: lines, fields, a
// colour written as three decimal channels, and the message for a bad line.

#include "model/color_value.h"

#include <QByteArray>
#include <QStringList>

namespace huevane {

// The lines of UTF-8 text ending in LF, CR LF or CR, a byte-order mark skipped.
QStringList textLines(const QByteArray& bytes);

// The fields of a line, separated by white space.
QStringList fieldsOf(const QString& line);

// Reads "R G B" (decimal 0..255) at the start of fields; anything after the
// third number is a name and is ignored. line is the 1-based line number.
ColorValue rgbTriple(const QStringList& fields, int line);

// Throws "Palette file line N: why.".
[[noreturn]] void badLine(int line, const QString& why);

} // namespace huevane
