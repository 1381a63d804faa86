// SPDX-License-Identifier: MIT
// The palette tools through the real window: presses with Shift and Ctrl on
// the grid in every edit mode (the selection alone changes: nothing previewed,
// copied or rounded), the frames of a selection and Esc; Colours › Adjust
// through the dialogs seam (its live preview, OK, Cancel), Ramp and Swap with
// their enabled states; Edit › Copy and Paste through QClipboard; File ›
// Import and Export colour table; each step undone and done again from the
// Edit menu; the unused marks after a band move, and the cells' tooltips.

#include "app/image_view.h"
#include "app/palette_panel.h"
#include "app/tform1.h"
#include "editor/model_text.h"
#include "support/caption.h"
#include "support/components.h"
#include "support/entry_rgb.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/palette_panel.h"
#include "support/pointer_events.h"
#include "support/sheet_builder.h"
#include "support/window_test.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QtTest>

using namespace testsupport;

namespace {

constexpr QRgb kYellow = 0xFFFFFF00u;

// Every entry on the 5-bit grid but 40, which a plain selection would round;
// entry 35 paints 1,204 pixels, entries 96..111 none.
QByteArray toolSheet()
{
    QByteArray b = patternedSheetWithReserved();
    quantiseTable(b);
    setEntry(b, 4, 0, 0, 0, 0x44);
    setEntry(b, 8, 0xF8, 0xF8, 0xF8, 0x88);
    setEntry(b, 20, 0xF8, 0, 0, 0x20);
    setEntry(b, 40, 0x13, 0x57, 0xFE, 0x6C);
    qsizetype at = huevane::geo::kPixelOffset;
    for (; at < huevane::geo::kPixelOffset + 1204; ++at)
        b[at] = char(35);
    for (; at < b.size(); ++at) {
        const int e = int(at % 251);
        b[at] = char(e == 35 || (e >= 96 && e <= 111) ? 0 : e);
    }
    return b;
}

} // namespace

class ColourToolsWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void modifierPressesOnlySelect_data();
    void modifierPressesOnlySelect();
    void escLeavesTheAnchor();
    void rampAndSwapFollowTheSelection();
    void adjustPreviewsThenOk();
    void adjustCancelLeavesTheBytes();
    void rampAndSwapSteps();
    void copyAndPasteThroughTheClipboard();
    void pasteWithoutColourSaysSo();
    void colourTableOutAndIn();
    void unusedMarksFollowABandMove();
    void cellTooltips();

private:
    void open(const QByteArray& bytes);
    QByteArray document() const
    {
        return huevane::toQByteArray(m_form->session().document().bytes());
    }
    QWidget* grid() const { return component<QWidget>(*m_form, "Image2"); }
    void gridPress(int e, Qt::KeyboardModifiers modifiers, int releaseOn = -1)
    {
        pointer(grid(), QEvent::MouseButtonPress, cellOf(e), Qt::LeftButton, modifiers);
        pointer(grid(), QEvent::MouseButtonRelease, cellOf(releaseOn < 0 ? e : releaseOn),
                Qt::NoButton, modifiers);
    }
    void trigger(const char* name) { component<QAction>(*m_form, name)->trigger(); }
    QList<int> framed() const
    {
        QList<int> entries;
        for (int e = 0; e < 256; ++e) {
            if (gridFramed(*m_form, e, kYellow))
                entries << e;
        }
        return entries;
    }
    int steps() const { return m_form->session().history().stack().count(); }
    QString lastStep() const
    {
        const QUndoStack& stack = m_form->session().history().stack();
        return stack.text(stack.index() - 1);
    }
    // Whether the cell of entry e carries the unused mark, its stroke of five
    // pixels in a colour other than the cell's.
    bool marked(int e) const
    {
        const QImage& picture = *component<ImageView>(*m_form, "Image2")->picture();
        const int x0 = 12 * (e % 16) + 1, y0 = 12 * (e / 16) + 1;
        const QRgb cell = picture.pixel(x0, y0 + 10);
        for (int k = 0; k < 5; ++k) {
            if (picture.pixel(x0 + 6 + k, y0 + 4 - k) == cell)
                return false;
        }
        return true;
    }
    void checkMarks()
    {
        const huevane::SheetView& view = m_form->session().view();
        for (int e = 0; e < 256; ++e)
            QVERIFY2(marked(e) == (view.entryPixels(e) == 0), qPrintable(QString::number(e)));
    }
    QByteArray m_opened;
};

void ColourToolsWindowTest::init()
{
    openWindow();
    QGuiApplication::clipboard()->clear();
}

void ColourToolsWindowTest::cleanup()
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    QVERIFY2(m_log.messages.isEmpty() || function == QStringLiteral("pasteWithoutColourSaysSo"),
             qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    closeWindow();
}

void ColourToolsWindowTest::open(const QByteArray& bytes)
{
    m_log.openAnswers.push_back(writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), bytes));
    trigger("Open1");
    QVERIFY(m_form->session().document().isOpen());
    m_opened = document();
}

void ColourToolsWindowTest::modifierPressesOnlySelect_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const char* button : {"Button1", "Button2", "Button4"}) {
        QTest::addRow("%s, Shift", button)
            << QString::fromLatin1(button) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::addRow("%s, Ctrl", button)
            << QString::fromLatin1(button) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
}

// From entry 36 (a plain click, Copy Single onto itself), a press on the off-
// grid entry 40 with the modifier, released on row 12: the document stays as
// it was, no step is made, the frames show the selection and the sliders the
// anchor (40 with Ctrl, unrounded; 36 with Shift).
void ColourToolsWindowTest::modifierPressesOnlySelect()
{
    QFETCH(QString, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    open(toolSheet());
    component<QPushButton>(*m_form, "Button2")->click();
    gridPress(36, Qt::NoModifier);
    QCOMPARE(document(), m_opened);
    component<QPushButton>(*m_form, button)->click();
    const int before = steps();
    gridPress(40, modifiers, 200);
    QCOMPARE(document(), m_opened);
    QCOMPARE(steps(), before);
    if (modifiers == Qt::ShiftModifier) {
        QCOMPARE(framed(), (QList<int>{36, 37, 38, 39, 40}));
        QCOMPARE(sliderPositions(*m_form), (QList<int>{quint8(m_opened[54 + 4 * 36 + 2]) / 8,
                                                       quint8(m_opened[54 + 4 * 36 + 1]) / 8,
                                                       quint8(m_opened[54 + 4 * 36]) / 8}));
    } else {
        QCOMPARE(framed(), (QList<int>{36, 40}));
        QCOMPARE(sliderPositions(*m_form), (QList<int>{0x13 / 8, 0x57 / 8, 0xFE / 8}));
        QCOMPARE(valueLabels(*m_form), (QStringList{"2", "10", "31"}));
    }
}

void ColourToolsWindowTest::escLeavesTheAnchor()
{
    open(toolSheet());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    gridPress(17, Qt::NoModifier);
    gridPress(21, Qt::ShiftModifier);
    gridPress(60, Qt::ControlModifier);
    QCOMPARE(framed(), (QList<int>{17, 18, 19, 20, 21, 60}));
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    QCOMPARE(framed(), (QList<int>{60}));
}

void ColourToolsWindowTest::rampAndSwapFollowTheSelection()
{
    QAction* ramp = component<QAction>(*m_form, "Ramp1");
    QAction* swap = component<QAction>(*m_form, "Swap1");
    open(toolSheet());
    QVERIFY(!ramp->isEnabled() && !swap->isEnabled());
    gridPress(9, Qt::ControlModifier);
    QVERIFY(!ramp->isEnabled() && swap->isEnabled());
    gridPress(3, Qt::ShiftModifier); // 3..9 from the anchor 9
    QVERIFY(ramp->isEnabled() && !swap->isEnabled());
    gridPress(5, Qt::NoModifier);
    QVERIFY(!ramp->isEnabled() && !swap->isEnabled());
}

// The dialog's changes show at once on the document and the grid; OK makes
// one step "Adjust Colours" of its values, which undo and redo take.
void ColourToolsWindowTest::adjustPreviewsThenOk()
{
    open(toolSheet());
    gridPress(20, Qt::NoModifier); // red, Copy... Color Edit previews row 1
    gridPress(4, Qt::ControlModifier);
    const QByteArray before = document();
    const int stepsBefore = steps();
    m_log.adjustAnswers.push_back({{{60, 0, 0}, {120, 0, 0}}, true});
    Rgb shown{};
    QRgb cell = 0;
    m_log.whileAdjusting = [&] {
        shown = entryOf(document(), 20);
        cell = component<ImageView>(*m_form, "Image2")->picture()->pixel(cellOf(20));
    };
    trigger("Adjust1");
    QCOMPARE(m_log.adjustCalls, 1);
    QCOMPARE(shown, (Rgb{0, 248, 0})); // red a third of the way round
    QCOMPARE(cell, qRgb(0, 248, 0));
    QCOMPARE(entryOf(document(), 20), (Rgb{0, 248, 0}));
    QCOMPARE(entryOf(document(), 4), (Rgb{0, 0, 0})); // black has no hue
    QCOMPARE(steps(), stepsBefore + 1);
    QCOMPARE(lastStep(), QStringLiteral("Adjust Colours"));
    QCOMPARE(caption(component<QAction>(*m_form, "Undo1")), QStringLiteral("Undo Adjust Colours"));
    trigger("Undo1");
    QCOMPARE(document(), before);
    trigger("Redo1");
    QCOMPARE(entryOf(document(), 20), (Rgb{0, 248, 0}));
}

void ColourToolsWindowTest::adjustCancelLeavesTheBytes()
{
    open(toolSheet());
    component<QPushButton>(*m_form, "Button2")->click();
    gridPress(8, Qt::NoModifier);
    gridPress(12, Qt::ShiftModifier);
    const QByteArray before = document();
    m_log.adjustAnswers.push_back({{{0, 0, -100}, {0, 0, 50}}, false});
    Rgb shown{};
    m_log.whileAdjusting = [&] { shown = entryOf(document(), 8); };
    trigger("Adjust1");
    QCOMPARE(shown, (Rgb{248, 248, 248})); // white half way to white stays
    QCOMPARE(document(), before);
    QCOMPARE(steps(), 0);
    QCOMPARE(sliderPositions(*m_form), (QList<int>{31, 31, 31}));
}

void ColourToolsWindowTest::rampAndSwapSteps()
{
    open(toolSheet());
    component<QPushButton>(*m_form, "Button2")->click();
    gridPress(4, Qt::NoModifier);
    gridPress(8, Qt::ShiftModifier);
    trigger("Ramp1");
    QCOMPARE(lastStep(), QStringLiteral("Ramp"));
    QCOMPARE(entryOf(document(), 5), (Rgb{64, 64, 64}));
    QCOMPARE(entryOf(document(), 6), (Rgb{128, 128, 128}));
    QCOMPARE(entryOf(document(), 7), (Rgb{184, 184, 184}));
    QCOMPARE(framed(), (QList<int>{4, 5, 6, 7, 8}));
    gridPress(20, Qt::NoModifier);
    gridPress(4, Qt::ControlModifier);
    const QByteArray beforeSwap = document();
    trigger("Swap1");
    QCOMPARE(lastStep(), QStringLiteral("Swap Colours"));
    QCOMPARE(entryOf(document(), 4), (Rgb{248, 0, 0}));
    QCOMPARE(entryOf(document(), 20), (Rgb{0, 0, 0}));
    QCOMPARE(document()[54 + 4 * 4 + 3], char(0x44)); // the fourth bytes stay
    QCOMPARE(document()[54 + 4 * 20 + 3], char(0x20));
    // The anchor 4 now holds red: the sliders say so.
    QCOMPARE(sliderPositions(*m_form), (QList<int>{31, 0, 0}));
    trigger("Undo1");
    QCOMPARE(document(), beforeSwap);
    QCOMPARE(framed(), (QList<int>{4, 20}));
    QCOMPARE(sliderPositions(*m_form), (QList<int>{0, 0, 0}));
    trigger("Undo1");
    QCOMPARE(document(), m_opened);
    trigger("Redo1");
    trigger("Redo1");
    QCOMPARE(entryOf(document(), 4), (Rgb{248, 0, 0}));
    QCOMPARE(entryOf(document(), 6), (Rgb{128, 128, 128}));
}

void ColourToolsWindowTest::copyAndPasteThroughTheClipboard()
{
    open(toolSheet());
    component<QPushButton>(*m_form, "Button2")->click();
    gridPress(8, Qt::NoModifier);
    gridPress(40, Qt::ControlModifier);
    gridPress(20, Qt::ControlModifier);
    trigger("Copy1");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#F8F8F8\n#F80000\n#1357FE\n"));
    // From the anchor 20 on: three colours, the second a GIMP line.
    QGuiApplication::clipboard()->setText(QStringLiteral("#FF0007\n 16 32 48\tnavy\n#102030\n"));
    trigger("Paste1");
    QCOMPARE(lastStep(), QStringLiteral("Paste Colours"));
    QCOMPARE(entryOf(document(), 20), (Rgb{248, 0, 0}));
    QCOMPARE(entryOf(document(), 21), (Rgb{16, 32, 48}));
    QCOMPARE(entryOf(document(), 22), (Rgb{16, 32, 48}));
    QCOMPARE(entryOf(document(), 23), entryOf(m_opened, 23));
    trigger("Undo1");
    QCOMPARE(document(), m_opened);
}

void ColourToolsWindowTest::pasteWithoutColourSaysSo()
{
    open(toolSheet());
    QGuiApplication::clipboard()->setText(QStringLiteral("no colours here"));
    trigger("Paste1");
    QCOMPARE(m_log.messages,
             QStringList{QStringLiteral("The clipboard holds no colour to paste: Paste takes "
                                        "lines of #RRGGBB, RRGGBB or \"R G B\".")});
    QCOMPARE(document(), m_opened);
    QCOMPARE(steps(), 0);
}

void ColourToolsWindowTest::colourTableOutAndIn()
{
    open(toolSheet());
    const QString act = m_dir->filePath(QStringLiteral("table.act"));
    m_log.saveAnswers.push_back(act);
    trigger("Exportcolourtable1");
    const QByteArray written = readFixture(act);
    QCOMPARE(written.size(), 772);
    for (int e : {0, 20, 40, 255}) {
        const Rgb c = entryOf(m_opened, e);
        QCOMPARE(
            (Rgb{quint8(written[3 * e]), quint8(written[3 * e + 1]), quint8(written[3 * e + 2])}),
            c);
    }
    const QString hex =
        writeFixture(m_dir->filePath(QStringLiteral("two.hex")), "FF0007\n102030\n");
    m_log.openAnswers.push_back(hex);
    trigger("Importcolourtable1");
    QCOMPARE(lastStep(), QStringLiteral("Import Colour Table"));
    QByteArray expected = m_opened;
    putEntry(expected, 0, 248, 0, 0);
    putEntry(expected, 1, 16, 32, 48);
    QCOMPARE(document(), expected);
    trigger("Undo1");
    QCOMPARE(document(), m_opened);
}

// Convert moves the band and returns every pixel to palette 0: the marks
// follow at once, and come back with undo.
void ColourToolsWindowTest::unusedMarksFollowABandMove()
{
    open(toolSheet());
    checkMarks();
    QVERIFY(marked(100));
    QVERIFY(!marked(35));
    QVERIFY(!marked(200));
    trigger("Converttonewtarsel1");
    checkMarks();
    QVERIFY(marked(200)); // palette 12 no longer used
    QVERIFY(!marked(3));
    trigger("Undo1");
    checkMarks();
    QVERIFY(!marked(200));
}

void ColourToolsWindowTest::cellTooltips()
{
    open(toolSheet());
    auto* panel = component<PalettePanel>(*m_form, "Panel2");
    QCOMPARE(panel->gridTip(cellOf(35)), QStringLiteral("entry 35: 1,204 pixels"));
    QCOMPARE(panel->gridTip(cellOf(100)), QStringLiteral("entry 100: 0 pixels"));
    QVERIFY(panel->gridTip(QPoint(192, 5)).startsWith(QStringLiteral("Press to select")));
}

QTEST_MAIN(ColourToolsWindowTest)
#include "colour_tools_window_test.moc"
