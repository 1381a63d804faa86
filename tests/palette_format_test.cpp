// SPDX-License-Identifier: MIT
// The palette file formats on their own: files that are refused, each with
// the message that says what is wrong, every format reading back what it
// writes, also when the palette's name holds line breaks or other control
// characters.

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/palette/palette_format.h"
#include "model/palette/palette_formats.h"
#include "support/error_text.h"

#include <QtTest>

using namespace huevane;
using namespace testsupport;

// Runs under Qt Test: a slot with a "_data" partner is called once for each row the partner adds,
// and QFETCH picks the row's values by column name. The rows carry a file name as well as bytes,
// because the format is looked up by extension before anything is read or written. The tests share
// no state; what several of them need comes from sixteenColors.
class PaletteFormatTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refused_data();
    void refused();
    void readsWhatItWrites_data();
    void readsWhatItWrites();
    void oddNamesStayOnOneLine_data();
    void oddNamesStayOnOneLine();
    void formatByExtension();
    void registryFindsWholeExtensionsOnly_data();
    void registryFindsWholeExtensionsOnly();
    void adobeTableWithoutFooterHoldsAll256();
};

// Values are streamed in the order of the columns, and each must have its column's type; a plain
// string literal is stored as a QString, so the bytes are wrapped in QByteArray. Line numbers in
// the messages count from 1.
void PaletteFormatTest::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The count is checked both ways: 3 against two lines here, 1 against two lines in the next
    // row. Neither missing nor surplus colours are let through.
    QTest::newRow("JASC, count above the lines")
        << "a.pal" << QByteArray("JASC-PAL\r\n0100\r\n3\r\n255 0 7\r\n16 32 48\r\n")
        << "The JASC palette says it has 3 colours but lists 2.";
    QTest::newRow("JASC, count below the lines")
        << "a.pal" << QByteArray("JASC-PAL\r\n0100\r\n1\r\n255 0 7\r\n16 32 48\r\n")
        << "The JASC palette says it has 1 colours but lists 2.";
    QTest::newRow("JASC, no count") << "a.pal" << QByteArray("JASC-PAL\n0100\nmany\n")
                                    << "Palette file line 3: expected the number of colours.";
    QTest::newRow("JASC, channel too large")
        << "a.pal" << QByteArray("JASC-PAL\n0100\n1\n256 0 0\n")
        << "Palette file line 4: \"256\" is not a channel value from 0 to 255.";
    QTest::newRow("GIMP, no header")
        << "a.gpl" << QByteArray("Name: x\n1 2 3\n")
        << "Palette file line 1: a GIMP palette begins with \"GIMP Palette\".";
    QTest::newRow("GIMP, two numbers")
        << "a.gpl" << QByteArray("GIMP Palette\n1 2\n")
        << "Palette file line 2: expected three numbers, red, green and blue.";
    // 770 lies between the two valid sizes, so 768 and 772 are exact sizes and not the ends of a
    // range.
    QTest::newRow("Adobe, wrong size") << "a.act" << QByteArray(770, '\0')
                                       << "An Adobe colour table has 768 or 772 bytes; this "
                                          "file has 770.";
    // The count sits behind the 256 * 3 = 768 colour bytes, in bytes 768 and 769: 1 * 256 + 1 =
    // 257, the first count over the limit. With both bytes 1, the value is the same in either byte
    // order.
    QByteArray act(772, '\0');
    act[768] = char(1);
    act[769] = char(1);
    QTest::newRow("Adobe, 257 colours")
        << "a.act" << act << "The Adobe colour table says it has 257 colours, more than 256.";
    QTest::newRow("hex, bad line") << "a.hex" << QByteArray("ff0000\nzz\n")
                                   << "Palette file line 2: \"zz\" is not a colour written RRGGBB.";
    // A long line or field is quoted by its first 32 characters, a pair of
    // surrogates kept whole.
    QTest::newRow("hex, long line") << "a.hex" << QByteArray(5000, 'f')
                                    << "Palette file line 1: \"" + QString(32, u'f') +
                                           "\u2026\" is not a colour written RRGGBB.";
    // After 31 letters the palette emoji takes UTF-16 units 32 and 33. A cut at 32 would leave
    // half a pair, so the quote stops at 31.
    QTest::newRow("hex, long line cut before a surrogate pair")
        << "a.hex" << QString(QString(31, u'a') + QStringLiteral("\U0001F3A8bbb")).toUtf8()
        << "Palette file line 1: \"" + QString(31, u'a') +
               "\u2026\" is not a colour written RRGGBB.";
    // 300 digits fit no integer type, so the channel must be refused as out of range and not wrap
    // round to some small number.
    QTest::newRow("GIMP, long channel") << "a.gpl"
                                        << "GIMP Palette\n" + QByteArray(300, '9') + " 0 0\n"
                                        << "Palette file line 2: \"" + QString(32, u'9') +
                                               "\u2026\" is not a channel value from 0 to 255.";
    // A control character other than tab, CR and LF refuses the file, named
    // by its line and its byte in the line, whatever the format's own rules.
    const QString control = QStringLiteral(
        "Palette file line %1, byte %2: the control character 0x%3 has no place in a palette "
        "file.");
    // The four bytes "0 0 " come first, so the first of the hundred control characters is byte 5.
    // Each arg() fills the lowest placeholder left: line, byte, then the code in hex.
    QTest::newRow("JASC, long channel of control characters")
        << "a.pal"
        << "JASC-PAL\n0100\n1\n0 0 " + QByteArray(100, '\x01') + "\n"
        << control.arg(4).arg(5).arg("01");
    QTest::newRow("GIMP, NUL inside a number")
        << "a.gpl" << QByteArray("GIMP Palette\n10 25\0 5 30\n", 26)
        << control.arg(2).arg(6).arg("00");
    // The length is given because a QByteArray made from a bare literal would end at the NUL. Both
    // lines have 13 bytes with their line feed, 26 together.
    QTest::newRow("GIMP, NUL in the name of a colour")
        << "a.gpl" << QByteArray("GIMP Palette\n10 25 5 Re\0d\n", 26)
        << control.arg(2).arg(11).arg("00");
    QTest::newRow("GIMP, escape after CR line ends")
        << "a.gpl" << QByteArray("GIMP Palette\r1 2 3\r4\x1b 5 6\r")
        << control.arg(3).arg(2).arg("1B");
    QTest::newRow("JASC, DEL after CR LF line ends")
        << "a.pal" << QByteArray("JASC-PAL\r\n0100\r\n1\r\n1 2 3\x7f\r\n")
        << control.arg(4).arg(6).arg("7F");
    // The three bytes of the mark are not counted: "ff00" is bytes 1 to 4 and the bell byte 5. The
    // literal is split because a hex escape swallows every hex digit that follows it.
    QTest::newRow("hex, bell after a byte-order mark") << "a.hex"
                                                       << QByteArray("\xEF\xBB\xBF"
                                                                     "ff00\x07"
                                                                     "00\n")
                                                       << control.arg(1).arg(5).arg("07");
    // A line of spaces and tabs is passed over as blank, but a form feed is refused even with
    // nothing else on its line.
    QTest::newRow("hex, form feed on a line of its own")
        << "a.hex" << QByteArray("ff0000\n\f\n00ff00\n") << control.arg(2).arg(1).arg("0C");
    QTest::newRow("hex, NUL padding after the last line")
        << "a.hex" << QByteArray("ff0000\n\0\0\0", 10) << control.arg(2).arg(1).arg("00");
    // A file that reads without fault but holds no colour is refused.
    const QString none = QStringLiteral("The palette file holds no colours.");
    QTest::newRow("GIMP, header only")
        << "a.gpl" << QByteArray("GIMP Palette\nName: x\nColumns: 16\n# none\n") << none;
    // The count agrees with the lines here, 0 and 0, so the refusal is for the lack of colours and
    // not for a wrong count.
    QTest::newRow("JASC, zero colours")
        << "a.pal" << QByteArray("JASC-PAL\r\n0100\r\n0\r\n") << none;
    QTest::newRow("hex, empty") << "a.hex" << QByteArray() << none;
    QTest::newRow("hex, blank lines") << "a.hex" << QByteArray("\n \t\r\n\r") << none;
    // A footer that counts zero means zero colours. It is not taken for a missing footer, which
    // would give all 256.
    QTest::newRow("Adobe, footer counting zero") << "a.act" << QByteArray(772, '\0') << none;
}

void PaletteFormatTest::refused()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // The lookup stays outside errorOf, so that only an error raised by read can supply the
    // expected message.
    const PaletteFormat& format = paletteFormatFor(toUtf8(file));
    QCOMPARE(errorOf([&] { format.read(toBytes(bytes)); }), message);
}

void PaletteFormatTest::readsWhatItWrites_data()
{
    QTest::addColumn<QString>("file");
    for (const char* f : {"a.gpl", "a.pal", "a.act", "a.hex"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

namespace {

// Red climbs from 0 to 255, green falls from 255 to 120 and blue jumps about (k = 4 gives 308 &
// 0xFF = 52), so swapped channels or entries out of order show up. Many values are no multiples of
// 8, which also shows any loss of low bits.
QList<ColorValue> sixteenColors()
{
    QList<ColorValue> colors;
    for (int k = 0; k < 16; ++k)
        colors << makeColor(17 * k, 255 - 9 * k, (k * 77) & 0xFF);
    return colors;
}

} // namespace

void PaletteFormatTest::readsWhatItWrites()
{
    QFETCH(QString, file);
    const QList<ColorValue> colors = sixteenColors();
    const PaletteFormat& format = paletteFormatFor(toUtf8(file));
    // The list's length is compared too. An Adobe table always has room for 256 colours, so its
    // footer has to bring back the 16.
    QCOMPARE(toQList(format.read(format.write(toVector(colors), "sheet palette 3"))), colors);
}

void PaletteFormatTest::oddNamesStayOnOneLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // The "Name:" line of a GIMP palette; the other formats keep no name.
    QTest::addColumn<QString>("nameLine");
    // A run of control characters or line breaks becomes one space, and those at either end
    // vanish. QStringLiteral takes its length from the literal, so the NUL inside a name survives.
    const struct
    {
        const char* row;
        QString name;
        QString line;
    } names[] = {
        {"newline", QStringLiteral("two\nlines palette 3"), QStringLiteral("two lines palette 3")},
        {"CR LF", QStringLiteral("a\r\nb"), QStringLiteral("a b")},
        {"CR", QStringLiteral("a\rb"), QStringLiteral("a b")},
        {"tab and NUL", QStringLiteral("a\t\u0000\u0001b"), QStringLiteral("a b")},
        {"DEL, NEL", QStringLiteral("a\u007Fb\u0085c"), QStringLiteral("a b c")},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029c"),
         QStringLiteral("a b c")},
        {"breaks at the ends", QStringLiteral("\n\nsheet\n"), QStringLiteral("sheet")},
        {"only breaks", QStringLiteral("\n\r\n"), QString()},
        {"letters kept", QStringLiteral("\u00E9t\u00E9 \U0001F3A8"),
         QStringLiteral("\u00E9t\u00E9 \U0001F3A8")},
    };
    for (const char* f : {"gpl", "pal", "act", "hex"}) {
        for (const auto& n : names) {
            // A null string means that the format writes no name line. It differs from the "only
            // breaks" row of GIMP, where the line is still there as "Name: " with nothing after
            // it.
            const QString line = QStringLiteral("gpl") == QLatin1String(f)
                                     ? QStringLiteral("Name: ") + n.line
                                     : QString();
            QTest::addRow("%s, %s", f, n.row)
                << QStringLiteral("a.%1").arg(QLatin1String(f)) << n.name << line;
        }
    }
}

void PaletteFormatTest::oddNamesStayOnOneLine()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, nameLine);
    const QList<ColorValue> colors = sixteenColors();
    const PaletteFormat& format = paletteFormatFor(toUtf8(file));
    const QByteArray written = toQByteArray(format.write(toVector(colors), toUtf8(name)));
    QCOMPARE(toQList(format.read(toBytes(written))), colors);
    // The file has the lines it has for a plain name, and the name's own.
    const QByteArray plain = toQByteArray(format.write(toVector(colors), "plain"));
    // The counts are compared with those of a plain name and not with fixed numbers, since line
    // ends differ by format and the binary table may hold such bytes as colours.
    QCOMPARE(written.count('\n'), plain.count('\n'));
    QCOMPARE(written.count('\r'), plain.count('\r'));
    // The split is at LF only, so any other break left in the name stays inside its line and makes
    // the comparison below fail.
    const QStringList lines = QString::fromUtf8(written).split(QLatin1Char('\n'));
    const QStringList named = lines.filter(QRegularExpression(QStringLiteral("^Name:")));
    QCOMPARE(named, nameLine.isNull() ? QStringList() : QStringList{nameLine});
}

// Addresses are compared, so each accessor has to return the same object on every call. Letter
// case and a leading directory make no difference.
void PaletteFormatTest::formatByExtension()
{
    QCOMPARE(&paletteFormatFor("x/ROW.GPL"), &gplPaletteFormat());
    QCOMPARE(&paletteFormatFor("row.Pal"), &jascPalPaletteFormat());
    QCOMPARE(&paletteFormatFor("row.act"), &actPaletteFormat());
    QCOMPARE(&paletteFormatFor("row.hex"), &hexPaletteFormat());
    // An unknown extension is an error here, whereas findPaletteFormat answers it with a null
    // pointer.
    QCOMPARE(errorOf([] { paletteFormatFor("row.txt"); }),
             QStringLiteral("\"row.txt\" has no palette file extension: use .gpl, .pal, .act or "
                            ".hex."));
}

void PaletteFormatTest::registryFindsWholeExtensionsOnly_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("found"); // the registered extension; empty for none
    QTest::newRow("upper case") << "HEX"
                                << "hex";
    QTest::newRow("mixed case") << "Act"
                                << "act";
    QTest::newRow("prefix") << "gp"
                            << "";
    QTest::newRow("longer") << "gplx"
                            << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("with its dot") << ".pal"
                                  << "";
}

// The table finds a format by its whole extension, and each entry's filter
// and format are its own.
void PaletteFormatTest::registryFindsWholeExtensionsOnly()
{
    QFETCH(QString, extension);
    QFETCH(QString, found);
    const PaletteFormatEntry* entry = findPaletteFormat(toUtf8(extension));
    // A null QString equals an empty one, so a null entry matches the "" of the rows that expect
    // nothing.
    QCOMPARE(entry == nullptr ? QString() : toQString(entry->extension), found);
    if (entry == nullptr)
        return;
    // The same extension goes through the lookup by file name, which must end at the very same
    // format object.
    QCOMPARE(&entry->format(), &paletteFormatFor("row." + toUtf8(extension)));
    QVERIFY(toQString(paletteDialogFilter(*entry)).endsWith(" (*." + found + ")"));
    QVERIFY(toQString(allPaletteFilesFilter()).contains("*." + found));
}

// An Adobe colour table without its footer has no count: all 256 colours.
void PaletteFormatTest::adobeTableWithoutFooterHoldsAll256()
{
    QByteArray bytes(768, '\0');
    for (int i = 0; i < 768; ++i)
        bytes[i] = char(i * 7);
    const QList<ColorValue> colors = toQList(actPaletteFormat().read(toBytes(bytes)));
    QCOMPARE(colors.size(), 256);
    QCOMPARE(colors[0], makeColor(0, 7, 14));
    // The bytes are i * 7 cut to eight bits. The last entry comes from bytes 765 to 767: 5355,
    // 5362 and 5369 become 235, 242 and 249.
    QCOMPARE(colors[255], makeColor(quint8(765 * 7), quint8(766 * 7), quint8(767 * 7)));
}

// Supplies main with a QCoreApplication, so no display is needed. The moc output has to be
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(PaletteFormatTest)
#include "palette_format_test.moc"
