// SPDX-License-Identifier: MIT
// The selection of many entries and the palette tools on the editor,
// headless: Shift and Ctrl presses in every edit mode change the selection
// alone (no preview, no copy, no rounding, no step), the frames of a
// selection, Esc; and the steps "Adjust Colours" (its preview and Cancel),
// "Ramp", "Swap Colours", "Paste Colours" and "Import Colour Table", each
// undone and done again with its bytes and its selection.

#include "editor/colour_tools.h"
#include "editor/model_text.h"
#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "support/error_text.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

Q_DECLARE_METATYPE(huevane::EditMode)

namespace {

QPoint cellOf(int e)
{
    return {12 * (e % 16) + 5, 12 * (e / 16) + 6};
}

// Every entry is on the 5-bit grid, so that a plain selection writes nothing,
// but 3 and 40, which a plain selection would round.
QByteArray toolSheet()
{
    QByteArray b = patternedSheetWithReserved();
    quantiseTable(b);
    setEntry(b, 0, 0x80, 0x40, 0x20, 0x11);
    setEntry(b, 3, 0xFF, 0x07, 0x07, 0x33);
    setEntry(b, 4, 0x00, 0x00, 0x00, 0x44);
    setEntry(b, 8, 0xF8, 0xF8, 0xF8, 0x88);
    setEntry(b, 40, 0x13, 0x57, 0xFE, 0x6C);
    return b;
}

struct Editing
{
    Editing()
    {
        session.openSheet(writeFixture(dir.filePath(QStringLiteral("s.bmp")), toolSheet()));
        opened = huevane::toQByteArray(session.document().bytes());
        // A plain click then neither previews nor copies anything.
        editor.setMode(EditMode::CopySingle);
    }

    QByteArray bytes() const { return huevane::toQByteArray(session.document().bytes()); }
    QUndoStack& stack() { return session.history().stack(); }
    void press(int e, SelectionKey key = SelectionKey::None)
    {
        editor.pressGrid(cellOf(e).x(), cellOf(e).y(), key);
    }
    void click(int e, SelectionKey key = SelectionKey::None, int releaseOn = -1)
    {
        press(e, key);
        const QPoint at = cellOf(releaseOn < 0 ? e : releaseOn);
        editor.releaseGrid(at.x(), at.y());
    }
    std::vector<int> selected() const { return editor.selectedEntries(); }
    bool framed(int e) const
    {
        const QImage& grid = session.view().gridPicture();
        const int x = 12 * (e % 16), y = 12 * (e / 16);
        for (int i = 0; i <= 12; ++i) {
            for (const QPoint p : {QPoint(x + i, y), QPoint(x + i, y + 12), QPoint(x, y + i),
                                   QPoint(x + 12, y + i)}) {
                if (grid.pixel(p) != qRgb(255, 255, 0))
                    return false;
            }
        }
        return true;
    }

    QTemporaryDir dir;
    SheetSession session;
    PaletteEditor editor{session};
    ColourTools tools{session, editor};
    QByteArray opened;
};

void putColour(QByteArray& b, int e, int red, int green, int blue)
{
    putEntry(b, e, red, green, blue);
}

} // namespace

class ColourToolsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selectionPressesChangeNothingElse_data();
    void selectionPressesChangeNothingElse();
    void rangeAndToggle();
    void framesFollowTheSelection();
    void plainPressAndEscLeaveOneEntry();
    void steps_data();
    void steps();
    void adjustPreviewAndCancel();
    void adjustWithNoChangeMakesNoStep();
    void rampAndSwapNeedTheirSelections();
    void copyAndPasteText();
    void pasteWithoutColourIsRefused();
};

void ColourToolsTest::selectionPressesChangeNothingElse_data()
{
    QTest::addColumn<EditMode>("mode");
    QTest::addColumn<SelectionKey>("key");
    for (const auto& [mode, name] : {std::pair{EditMode::ColorEdit, "Color Edit"},
                                     std::pair{EditMode::CopySingle, "Copy Single"},
                                     std::pair{EditMode::CopyRow, "Copy Row"}}) {
        QTest::addRow("%s, Shift", name) << mode << SelectionKey::Range;
        QTest::addRow("%s, Ctrl", name) << mode << SelectionKey::Toggle;
    }
}

// A press with Shift or Ctrl, released on another row, previews, copies and
// rounds nothing in any mode and makes no step.
void ColourToolsTest::selectionPressesChangeNothingElse()
{
    QFETCH(EditMode, mode);
    QFETCH(SelectionKey, key);
    Editing e;
    e.editor.setMode(mode);
    e.click(40, key, 200);
    QCOMPARE(e.bytes(), e.opened);
    QCOMPARE(e.stack().count(), 0);
    // The sliders show the anchor without writing it: Ctrl made 40 the anchor.
    if (key == SelectionKey::Toggle) {
        QCOMPARE(e.editor.selectedIndex(), 40);
        QCOMPARE(e.editor.position(Channel::Red), 0x13 / 8);
        QCOMPARE(e.editor.position(Channel::Blue), 0xFE / 8);
        QCOMPARE(e.selected(), (std::vector<int>{0, 40}));
    } else {
        QCOMPARE(e.editor.selectedIndex(), 0);
        QCOMPARE(e.selected().size(), size_t(41));
    }
    // A plain click after it acts as ever.
    e.click(3);
    QCOMPARE(e.stack().count(), 1);
}

void ColourToolsTest::rangeAndToggle()
{
    Editing e;
    e.click(8);
    e.click(5, SelectionKey::Range); // from the anchor 8 back to 5
    QCOMPARE(e.selected(), (std::vector<int>{5, 6, 7, 8}));
    QCOMPARE(e.editor.selectedIndex(), 8);
    e.click(20, SelectionKey::Toggle); // added: the anchor
    QCOMPARE(e.selected(), (std::vector<int>{5, 6, 7, 8, 20}));
    QCOMPARE(e.editor.selectedIndex(), 20);
    e.click(23, SelectionKey::Range); // replaces the selection: 20..23
    QCOMPARE(e.selected(), (std::vector<int>{20, 21, 22, 23}));
    e.click(21, SelectionKey::Toggle); // removed
    QCOMPARE(e.selected(), (std::vector<int>{20, 22, 23}));
    e.click(20, SelectionKey::Toggle); // the anchor removed: the first left
    QCOMPARE(e.selected(), (std::vector<int>{22, 23}));
    QCOMPARE(e.editor.selectedIndex(), 22);
    e.click(23, SelectionKey::Toggle);
    e.click(22, SelectionKey::Toggle); // the last entry stays
    QCOMPARE(e.selected(), (std::vector<int>{22}));
    QCOMPARE(e.bytes(), e.opened);
}

void ColourToolsTest::framesFollowTheSelection()
{
    Editing e;
    e.click(17);
    e.click(20, SelectionKey::Range);
    e.click(100, SelectionKey::Toggle);
    for (int entry : {17, 18, 19, 20, 100})
        QVERIFY2(e.framed(entry), qPrintable(QString::number(entry)));
    QVERIFY(!e.framed(0));
    QVERIFY(!e.framed(21));
    e.editor.selectAnchorOnly();
    QVERIFY(e.framed(100));
    QVERIFY(!e.framed(17));
    QVERIFY(!e.framed(19));
    QCOMPARE(e.selected(), (std::vector<int>{100}));
}

void ColourToolsTest::plainPressAndEscLeaveOneEntry()
{
    Editing e;
    e.click(5, SelectionKey::Range);
    QCOMPARE(e.selected().size(), size_t(6));
    e.click(9);
    QCOMPARE(e.selected(), (std::vector<int>{9}));
    e.click(12, SelectionKey::Toggle);
    e.editor.selectAnchorOnly();
    QCOMPARE(e.selected(), (std::vector<int>{12}));
    QCOMPARE(e.bytes(), e.opened);
}

enum Tool { Adjust, Ramp, Swap, Paste, ImportTable };

void ColourToolsTest::steps_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("name");
    QTest::newRow("Adjust Colours") << int(Adjust) << "Adjust Colours";
    QTest::newRow("Ramp") << int(Ramp) << "Ramp";
    QTest::newRow("Swap Colours") << int(Swap) << "Swap Colours";
    QTest::newRow("Paste Colours") << int(Paste) << "Paste Colours";
    QTest::newRow("Import Colour Table") << int(ImportTable) << "Import Colour Table";
}

// Each tool on a selection of 4 and 8 (8 the anchor): one step of its name
// with exactly the bytes worked out here; undo brings back the bytes, the
// selection and the sliders, redo the result.
void ColourToolsTest::steps()
{
    QFETCH(int, tool);
    QFETCH(QString, name);
    Editing e;
    e.click(4);
    e.click(8, SelectionKey::Toggle);
    QByteArray expected = e.opened;
    const PaletteState before = e.editor.paletteState();
    switch (Tool(tool)) {
    case Adjust:
        e.tools.previewAdjustment({0, 0, -50});
        e.tools.finishAdjustment(ColourAdjustment{0, 0, -50});
        putColour(expected, 8, 120, 120, 120); // 248 at half its lightness: 124, rounded down
        break;
    case Ramp:
        e.click(6, SelectionKey::Toggle);
        e.tools.ramp(); // 4 (black) to 8 (31): 7.75, 15.5, 23.25
        putColour(expected, 5, 64, 64, 64);
        putColour(expected, 6, 128, 128, 128);
        putColour(expected, 7, 184, 184, 184);
        break;
    case Swap:
        e.tools.swap();
        putColour(expected, 4, 0xF8, 0xF8, 0xF8);
        putColour(expected, 8, 0, 0, 0);
        break;
    case Paste:
        e.tools.paste(QStringLiteral("#FF0007\n\n10 20 30 name\n123456\n"));
        putColour(expected, 8, 248, 0, 0);
        putColour(expected, 9, 8, 16, 24);
        putColour(expected, 10, 0x10, 0x30, 0x50);
        break;
    case ImportTable: {
        const QString file = writeFixture(e.dir.filePath(QStringLiteral("t.hex")),
                                          "000000\n111111\n222222\n333333\n444444\n"
                                          "555555\n666666\n777777\n888888\n");
        e.session.importColourTable(file);
        for (int k = 0; k < 9; ++k)
            putColour(expected, k, (0x11 * k) & 0xF8, (0x11 * k) & 0xF8, (0x11 * k) & 0xF8);
        break;
    }
    }
    QCOMPARE(e.bytes(), expected);
    QCOMPARE(e.stack().count(), 1);
    QCOMPARE(e.stack().text(0), name);
    // The sliders show the anchor as the step left it.
    const int anchor = e.editor.selectedIndex();
    QCOMPARE(e.editor.position(Channel::Red), quint8(expected[54 + 4 * anchor + 2]) / 8);
    const PaletteState after = e.editor.paletteState();
    e.session.undo();
    QCOMPARE(e.bytes(), e.opened);
    if (tool != Ramp)
        QCOMPARE(e.editor.paletteState(), before);
    e.session.redo();
    QCOMPARE(e.bytes(), expected);
    QCOMPARE(e.editor.paletteState(), after);
    QVERIFY(e.framed(4) && e.framed(8));
}

void ColourToolsTest::adjustPreviewAndCancel()
{
    Editing e;
    e.click(3, SelectionKey::Range); // 0..3
    QSignalSpy changed(&e.session, &SheetSession::documentChanged);
    e.tools.previewAdjustment({120, 0, 0});
    // 3 (255, 7, 7 is 5-bit 31, 0, 0) a third of the way round: green.
    QCOMPARE(quint8(e.bytes()[54 + 12 + 1]), quint8(248));
    QCOMPARE(quint8(e.bytes()[54 + 12 + 2]), quint8(0));
    // A second preview starts from the colours as they were, not the first's:
    // red a third back is blue (the bytes stand blue, green, red).
    e.tools.previewAdjustment({-120, 0, 0});
    QCOMPARE(quint8(e.bytes()[54 + 12]), quint8(248));
    QCOMPARE(quint8(e.bytes()[54 + 12 + 1]), quint8(0));
    QCOMPARE(quint8(e.bytes()[54 + 12 + 2]), quint8(0));
    QVERIFY(changed.count() >= 2);
    QCOMPARE(e.stack().count(), 0);
    e.tools.finishAdjustment(std::nullopt);
    QCOMPARE(e.bytes(), e.opened);
    QCOMPARE(e.stack().count(), 0);
    QCOMPARE(e.editor.position(Channel::Red), 0x80 / 8);
}

void ColourToolsTest::adjustWithNoChangeMakesNoStep()
{
    Editing e;
    e.click(40, SelectionKey::Toggle);
    e.tools.previewAdjustment({0, 0, 0});
    e.tools.finishAdjustment(ColourAdjustment{});
    QCOMPARE(e.bytes(), e.opened); // entry 40's low bits too
    QCOMPARE(e.stack().count(), 0);
}

void ColourToolsTest::rampAndSwapNeedTheirSelections()
{
    Editing e;
    QVERIFY(!e.tools.canRamp());
    QVERIFY(!e.tools.canSwap());
    QVERIFY(!errorOf([&] { e.tools.swap(); }).isEmpty());
    e.click(2, SelectionKey::Toggle);
    QVERIFY(e.tools.canSwap());
    QVERIFY(!e.tools.canRamp());
    QVERIFY(!errorOf([&] { e.tools.ramp(); }).isEmpty());
    e.click(9, SelectionKey::Toggle);
    QVERIFY(e.tools.canRamp());
    QVERIFY(!e.tools.canSwap());
    QCOMPARE(e.bytes(), e.opened);
    SheetSession none;
    PaletteEditor editor(none);
    ColourTools tools(none, editor);
    QVERIFY(!tools.canRamp());
    QVERIFY(!errorOf([&] { tools.paste(QStringLiteral("#102030")); }).isEmpty());
}

void ColourToolsTest::copyAndPasteText()
{
    Editing e;
    e.click(40, SelectionKey::Toggle); // not rounded: the text takes the bytes as they stand
    e.click(3, SelectionKey::Toggle);
    e.click(8, SelectionKey::Toggle);
    e.click(0, SelectionKey::Toggle);
    QCOMPARE(e.tools.copyText(), QStringLiteral("#FF0707\n#F8F8F8\n#1357FE\n"));
    // Pasting from the anchor near the end of its palette stops there.
    e.click(14);
    const QByteArray before = e.bytes();
    e.tools.paste(QStringLiteral("#FF0707\n#F8F8F8\n#1357FE\n"));
    QByteArray expected = before;
    putColour(expected, 14, 248, 0, 0);
    putColour(expected, 15, 248, 248, 248);
    QCOMPARE(e.bytes(), expected);
}

void ColourToolsTest::pasteWithoutColourIsRefused()
{
    Editing e;
    QCOMPARE(errorOf([&] { e.tools.paste(QStringLiteral("hello\nworld\n")); }),
             QStringLiteral("The clipboard holds no colour to paste: Paste takes lines of "
                            "#RRGGBB, RRGGBB or \"R G B\"."));
    QCOMPARE(e.bytes(), e.opened);
    QCOMPARE(e.stack().count(), 0);
}

QTEST_MAIN(ColourToolsTest)
#include "colour_tools_test.moc"
