// SPDX-License-Identifier: MIT
// Colours by number and palette files through the real window: a
// double-click on the swatch opens the colour dialog (answered through the
// dialogs seam) and OK writes the colour on the 5-bit scale; File › "Import
// palette..." and "Export palette..." read and write the selected entry's
// palette row, compared with files written out here by hand; bad files and
// paths are told and change nothing; the tooltips.

#include "app/image_view.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "editor/model_text.h"
#include "support/caption.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/palette_panel.h"
#include "support/pointer_events.h"
#include "support/sheet_builder.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;
namespace geo = huevane::geo;

namespace {

// Row 6 of the test sheet: colours on the 5-bit grid, reserved bytes set.
QByteArray sheetWithRow6()
{
    QByteArray b = blankSheet();
    // Every channel is a multiple of 8 from 0 to 248, so selecting an entry rounds nothing and
    // leaves the document alone. The reserved bytes run from 0 to 6, so that an edit that clears
    // or copies them shows up.
    for (int e = 0; e < 256; ++e)
        setEntry(b, e, 8 * (e % 32), 8 * (e / 8 % 32), 248 - 8 * (e % 16), e % 7);
    // Row 6 is then made black with reserved byte 9, apart from its entries 0, 1 and 15. Those
    // positions tell the start, the second place and the end of the row apart when it is read or
    // written.
    for (int k = 0; k < 16; ++k)
        setEntry(b, 16 * 6 + k, 0, 0, 0, 9);
    setEntry(b, 16 * 6 + 0, 248, 0, 0, 9);
    setEntry(b, 16 * 6 + 1, 16, 32, 48, 9);
    setEntry(b, 16 * 6 + 15, 8, 128, 240, 9);
    return b;
}

// Builds an Adobe colour table by hand: 256 colours of three bytes, red first, with places not
// given left 0. The footer adds four bytes, of which byte 769 holds the number of colours. Pass at
// most 256 colours, or 255 with the footer, since the count is put in one byte.
QByteArray actFile(const QList<QList<int>>& colours, bool footer)
{
    QByteArray b(footer ? 772 : 768, '\0');
    for (qsizetype i = 0; i < colours.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            b[3 * i + c] = char(colours[i][c]);
    }
    if (footer) {
        b[769] = char(colours.size());
        b[770] = char(0xFF);
        b[771] = char(0xFF);
    }
    return b;
}

} // namespace

// Each test follows the same path: open a sheet made in memory, select an entry by clicking the
// grid, queue the answer to a dialog in m_log, trigger the control, then compare the whole
// document with one built by hand. Comparing all of it also catches writes to other rows, reserved
// bytes or pixels.
class PaletteFilesWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, so
    // every run has a window of its own with no sheet, selection or undo step left from the last.
    void init();
    void cleanup();

    void colourDialogWritesFiveBitColours_data();
    void colourDialogWritesFiveBitColours();
    void colourDialogCancelWritesNothing();
    void singleClickOnSwatchOpensNoDialog();
    void sliderTooltipsShowEightBitValues();

    void importWritesTheSelectedRow_data();
    void importWritesTheSelectedRow();
    void exportWritesTheSelectedRow_data();
    void exportWritesTheSelectedRow();
    void exportThenImportIntoAnotherRow();
    void badFilesAndPathsChangeNothing_data();
    void badFilesAndPathsChangeNothing();
    void withoutASheetNothingIsAsked();

    void tooltipsSayWhatEachDoes();

    void eachIsOneUndoStep_data();
    void eachIsOneUndoStep();

private:
    void open(const QByteArray& bytes);
    // Selects entry e with a real press and release on its cell. An entry off the 5-bit grid is
    // rounded by this, so tests that expect an untouched document select one that is on it.
    void select(int e) { click(component<ImageView>(*m_form, "Image2"), cellOf(e)); }
    void click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }
    QByteArray document() const
    {
        return huevane::toQByteArray(m_form->session().document().bytes());
    }
    QList<int> sliders() const { return sliderPositions(*m_form); }
    QStringList labels() const { return valueLabels(*m_form); }
    QRgb swatch() const
    {
        return component<ImageView>(*m_form, "Image4")->picture()->pixel(16, 16);
    }
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void PaletteFilesWindowTest::init()
{
    openWindow();
}

void PaletteFilesWindowTest::cleanup()
{
    closeWindow();
}

void PaletteFilesWindowTest::open(const QByteArray& bytes)
{
    // The answer has to be waiting before the action is triggered, because the dialog is asked for
    // during trigger().
    m_log.openAnswers.push_back(writeFixture(path(QStringLiteral("sheet.bmp")), bytes));
    component<QAction>(*m_form, "Open1")->trigger();
    QVERIFY(m_form->session().isOpen());
    // Selections are clicks in Copy Single: released on their source, they copy nothing.
    click(component<QPushButton>(*m_form, "Button2"), QPoint(5, 5));
}

// A position is the channel divided by 8, rounded down: 0xD8 is 216, so 27; 0x98 is 152, so 19;
// 0x70 is 112, so 14.
void PaletteFilesWindowTest::colourDialogWritesFiveBitColours_data()
{
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("#D89870") << QColor(0xD8, 0x98, 0x70) << QList<int>{27, 19, 14};
    QTest::newRow("white, 255 -> 248") << QColor(255, 255, 255) << QList<int>{31, 31, 31};
    // Rounding goes down and not to the nearest: 7 gives 0 and 15 gives 1, though each is one
    // short of the next step.
    QTest::newRow("low bits dropped") << QColor(7, 15, 17) << QList<int>{0, 1, 2};
    QTest::newRow("black") << QColor(0, 0, 0) << QList<int>{0, 0, 0};
}

void PaletteFilesWindowTest::colourDialogWritesFiveBitColours()
{
    QFETCH(QColor, chosen);
    QFETCH(QList<int>, positions);
    QByteArray sheet = blankSheet();
    // Entry 0x4C is 76, column 12 of row 4. Its channels are multiples of 8, so the selection
    // writes nothing, and the reserved byte 0x5A must outlast the edit.
    setEntry(sheet, 0x4C, 80, 160, 240, 0x5A);
    open(sheet);
    select(0x4C);
    const QByteArray before = document();

    m_log.colorAnswers.push_back(chosen);
    QTest::mouseDClick(component<ImageView>(*m_form, "Image4"), Qt::LeftButton);
    QCOMPARE(m_log.colorCalls, 1);
    // The dialog has to open on the entry's present colour, so that the user starts from it.
    QCOMPARE(m_log.lastColorInitial, QColor(80, 160, 240));
    QCOMPARE(sliders(), positions);
    QCOMPARE(labels(), (QStringList{QString::number(positions[0]), QString::number(positions[1]),
                                    QString::number(positions[2])}));
    QCOMPARE(swatch(), qRgb(8 * positions[0], 8 * positions[1], 8 * positions[2]));
    // Built from the document as it was, with this one entry replaced: white is written as 248,
    // 248, 248, and everything else stays byte for byte.
    QByteArray expected = before;
    setEntry(expected, 0x4C, 8 * positions[0], 8 * positions[1], 8 * positions[2], 0x5A);
    QCOMPARE(document(), expected);
    QVERIFY(m_log.messages.isEmpty());
}

void PaletteFilesWindowTest::colourDialogCancelWritesNothing()
{
    QByteArray sheet = blankSheet();
    setEntry(sheet, 0x4C, 80, 160, 240);
    open(sheet);
    select(0x4C);
    const QByteArray before = document();
    // An empty optional is how the fake dialog is told that the user cancelled.
    m_log.colorAnswers.push_back(std::nullopt);
    QTest::mouseDClick(component<ImageView>(*m_form, "Image4"), Qt::LeftButton);
    QCOMPARE(m_log.colorCalls, 1);
    QCOMPARE(document(), before);
    // The sliders and the swatch must still show the entry: 80, 160, 240 are positions 10, 20, 30.
    QCOMPARE(sliders(), (QList<int>{10, 20, 30}));
    QCOMPARE(swatch(), qRgb(80, 160, 240));
}

void PaletteFilesWindowTest::singleClickOnSwatchOpensNoDialog()
{
    open(blankSheet());
    // No colour answer is queued, as the dialog must not be asked for at all; the count of calls
    // shows it.
    click(component<ImageView>(*m_form, "Image4"), QPoint(16, 16));
    QCOMPARE(m_log.colorCalls, 0);
}

void PaletteFilesWindowTest::sliderTooltipsShowEightBitValues()
{
    QByteArray sheet = blankSheet();
    setEntry(sheet, 0x21, 216, 152, 112);
    open(sheet);
    select(0x21);
    // Looks the tooltip up anew at each call, since the text changes with the slider.
    const auto tip = [this](const char* name) {
        return component<TrackBarWidget>(*m_form, QString::fromLatin1(name))->toolTip();
    };
    // The space after the number belongs to the check: without it "Red 216" would also match a
    // longer number.
    QVERIFY2(tip("TrackBar1").startsWith(QStringLiteral("Red 216 ")), qPrintable(tip("TrackBar1")));
    QVERIFY2(tip("TrackBar2").startsWith(QStringLiteral("Green 152 ")),
             qPrintable(tip("TrackBar2")));
    QVERIFY2(tip("TrackBar3").startsWith(QStringLiteral("Blue 112 ")),
             qPrintable(tip("TrackBar3")));
    // The user's work on a slider moves its tooltip too.
    TrackBarWidget* green = component<TrackBarWidget>(*m_form, "TrackBar2");
    // The key press goes to the slider as a user's would, so the slider gets the focus first. One
    // step to the right is 8 on the 8-bit scale, from 152 to 160.
    green->setFocus();
    QTest::keyClick(green, Qt::Key_Right);
    QVERIFY2(tip("TrackBar2").startsWith(QStringLiteral("Green 160 ")),
             qPrintable(tip("TrackBar2")));
    // A position that comes back shows its tip again, each slider its own.
    QTest::keyClick(green, Qt::Key_Left);
    QVERIFY2(tip("TrackBar2").startsWith(QStringLiteral("Green 152 ")),
             qPrintable(tip("TrackBar2")));
    select(0x22);
    // The space before the 0 keeps values that end in 0, such as 160, from matching. The line
    // after the loop checks that the tip still names its own colour.
    for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"})
        QVERIFY2(tip(name).contains(QStringLiteral(" 0 (8-bit)")), qPrintable(tip(name)));
    QVERIFY2(tip("TrackBar2").startsWith(QStringLiteral("Green 0 ")), qPrintable(tip("TrackBar2")));
}

// All the files give the same result, so one expected document serves every row. The samples also
// vary what the formats allow: names after the colours, an extension in capitals, and hex digits
// with or without "#" and in either case.
void PaletteFilesWindowTest::importWritesTheSelectedRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    // Three colours, quantised as the sliders write them: 255 -> 248, 7 -> 0.
    QTest::newRow("gpl") << "in.gpl"
                         << QByteArray("GIMP Palette\nName: three\nColumns: 3\n#\n"
                                       "255   0   7\tRed\n 16  32  48\n"
                                       "  9 130 250 Sky\n");
    QTest::newRow("pal") << "in.PAL"
                         << QByteArray("JASC-PAL\r\n0100\r\n3\r\n255 0 7\r\n16 32 48\r\n"
                                       "9 130 250\r\n");
    // The footer's count of 3 ends the import there, although the table goes on with zeros.
    QTest::newRow("act with footer")
        << "in.act" << actFile({{255, 0, 7}, {16, 32, 48}, {9, 130, 250}}, true);
    QTest::newRow("hex") << "in.hex" << QByteArray("#FF0007\n102030\n0982fa\n");
    // Without its footer a table holds 256 colours: the first 16 are imported
    // (the sixteenth is the row's own last colour), the rest left out.
    QList<QList<int>> table{{255, 0, 7}, {16, 32, 48}, {9, 130, 250}};
    // Colours 4 to 15 are black because entries 3 to 14 of row 6 already are: importing them
    // changes nothing, and the result is the same as for a file of three colours.
    while (table.size() < 15)
        table.push_back({0, 0, 0});
    table.push_back({8, 128, 240});
    // The other 240 colours are unlike anything in row 6 or the next rows' expected contents, so
    // importing one too many would show.
    while (table.size() < 256)
        table.push_back({200, 100, 50});
    QTest::newRow("act without footer") << "in.act" << actFile(table, false);
}

// The import begins at the first entry of the selected row, wherever in the row the selection is:
// entry 97 is selected, and the file's first colour goes to 96. Entries that the file has no
// colour for keep theirs.
void PaletteFilesWindowTest::importWritesTheSelectedRow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QByteArray sheet = sheetWithRow6();
    open(sheet);
    select(16 * 6 + 1); // a colour on the grid: the selection writes nothing
    QCOMPARE(document(), sheet);

    m_log.openAnswers.push_back(writeFixture(path(name), contents));
    component<QAction>(*m_form, "Importpalette1")->trigger();
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    QCOMPARE(
        m_log.lastOpenFilters,
        (QStringList{"Palette files (*.gpl *.pal *.act *.hex)", "GIMP palette (*.gpl)",
                     "JASC palette (*.pal)", "Adobe color table (*.act)", "Hex colours (*.hex)"}));
    // Each channel loses its low three bits: 255, 0, 7 becomes 248, 0, 0 and 9, 130, 250 becomes
    // 8, 128, 248. The first two colours equal what the row already had, so entry 98 is the one
    // that differs. The reserved bytes stay 9.
    QByteArray expected = sheet;
    setEntry(expected, 16 * 6 + 0, 248, 0, 0, 9);
    setEntry(expected, 16 * 6 + 1, 16, 32, 48, 9);
    setEntry(expected, 16 * 6 + 2, 8, 128, 248, 9);
    QCOMPARE(document(), expected);
    // The selected entry is the file's second colour: the sliders show it.
    QCOMPARE(sliders(), (QList<int>{2, 4, 6}));
    QCOMPARE(swatch(), qRgb(16, 32, 48));
    // Looks at the cell of an entry that is not selected, to see that the grid was redrawn for the
    // whole row and not for the selection alone.
    QCOMPARE(component<ImageView>(*m_form, "Image2")->picture()->pixel(cellOf(16 * 6 + 2)),
             qRgb(8, 128, 248));
}

void PaletteFilesWindowTest::exportWritesTheSelectedRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    // Entries 2 to 14 of the row are black, which makes thirteen equal lines.
    const QByteArray black13gpl = QByteArray("  0   0   0\t000000\n").repeated(13);
    // The GIMP file takes its name from the row number, sets channels three wide, and labels each
    // colour with its hex digits in capitals. The hex file further down has them in lower case.
    QTest::newRow("gpl") << "out.gpl"
                         << "GIMP Palette\nName: sheet palette 6\nColumns: 16\n#\n"
                            "248   0   0\tF80000\n 16  32  48\t102030\n" +
                                black13gpl + "  8 128 240\t0880F0\n";
    // JASC lines end in a carriage return and a line feed, and the third line is the number of
    // colours.
    QTest::newRow("pal") << "out.pal"
                         << "JASC-PAL\r\n0100\r\n16\r\n248 0 0\r\n16 32 48\r\n" +
                                QByteArray("0 0 0\r\n").repeated(13) + "8 128 240\r\n";
    QList<QList<int>> act = {{248, 0, 0}, {16, 32, 48}};
    for (int k = 0; k < 13; ++k)
        act.append({0, 0, 0});
    act.append({8, 128, 240});
    // All 16 colours are counted in the footer, so the black ones are not lost as unused places.
    QTest::newRow("act") << "out.act" << actFile(act, true);
    QTest::newRow("hex") << "out.hex"
                         << "f80000\n102030\n" + QByteArray("000000\n").repeated(13) + "0880f0\n";
}

// The last entry of the row is selected, yet the file must begin with the row's first. The name
// given has its extension, and that decides the format written.
void PaletteFilesWindowTest::exportWritesTheSelectedRow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    const QByteArray sheet = sheetWithRow6();
    open(sheet);
    select(16 * 6 + 15);
    m_log.saveAnswers.push_back(path(name));
    component<QAction>(*m_form, "Exportpalette1")->trigger();
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    QCOMPARE(m_log.lastSaveFilters,
             (QStringList{"GIMP palette (*.gpl)", "JASC palette (*.pal)",
                          "Adobe color table (*.act)", "Hex colours (*.hex)"}));
    // The suffix handed to the save dialog is that of the first filter in the list.
    QCOMPARE(m_log.lastSaveSuffix, QStringLiteral("gpl"));
    QCOMPARE(readFixture(path(name)), contents);
    // Exporting reads the document and must leave it as it was.
    QCOMPARE(document(), sheet);
}

void PaletteFilesWindowTest::exportThenImportIntoAnotherRow()
{
    QByteArray sheet = sheetWithRow6();
    // Colours off the 5-bit grid export as they are and import quantised.
    setEntry(sheet, 16 * 6 + 4, 255, 129, 3, 9);
    open(sheet);
    // Selects an entry on the 5-bit grid, not the odd one at position 4. Selecting that one would
    // round it before the export, and the file would no longer hold 255, 129, 3.
    select(16 * 6);
    m_log.saveAnswers.push_back(path(QStringLiteral("row.pal")));
    component<QAction>(*m_form, "Exportpalette1")->trigger();
    // Entry 41, the tenth of row 2: the import fills the row from entry 32 all the same.
    select(16 * 2 + 9);
    m_log.openAnswers.push_back(path(QStringLiteral("row.pal")));
    component<QAction>(*m_form, "Importpalette1")->trigger();
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    QByteArray expected = sheet;
    // Copies the three colour bytes of each entry from row 6 to row 2 with the low three bits
    // cleared: 255 becomes 248, 129 becomes 128, 3 becomes 0. The fourth byte is left out, so row
    // 2 keeps its own reserved bytes. The cast comes before the mask because char may be signed.
    for (int k = 0; k < 16; ++k) {
        const qsizetype from = geo::colorEntryOffset(16 * 6 + k);
        const qsizetype to = geo::colorEntryOffset(16 * 2 + k);
        for (int c = 0; c < 3; ++c)
            expected[to + c] = char(quint8(sheet[from + c]) & 0xF8);
    }
    QCOMPARE(document(), expected);
}

void PaletteFilesWindowTest::badFilesAndPathsChangeNothing_data()
{
    QTest::addColumn<bool>("importing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents"); // written to name first unless null
    QTest::addColumn<QString>("message");     // a part of it
    QTest::newRow("gpl without its header")
        << true << "a.gpl" << QByteArray("Name: x\n1 2 3\n")
        << "Palette file line 1: a GIMP palette begins with \"GIMP Palette\".";
    QTest::newRow("gpl channel beyond 255")
        << true << "a.gpl" << QByteArray("GIMP Palette\n1 2 3\n4 256 6\n")
        << "Palette file line 3: \"256\" is not a channel value from 0 to 255.";
    QTest::newRow("JASC count that disagrees")
        << true << "a.pal" << QByteArray("JASC-PAL\r\n0100\r\n3\r\n1 2 3\r\n4 5 6\r\n")
        << "The JASC palette says it has 3 colours but lists 2.";
    QTest::newRow("act of the wrong length")
        << true << "a.act" << QByteArray(700, '\0')
        << "An Adobe colour table has 768 or 772 bytes; this file has 700.";
    QTest::newRow("NUL inside a number")
        << true << "a.gpl" << QByteArray("GIMP Palette\n10 25\0 5 30\n", 26)
        << "Palette file line 2, byte 6: the control character 0x00 has no place in a "
           "palette file.";
    QTest::newRow("no colours") << true << "a.gpl" << QByteArray("GIMP Palette\nName: x\n")
                                << "The palette file holds no colours.";
    // Too many colours are refused here, while an Adobe table without a footer is cut to 16,
    // because its 256 places say nothing about how many are meant.
    QTest::newRow("17 colours") << true << "a.hex" << QByteArray("102030\n").repeated(17)
                                << "The palette file has 17 colours; a palette holds at most 16.";
    QTest::newRow("hex not a colour") << true << "a.hex" << QByteArray("102030\nfoo\n")
                                      << "Palette file line 2: \"foo\" is not a colour";
    QTest::newRow("import, no palette extension")
        << true << "a.txt" << QByteArray("102030\n") << "has no palette file extension";
    // Null contents mean that no file is written beforehand, so the path leads nowhere.
    QTest::newRow("import, missing file") << true << "gone.gpl" << QByteArray() << "gone.gpl";
    QTest::newRow("export, no palette extension")
        << false << "out.txt" << QByteArray() << "has no palette file extension";
    // None of these folders is made beforehand, and the export has to report that, not create
    // them.
    QTest::newRow("export into a missing folder")
        << false << "no/such/folder/out.gpl" << QByteArray() << "out.gpl";
}

void PaletteFilesWindowTest::badFilesAndPathsChangeNothing()
{
    QFETCH(bool, importing);
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QByteArray sheet = sheetWithRow6();
    open(sheet);
    select(16 * 6 + 1);
    // Null and empty differ here: a null array stands for "make no file", and the comparison at
    // the end then expects nothing to be found at that path.
    if (!contents.isNull())
        writeFixture(path(name), contents);
    (importing ? m_log.openAnswers : m_log.saveAnswers).push_back(path(name));
    component<QAction>(*m_form, importing ? "Importpalette1" : "Exportpalette1")->trigger();
    // One message exactly: a failure is told once, and it is not passed over in silence.
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].contains(message), qPrintable(m_log.messages[0]));
    QCOMPARE(document(), sheet);
    // After a failed import the source file must be as it was; after a failed export no file may
    // have been left behind.
    QCOMPARE(readFixture(path(name)), contents);
    QCOMPARE(sliders(), (QList<int>{2, 4, 6}));
}

void PaletteFilesWindowTest::withoutASheetNothingIsAsked()
{
    for (const char* item : {"Importpalette1", "Exportpalette1"})
        component<QAction>(*m_form, item)->trigger();
    // The refusal has to come before the dialog, so that nobody picks a file in vain.
    QCOMPARE(m_log.openCalls, 0);
    QCOMPARE(m_log.saveCalls, 0);
    // Both messages are compared in full and in order, each naming its own command.
    QCOMPARE(m_log.messages,
             (QStringList{"No sheet is open: open a sheet before \"Import palette\".",
                          "No sheet is open: open a sheet before \"Export palette\"."}));
}

void PaletteFilesWindowTest::tooltipsSayWhatEachDoes()
{
    QCOMPARE(component<QPushButton>(*m_form, "Button2")->toolTip(),
             QStringLiteral("Drag from one colour to another to copy it"));
    // For these controls it is enough that some text is there; the wording is left free. The name
    // is printed on failure, as the loop would otherwise hide which one it was.
    for (const char* name : {"Button1", "Button4", "Button10", "Button5", "Button6", "Button7"})
        QVERIFY2(!component<QPushButton>(*m_form, name)->toolTip().isEmpty(), name);
    for (const char* name : {"Image1", "Image2", "Image3", "Image4"})
        QVERIFY2(!component<ImageView>(*m_form, name)->toolTip().isEmpty(), name);
    QVERIFY(component<ImageView>(*m_form, "Image4")
                ->toolTip()
                .contains(QStringLiteral("double-click")));
    QVERIFY(!component<ImageView>(*m_form, "Image9")->toolTip().isEmpty());
    // No sheet has been opened at this point, so the tip must already be set at start, with the
    // slider at 0.
    QVERIFY2(component<TrackBarWidget>(*m_form, "TrackBar1")
                 ->toolTip()
                 .startsWith(QStringLiteral("Red 0 (8-bit)")),
             qPrintable(component<TrackBarWidget>(*m_form, "TrackBar1")->toolTip()));
}

// The ways of changing the document that eachIsOneUndoStep() tries, one for each case of its
// switch.
enum class NewEdit { EnterColour, ImportPalette, PickOnSheet, PickOnZoom };
// Lets the type be stored in a test-data column. It has to stand outside any class or function and
// after the enum.
Q_DECLARE_METATYPE(NewEdit)

void PaletteFilesWindowTest::eachIsOneUndoStep_data()
{
    QTest::addColumn<NewEdit>("edit");
    // The step is the name that follows "Undo " in the menu once the edit is made.
    QTest::addColumn<QString>("step");
    QTest::newRow("colour by number") << NewEdit::EnterColour << "Enter Colour";
    QTest::newRow("imported palette") << NewEdit::ImportPalette << "Import Palette";
    // A pick that selects an entry off the 5-bit grid rounds it, as a press
    // on its cell would.
    QTest::newRow("Alt+press on the sheet") << NewEdit::PickOnSheet << "Round Colour";
    QTest::newRow("press on the Zoom panel") << NewEdit::PickOnZoom << "Round Colour";
}

void PaletteFilesWindowTest::eachIsOneUndoStep()
{
    QFETCH(NewEdit, edit);
    QFETCH(QString, step);
    QByteArray sheet = sheetWithRow6();
    // Entry 0x67 is 103, column 7 of row 6. A pick rounds 255, 135, 19 to 248, 128, 16, which
    // gives the two pick cases a change to undo.
    setEntry(sheet, 0x67, 255, 135, 19, 9); // row 6, off the 5-bit grid
    // The pixel at (40, 50) is given this index, so picking there selects entry 0x67.
    sheet[qsizetype(geo::pixelOffset(40, 50))] = char(0x67);
    open(sheet);
    // Entry 97 is on the grid, so the selection changes no byte and adds no undo step; the
    // snapshots that follow are the state undo must return to.
    select(16 * 6 + 1);
    const QByteArray before = document();
    const QList<int> slidersBefore = sliders();

    switch (edit) {
    case NewEdit::EnterColour:
        m_log.colorAnswers.push_back(QColor(0xD8, 0x98, 0x70));
        QTest::mouseDClick(component<ImageView>(*m_form, "Image4"), Qt::LeftButton);
        break;
    case NewEdit::ImportPalette:
        // The second colour falls on the selected entry 97 and differs from it, so the sliders
        // move as well and their undo is tested too.
        m_log.openAnswers.push_back(
            writeFixture(path(QStringLiteral("in.hex")), "FF0007\nD89870\n0982fa\n"));
        component<QAction>(*m_form, "Importpalette1")->trigger();
        break;
    case NewEdit::PickOnSheet:
        QTest::mouseClick(component<ImageView>(*m_form, "Image1"), Qt::LeftButton, Qt::AltModifier,
                          QPoint(40, 50));
        break;
    case NewEdit::PickOnZoom: {
        component<QAction>(*m_form, "Zoom1")->trigger();
        // The pointer has to be over the pixel first, because the Zoom panel shows the part of the
        // sheet around it; the click then goes to the panel itself.
        hover(component<ImageView>(*m_form, "Image1"), QPoint(40, 50));
        // The centre pixel's square at 8x.
        QTest::mouseClick(component<ImageView>(*m_form, "Image9"), Qt::LeftButton, {},
                          QPoint(190, 126));
        break;
    }
    }
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    const QByteArray after = document();
    const QList<int> slidersAfter = sliders();
    // Without a change the undo checks below would pass for an edit that did nothing.
    QVERIFY(after != before);
    QAction* undo = component<QAction>(*m_form, "Undo1");
    QCOMPARE(caption(undo), QStringLiteral("Undo ") + step);

    // A single undo must bring back all of it, although an import writes several entries and a
    // colour up to three channels. The sliders have to return with the document.
    undo->trigger();
    QCOMPARE(document(), before);
    QCOMPARE(sliders(), slidersBefore);
    // The bare caption and the disabled action show that the list of steps is now empty: the edit
    // made one step, and opening and selecting made none.
    QCOMPARE(caption(undo), QStringLiteral("Undo"));
    QVERIFY(!undo->isEnabled());
    component<QAction>(*m_form, "Redo1")->trigger();
    // Redo must give the same bytes and slider positions as the edit itself.
    QCOMPARE(document(), after);
    QCOMPARE(sliders(), slidersAfter);
}

QTEST_MAIN(PaletteFilesWindowTest)
#include "palette_files_window_test.moc"
