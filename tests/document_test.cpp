// SPDX-License-Identifier: MIT
// The document on its own: the open checks, the colours read from its bytes,
// every operation checked against bytes worked out here by hand, the record
// of exactly the bytes each one changed, undo and redo of that record, the
// refusals that change nothing, and a save that keeps the file's permissions.

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"
#include "support/byte_runs.h"
#include "support/error_text.h"
#include "support/expected_bytes.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"
#include "support/sheet_builder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

using namespace huevane;
using namespace testsupport;

namespace {

// Runs a sheet document through edits, opens, saves and refusals, and checks the outcome against
// bytes built separately. run() performs an Operation on a document, while expectedAfter() derives
// the same result from the raw bytes, so the two switches have to agree on indices and colours.
// The data slots supply rows to the test slots they are named after, which compare the document's
// bytes, the returned ByteChange and the error text. Offsets assume 54 bytes of headers, then 256
// colour entries of four bytes, then pixels from 1,078.
QByteArray fixture()
{
    return patternedSheetWithReserved();
}

// combinedGoesFromFirstToLast() walks these values as integers from SetColor to RevertToOldLayout.
// The values must therefore stay consecutive with those two at the ends; an operation added after
// the last would not be paired with the others. The numbers also appear in that test's failure
// text, where "4 then 10" means CopyPalette followed by ConvertToNewLayout.
enum Operation {
    SetColor,
    SetSameColor,
    CopyEntry,
    CopyEntryOntoItself,
    CopyPalette,
    CopyPaletteOntoItself,
    ImportPalette,
    PreviewRow,
    PreviewRowOldLayout,
    NullPalette,
    ConvertToNewLayout,
    RevertToOldLayout,
};

// Holds the arguments for each operation in one place. expectedAfter() repeats them as offsets and
// colours, so changing an index here without changing it there makes the comparisons fail. The
// returned record is what the callers undo, redo and combine.
ByteChange run(SheetDocument& d, Operation op)
{
    switch (op) {
    case SetColor:
        return d.setColor(77, makeColor(0xF8, 0x80, 0x40));
    case SetSameColor:
        // Writes back the colour just read, so the operation runs in full yet must leave an empty
        // record.
        return d.setColor(77, d.color(77));
    case CopyEntry:
        return d.copyEntry(5, 200);
    case CopyEntryOntoItself:
        return d.copyEntry(9, 9);
    case CopyPalette:
        return d.copyPalette(2, 10);
    case CopyPaletteOntoItself:
        return d.copyPalette(4, 4);
    case ImportPalette:
        // Two colours for a row of sixteen: entries 64 and 65 are written, and expectedAfter()
        // leaves 66 to 79 as they were.
        return d.importPalette(4, {makeColor(255, 0, 7), makeColor(16, 32, 48)});
    case PreviewRow:
        return d.previewRow(10, false);
    case PreviewRowOldLayout:
        return d.previewRow(3, true);
    case NullPalette:
        return d.nullPalette(false);
    case ConvertToNewLayout:
        return d.convertToNewLayout();
    case RevertToOldLayout:
        return d.revertToOldLayout();
    }
    // Reached only for a value outside the enumeration, since each case above returns.
    return {};
}

// What the operation must leave, worked out from before.
QByteArray expectedAfter(const QByteArray& before, Operation op)
{
    // A QByteArray shares its data until it is written to, so the edits below detach b and leave
    // the caller's bytes alone.
    QByteArray b = before;
    switch (op) {
    case SetColor:
        putEntry(b, 77, 0xF8, 0x80, 0x40);
        break;
    case CopyEntry:
        // Entry n starts at 54 + 4n: entry 200 at 854 and entry 5 at 74. Replacing four bytes by
        // four keeps the length, and the reserved byte travels with the colour.
        b.replace(854, 4, before.mid(74, 4));
        break;
    case CopyPalette:
        // A palette row is 16 entries of four bytes, so row n starts at 54 + 64n: row 10 at 694
        // and row 2 at 182.
        b.replace(694, 64, before.mid(182, 64));
        break;
    case ImportPalette:
        putEntry(b, 64, 248, 0, 0); // 255 and 7 quantised
        putEntry(b, 65, 16, 32, 48);
        break;
    case PreviewRow:
        // Row 10 is expected as the pair 2 and 10, the lower of two values eight apart coming
        // first; row 3 below gives 3 and 11.
        b = withNibbles(b, 2, 10, 1158);
        break;
    case PreviewRowOldLayout:
        // With 256 bytes to a row, 1,158 is 1,078 + 80, in the first stored row, and 52,358 is
        // 1,078 + 200 × 256 + 80, the same column 200 stored rows further on.
        b = withNibbles(b, 3, 11, 52358);
        break;
    case NullPalette:
        b = withNibbles(b, 0, 0, 1158);
        break;
    case ConvertToNewLayout:
        b = withBandMoved(b, true);
        break;
    case RevertToOldLayout:
        b = withBandMoved(b, false);
        break;
    // These write what is already there, so the expected bytes are the bytes before.
    case SetSameColor:
    case CopyEntryOntoItself:
    case CopyPaletteOntoItself:
        break;
    }
    return b;
}

} // namespace

// Lets QTest carry an Operation in a data column and fetch it again. It specialises a Qt template,
// so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class DocumentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest pairs slots by name: it calls the one ending in _data first, then runs its partner
    // once for each row. Renaming one without the other breaks the pair.
    void refusedFiles_data();
    void refusedFiles();
    void colorsAreReadFromTheBytes();
    void operations_data();
    void operations();
    void undoAndRedoInTurn();
    void rewritesInARow();
    void combinedGoesFromFirstToLast();
    void bandRefusedOnShortDocument_data();
    void bandRefusedOnShortDocument();
    void colorTableOperationsRefused();
    void indicesOutOfRangeRefused_data();
    void indicesOutOfRangeRefused();
    void indicesAtTheEndsAccepted();
    void saveKeepsPermissionBits();
    void opensInTurnReuseNothingHeld();
};

void DocumentTest::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Only a part of the message, since refusedFiles() looks for it with contains(). QTest reads
    // the plain literals below as UTF-8 when it stores them as QString, which the × sign relies
    // on.
    QTest::addColumn<QString>("expected");

    const QByteArray good = blankSheet();
    QTest::newRow("empty") << QByteArray() << "too short to be a sheet: it has 0 bytes";
    // One byte short of the headers and the full colour table: 54 + 256 × 4 = 1,078.
    QTest::newRow("1,077 bytes") << good.left(1077) << "it has 1,077 bytes";
    // One byte more than 256 × 1,024 = 262,144. The filler is not a valid header either, so the
    // size has to be checked before the fields for this message to appear.
    QTest::newRow("262,145 bytes") << QByteArray(262145, 'B') << "262,145 bytes";
    QByteArray notBmp = good;
    notBmp[0] = 'P';
    QTest::newRow("not BM") << notBmp << "does not begin with \"BM\"";
    // Each case from here on spoils one header field of an otherwise good sheet, so the refusal
    // can only come from the check of that field.
    QByteArray v5 = good;
    putU32(v5, 14, 124);
    QTest::newRow("V5 header") << v5 << "information header has 124 bytes";
    QByteArray bits24 = good;
    putU16(bits24, 28, 24);
    QTest::newRow("24 bits") << bits24 << "it has 24 bits per pixel";
    QByteArray rle = good;
    putU32(rle, 30, 1);
    QTest::newRow("RLE8") << rle << "compressed";
    for (int planes : {0, 2}) {
        QByteArray b = good;
        putU16(b, 26, quint16(planes));
        QTest::addRow("%d planes", planes)
            << b << QStringLiteral("its header gives %1 planes instead of 1").arg(planes);
    }
    QByteArray offset = good;
    // Offset 10 holds where the pixels start, which is 1,078 when they follow a full colour table
    // directly.
    putU32(offset, 10, 2000);
    QTest::newRow("pixel offset") << offset << "pixel bytes start at offset 2,000";
    QByteArray colors = good;
    putU32(colors, 46, 1000);
    QTest::newRow("colour count") << colors << "1000 colours";
    QByteArray tall = good;
    putU32(tall, 22, 489);
    QTest::newRow("height past end") << tall << "256 × 489 pixels";
    QByteArray wide = good;
    // The largest positive signed 32-bit value. Multiplied by the height it no longer fits in 32
    // bits, and the refusal must still speak of the bytes needed instead of accepting a wrapped
    // product.
    putU32(wide, 18, 0x7FFFFFFF);
    QTest::newRow("huge width") << wide << "which need";
    QByteArray zeroWidth = good;
    putU32(zeroWidth, 18, 0);
    QTest::newRow("zero width") << zeroWidth << "width of 0";
}

void DocumentTest::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    SheetDocument document;
    const QString path = writeFixture(dir.filePath(QStringLiteral("bad.bmp")), bytes);
    const QString error = errorOf([&] { document.open(toUtf8(path)); });
    QVERIFY2(error.contains(expected), qPrintable(error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // A refused open leaves the document closed and without bytes, and the file on disk as it was.
    QVERIFY(!document.isOpen());
    QVERIFY(huevane::toQByteArray(document.bytes()).isEmpty());
    QCOMPARE(readFixture(path), bytes);
}

void DocumentTest::colorsAreReadFromTheBytes()
{
    QByteArray bytes = blankSheet();
    setEntry(bytes, 0, 48, 32, 16, 0xAB); // the reserved byte plays no part
    setEntry(bytes, 16 * 7 + 15, 1, 2, 3);
    SheetDocument document = documentOf(bytes);
    // The first component, 48 or 0x30, lands in the lowest byte and the third, 16 or 0x10, in bits
    // 16 to 23. The 0xAB in the reserved byte does not reach the top byte.
    QCOMPARE(document.color(0), 0x00102030u);
    QCOMPARE(document.palette(7).size(), size_t(16));
    QCOMPARE(document.palette(7).back(), makeColor(1, 2, 3));
    QCOMPARE(document.palette(7).front(), 0u);
    // After an edit, the colour is the bytes' new colour.
    document.copyEntry(127, 0);
    QCOMPARE(document.color(0), makeColor(1, 2, 3));
    // Offset 57 is 54 + 3, the fourth byte of entry 0. It held 0xAB until copyEntry() replaced all
    // four bytes, so a copy of the three colour bytes alone would fail here.
    QCOMPARE(quint8(huevane::toQByteArray(document.bytes())[57]),
             quint8(0)); // and entry 127's reserved byte
    // With no sheet open, reading a colour gives 0 and does not throw, whereas setColor() is
    // refused.
    QCOMPARE(SheetDocument().color(5), 0u);
}

void DocumentTest::operations_data()
{
    QTest::addColumn<Operation>("op");
    QTest::addColumn<QByteArray>("before");
    // Whether the record should hold anything; operations() also checks this flag against the
    // expected bytes themselves.
    QTest::addColumn<bool>("changes");
    const QByteArray b = fixture();
    QTest::newRow("setColor") << SetColor << b << true;
    QTest::newRow("setColor, the same colour") << SetSameColor << b << false;
    QTest::newRow("copyEntry 5 onto 200") << CopyEntry << b << true;
    QTest::newRow("copyEntry onto itself") << CopyEntryOntoItself << b << false;
    QTest::newRow("copyPalette 2 onto 10") << CopyPalette << b << true;
    QTest::newRow("copyPalette onto itself") << CopyPaletteOntoItself << b << false;
    QTest::newRow("importPalette") << ImportPalette << b << true;
    QTest::newRow("previewRow 10") << PreviewRow << b << true;
    QTest::newRow("previewRow 3, old layout") << PreviewRowOldLayout << b << true;
    QTest::newRow("nullPalette") << NullPalette << b << true;
    // The sheet already has what the operation writes, so a rewrite of the whole area must still
    // record nothing.
    QTest::newRow("nullPalette, already null")
        << NullPalette << withNibbles(b, 0, 0, 1158) << false;
    QTest::newRow("convertToNewLayout") << ConvertToNewLayout << b << true;
    QTest::newRow("revertToOldLayout") << RevertToOldLayout << b << true;
    // The 300 bytes after the pixels belong to the file too and have to come through the move
    // unchanged.
    QTest::newRow("convertToNewLayout, noise with trailing bytes")
        << ConvertToNewLayout << noiseSheet(488, 300) << true;
    // 232 rows of 256 bytes after the first 1,078 make 60,470 bytes, the least that the band
    // operations accept. One byte fewer is refused in bandRefusedOnShortDocument().
    QTest::newRow("revertToOldLayout, shortest sheet")
        << RevertToOldLayout << noiseSheet(232) << true;
}

void DocumentTest::operations()
{
    QFETCH(Operation, op);
    QFETCH(QByteArray, before);
    QFETCH(bool, changes);
    SheetDocument document = documentOf(before);
    const ByteChange change = run(document, op);
    const QByteArray after = huevane::toQByteArray(document.bytes());
    // No operation may change the length. Checking it first also means that bytes which differ
    // below do so at some offset that can be reported.
    QCOMPARE(after.size(), before.size());
    const QByteArray expected = expectedAfter(before, op);
    const QList<ByteRun> expectedRuns = differences(before, expected);
    // Reports the first wrong offset, which says more about a sheet of many thousand bytes than a
    // comparison of the whole arrays.
    if (after != expected)
        QFAIL(qPrintable(QStringLiteral("the bytes differ first at offset %1")
                             .arg(differences(after, expected).first().offset)));
    // The record holds exactly the bytes that changed, in maximal runs.
    QCOMPARE(change.isEmpty(), !changes);
    // Guards the test data: a row whose flag disagrees with expectedAfter() fails here, even if
    // the document is right.
    QCOMPARE(expectedRuns.isEmpty(), !changes);
    QCOMPARE(change.runCount(), expectedRuns.size());
    QVERIFY(runsOf(change) == expectedRuns);
    QCOMPARE(change.byteCount(), byteCount(expectedRuns));

    // The same record serves both ways and is not used up: undo puts back the old bytes, and redo
    // then the new ones.
    document.undo(change);
    QCOMPARE(huevane::toQByteArray(document.bytes()), before);
    document.redo(change);
    QCOMPARE(huevane::toQByteArray(document.bytes()), expected);

    // Without records: the same bytes, and nothing recorded.
    SheetDocument unrecorded = documentOf(before);
    unrecorded.setRecordsChanges(false);
    // An empty record here does not mean that nothing changed, so such an edit cannot be taken
    // back with undo().
    QVERIFY(run(unrecorded, op).isEmpty());
    QVERIFY(huevane::toQByteArray(unrecorded.bytes()) == expected);
}

void DocumentTest::undoAndRedoInTurn()
{
    // A sequence of edits taken back in reverse order and done again in order.
    const QByteArray original = fixture();
    SheetDocument document = documentOf(original);
    QList<ByteChange> changes;
    // Starts with the untouched bytes and so stays one longer than changes: states[i] is the sheet
    // before changes[i], and states[i + 1] the sheet after it.
    QList<QByteArray> states{original};
    for (Operation op : {PreviewRow, CopyPalette, ConvertToNewLayout, SetColor, ImportPalette,
                         PreviewRowOldLayout, RevertToOldLayout, CopyEntry}) {
        changes << run(document, op);
        states << huevane::toQByteArray(document.bytes());
    }
    // A record fits only the state its edit left behind, so the last edit is undone first.
    // qsizetype is signed, which lets i reach -1 and end the loop.
    for (qsizetype i = changes.size() - 1; i >= 0; --i) {
        document.undo(changes[i]);
        QCOMPARE(huevane::toQByteArray(document.bytes()), states[i]);
    }
    for (qsizetype i = 0; i < changes.size(); ++i) {
        document.redo(changes[i]);
        QCOMPARE(huevane::toQByteArray(document.bytes()), states[i + 1]);
    }
}

void DocumentTest::rewritesInARow()
{
    // The whole-area rewrites one after the other, their records dropped at
    // once or kept, while copies of earlier bytes are held: each leaves the
    // bytes worked out from the one before, and neither a copy nor a kept
    // record changes afterwards.
    const Operation ops[] = {PreviewRow,         PreviewRow,          NullPalette,
                             ConvertToNewLayout, PreviewRowOldLayout, NullPalette,
                             RevertToOldLayout,  PreviewRow};
    // The first pass lets each record die at the end of its turn, the second keeps them all alive,
    // so the rewrites run both with and without older records holding bytes.
    for (bool keepRecords : {false, true}) {
        SheetDocument document = documentOf(noiseSheet(488, 40));
        QList<QByteArray> held;
        QList<ByteChange> kept;
        for (Operation op : ops) {
            const QByteArray before = huevane::toQByteArray(document.bytes());
            const QByteArray expected = expectedAfter(before, op);
            ByteChange change = run(document, op);
            QCOMPARE(huevane::toQByteArray(document.bytes()), expected);
            if (keepRecords)
                kept << std::move(change);
            // Adds a pair: a deep copy made through the pointer, then the array itself, which
            // shares its memory. If a later rewrite wrote into that memory, the second would no
            // longer match the first.
            held << QByteArray(before.constData(), before.size()) << before;
        }
        for (qsizetype i = 0; i < held.size(); i += 2)
            QCOMPARE(held[i + 1], held[i]);
        // Nothing is kept in the first pass, so the loop is empty then. In the second, undoing
        // from the last record to the first must lead back to the opening bytes, held first in the
        // list.
        for (qsizetype i = kept.size() - 1; i >= 0; --i)
            document.undo(kept[i]);
        if (keepRecords)
            QCOMPARE(huevane::toQByteArray(document.bytes()), held.first());
    }
}

void DocumentTest::combinedGoesFromFirstToLast()
{
    // Every pair of operations, one after the other: their combined record
    // holds exactly the bytes that differ between the first state and the
    // last, in maximal runs, and takes the document back and forth between
    // the two.
    const QByteArray first = fixture();
    // Twelve operations on each side give 144 pairs, among them an operation followed by itself
    // and ones that change nothing. Each pair starts from a fresh document.
    for (int ia = SetColor; ia <= RevertToOldLayout; ++ia) {
        for (int ib = SetColor; ib <= RevertToOldLayout; ++ib) {
            const auto a = Operation(ia);
            const auto b = Operation(ib);
            const QByteArray pair = QByteArray::number(ia) + " then " + QByteArray::number(ib);
            SheetDocument document = documentOf(first);
            const ByteChange one = run(document, a);
            const ByteChange two = run(document, b);
            const QByteArray last = huevane::toQByteArray(document.bytes());
            const ByteChange both = ByteChange::combined(one, two);
            // The runs are compared with the difference between the two end states, so a byte
            // changed by the first operation and restored by the second must not appear in the
            // combined record.
            QVERIFY2(runsOf(both) == differences(first, last), pair.constData());
            document.undo(both);
            QVERIFY2(huevane::toQByteArray(document.bytes()) == first, pair.constData());
            document.redo(both);
            QVERIFY2(huevane::toQByteArray(document.bytes()) == last, pair.constData());
        }
    }
    // A change undone by the next leaves nothing.
    SheetDocument document = documentOf(first);
    const ColorValue was = document.color(77);
    const ByteChange there = document.setColor(77, makeColor(8, 8, 8));
    const ByteChange back = document.setColor(77, was);
    QVERIFY(ByteChange::combined(there, back).isEmpty());
    // An empty record is neutral on either side: combining with it gives the other record back.
    QCOMPARE(ByteChange::combined(there, ByteChange()), there);
    QCOMPARE(ByteChange::combined(ByteChange(), back), back);
}

void DocumentTest::bandRefusedOnShortDocument_data()
{
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QString>("command");
    QTest::newRow("convert") << true << "Convert to new tarsel";
    QTest::newRow("revert") << false << "Revert to old tarsel";
}

void DocumentTest::bandRefusedOnShortDocument()
{
    QFETCH(bool, convert);
    QFETCH(QString, command);
    QByteArray bytes = blankSheet(256, 232);
    // Takes 60,470 bytes down to 60,469. The height is lowered to 231 as well, because a header
    // promising 232 rows would go past the end and the sheet would be refused on opening, before
    // the band check is reached.
    bytes.chop(1);
    putU32(bytes, 22, 231);
    // Fills the pixels with values that vary along the row, 0x96 at offset 1,078 and 0x97 at the
    // next, so that a band moved in spite of the refusal would show in the bytes.
    for (qsizetype i = 1078; i < bytes.size(); ++i)
        bytes[i] = char(0x90 | (i & 0x0F));
    SheetDocument document = documentOf(bytes);
    const QString error =
        errorOf([&] { convert ? document.convertToNewLayout() : document.revertToOldLayout(); });
    QCOMPARE(error, QStringLiteral("%1 needs a sheet of at least 60,470 bytes, so that both "
                                   "positions of the portrait band lie inside it; this one has "
                                   "60,469 bytes and was not changed.")
                        .arg(command));
    QCOMPARE(huevane::toQByteArray(document.bytes()), bytes);
}

void DocumentTest::colorTableOperationsRefused()
{
    SheetDocument document = documentOf(fixture());
    // One more than a row holds. The whole import is refused; the first sixteen are not taken.
    QList<ColorValue> seventeen(17, makeColor(8, 8, 8));
    QCOMPARE(errorOf([&] { document.importPalette(3, toVector(seventeen)); }),
             QStringLiteral("The palette file has 17 colours; a palette holds at most 16."));
    QCOMPARE(huevane::toQByteArray(document.bytes()), fixture());
    // Without a document there is no table to change.
    SheetDocument none;
    const QString noTable =
        QStringLiteral("No sheet is open, so there is no colour table to change.");
    // The indices in these calls are all in range, so the refusal can only be about the missing
    // sheet.
    QCOMPARE(errorOf([&] { none.setColor(1, 0); }), noTable);
    QCOMPARE(errorOf([&] { none.copyEntry(1, 2); }), noTable);
    QCOMPARE(errorOf([&] { none.copyPalette(1, 2); }), noTable);
    QCOMPARE(errorOf([&] { none.importPalette(1, {0}); }), noTable);
    // Previewing works on pixels and not on the colour table: without a sheet it returns an empty
    // record and raises no error.
    QVERIFY(none.previewRow(2, false).isEmpty());
    QVERIFY(huevane::toQByteArray(none.bytes()).isEmpty());
}

void DocumentTest::saveKeepsPermissionBits()
{
    QTemporaryDir dir;
    const QString path = writeFixture(dir.filePath(QStringLiteral("s.bmp")), fixture());
    // chmod() and stat() take the name as the bytes the file system uses, not as a QString.
    const QByteArray encoded = QFile::encodeName(path);
    // Bits that no new file gets by default.
    QCOMPARE(::chmod(encoded.constData(), 0751), 0);
    SheetDocument document;
    document.open(toUtf8(path));
    // An edit before saving makes the file's contents differ from the fixture, so the comparison
    // below shows that save() really wrote.
    document.setColor(3, makeColor(8, 16, 24));
    document.save();
    QCOMPARE(readFixture(path), huevane::toQByteArray(document.bytes()));
    struct stat st
    {
    };
    QCOMPARE(::stat(encoded.constData(), &st), 0);
    // The mask drops the file-type bits that st_mode also carries and keeps the permission bits
    // with set-user-ID, set-group-ID and sticky.
    QCOMPARE(st.st_mode & 07777, mode_t(0751));
}

using IndexedOperation = std::function<ByteChange(SheetDocument&)>;
Q_DECLARE_METATYPE(IndexedOperation)

// An entry or a palette row out of range is refused by the index itself,
// with a message naming it, before the operation reads or writes a byte: an
// entry of -1 would address the information header, one of 256 the pixels.
void DocumentTest::indicesOutOfRangeRefused_data()
{
    QTest::addColumn<IndexedOperation>("operation");
    QTest::addColumn<QString>("message");
    // Entry -1 would start at 54 - 4 = 50, in the last four header bytes, and entry 256 at 54 +
    // 1,024 = 1,078, the first pixel byte.
    const QString entryMinus =
        QStringLiteral("There is no colour-table entry -1; entries run from 0 to 255.");
    const QString entry256 =
        QStringLiteral("There is no colour-table entry 256; entries run from 0 to 255.");
    const QString row16 = QStringLiteral("There is no palette row 16; rows run from 0 to 15.");
    const QString rowMinus = QStringLiteral("There is no palette row -1; rows run from 0 to 15.");
    // The parameter type turns each lambda into an IndexedOperation. QTest matches a value's type
    // against its column, so a bare lambda could not be streamed into the row.
    const auto row = [](const char* name, IndexedOperation op, const QString& message) {
        QTest::newRow(name) << op << message;
    };
    row(
        "setColor -1", [](SheetDocument& d) { return d.setColor(-1, 0x00FFFFFF); }, entryMinus);
    row(
        "setColor 256", [](SheetDocument& d) { return d.setColor(256, 0x00FFFFFF); }, entry256);
    row(
        "copyEntry from -1", [](SheetDocument& d) { return d.copyEntry(-1, 3); }, entryMinus);
    row(
        "copyEntry to 256", [](SheetDocument& d) { return d.copyEntry(3, 256); }, entry256);
    row(
        "copyPalette from 16", [](SheetDocument& d) { return d.copyPalette(16, 2); }, row16);
    row(
        "copyPalette to -1", [](SheetDocument& d) { return d.copyPalette(2, -1); }, rowMinus);
    row(
        "importPalette 16",
        [](SheetDocument& d) { return d.importPalette(16, {makeColor(8, 8, 8)}); }, row16);
    row(
        "previewRow 16", [](SheetDocument& d) { return d.previewRow(16, false); }, row16);
    row(
        "previewRow -1", [](SheetDocument& d) { return d.previewRow(-1, true); }, rowMinus);
    row(
        "ramp to 256", [](SheetDocument& d) { return d.ramp(0, 256); }, entry256);
    row(
        "swap -1", [](SheetDocument& d) { return d.swap(-1, 5); }, entryMinus);
}

void DocumentTest::indicesOutOfRangeRefused()
{
    QFETCH(IndexedOperation, operation);
    QFETCH(QString, message);
    const QByteArray before = noiseSheet();
    SheetDocument document = documentOf(before);
    QCOMPARE(errorOf([&] { operation(document); }), message);
    // Noise makes a stray write likely to show, wherever in the sheet it lands.
    QCOMPARE(huevane::toQByteArray(document.bytes()), before);
}

// The last entry and the last row are indices like any other.
void DocumentTest::indicesAtTheEndsAccepted()
{
    SheetDocument document = documentOf(noiseSheet());
    QCOMPARE(EntryIndex(255).value(), 255);
    QCOMPARE(PaletteRow(15).value(), 15);
    document.setColor(255, makeColor(8, 16, 24));
    QCOMPARE(document.color(255), makeColor(8, 16, 24));
    // Row 15 ends with entry 15 × 16 + 15 = 255, so the colour set above is copied along into
    // entry 15.
    document.copyPalette(15, 0);
    QCOMPARE(document.palette(0), document.palette(15));
    document.copyEntry(0, 255);
    QCOMPARE(document.color(255), document.color(0));
}

void DocumentTest::opensInTurnReuseNothingHeld()
{
    // Sheets of other sizes opened one after the other into one document,
    // which reads each into the memory of one before when nothing holds it:
    // each gives its file's bytes exactly, and bytes that a holder or an
    // edit's record still holds stay as they were.
    QTemporaryDir dir;
    // Lengths go up and down between neighbours, so a sheet is read after both longer and shorter
    // ones; bytes left over from a longer one would break the exact comparison.
    const QList<QByteArray> sheets = {noiseSheet(488, 40), noiseSheet(100),  noiseSheet(488, 700),
                                      noiseSheet(2),       noiseSheet(300),  noiseSheet(488, 40),
                                      noiseSheet(488),     noiseSheet(7, 3), noiseSheet(488, 40)};
    SheetDocument document;
    QList<QByteArray> expected;
    QList<SharedBytes> held;
    QList<ByteChange> kept;
    QList<QByteArray> previewed;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QString path =
            writeFixture(dir.filePath(QStringLiteral("s%1.bmp").arg(i)), sheets[i]);
        document.open(huevane::toUtf8(path));
        QCOMPARE(huevane::toQByteArray(document.bytes()), sheets[i]);
        // Sheets 0, 3 and 6 are held as shared bytes, and 1, 4 and 7 are edited with the record
        // kept. Sheets 2, 5 and 8 are left without a holder, which is when their memory may be
        // used again.
        if (i % 3 == 0) {
            held << document.sharedBytes();
            expected << sheets[i];
        } else if (i % 3 == 1) {
            kept << document.previewRow(2, false);
            previewed << huevane::toQByteArray(document.bytes());
        }
    }
    // Checked only after all nine opens, when any reuse of held memory would have done its damage.
    for (qsizetype i = 0; i < held.size(); ++i)
        QCOMPARE(huevane::toQByteArray(held[i].span()), expected[i]);
    // Each record still takes its sheet to the preview it recorded.
    for (qsizetype k = 0; k < kept.size(); ++k) {
        // Record k came from sheet 3k + 1. The previews were never saved, so opening the file
        // again gives the state that redo() has to start from.
        document.open(huevane::toUtf8(dir.filePath(QStringLiteral("s%1.bmp").arg(3 * k + 1))));
        document.redo(kept[k]);
        QCOMPARE(huevane::toQByteArray(document.bytes()), previewed[k]);
    }
}

// Starts the tests with a QCoreApplication, so they need no display. The .moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DocumentTest)
#include "document_test.moc"
