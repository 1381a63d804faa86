// The palette file formats on their own: files that are refused, each with
// the message that says what is wrong, and every format reading back what it
// writes.

#include "model/huevane_error.h"
#include "model/palette_format.h"
#include "support/error_text.h"

#include <QtTest>

using namespace huevane;
using namespace testsupport;

class PaletteFormatTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refused_data();
    void refused();
    void readsWhatItWrites_data();
    void readsWhatItWrites();
    void formatByExtension();
};

void PaletteFormatTest::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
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
    QTest::newRow("Adobe, wrong size") << "a.act" << QByteArray(770, '\0')
                                       << "An Adobe colour table has 768 or 772 bytes; this "
                                          "file has 770.";
    QByteArray act(772, '\0');
    act[768] = char(1);
    act[769] = char(1);
    QTest::newRow("Adobe, 257 colours")
        << "a.act" << act << "The Adobe colour table says it has 257 colours, more than 256.";
    QTest::newRow("hex, bad line") << "a.hex" << QByteArray("ff0000\nzz\n")
                                   << "Palette file line 2: \"zz\" is not a colour written RRGGBB.";
}

void PaletteFormatTest::refused()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const PaletteFormat& format = paletteFormatFor(file);
    QCOMPARE(errorOf([&] { format.read(bytes); }), message);
}

void PaletteFormatTest::readsWhatItWrites_data()
{
    QTest::addColumn<QString>("file");
    for (const char* f : {"a.gpl", "a.pal", "a.act", "a.hex"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void PaletteFormatTest::readsWhatItWrites()
{
    QFETCH(QString, file);
    QList<ColorValue> colors;
    for (int k = 0; k < 16; ++k)
        colors << makeColor(17 * k, 255 - 9 * k, (k * 77) & 0xFF);
    const PaletteFormat& format = paletteFormatFor(file);
    QCOMPARE(format.read(format.write(colors, QStringLiteral("sheet palette 3"))), colors);
}

void PaletteFormatTest::formatByExtension()
{
    QCOMPARE(&paletteFormatFor(QStringLiteral("x/ROW.GPL")), &gplPaletteFormat());
    QCOMPARE(&paletteFormatFor(QStringLiteral("row.Pal")), &jascPalPaletteFormat());
    QCOMPARE(&paletteFormatFor(QStringLiteral("row.act")), &actPaletteFormat());
    QCOMPARE(&paletteFormatFor(QStringLiteral("row.hex")), &hexPaletteFormat());
    QCOMPARE(errorOf([] { paletteFormatFor(QStringLiteral("row.txt")); }),
             QStringLiteral("\"row.txt\" has no palette file extension: use .gpl, .pal, .act or "
                            ".hex."));
}

QTEST_GUILESS_MAIN(PaletteFormatTest)
#include "palette_format_test.moc"
