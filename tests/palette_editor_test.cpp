// SPDX-License-Identifier: MIT
// The colour editor and the session, headless: the picker picture and its
// edges, the order of the writes that a selection makes through the sliders,
// what an open selects, that every change of the document is announced, and
// what the editor does while no sheet is open.

#include "editor/model_text.h"
#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "support/error_text.h"
#include "support/sheet_builder.h"

#include <QtTest>
#include <functional>
#include <vector>

using namespace huevane;
using namespace testsupport;

namespace {

// One colour-table entry with channels from 0 to 255. The defaulted comparison lets QCOMPARE take
// single entries and whole lists of them.
struct Rgb
{
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// Reads entry e from the raw document. Entries are four bytes each from offset 54, stored blue,
// green, red, reserved; entry 77 starts at 54 + 308 = 362 and its red is byte 364. The document
// has to reach that far, so call this with an open sheet.
Rgb entryOf(const QByteArray& document, int e)
{
    const qsizetype at = 54 + 4 * e;
    return {quint8(document[at + 2]), quint8(document[at + 1]), quint8(document[at])};
}

} // namespace

// The tests call the editor and the session directly with the coordinates a mouse would give, and
// listen to the session's signals with lambdas. Most expectations are read from the document's
// bytes, not from the editor, so that a slider that moves without writing is noticed.
class PaletteEditorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pickerReferencePixels_data();
    void pickerReferencePixels();
    void pickerEveryColumnIsAHueAtTheMiddleRows();
    void pickerOutsideTakesNearestEdge_data();
    void pickerOutsideTakesNearestEdge();
    void selectionWritesIntermediateMixturesInOrder();
    void openingSelectsEntryZero();
    void everyChangeIsAnnounced();
    void pickerReportDrawsPicturesOnce();
    void setChannelKeepsToTheScale_data();
    void setChannelKeepsToTheScale();
    void nothingIsWrittenWithoutASheet();
};

void PaletteEditorTest::pickerReferencePixels_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("(0, 0) white") << QPoint(0, 0) << 255 << 255 << 255;
    QTest::newRow("(191, 0) white") << QPoint(191, 0) << 255 << 255 << 255;
    QTest::newRow("(0, 48)") << QPoint(0, 48) << 192 << 65 << 65;
    QTest::newRow("(64, 48)") << QPoint(64, 48) << 65 << 68 << 192;
    QTest::newRow("(63, 104) blue") << QPoint(63, 104) << 0 << 0 << 255;
    QTest::newRow("(128, 104) green") << QPoint(128, 104) << 0 << 255 << 0;
    QTest::newRow("(160, 104) yellow") << QPoint(160, 104) << 254 << 255 << 0;
    QTest::newRow("(29, 104) magenta") << QPoint(29, 104) << 255 << 0 << 255;
    QTest::newRow("(94, 104) cyan") << QPoint(94, 104) << 0 << 255 << 255;
    QTest::newRow("(128, 144)") << QPoint(128, 144) << 0 << 160 << 0;
    // The bottom row is black whatever the column, so several columns are tried.
    for (int x : {0, 63, 100, 191})
        QTest::addRow("(%d, 191) black", x) << QPoint(x, 191) << 0 << 0 << 0;
}

// Each channel may differ by 2 from the table, which leaves room for rounding. The size check
// comes first because the points in the table mean nothing in a picture of another size.
void PaletteEditorTest::pickerReferencePixels()
{
    QFETCH(QPoint, at);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    const PickerPicture picker;
    QCOMPARE(picker.image().size(), QSize(192, 192));
    const QRgb pixel = picker.image().pixel(at);
    const QString got =
        QStringLiteral("%1, %2, %3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
    QVERIFY2(qAbs(qRed(pixel) - red) <= 2, qPrintable(got));
    QVERIFY2(qAbs(qGreen(pixel) - green) <= 2, qPrintable(got));
    QVERIFY2(qAbs(qBlue(pixel) - blue) <= 2, qPrintable(got));
    // Black has no rounding to forgive, so the bottom row must match exactly, alpha included.
    if (at.y() == 191)
        QCOMPARE(pixel, qRgb(0, 0, 0));
}

void PaletteEditorTest::pickerEveryColumnIsAHueAtTheMiddleRows()
{
    // Row 104 holds the pure hues: the brightest channel 255 (give or take
    // the rounding of the row's brightest value), the darkest 0, and the hue
    // turns once round: red, magenta, blue, cyan, green, yellow, red.
    const PickerPicture picker;
    // Collects one letter for each pure hue in the order the columns reach it.
    QString order;
    for (int x = 0; x < 192; ++x) {
        const QRgb p = picker.image().pixel(x, 104);
        const int hi = qMax(qRed(p), qMax(qGreen(p), qBlue(p)));
        const int lo = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
        QVERIFY2(hi >= 253 && lo == 0, qPrintable(QString::number(x)));
        // A column gets a letter when its lit channels all equal its own brightest value and the
        // rest are 0. Comparing with hi and not with 255 lets a column whose brightest channel is
        // 253 count as pure; the mixtures between two hues get a dash.
        const QChar name = p == qRgb(hi, 0, 0)    ? u'R'
                           : p == qRgb(hi, 0, hi) ? u'M'
                           : p == qRgb(0, 0, hi)  ? u'B'
                           : p == qRgb(0, hi, hi) ? u'C'
                           : p == qRgb(0, hi, 0)  ? u'G'
                           : p == qRgb(hi, hi, 0) ? u'Y'
                                                  : u'-';
        // Neighbouring columns of the same hue count once, and dashes are passed over. Red stands
        // at both ends of the expected order because the hue comes back to where it began.
        if (name != u'-' && !order.endsWith(name))
            order += name;
    }
    QCOMPARE(order, QStringLiteral("RMBCGYR"));
}

// Each axis is brought into 0..191 by itself: (400, -9) becomes (191, 0), and (-50, 30) keeps its
// 30. The first points past the edge, -1 and 192, are tried as well as distant ones.
void PaletteEditorTest::pickerOutsideTakesNearestEdge_data()
{
    QTest::addColumn<QPoint>("outside");
    QTest::addColumn<QPoint>("edge");
    QTest::newRow("left") << QPoint(-1, 100) << QPoint(0, 100);
    QTest::newRow("far left") << QPoint(-50, 30) << QPoint(0, 30);
    QTest::newRow("above") << QPoint(70, -20) << QPoint(70, 0);
    QTest::newRow("right") << QPoint(192, 50) << QPoint(191, 50);
    QTest::newRow("below") << QPoint(150, 500) << QPoint(150, 191);
    QTest::newRow("above left") << QPoint(-3, -3) << QPoint(0, 0);
    QTest::newRow("below right") << QPoint(1000, 1000) << QPoint(191, 191);
    QTest::newRow("above right") << QPoint(400, -9) << QPoint(191, 0);
}

void PaletteEditorTest::pickerOutsideTakesNearestEdge()
{
    QFETCH(QPoint, outside);
    QFETCH(QPoint, edge);
    const PickerPicture picker;
    QCOMPARE(picker.colorAt(outside.x(), outside.y()), fromQRgb(picker.image().pixel(edge)));
    // A QRgb pixel carries its alpha in the top byte, which is 0xFF when opaque. The picked colour
    // must have that byte clear.
    QCOMPARE(picker.colorAt(outside.x(), outside.y()) >> 24, 0u);
}

void PaletteEditorTest::selectionWritesIntermediateMixturesInOrder()
{
    // The sliders change one after the other and each change writes the
    // colour of all three slider positions: first the new red with the old
    // green and blue, then red and green, then all three.
    QByteArray bytes = patternedSheet();
    setEntry(bytes, 0, 0, 0, 0);
    // Red 0xFF and blue 0x47 lie off the 5-bit grid, so selecting this entry has to change it:
    // 0xFF becomes 0xF8 and 0x47 becomes 0x40, while 0x80 stays. The reserved byte is set to 0x33
    // to see that it survives.
    setEntry(bytes, 77, 0xFF, 0x80, 0x47, 0x33);
    SheetSession session;
    session.openDocument(documentOf(bytes));
    PaletteEditor editor(session);
    // Entry 0 is black, which puts all three sliders at 0. That gives the first writes below their
    // known old green and blue. It is done before the signal is connected, so that nothing from it
    // lands in the list.
    editor.selectEntry(0);

    QList<Rgb> writes;
    connect(&session, &SheetSession::documentChanged, this, [&] {
        // The entry is read inside the signal, while the document still holds the intermediate
        // mixture; read afterwards, all three would show the final colour.
        writes << entryOf(huevane::toQByteArray(session.document().bytes()),
                          editor.selectedIndex());
    });
    // Grid cells are 12 pixels wide and high, 16 to a row: column 13 of row 4 is entry 4 * 16 + 13
    // = 77. The 5 keeps the point inside the cell.
    editor.pressGrid(12 * 13 + 5, 12 * 4 + 5);
    QCOMPARE(editor.selectedIndex(), 77);
    QCOMPARE(writes, (QList<Rgb>{{0xF8, 0, 0}, {0xF8, 0x80, 0}, {0xF8, 0x80, 0x40}}));
    // Offset 3 within the entry is the reserved byte, which the three writes must leave alone.
    QCOMPARE(quint8(huevane::toQByteArray(session.document().bytes())[54 + 4 * 77 + 3]),
             quint8(0x33));
    QCOMPARE(session.document().color(77), makeColor(0xF8, 0x80, 0x40));
}

void PaletteEditorTest::openingSelectsEntryZero()
{
    QByteArray bytes = patternedSheet();
    setEntry(bytes, 0, 0x50, 0x60, 0x70);
    SheetSession session;
    PaletteEditor editor(session);
    // Set before the first open, so that the last check can tell a kept mode from one put back to
    // its default.
    editor.setMode(EditMode::CopyRow);
    QList<int> selections;
    connect(&editor, &PaletteEditor::selectionChanged, this, [&](int e) { selections << e; });
    int opened = 0;
    connect(&session, &SheetSession::opened, this, [&] { ++opened; });

    session.openDocument(documentOf(bytes));
    QCOMPARE(opened, 1);
    QCOMPARE(selections, QList<int>{0});
    // A position is the channel divided by 8: 0x50 is 80, so 10; 0x60 is 96, so 12; 0x70 is 112,
    // so 14.
    QCOMPARE(editor.position(Channel::Red), 10);
    QCOMPARE(editor.position(Channel::Green), 12);
    QCOMPARE(editor.position(Channel::Blue), 14);
    // The pixel is the corner of cell 1, beside the selected cell 0, and is yellow while row 0 is
    // the selected row in Copy Row.
    QCOMPARE(session.view().gridPicture().pixel(12, 0), qRgb(255, 255, 0));
    // Column 8 of row 3, entry 56, so that the second open has a selection to put back to 0.
    editor.pressGrid(100, 40);
    session.openDocument(documentOf(bytes));
    QCOMPARE(selections, (QList<int>{0, 3 * 16 + 8, 0}));
    // The matching corner beside entry 56 must be white: the grid may not keep the mark of the
    // selection made before the sheet was opened again.
    QCOMPARE(session.view().gridPicture().pixel(12 * 8 + 12, 12 * 3), qRgb(255, 255, 255));
    // Opening keeps the mode.
    QCOMPARE(editor.mode(), EditMode::CopyRow);
}

void PaletteEditorTest::everyChangeIsAnnounced()
{
    // The document changes only inside an announced edit: after every step of
    // a session of each kind of edit, the document is what the last
    // documentChanged saw, and every step that changes bytes announces it.
    SheetSession session;
    session.openDocument(documentOf(patternedSheet()));
    PaletteEditor editor(session);
    // Starts as the opened document, because the connection is made after the open and would not
    // see it.
    QByteArray announced = huevane::toQByteArray(session.document().bytes());
    int announcements = 0;
    connect(&session, &SheetSession::documentChanged, this, [&] {
        announced = huevane::toQByteArray(session.document().bytes());
        ++announcements;
    });
    // The steps run in order on one document and build on each other. Each has to change at least
    // one byte where it stands, or the second check in the loop fails, so keep that in mind when
    // adding or moving a step.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"press on entry 40", [&] { editor.pressGrid(12 * 8 + 3, 12 * 2 + 3); }},
        {"red slider to 3", [&] { editor.setChannel(Channel::Red, 3); }},
        {"blue slider to 30", [&] { editor.setChannel(Channel::Blue, 30); }},
        {"picker press", [&] { editor.pressPicker(128, 104); }},
        {"picker move", [&] { editor.movePicker(0, 0); }},
        {"picker release", [&] { editor.releasePicker(0, 191); }},
        {"Color Edit release", [&] { editor.releaseGrid(5, 12 * 9 + 5); }},
        {"Copy Single release",
         [&] {
             editor.setMode(EditMode::CopySingle);
             editor.releaseGrid(12 * 15 + 5, 12 * 15 + 5);
         }},
        {"Copy Row release",
         [&] {
             editor.setMode(EditMode::CopyRow);
             editor.releaseGrid(5, 12 * 6 + 5);
         }},
        {"null palette", [&] { session.nullPalette(); }},
        {"convert", [&] { session.convertToNewLayout(); }},
        {"revert", [&] { session.revertToOldLayout(); }},
    };
    for (const auto& [name, step] : steps) {
        const QByteArray before = huevane::toQByteArray(session.document().bytes());
        const int count = announcements;
        step();
        QVERIFY2(huevane::toQByteArray(session.document().bytes()) == announced, name);
        QVERIFY2(huevane::toQByteArray(session.document().bytes()) != before, name);
        // More than the count, not exactly one more: a picker step writes once for each slider it
        // moves, up to three times.
        QVERIFY2(announcements > count, name);
    }
}

void PaletteEditorTest::pickerReportDrawsPicturesOnce()
{
    // A report writes the entry once for each slider that moves, each write
    // announced with the document as it leaves it, and the grid and the
    // sheet are drawn once, after the last: then they show its colour.
    SheetSession session;
    session.openDocument(documentOf(patternedSheet()));
    PaletteEditor editor(session);
    editor.selectEntry(1);
    QList<QByteArray> writes;
    // How many writes each drawing came after.
    QList<qsizetype> drawnAfter;
    // Both lambdas share the list of writes: its length at the moment of a drawing tells how many
    // writes came before it.
    connect(&session, &SheetSession::documentChanged, this,
            [&] { writes << huevane::toQByteArray(session.document().bytes()); });
    connect(&session, &SheetSession::picturesChanged, this, [&] { drawnAfter << writes.size(); });
    editor.pressPicker(128, 104);
    QCOMPARE(writes.size(), 3);
    // The first write has the new red 0 with the entry's old green 104 and blue 56, which are
    // slider positions 13 and 7. The last has green at 31, which is 8 * 31 = 248.
    QCOMPARE(entryOf(writes[0], 1), (Rgb{0, 104, 56}));
    QCOMPARE(entryOf(writes[2], 1), (Rgb{0, 248, 0}));
    // A single element says there was one drawing, and its value 3 that it followed the third
    // write.
    QCOMPARE(drawnAfter, QList<qsizetype>{3});
    QCOMPARE(session.view().gridPicture().pixel(12 + 5, 5), qRgb(0, 248, 0));
    // The sheet picture is checked through its colour table, since changing an entry there
    // recolours the pixels that use it.
    QCOMPARE(session.view().sheetPicture().color(1), qRgb(0, 248, 0));
    // A report that moves no slider writes and draws nothing; one that moves
    // one slider writes and draws once.
    editor.movePicker(128, 104);
    QCOMPARE(writes.size(), 3);
    QCOMPARE(drawnAfter, QList<qsizetype>{3});
    // From green to black the green slider alone moves, from 31 to 0, so this report makes one
    // write and one drawing, the second in the list.
    editor.movePicker(0, 191);
    QCOMPARE(writes.size(), 4);
    QCOMPARE(drawnAfter, (QList<qsizetype>{3, 4}));
    QCOMPARE(session.view().sheetPicture().color(1), qRgb(0, 0, 0));
    // Ends the drag that pressPicker() began, at the point it last reached.
    editor.releasePicker(0, 191);
}

void PaletteEditorTest::setChannelKeepsToTheScale_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("position");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("31") << 31 << 31;
    // A position beyond either end of 0..31 is taken as the nearest end, not refused: -3 gives 0
    // and 40 gives 31.
    QTest::newRow("below") << -3 << 0;
    QTest::newRow("above") << 40 << 31;
}

void PaletteEditorTest::setChannelKeepsToTheScale()
{
    QFETCH(int, asked);
    QFETCH(int, position);
    SheetSession session;
    session.openDocument(documentOf(patternedSheet()));
    PaletteEditor editor(session);
    editor.selectEntry(9);
    editor.setChannel(Channel::Green, asked);
    QCOMPARE(editor.position(Channel::Green), position);
    // Position and document are checked separately, because the value has to be limited before it
    // is written: 40 asked for must give 8 * 31 = 248 in the entry, not 320 cut to a byte.
    QCOMPARE(entryOf(huevane::toQByteArray(session.document().bytes()), 9).green, 8 * position);
}

void PaletteEditorTest::nothingIsWrittenWithoutASheet()
{
    SheetSession session;
    PaletteEditor editor(session);
    // A copy with pixels of its own, to compare with the grid after the presses and again after
    // the sliders and picker.
    const QImage grid = session.view().gridPicture().copy();
    // Both signals raise the same counter, so the zero at the end rules out a write and a drawing
    // alike.
    int announcements = 0;
    connect(&session, &SheetSession::documentChanged, this, [&] { ++announcements; });
    connect(&session, &SheetSession::picturesChanged, this, [&] { ++announcements; });

    // The press falls on entry 18 and the release on entry 152. With no sheet neither may become
    // the selection, which stays at 0.
    editor.pressGrid(30, 13);
    editor.releaseGrid(100, 110);
    QCOMPARE(editor.selectedIndex(), 0);
    // The copy modes get the same press and release, since there a release on another cell would
    // normally copy.
    for (EditMode mode : {EditMode::CopySingle, EditMode::CopyRow}) {
        editor.setMode(mode);
        editor.pressGrid(30, 13);
        editor.releaseGrid(100, 110);
    }
    QCOMPARE(session.view().gridPicture(), grid);

    // Sliders and picker still show what the user sets.
    editor.setChannel(Channel::Red, 20);
    QCOMPARE(editor.position(Channel::Red), 20);
    // Position 20 is 8 * 20 = 160 in the preview, the same scale a write would use.
    QCOMPARE(editor.previewPicture().pixel(16, 16), qRgb(160, 0, 0));
    editor.pressPicker(128, 104);
    editor.releasePicker(128, 104);
    QCOMPARE(editor.position(Channel::Red), 0);
    QCOMPARE(editor.position(Channel::Green), 31);
    QCOMPARE(editor.previewPicture().pixel(16, 16), qRgb(0, 248, 0));

    // Empty, not merely unchanged: the editor's work must not bring a document into being.
    QVERIFY(huevane::toQByteArray(session.document().bytes()).isEmpty());
    QCOMPARE(session.view().gridPicture(), grid);
    QVERIFY(session.view().sheetPicture().isNull());
    QCOMPARE(announcements, 0);

    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Null palette", [&] { session.nullPalette(); }},
        {"Convert to new tarsel", [&] { session.convertToNewLayout(); }},
        {"Revert to old tarsel", [&] { session.revertToOldLayout(); }},
    };
    // Each command must refuse with an error that says no sheet is open and quotes the command's
    // own name, so the user can tell which one was refused.
    for (const auto& [command, run] : commands) {
        // Empty if the command ran, which it must not without a sheet.
        const QString error = errorOf(run);
        const QString where = QStringLiteral("%1: \"%2\"").arg(command, error);
        QVERIFY2(error.contains(QStringLiteral("No sheet is open")), qPrintable(where));
        QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(command)), qPrintable(where));
    }
    QVERIFY(huevane::toQByteArray(session.document().bytes()).isEmpty());
    QCOMPARE(announcements, 0);
}

QTEST_MAIN(PaletteEditorTest)
#include "palette_editor_test.moc"
