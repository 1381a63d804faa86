// SPDX-License-Identifier: MIT
// The session's document: a refused file keeps the previous one, Refresh's
// grid and sheet decode, and saving. (The open checks themselves:
// document_test.)

#include "editor/entry_pixels.h"
#include "editor/model_text.h"
#include "editor/sheet_session.h"
#include "model/huevane_error.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace huevane;
using namespace testsupport;

namespace {

// Puts the bytes in the test's temporary folder, replacing a file of that name, and gives back the
// path, ready for openSheet(). The name may hold a subfolder, as in "sub/s.bmp", if that folder is
// there already.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    return writeFixture(dir.filePath(name), bytes);
}

// Turns the outcome of an open into a string the tests can check: the text of the HuevaneError, or
// an empty string when the sheet opened. An exception of another type passes through and fails the
// test.
QString openError(SheetSession& session, const QString& path)
{
    try {
        session.openSheet(path);
    } catch (const HuevaneError& e) {
        return huevane::toQString(e.text());
    }
    return QString();
}

} // namespace

// The tests share no members: the objects a test works on are local to it, so the order of the
// slots doesn't matter. A slot whose name ends in _data supplies the rows for the slot of the same
// name without that ending.
class SheetDocumentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusedFileKeepsPreviousDocument();
    void acceptsOtherSizesAndTrailingBytes_data();
    void acceptsOtherSizesAndTrailingBytes();
    void gridShowsEntriesAsSolidBlocks();
    void gridIgnoresReservedByte();
    void gridMarksUnusedEntries();
    void refreshTwiceGivesSameViews();
    void decodeFollowsPixelBytes();
    void viewShowsPreview();
    void displayFollowsEveryChange_data();
    void displayFollowsEveryChange();
    void displayChangeHoldsWhatChanges();
    void entryPixelsListEveryPixel();
    void saveWritesDocumentBytes();
    void saveFailureLeavesFileAndDocument();
    void saveWithoutSheetSaysSo();
};

void SheetDocumentTest::refusedFileKeepsPreviousDocument()
{
    QTemporaryDir dir;
    SheetSession session;
    QByteArray good = patternedSheet();
    const QString goodPath = writeFile(dir, QStringLiteral("good.bmp"), good);
    session.openSheet(goodPath);
    // copy() takes pixels of its own, so the comparison after the refusals can't be met by an
    // image that changed along with the view.
    const QImage gridBefore = session.view().gridPicture().copy();
    const QImage sheetBefore = session.view().sheetPicture().copy();

    QByteArray bad = good;
    // Offset 28 of a BMP file is the bits-per-pixel field. With 4 there the header no longer
    // describes 8-bit pixels, while all the other bytes stay good.
    putU16(bad, 28, 4);
    const QString badPath = writeFile(dir, QStringLiteral("bad.bmp"), bad);
    QVERIFY(!openError(session, badPath).isEmpty());
    // Three kinds of refusal follow one another on the same session: a wrong header, a missing
    // file and a folder. The checks below therefore also cover refusals in a row.
    QVERIFY(!openError(session, dir.filePath(QStringLiteral("missing.bmp"))).isEmpty());
    QVERIFY(openError(session, dir.path()).contains(QStringLiteral("it is a folder")));

    QCOMPARE(huevane::toQByteArray(session.document().bytes()), good);
    // The document's path is expected in absolute form and still names the good file, which is
    // where the save below has to go.
    QCOMPARE(huevane::toQString(session.document().path()), QFileInfo(goodPath).absoluteFilePath());
    QCOMPARE(session.view().gridPicture(), gridBefore);
    QCOMPARE(session.view().sheetPicture(), sheetBefore);
    // A save after the refusal writes the good document to its own file only.
    session.save();
    QCOMPARE(readFixture(goodPath), good);
    QCOMPARE(readFixture(badPath), bad);
}

void SheetDocumentTest::acceptsOtherSizesAndTrailingBytes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("trailing");
    QTest::newRow("standard") << 256 << 488 << 0;
    QTest::newRow("128 x 256") << 128 << 256 << 0;
    // BMP rows are padded to a multiple of 4 bytes, so a row of 5 pixels takes 8 bytes and the
    // decode has to step over 3 of them.
    QTest::newRow("odd width") << 5 << 3 << 0;
    QTest::newRow("trailing bytes") << 256 << 488 << 1000;
}

void SheetDocumentTest::acceptsOtherSizesAndTrailingBytes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, trailing);
    QTemporaryDir dir;
    SheetSession session;
    const QByteArray bytes = blankSheet(width, height, trailing);
    session.openSheet(writeFile(dir, QStringLiteral("s.bmp"), bytes));
    QCOMPARE(session.view().sheetPicture().size(), QSize(width, height));
    // The document keeps the whole file, including row padding and the bytes after the pixels, not
    // just the parts that the decode reads.
    QCOMPARE(huevane::toQByteArray(session.document().bytes()), bytes);
}

void SheetDocumentTest::gridShowsEntriesAsSolidBlocks()
{
    QTemporaryDir dir;
    SheetSession session;
    QByteArray bytes = blankSheet();
    setEntry(bytes, 0, 48, 32, 16);
    setEntry(bytes, 37, 1, 2, 3);
    // Blue is 254, not 255, so that this cell can be told from the white lines around it.
    setEntry(bytes, 255, 255, 255, 254);
    // Pixels use the probed entries, so that their cells carry no unused mark.
    bytes[qsizetype(geo::kPixelOffset)] = char(37);
    bytes[qsizetype(geo::kPixelOffset + 1)] = char(255);
    bytes[qsizetype(geo::kPixelOffset + 2)] = char(1);
    session.openSheet(writeFile(dir, QStringLiteral("s.bmp"), bytes));
    const QImage& grid = session.view().gridPicture();
    // 16 cells with a pitch of 12 pixels, plus one closing line: 16 * 12 + 1 = 193.
    QCOMPARE(grid.size(), QSize(193, 193));
    struct Probe
    {
        int entry;
        QRgb rgb;
    };
    for (const Probe& p : {Probe{0, qRgb(48, 32, 16)}, Probe{37, qRgb(1, 2, 3)},
                           Probe{255, qRgb(255, 255, 254)}, Probe{1, qRgb(0, 0, 0)}}) {
        // (x0, y0) is where the cell's top and left lines cross. Entry 37 is in column 5 of row 2,
        // so it starts at (60, 24) and its inside runs from (61, 25) to (71, 35).
        const int x0 = 12 * (p.entry % 16), y0 = 12 * (p.entry / 16);
        for (int y = y0 + 1; y <= y0 + 11; ++y)
            for (int x = x0 + 1; x <= x0 + 11; ++x)
                QCOMPARE(grid.pixel(x, y), p.rgb);
        // The lines between the cells stay white.
        for (int i = 0; i <= 12; ++i) {
            QCOMPARE(grid.pixel(x0 + i, y0), qRgb(255, 255, 255));
            QCOMPARE(grid.pixel(x0, y0 + i), qRgb(255, 255, 255));
        }
    }
    // The closing lines at 192 belong to no cell's top or left side, so the loop over the probed
    // cells doesn't cover their whole length.
    for (int i = 0; i < 193; ++i) {
        QCOMPARE(grid.pixel(192, i), qRgb(255, 255, 255));
        QCOMPARE(grid.pixel(i, 192), qRgb(255, 255, 255));
    }
}

void SheetDocumentTest::gridIgnoresReservedByte()
{
    QTemporaryDir dir;
    QByteArray plain = blankSheet();
    // The last argument is the fourth byte of the palette entry. The two files differ in that byte
    // alone, so a difference in the views could come from nowhere else.
    setEntry(plain, 9, 10, 20, 30, 0);
    QByteArray reserved = plain;
    setEntry(reserved, 9, 10, 20, 30, 0xAB);
    SheetSession a, b;
    a.openSheet(writeFile(dir, QStringLiteral("a.bmp"), plain));
    b.openSheet(writeFile(dir, QStringLiteral("b.bmp"), reserved));
    QCOMPARE(a.view().gridPicture(), b.view().gridPicture());
    QCOMPARE(a.view().sheetPicture().color(9), b.view().sheetPicture().color(9));
}

// The cell of an entry that no pixel holds carries a five-pixel stroke from
// (6, 4) to (10, 0) of its inside, white on a dark colour and black on a light
// one; the mark follows the pixels after an edit and goes with them on undo.
void SheetDocumentTest::gridMarksUnusedEntries()
{
    QTemporaryDir dir;
    SheetSession session;
    QByteArray bytes = blankSheet(); // every pixel entry 0
    setEntry(bytes, 5, 16, 16, 16);
    // Entry 21 is light and gets three pixels below; entry 5 is dark and gets none. Entry 37 keeps
    // the blank sheet's black and is unused too.
    setEntry(bytes, 21, 240, 240, 200);
    for (int i = 0; i < 3; ++i)
        bytes[qsizetype(geo::kPixelOffset + i)] = char(21);
    session.openSheet(writeFile(dir, QStringLiteral("s.bmp"), bytes));
    // The reference is taken once and read again after each edit, so the view has to update this
    // same image in place.
    const QImage& grid = session.view().gridPicture();
    // Gives the five pixels on the stroke's place, from the top down, whether or not a mark is
    // drawn there. In a used cell they have the cell's own colour. If another inside pixel differs
    // from the cell's colour, the result has one element and so equals none of the five-pixel
    // lists.
    const auto markOf = [&grid](int entry) {
        const int x0 = 12 * (entry % 16) + 1, y0 = 12 * (entry / 16) + 1;
        QList<QRgb> mark;
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 11; ++x) {
                // The stroke is the diagonal x + y = 10 for x from 6 to 10. The bottom left pixel
                // (0, 10) lies off it, which is why it can serve as the cell's colour in the
                // comparison below.
                const bool stroke = x >= 6 && x <= 10 && y == 10 - x;
                if (stroke)
                    mark << grid.pixel(x0 + x, y0 + y);
                else if (grid.pixel(x0 + x, y0 + y) != grid.pixel(x0, y0 + 10))
                    return QList<QRgb>{0}; // the rest of the cell is not its colour
            }
        }
        return mark;
    };
    const QList<QRgb> white(5, qRgb(255, 255, 255));
    const QList<QRgb> black(5, qRgb(0, 0, 0));
    QCOMPARE(markOf(5), white);
    QCOMPARE(markOf(0), QList<QRgb>(5, qRgb(0, 0, 0))); // used: solid black
    QCOMPARE(markOf(21), QList<QRgb>(5, qRgb(240, 240, 200)));
    QCOMPARE(markOf(37), white);
    // 256 * 488 = 124928 pixels, less the three given to entry 21.
    QCOMPARE(session.view().entryPixels(0), 256 * 488 - 3);
    QCOMPARE(session.view().entryPixels(21), 3);
    QCOMPARE(session.view().entryPixels(5), 0);
    // Previewing row 1 moves the sprite pixels from entry 0 to 16 and the
    // 48 x 32 portrait block to 144 (and 21 stays).
    session.previewRow(1);
    QCOMPARE(markOf(0), white);
    QCOMPARE(markOf(16), QList<QRgb>(5, qRgb(0, 0, 0)));
    // 48 * 32 = 1536 pixels went to entry 144, which is row 9 and column 0 of the palette, and not
    // to entry 16.
    QCOMPARE(session.view().entryPixels(16), 256 * 488 - 3 - 1536);
    QCOMPARE(session.view().entryPixels(144), 1536);
    // A light colour on an unused entry gets a black mark.
    session.setColor(5, makeColor(240, 240, 240), QStringLiteral("Set Colour"));
    QCOMPARE(markOf(5), black);
    // Two steps were made, so two are taken back: first the colour of entry 5, then the preview of
    // row 1.
    session.undo();
    session.undo();
    QCOMPARE(markOf(0), QList<QRgb>(5, qRgb(0, 0, 0)));
    QCOMPARE(markOf(16), white);
    QCOMPARE(markOf(5), white);
}

void SheetDocumentTest::refreshTwiceGivesSameViews()
{
    QTemporaryDir dir;
    SheetSession session;
    session.openSheet(writeFile(dir, QStringLiteral("s.bmp"), patternedSheet()));
    // Deep copies, so that the two refreshes can't change the images they are compared with.
    const QImage grid = session.view().gridPicture().copy();
    const QImage sheet = session.view().sheetPicture().copy();
    session.refresh();
    session.refresh();
    QCOMPARE(session.view().gridPicture(), grid);
    QCOMPARE(session.view().sheetPicture(), sheet);
}

void SheetDocumentTest::decodeFollowsPixelBytes()
{
    QTemporaryDir dir;
    QByteArray bytes = blankSheet();
    bytes[qsizetype(geo::pixelOffset(10, 20))] = char(0x25);
    // Rows are stored from the bottom up after 54 header bytes and 1024 palette bytes. The top row
    // starts at 1078 + 487 * 256 = 125750, and the bottom row ends at 1078 + 255 = 1333. The
    // literal numbers check the decode without help from geo::pixelOffset().
    bytes[125750] = char(0x07); // top-left pixel
    bytes[1333] = char(0xF1);   // bottom-right pixel
    SheetSession session;
    const QString path = writeFile(dir, QStringLiteral("s.bmp"), bytes);
    session.openSheet(path);
    const QImage* picture = &session.view().sheetPicture();
    QCOMPARE(picture->pixelIndex(10, 20), 0x25);
    QCOMPARE(picture->pixelIndex(0, 0), 0x07);
    QCOMPARE(picture->pixelIndex(255, 487), 0xF1);

    // The same path is written again with one pixel changed from 0x25 to 0x35, so the second open
    // has to read the file anew to show 53.
    bytes[qsizetype(geo::pixelOffset(10, 20))] = char(0x35);
    writeFile(dir, QStringLiteral("s.bmp"), bytes);
    session.openSheet(path);
    QCOMPARE(session.view().sheetPicture().pixelIndex(10, 20), 53);
}

void SheetDocumentTest::viewShowsPreview()
{
    QTemporaryDir dir;
    SheetSession session;
    session.openSheet(writeFile(dir, QStringLiteral("s.bmp"), patternedSheet()));
    session.previewRow(10);
    // Reads the byte afresh at each call, since the preview and the reset both change it. 1158 =
    // 1078 + 80 is pixel 80 of the bottom row, hence (80, 487) in the picture.
    const auto byte1158 = [&] { return session.document().bytes()[1158]; };
    // The high four bits are the palette row: row 10 gives values from 160 to 175. After
    // nullPalette() they are zero, so the value is below 16.
    QCOMPARE(byte1158() >> 4, 10);
    QCOMPARE(session.view().sheetPicture().pixelIndex(80, 487), int(byte1158()));
    session.nullPalette();
    QVERIFY(byte1158() < 16);
    QCOMPARE(session.view().sheetPicture().pixelIndex(80, 487), int(byte1158()));
}

void SheetDocumentTest::displayFollowsEveryChange_data()
{
    // Sizes whose rows are and are not a multiple of 16, 64 and 4 bytes wide.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("standard") << 256 << 488;
    QTest::newRow("odd width") << 5 << 3;
    // 71 = 64 + 7, so a row holds a whole block of 64 or several of 16 and still leaves a
    // remainder.
    QTest::newRow("71 x 40") << 71 << 40;
    QTest::newRow("128 x 256") << 128 << 256;
}

void SheetDocumentTest::displayFollowsEveryChange()
{
    // The 32-bit sheet shows the 8-bit picture's pixels in its colours after
    // every change, read after each or after several of them.
    QFETCH(int, width);
    QFETCH(int, height);
    const QString kStep = QStringLiteral("Colour");
    QTemporaryDir dir;
    SheetSession session;
    QByteArray bytes = blankSheet(width, height);
    // Starts right after the 54 header bytes, so the palette, its reserved bytes, the pixels and
    // any row padding all get varied values while the header stays valid.
    for (qsizetype i = 54; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 5) & 0xFF);
    session.openSheet(writeFile(dir, QStringLiteral("s.bmp"), bytes));
    // Compares with a conversion made from scratch. The call reads the 32-bit sheet, which takes
    // up the changes waiting since the last read, so where shows() is called decides how many
    // changes are taken up at once.
    const auto shows = [&] {
        return session.view().sheetDisplay() ==
               session.view().sheetPicture().convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY(shows());
    QCOMPARE(session.view().sheetDisplay().format(), QImage::Format_RGB32);
    // The order matters: the undo and redo steps near the end act on what the edits before them
    // left in the history.
    const std::function<void()> edits[] = {
        [&] { session.setColor(7, makeColor(1, 2, 3), kStep); },
        [&] { session.setColor(7, makeColor(200, 2, 3), kStep); },
        [&] {
            for (int e : {0, 16, 17, 99, 255})
                session.setColor(e, makeColor(e, 255 - e, 40), kStep);
        },
        [&] { session.copyEntry(3, 4); },
        // Sixteen colours at once: more than are patched pixel by pixel.
        [&] { session.copyPalette(2, 9); },
        [&] { session.previewRow(5); },
        [&] {
            // Two changes without a read between them: the pixels move to other entries, then one
            // colour changes. The next read has to take up both.
            session.previewRow(1);
            session.setColor(18, makeColor(9, 9, 9), kStep);
        },
        [&] { session.nullPalette(); },
        [&] { session.setColor(0, session.document().color(0), kStep); },
        [&] { session.undo(); },
        [&] {
            session.undo();
            session.undo();
        },
        [&] { session.redo(); },
    };
    for (const auto& e : edits) {
        e();
        QVERIFY(shows());
    }
    // The second pass reads the sheet just once, after the last edit, so the changes of the whole
    // list pile up first.
    for (const auto& e : edits)
        e();
    QVERIFY(shows());
    // Another sheet, of another size.
    session.openSheet(writeFile(dir, QStringLiteral("t.bmp"), patternedSheet()));
    QVERIFY(shows());
    // A change of one colour on the new sheet would show wrong pixels if anything found for the
    // old sheet were still in use.
    session.setColor(77, makeColor(5, 6, 7), kStep);
    QVERIFY(shows());
}

void SheetDocumentTest::displayChangeHoldsWhatChanges()
{
    // The window repaints the sheet where sheetDisplayChange() says: every
    // pixel that the next read of the 32-bit sheet changes lies in it, and a
    // colour's write gives just the box around its entry's pixels.
    const QString kStep = QStringLiteral("Colour");
    QTemporaryDir dir;
    SheetSession session;
    QByteArray bytes = blankSheet(40, 30);
    // Rows of 40 bytes need no padding, and stored row r is picture row 29 - r. The three pixels
    // of entry 9 are therefore at (7, 26), (31, 9) and (12, 20).
    for (qsizetype at : {54 + 1024 + 40 * 3 + 7, 54 + 1024 + 40 * 20 + 31, 54 + 1024 + 40 * 9 + 12})
        bytes[at] = char(9);
    // Every third pixel of stored rows 25 and 26, which are picture rows 4 and 3, gets one of the
    // entries 16 to 20.
    for (qsizetype at = 54 + 1024 + 40 * 25; at < 54 + 1024 + 40 * 27; at += 3)
        bytes[at] = char(16 + at % 5);
    session.openSheet(writeFile(dir, QStringLiteral("s.bmp"), bytes));
    const SheetView& view = session.view();
    // The expected box, found by scanning the 8-bit picture. Uniting a null QRect with a pixel
    // gives that pixel, so the box needs no special start and stays null for an entry without
    // pixels.
    const auto boxOf = [&](int entry) {
        QRect box;
        for (int y = 0; y < view.sheetPicture().height(); ++y)
            for (int x = 0; x < view.sheetPicture().width(); ++x)
                if (view.sheetPicture().pixelIndex(x, y) == entry)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const auto changedPixels = [&](const QImage& before, const QImage& after) {
        QRect changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        return changed;
    };
    // After an open nothing has been read yet, so the whole sheet is due.
    QCOMPARE(view.sheetDisplayChange(), QRect(0, 0, 40, 30));
    // Called for its effect alone: reading the 32-bit sheet empties the waiting change.
    view.sheetDisplay();
    QCOMPARE(view.sheetDisplayChange(), QRect());

    const std::function<void()> edits[] = {
        [&] { session.setColor(9, makeColor(1, 2, 3), kStep); },
        [&] { session.setColor(200, makeColor(1, 2, 3), kStep); },
        [&] { session.setColor(17, makeColor(90, 2, 3), kStep); },
        [&] { session.previewRow(3); },
        [&] { session.setColor(9 + 16 * 3, makeColor(5, 250, 3), kStep); },
        [&] { session.nullPalette(); },
        [&] { session.setColor(9, makeColor(7, 7, 7), kStep); },
    };
    for (const auto& e : edits) {
        const QImage before = view.sheetDisplay().copy();
        e();
        // The area must be fetched before the next sheetDisplay(), which empties it. The read that
        // makes the "after" picture is the call on the following line.
        const QRect area = view.sheetDisplayChange();
        const QRect changed = changedPixels(before, view.sheetDisplay());
        // QRect::contains() is false for a null rectangle, so an edit that changes no visible
        // pixel, such as the colour of the unused entry 200, needs the second condition.
        QVERIFY(area.contains(changed) || changed.isEmpty());
        QCOMPARE(view.sheetDisplayChange(), QRect());
    }
    // A write of one colour: the box of its pixels, or nothing where no
    // pixel holds it.
    session.setColor(9, makeColor(70, 80, 90), kStep);
    QCOMPARE(view.sheetDisplayChange(), boxOf(9));
    // Both corners belong to the box: x from 7 to 31 and y from 9 to 26. The fixed numbers keep
    // boxOf() from being checked against itself only.
    QCOMPARE(boxOf(9), QRect(QPoint(7, 9), QPoint(31, 26)));
    // Empties the change first; otherwise the box of entry 9 would still be waiting when entry 201
    // is checked.
    view.sheetDisplay();
    session.setColor(201, makeColor(70, 80, 90), kStep);
    QCOMPARE(view.sheetDisplayChange(), QRect());
    // Two colours: the box around both.
    session.setColor(9, makeColor(1, 80, 90), kStep);
    session.setColor(17, makeColor(1, 80, 90), kStep);
    QCOMPARE(view.sheetDisplayChange(), boxOf(9) | boxOf(17));
    QVERIFY(view.sheetDisplay() == view.sheetPicture().convertToFormat(QImage::Format_RGB32));
}

void SheetDocumentTest::entryPixelsListEveryPixel()
{
    // Each pixel is listed once, under its entry, at its place in rows of
    // the stride asked for; the boxes hold exactly the entry's pixels.
    QImage indexed(13, 7, QImage::Format_Indexed8);
    // setPixel() on an indexed image refuses an index outside the colour table, so the table needs
    // its full size before the pixels are set.
    indexed.setColorCount(256);
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            indexed.setPixel(x, y, uint(x * y % 5 == 0 ? 3 : 40 + x / 4));
    // Wider than the image's 13 pixels and than its own 16-byte scan lines, so places counted in
    // either of those widths would be found out.
    constexpr int kStride = 20;
    EntryPixels pixels;
    pixels.find(indexed, kStride);
    // One slot for each place in the wider rows; -1 means that no entry has listed it yet.
    QList<int> seen(kStride * indexed.height(), -1);
    for (int entry = 0; entry < 256; ++entry) {
        QRect box;
        for (const qint32 at : pixels.places(entry)) {
            // Splits a place back into coordinates: 47 is x = 7 in row 2.
            const int x = at % kStride, y = at / kStride;
            QCOMPARE(seen[at], -1);
            seen[at] = entry;
            QCOMPARE(indexed.pixelIndex(x, y), entry);
            box |= QRect(x, y, 1, 1);
        }
        // The loop covers all 256 entries, so those without pixels are checked too; their box has
        // to be null.
        QCOMPARE(pixels.box(entry), box);
    }
    // 7 unused slots in each of 7 rows leave 49 at -1. With the check against double listing, this
    // shows that all 91 pixels were listed.
    QCOMPARE(seen.count(-1), (kStride - indexed.width()) * indexed.height());
    // Rows 0 and 5 whole, columns 0, 5 and 10 of the five others.
    QCOMPARE(pixels.places(3).size(), size_t(13 + 13 + 5 * 3));
}

void SheetDocumentTest::saveWritesDocumentBytes()
{
    QTemporaryDir dir;
    SheetSession session;
    const QByteArray bytes = patternedSheet();
    const QString path = writeFile(dir, QStringLiteral("s.bmp"), bytes);
    session.openSheet(path);
    // With the file gone, what is read back below can only come from save().
    QFile::remove(path);
    session.save();
    QCOMPARE(readFixture(path), bytes);
    // The folder holds the sheet and no other file, so the save must not leave a temporary one
    // behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("s.bmp")});
}

void SheetDocumentTest::saveFailureLeavesFileAndDocument()
{
    QTemporaryDir dir;
    SheetSession session;
    const QByteArray bytes = patternedSheet();
    const QString sub = dir.filePath(QStringLiteral("sub"));
    QVERIFY(QDir().mkdir(sub));
    const QString path = sub + QStringLiteral("/s.bmp");
    writeFile(dir, QStringLiteral("sub/s.bmp"), bytes);
    session.openSheet(path);
    // The folder disappears under the open sheet: the save fails and says where.
    QVERIFY(QDir(sub).removeRecursively());
    try {
        session.save();
        // Reached only if save() didn't throw; QFAIL then records the failure, which the handler
        // below doesn't catch as a HuevaneError.
        QFAIL("save into a missing folder succeeded");
    } catch (const HuevaneError& e) {
        QVERIFY2(toQString(e.text()).contains(QDir::toNativeSeparators(path)), e.what());
    }
    // The failed save must not have made the folder again.
    QVERIFY(!QFileInfo::exists(sub));
    QCOMPARE(huevane::toQByteArray(session.document().bytes()), bytes);
}

void SheetDocumentTest::saveWithoutSheetSaysSo()
{
    SheetSession session;
    try {
        session.save();
        QFAIL("save without a sheet succeeded");
    } catch (const HuevaneError& e) {
        QVERIFY(toQString(e.text()).contains(QStringLiteral("No sheet is open")));
    }
}

QTEST_GUILESS_MAIN(SheetDocumentTest)
#include "sheet_document_test.moc"
