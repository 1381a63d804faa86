// SPDX-License-Identifier: MIT
// The palette-bank rewrite: the palette nibble of every pixel byte to the
// sprite palette, then the portrait block (where the setting puts it) to the
// portrait palette; low nibbles, headers and the colour table untouched. The
// document's preview of a grid row and "Null palette" are this rewrite.

#include "editor/model_text.h"
#include "model/sheet/palette_bank.h"
#include "model/sheet/sheet_document.h"
#include "support/sheet_builder.h"

#include <QtTest>

using namespace huevane;
using namespace testsupport;

namespace {

// The portrait block: 32 rows of 48 bytes from base, rows 256 bytes apart.
bool inBlock(qsizetype offset, qsizetype base)
{
    const qsizetype d = offset - base;
    return d >= 0 && d < 32 * 256 && d % 256 < 48;
}

// What the rewrite with sprite and portrait palettes makes of bytes: the
// document's operation for row (0..15), "Null palette" for -1, or the
// rewrite itself for -2.
QByteArray rewritten(const QByteArray& bytes, int row, int sprite, int portrait, bool oldMode)
{
    if (row == -2) {
        QByteArray b = bytes;
        paletteBankRewrite(std::span<quint8>(reinterpret_cast<quint8*>(b.data()), size_t(b.size())),
                           sprite, portrait, oldMode);
        return b;
    }
    SheetDocument document = documentOf(bytes);
    if (row >= 0)
        document.previewRow(row, oldMode);
    else
        document.nullPalette(oldMode);
    return huevane::toQByteArray(document.bytes());
}

} // namespace

class PaletteBankTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rewritesEveryPixelByte_data();
    void rewritesEveryPixelByte();
    void twiceEqualsOnce();
    void shortDocuments_data();
    void shortDocuments();
};

void PaletteBankTest::rewritesEveryPixelByte_data()
{
    QTest::addColumn<bool>("oldMode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sprite");
    QTest::addColumn<int>("portrait");
    // Grid row r previews sprite palette r mod 8 with portrait palette
    // 8 + (r mod 8); "Null palette" and the band conversion pass 1 and 1.
    const int rows[] = {0, 2, 7, 8, 10, 15};
    for (bool oldMode : {false, true}) {
        const char* setting = oldMode ? "old" : "new";
        for (int r : rows) {
            QTest::addRow("%s layout, row %d", setting, r)
                << oldMode << r << (r % 8) + 1 << (r % 8) + 9;
        }
        QTest::addRow("%s layout, null palette", setting) << oldMode << -1 << 1 << 1;
        QTest::addRow("%s layout, 16 and 16", setting) << oldMode << -2 << 16 << 16;
    }
}

void PaletteBankTest::rewritesEveryPixelByte()
{
    QFETCH(bool, oldMode);
    QFETCH(int, row);
    QFETCH(int, sprite);
    QFETCH(int, portrait);

    // Bytes after the pixel rows are rewritten too, whatever the header says.
    const QByteArray before = patternedSheet() + QByteArray(777, char(0xB6));
    const QByteArray after = rewritten(before, row, sprite, portrait, oldMode);

    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(1078), before.left(1078));
    const qsizetype base = oldMode ? 52358 : 1158;
    const qsizetype otherBase = oldMode ? 1158 : 52358;
    int blockBytes = 0;
    for (qsizetype i = 1078; i < after.size(); ++i) {
        const int expectedHigh = inBlock(i, base) ? portrait - 1 : sprite - 1;
        blockBytes += inBlock(i, base) ? 1 : 0;
        const auto a = quint8(after[i]);
        const auto b = quint8(before[i]);
        if ((a >> 4) != expectedHigh || (a & 0x0F) != (b & 0x0F))
            QFAIL(qPrintable(QStringLiteral("byte %1 is %2, was %3").arg(i).arg(a).arg(b)));
    }
    QCOMPARE(blockBytes, 1536);
    // The block of the other layout is ordinary sprite area.
    QCOMPARE(quint8(after[otherBase]) >> 4, sprite - 1);
    QCOMPARE(quint8(after[otherBase + 31 * 256 + 47]) >> 4, sprite - 1);
}

void PaletteBankTest::twiceEqualsOnce()
{
    SheetDocument document = documentOf(patternedSheet());
    QVERIFY(!document.previewRow(2, false).isEmpty());
    const QByteArray once = huevane::toQByteArray(document.bytes());
    QVERIFY(document.previewRow(10, false).isEmpty());
    QCOMPARE(huevane::toQByteArray(document.bytes()), once);
}

void PaletteBankTest::shortDocuments_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("oldMode");
    QTest::newRow("1,078 bytes, new layout") << 1078 << false;
    QTest::newRow("1,078 bytes, old layout") << 1078 << true;
    QTest::newRow("ends inside the new block") << 1200 << false;
    QTest::newRow("ends before the old block") << 40000 << true;
}

void PaletteBankTest::shortDocuments()
{
    QFETCH(int, size);
    QFETCH(bool, oldMode);
    // The rewrite never reaches past the document; the block bytes that lie
    // beyond it are simply not there.
    const QByteArray before = patternedSheet().left(size);
    SheetDocument document;
    document.replace(toBytes(before), SheetHeader{}, "short.bmp");
    document.previewRow(4, oldMode); // sprite palette 4, portrait palette 12
    const QByteArray after = huevane::toQByteArray(document.bytes());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(1078), before.left(1078));
    const qsizetype base = oldMode ? 52358 : 1158;
    for (qsizetype i = 1078; i < size; ++i) {
        const int expected = (inBlock(i, base) ? 0xC0 : 0x40) | (quint8(before[i]) & 0x0F);
        QCOMPARE(int(quint8(after[i])), expected);
    }
}

QTEST_GUILESS_MAIN(PaletteBankTest)
#include "palette_bank_test.moc"
