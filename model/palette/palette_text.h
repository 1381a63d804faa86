#pragma once

// What the text palette formats (.gpl, .pal, .hex) share: lines, fields, a
// colour written as three decimal channels, the message for a bad line, and
// names kept on one line.

#include "model/palette/color_value.h"

#include <QByteArray>
#include <QStringList>

namespace huevane {

// The lines of UTF-8 text ending in LF, CR LF or CR, a byte-order mark skipped.
// Refuses text with a control character inside a line
// (refuseControlCharacters).
QStringList textLines(const QByteArray& bytes);

// The fields of a line, separated by white space.
QStringList fieldsOf(const QString& line);

// Reads "R G B" (decimal 0..255) at the start of fields; anything after the
// third number is a name and is ignored. line is the 1-based line number.
ColorValue rgbTriple(const QStringList& fields, int line);

// name as one line of a palette file: every run of line breaks and other
// control characters (C0, DEL, C1, the Unicode line and paragraph separators)
// becomes one space (none beside a space), and the ends are trimmed. A file
// name may hold any of them, and one that broke its line would make the file
// unreadable.
QString oneLineName(const QString& name);

// text as the message about a bad line quotes it: at most 32 characters, so
// that a line of thousands of bytes gives a message one can read.
QString shownText(const QString& text);

// Throws "Palette file line N: why.".
[[noreturn]] void badLine(int line, const QString& why);

} // namespace huevane
