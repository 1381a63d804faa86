/*
 * Converts lists of colours to and from the bytes of four palette formats, and copies a row of 16
 * colours out of or into a document's colour table. A caller picks the format from the path with
 * paletteFormatFor, then passes it to writePaletteFile or readPaletteFile, which work on bytes in
 * memory and leave disk access to others. The text readers split their input with textLines and
 * report faults by line number through badLine, while readAct works by byte offset. The readers
 * may return more than 16 colours; writePaletteRow is where that limit is enforced.
 */
#include "model/palette_file.h"

#include "model/huevane_error.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace huevane {

namespace {

constexpr int kActColors = 256;
// 256 colours of 3 bytes make 768 bytes; with the 4-byte footer a file has 772.
constexpr qsizetype kActTableSize = kActColors * 3;
constexpr qsizetype kActFooterSize = 4;

} // namespace

QString rgbHex(ColorValue c)
{
    // Each channel is padded to two digits, so 5 gives "05" and the result has six characters for
    // channels from 0 to 255. Upper case is applied at the end because arg writes hexadecimal
    // digits in lower case.
    return QStringLiteral("%1%2%3")
        .arg(redOf(c), 2, 16, QLatin1Char('0'))
        .arg(greenOf(c), 2, 16, QLatin1Char('0'))
        .arg(blueOf(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

namespace {

[[noreturn]] void badLine(int line, const QString& why)
{
    // why is put in last, so a "%1" quoted in it from the palette file is not taken for a
    // placeholder.
    throw HuevaneError(QStringLiteral("Palette file line %1: %2.").arg(line).arg(why));
}

// Reads "R G B" (decimal 0..255, separated by white space) at the start of
// fields; anything after the third number is a name and is ignored.
ColorValue rgbTriple(const QStringList& fields, int line)
{
    if (fields.size() < 3)
        badLine(line, QStringLiteral("expected three numbers, red, green and blue"));
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // toInt sets ok to false for text that is not wholly a number, such as "12x", and returns
        // 0, which the range check alone would accept.
        channel[i] = fields[i].toInt(&ok);
        if (!ok || channel[i] < 0 || channel[i] > 255) {
            badLine(line,
                    QStringLiteral("\"%1\" is not a channel value from 0 to 255").arg(fields[i]));
        }
    }
    return makeColor(channel[0], channel[1], channel[2]);
}

QStringList textLines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    // A byte-order mark left in place would keep the first line from matching its expected header.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF must be reduced before lone CRs are. In the other order each CR LF would become two
    // line breaks, and the line numbers in messages would be wrong.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Empty parts are kept, so index i is always line i + 1 of the file.
    return text.split(QLatin1Char('\n'));
}

QStringList fieldsOf(const QString& line)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return line.trimmed().split(space, Qt::SkipEmptyParts);
}

// Colour lines may be mixed with blank lines, comments and the two header fields, all optional
// after the first line. The format states no count, so a file without colours gives an empty list.
QList<ColorValue> readGpl(const QByteArray& bytes)
{
    const QStringList lines = textLines(bytes);
    if (lines.isEmpty() || lines[0].trimmed() != QStringLiteral("GIMP Palette"))
        badLine(1, QStringLiteral("a GIMP palette begins with \"GIMP Palette\""));
    QList<ColorValue> colors;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) ||
            line.startsWith(QStringLiteral("Name:")) || line.startsWith(QStringLiteral("Columns:")))
            continue;
        colors << rgbTriple(fieldsOf(line), i + 1);
    }
    return colors;
}

// The header is read with value(), which gives an empty string past the end of the list, so a file
// that is too short is reported as a bad line rather than indexed out of range.
QList<ColorValue> readJasc(const QByteArray& bytes)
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
    // The stated count is the only sign of a file cut off between two lines, since each line left
    // would still parse.
    if (colors.size() != count) {
        throw HuevaneError(QStringLiteral("The JASC palette says it has %1 colours but lists %2.")
                               .arg(count)
                               .arg(colors.size()));
    }
    return colors;
}

QList<ColorValue> readHex(const QByteArray& bytes)
{
    // The anchors demand exactly six digits after an optional "#", so the short form "#FFF" and a
    // line with trailing text are refused.
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QStringList lines = textLines(bytes);
    QList<ColorValue> colors;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const auto m = hex.match(line);
        if (!m.hasMatch())
            badLine(i + 1, QStringLiteral("\"%1\" is not a colour written RRGGBB").arg(line));
        // The pattern has already ensured six hexadecimal digits, so the conversion cannot fail.
        // "FF8000" gives 255, 128 and 0.
        const uint v = m.captured(1).toUInt(nullptr, 16);
        colors << makeColor(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
    }
    return colors;
}

QList<ColorValue> readAct(const QByteArray& bytes)
{
    // Only these two exact sizes pass, which is what makes the fixed offsets below valid without
    // further checks.
    if (bytes.size() != kActTableSize && bytes.size() != kActTableSize + kActFooterSize) {
        throw HuevaneError(QStringLiteral("An Adobe colour table has 768 or 772 bytes; this file "
                                          "has %1.")
                               .arg(bytes.size()));
    }
    int count = kActColors;
    if (bytes.size() == kActTableSize + kActFooterSize) {
        // The footer begins with the count, high byte first: 01 00 is 256 and 00 10 is 16. The
        // quint8 casts keep bytes of 0x80 and above from turning negative where char is signed.
        count = (quint8(bytes[kActTableSize]) << 8) | quint8(bytes[kActTableSize + 1]);
        if (count > kActColors) {
            throw HuevaneError(
                QStringLiteral("The Adobe colour table says it has %1 colours, more than 256.")
                    .arg(count));
        }
    }
    QList<ColorValue> colors;
    // Entries past the count are left out as padding. count is at most 256, so the last byte read
    // is at offset 767, inside the table.
    for (int i = 0; i < count; ++i) {
        colors << makeColor(quint8(bytes[3 * i]), quint8(bytes[3 * i + 1]),
                            quint8(bytes[3 * i + 2]));
    }
    return colors;
}

} // namespace

PaletteFileFormat paletteFormatFor(const QString& path)
{
    // suffix() is the part after the last dot, so "a.b.GPL" counts as gpl. A name without a dot
    // gives an empty suffix and ends at the throw.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("gpl"))
        return PaletteFileFormat::Gpl;
    if (suffix == QStringLiteral("pal"))
        return PaletteFileFormat::JascPal;
    if (suffix == QStringLiteral("act"))
        return PaletteFileFormat::Act;
    if (suffix == QStringLiteral("hex"))
        return PaletteFileFormat::Hex;
    throw HuevaneError(QStringLiteral("\"%1\" has no palette file extension: use .gpl, .pal, "
                                      ".act or .hex.")
                           .arg(path));
}

// Only the GIMP format uses name. Act cuts the list at 256 colours, while the text formats write
// them all.
QByteArray writePaletteFile(PaletteFileFormat format, const QList<ColorValue>& colors,
                            const QString& name)
{
    QString text;
    switch (format) {
    case PaletteFileFormat::Gpl:
        text = QStringLiteral("GIMP Palette\nName: %1\nColumns: 16\n#\n").arg(name);
        // Channels are padded with spaces to three columns, so pure red is "255   0   0", a tab
        // and "FF0000". readGpl takes the hexadecimal part as a fourth field and ignores it.
        for (ColorValue c : colors) {
            text += QStringLiteral("%1 %2 %3\t%4\n")
                        .arg(redOf(c), 3)
                        .arg(greenOf(c), 3)
                        .arg(blueOf(c), 3)
                        .arg(rgbHex(c));
        }
        return text.toUtf8();
    case PaletteFileFormat::JascPal:
        text = QStringLiteral("JASC-PAL\r\n0100\r\n%1\r\n").arg(colors.size());
        for (ColorValue c : colors)
            text += QStringLiteral("%1 %2 %3\r\n").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
        return text.toLatin1();
    case PaletteFileFormat::Hex:
        for (ColorValue c : colors)
            text += rgbHex(c).toLower() + QLatin1Char('\n');
        return text.toLatin1();
    case PaletteFileFormat::Act: {
        // Zero filling leaves unused entries black, and the footer is written even for a full
        // table of 256.
        QByteArray bytes(kActTableSize + kActFooterSize, '\0');
        for (int i = 0; i < colors.size() && i < kActColors; ++i) {
            bytes[3 * i] = char(redOf(colors[i]));
            bytes[3 * i + 1] = char(greenOf(colors[i]));
            bytes[3 * i + 2] = char(blueOf(colors[i]));
        }
        // The count is capped like the loop above, so it never claims more entries than were
        // stored. 256 is written as 01 00.
        const int count = int(std::min<qsizetype>(colors.size(), kActColors));
        bytes[kActTableSize] = char(count >> 8);
        bytes[kActTableSize + 1] = char(count & 0xFF);
        bytes[kActTableSize + 2] = char(0xFF); // no transparent colour
        bytes[kActTableSize + 3] = char(0xFF);
        return bytes;
    }
    }
    // Reached only when format holds a value outside the enumeration.
    return {};
}

QList<ColorValue> readPaletteFile(PaletteFileFormat format, const QByteArray& bytes)
{
    switch (format) {
    case PaletteFileFormat::Gpl:
        return readGpl(bytes);
    case PaletteFileFormat::JascPal:
        return readJasc(bytes);
    case PaletteFileFormat::Act:
        return readAct(bytes);
    case PaletteFileFormat::Hex:
        return readHex(bytes);
    }
    return {};
}

} // namespace huevane

#include "model/sheet_document.h"

namespace huevane {

// Row 2 covers entries 32 to 47. row must be from 0 to 15, or the entries read lie outside the
// table.
QList<ColorValue> paletteRow(const SheetDocument& document, int row)
{
    QList<ColorValue> colors;
    for (int k = 0; k < geo::kPaletteSize; ++k)
        colors << entryColor(document.PaletteTable(), row * geo::kPaletteSize + k);
    return colors;
}

void writePaletteRow(SheetDocument& document, int row, const QList<ColorValue>& colors)
{
    // Checked before the edit starts, so a palette that is too large leaves the document as it
    // was.
    if (colors.size() > geo::kPaletteSize) {
        throw HuevaneError(QStringLiteral("The palette file has %1 colours; a palette holds at "
                                          "most 16.")
                               .arg(colors.size()));
    }
    document.wholeFileEdit([&](auto work, qsizetype) {
        for (int k = 0; k < colors.size(); ++k) {
            // An entry stores blue first, hence the reversed order of the channels.
            quint8* entry = work.data() + geo::colorEntryOffset(row * geo::kPaletteSize + k);
            entry[0] = quint8(quantised(blueOf(colors[k])));
            entry[1] = quint8(quantised(greenOf(colors[k])));
            entry[2] = quint8(quantised(redOf(colors[k])));
        }
    });
    // The edit changes the file's bytes, whereas paletteRow reads the document's separate colour
    // table, so the table is reloaded once the edit is done.
    document.reloadPaletteTable();
}

} // namespace huevane
