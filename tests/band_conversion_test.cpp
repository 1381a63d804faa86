// SPDX-License-Identifier: MIT
// The portrait band conversion on the core: Edit › "Convert to new tarsel"
// and "Revert to old tarsel" run on a session, checked byte by byte against
// where every region of the sheet must land.

#include "editor/model_text.h"
#include "editor/sheet_session.h"
#include "model/huevane_error.h"
#include "model/sheet/geometry.h"
#include "support/noise_sheet.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;
namespace geo = huevane::geo;

namespace {

constexpr qsizetype kRow = geo::kRowStride;

// Offset of bottom-up row r.
constexpr qsizetype row(int r)
{
    return geo::kPixelOffset + kRow * r;
}

// First i < length at which the low nibbles (or whole bytes) of a[aFrom + i]
// and b[bFrom + i] differ, or -1.
qsizetype mismatch(const QByteArray& a, qsizetype aFrom, const QByteArray& b, qsizetype bFrom,
                   qsizetype length, quint8 mask = 0x0F)
{
    for (qsizetype i = 0; i < length; ++i) {
        if ((a[aFrom + i] & mask) != (b[bFrom + i] & mask))
            return i;
    }
    return -1;
}

qsizetype highNibbleAt(const QByteArray& b)
{
    for (qsizetype i = geo::kPixelOffset; i < b.size(); ++i) {
        if ((b[i] & 0xF0) != 0)
            return i;
    }
    return -1;
}

// First pixel of the sheet picture that does not show the document's byte.
QPoint viewMismatch(const huevane::SheetSession& session)
{
    const QImage& picture = session.view().sheetPicture();
    const QByteArray bytes = huevane::toQByteArray(session.document().bytes());
    const int h = picture.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelIndex(x, y) != quint8(bytes[row(h - 1 - y) + x]))
                return {x, y};
        }
    }
    return {-1, -1};
}

// Runs one of the two commands and returns the text it was refused with, or
// an empty text if it ran.
QString refusal(huevane::SheetSession& session, bool convert)
{
    try {
        if (convert)
            session.convertToNewLayout();
        else
            session.revertToOldLayout();
    } catch (const huevane::HuevaneError& e) {
        return huevane::toQString(e.text());
    }
    return {};
}

} // namespace

class BandConversionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void convertMovesBandAndRows_data();
    void convertMovesBandAndRows();
    void commandsUndoEachOther_data();
    void commandsUndoEachOther();
    void convertTwiceMovesRowsAgain();
    void shortDocumentRefused_data();
    void shortDocumentRefused();
    void noSheetOpen();

private:
    void open(huevane::SheetSession& session, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

void BandConversionTest::open(huevane::SheetSession& session, const QByteArray& bytes)
{
    session.openSheet(writeFixture(m_dir.filePath(QStringLiteral("sheet.bmp")), bytes));
}

void BandConversionTest::convertMovesBandAndRows_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("trailing");
    QTest::addColumn<bool>("oldPortraitMode");
    QTest::newRow("standard sheet") << 488 << 0 << false;
    QTest::newRow("standard sheet, old portrait mode") << 488 << 0 << true;
    QTest::newRow("taller sheet with trailing bytes") << 600 << 37 << false;
    QTest::newRow("shortest sheet, 60,470 bytes") << 232 << 0 << false;
}

void BandConversionTest::convertMovesBandAndRows()
{
    QFETCH(int, height);
    QFETCH(int, trailing);
    QFETCH(bool, oldPortraitMode);
    const QByteArray before = noiseSheet(height, trailing);
    huevane::SheetSession session;
    open(session, before);
    session.setOldPortraitLayout(oldPortraitMode);

    session.convertToNewLayout();

    const QByteArray after = huevane::toQByteArray(session.document().bytes());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(mismatch(after, 0, before, 0, geo::kPixelOffset, 0xFF), -1);
    // The band from rows 200..231 to rows 0..31; rows 0..199 to rows 32..231.
    QCOMPARE(mismatch(after, row(0), before, row(200), 32 * kRow), -1);
    QCOMPARE(mismatch(after, row(32), before, row(0), 200 * kRow), -1);
    // Rows 232 on, and anything after the rows, stay where they were.
    QCOMPARE(mismatch(after, row(232), before, row(232), before.size() - row(232)), -1);
    QCOMPARE(highNibbleAt(after), -1);
    QCOMPARE(session.oldPortraitLayout(), oldPortraitMode);
    QCOMPARE(viewMismatch(session), QPoint(-1, -1));
}

void BandConversionTest::commandsUndoEachOther_data()
{
    QTest::addColumn<bool>("convertFirst");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("oldPortraitMode");
    QTest::newRow("convert, revert") << true << 488 << false;
    QTest::newRow("convert, revert, old portrait mode") << true << 488 << true;
    QTest::newRow("revert, convert") << false << 488 << false;
    QTest::newRow("convert, revert, shortest sheet") << true << 232 << false;
}

void BandConversionTest::commandsUndoEachOther()
{
    QFETCH(bool, convertFirst);
    QFETCH(int, height);
    QFETCH(bool, oldPortraitMode);
    const QByteArray before = noiseSheet(height);
    huevane::SheetSession session;
    open(session, before);
    session.setOldPortraitLayout(oldPortraitMode);

    if (convertFirst) {
        session.convertToNewLayout();
        session.revertToOldLayout();
    } else {
        session.revertToOldLayout();
        session.convertToNewLayout();
    }

    // Every low nibble is back at its offset, every high nibble from 1,078 on is 0.
    const QByteArray after = huevane::toQByteArray(session.document().bytes());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(mismatch(after, 0, paletteZero(before), 0, before.size(), 0xFF), -1);
    QCOMPARE(viewMismatch(session), QPoint(-1, -1));
}

void BandConversionTest::convertTwiceMovesRowsAgain()
{
    const QByteArray before = noiseSheet();
    huevane::SheetSession session;
    open(session, before);

    session.convertToNewLayout();
    session.convertToNewLayout();

    // The second run brings the rows then at 200..231, the former rows
    // 168..199, to the bottom.
    const QByteArray after = huevane::toQByteArray(session.document().bytes());
    QCOMPARE(mismatch(after, row(0), before, row(168), 32 * kRow), -1);
    QCOMPARE(mismatch(after, row(32), before, row(200), 32 * kRow), -1);
    QCOMPARE(mismatch(after, row(64), before, row(0), 168 * kRow), -1);
    QCOMPARE(mismatch(after, row(232), before, row(232), before.size() - row(232)), -1);
    QCOMPARE(mismatch(after, 0, before, 0, geo::kPixelOffset, 0xFF), -1);
    QCOMPARE(highNibbleAt(after), -1);
}

void BandConversionTest::shortDocumentRefused_data()
{
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("size");
    // 256 × 231 pixels and 255 trailing bytes: one byte short of the old band's end.
    const QByteArray oneShort = noiseSheet(231, 255);
    QTest::newRow("convert, 60,469 bytes") << true << oneShort << QStringLiteral("60,469");
    QTest::newRow("revert, 60,469 bytes") << false << oneShort << QStringLiteral("60,469");
    const QByteArray small = blankSheet(128, 256);
    QTest::newRow("convert, 128 x 256 sheet") << true << small << QStringLiteral("33,846");
}

void BandConversionTest::shortDocumentRefused()
{
    QFETCH(bool, convert);
    QFETCH(QByteArray, sheet);
    QFETCH(QString, size);
    huevane::SheetSession session;
    open(session, sheet);
    const QImage picture = session.view().sheetPicture();

    const QString message = refusal(session, convert);

    QVERIFY2(message.contains(QStringLiteral("60,470")), qPrintable(message));
    QVERIFY2(message.contains(size), qPrintable(message));
    QVERIFY2(message.contains(convert ? QStringLiteral("Convert to new tarsel")
                                      : QStringLiteral("Revert to old tarsel")),
             qPrintable(message));
    QCOMPARE(huevane::toQByteArray(session.document().bytes()), sheet);
    QCOMPARE(session.view().sheetPicture(), picture);
}

void BandConversionTest::noSheetOpen()
{
    huevane::SheetSession session;
    for (bool convert : {true, false}) {
        const QString message = refusal(session, convert);
        QVERIFY2(message.contains(QStringLiteral("No sheet is open")), qPrintable(message));
        QVERIFY(!session.document().isOpen());
        QCOMPARE(session.document().size(), 0);
    }
}

QTEST_GUILESS_MAIN(BandConversionTest)
#include "band_conversion_test.moc"
