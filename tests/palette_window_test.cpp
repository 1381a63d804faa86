// SPDX-License-Identifier: MIT
// Palette editing through the real window: presses and releases on the grid,
// the sliders, drags over the picker, the edit-mode buttons, "Null palette"
// and Settings › "Old tarsel portrait mode". Also the slider widget's own
// promise: one change() for every notification of the user's work.

#include "app/image_view.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "editor/model_text.h"
#include "editor/picker_picture.h"
#include "support/components.h"
#include "support/expected_bytes.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/palette_panel.h"
#include "support/pointer_events.h"
#include "support/sheet_builder.h"
#include "support/slider_thumb.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// The two frame colours the grid tests look for: yellow around the selected entry, white around
// the others. Both carry full alpha, because QImage::pixel() returns opaque pixels with 0xFF in
// the top byte and the comparisons are on the whole value.
constexpr QRgb kYellow = 0xFFFFFF00u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// A colour without alpha, so that palette bytes and picture pixels can be compared in one form.
// The defaulted operator== is what QCOMPARE uses.
struct Rgb
{
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// Qt Test finds this overload by argument-dependent lookup and prints its text when a QCOMPARE of
// two Rgb values fails. It must stay in the namespace of Rgb. The returned buffer belongs to Qt
// Test, which deletes it.
char* toString(const Rgb& c)
{
    return QTest::toString(QStringLiteral("%1, %2, %3").arg(c.red).arg(c.green).arg(c.blue));
}

// Reads palette entry e straight from the document's bytes. The palette starts at byte 54 and an
// entry takes 4 bytes in the order blue, green, red, reserved. Entry 18 starts at 54 + 72 = 126,
// so its red is byte 128. The caller keeps e in 0..255 and passes an open sheet.
Rgb entryOf(const QByteArray& bytes, int e)
{
    const qsizetype at = 54 + 4 * e;
    // The quint8 casts matter: char may be signed, and 0xF8 would otherwise arrive as -8.
    return {quint8(bytes[at + 2]), quint8(bytes[at + 1]), quint8(bytes[at])};
}

Rgb rgbOf(QRgb p)
{
    return {qRed(p), qGreen(p), qBlue(p)};
}

// The offsets at which two documents of the same size differ.
QList<qsizetype> differences(const QByteArray& a, const QByteArray& b)
{
    // The loop runs over the length of a alone, so a and b must have the same size for the result
    // to be complete.
    QList<qsizetype> at;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            at << i;
    }
    return at;
}

// Lists the offsets from first to last with both ends included, in the same ascending order as
// differences() gives, so the two lists can be compared directly.
QList<qsizetype> range(qsizetype first, qsizetype last)
{
    QList<qsizetype> r;
    for (qsizetype i = first; i <= last; ++i)
        r << i;
    return r;
}

} // namespace

// Each test gets a window of its own from init() and reaches its widgets by object name. The usual
// pattern is to open a prepared sheet, take the bytes after the selecting press, do one action,
// and compare the bytes again. The baseline comes after the press because selecting an entry may
// itself round its colour.
class PaletteWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void trackBarNotifiesOncePerUserAction_data();
    void trackBarNotifiesOncePerUserAction();
    void trackBarDragReportsEveryStepAndTheRelease();

    void pressSelectsAndFramesEntry();
    void pressOutsideCellsChangesNothing_data();
    void pressOutsideCellsChangesNothing();
    void lastCellFrameLiesOnLastPixelLines();
    void neighbourOnTheRightKeepsSharedLineYellow();
    void selectionQuantisesEntryThroughSliders();
    void sameFiveBitValuesWriteNothing();
    void openSelectsEntryZero();

    void sliderMoveWritesSelectedEntry();
    void releaseOfUnmovedThumbWrites();
    void slidersAtTopGive248();

    void pickerPressSetsColour_data();
    void pickerPressSetsColour();
    void pickerDragLeavingPictureClamps();
    void pickerMovesWithoutPressChangeNothing();
    void pickerKeepsThePointerAfterItLeaves();

    void colorEditReleasePreviewsRow_data();
    void colorEditReleasePreviewsRow();
    void copyChangesExactlyTheTargetBytes_data();
    void copyChangesExactlyTheTargetBytes();
    void releaseOnSourceChangesNothing_data();
    void releaseOnSourceChangesNothing();
    void releaseOutsideCellsActsInNoMode_data();
    void releaseOutsideCellsActsInNoMode();
    void modeButtonsShowTheirModeInBold_data();
    void modeButtonsShowTheirModeInBold();

    void nullPaletteReturnsEveryPixelToPaletteZero();
    void nullPaletteWithoutSheetSaysSo();
    void oldPortraitModeMovesTheBlockAtTheNextRewrite();

private:
    QString writeSheet(const QByteArray& bytes, const QString& name);
    void open(const QByteArray& bytes, const QString& name = QStringLiteral("s.bmp"));
    // The open sheet as one byte array, header and palette included, so offsets in the tests are
    // file offsets. It is empty while no sheet is open.
    QByteArray document() const
    {
        return huevane::toQByteArray(m_form->session().document().bytes());
    }
    // Reads the grid's picture, not the screen. Cells repeat every 12 pixels and the closing frame
    // line lies at 192, so x and y run from 0 to 192.
    QRgb gridPixel(int x, int y) const
    {
        return component<ImageView>(*m_form, "Image2")->picture()->pixel(x, y);
    }
    // One pixel inside the preview stands for the whole swatch.
    QRgb previewPixel() const
    {
        return component<ImageView>(*m_form, "Image4")->picture()->pixel(16, 16);
    }
    QList<int> sliders() const { return sliderPositions(*m_form); }
    QStringList labels() const { return valueLabels(*m_form); }
    // Focus is set first, as it would be for a user typing; the key event then goes directly to
    // the slider.
    void key(TrackBarWidget* slider, Qt::Key k)
    {
        slider->setFocus();
        QTest::keyClick(slider, k);
    }
    bool frameIs(int e, QRgb colour) const { return gridFramed(*m_form, e, colour); }
    // The entry framed in yellow on the grid: the selected one. -1 when no
    // frame is whole, -2 when more than one is.
    int selectedEntry() const;
    // Opens a sheet whose entries 20 and 21 differ only in their low bits,
    // and selects entry 20.
    void selectEntry20();
};

// Runs before each test function and each data row, so no row sees the selection, edit mode or
// settings left by another.
void PaletteWindowTest::init()
{
    openWindow();
}

void PaletteWindowTest::cleanup()
{
    // A message nobody expected fails the test even if its own checks passed. The one test that
    // provokes a message is exempt by name, so renaming it means changing this string too.
    // currentTestFunction() returns a char pointer; the QByteArray makes this a comparison of
    // text, not of addresses.
    QVERIFY2(m_log.messages.isEmpty() ||
                 QTest::currentTestFunction() == QByteArray("nullPaletteWithoutSheetSaysSo"),
             qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    closeWindow();
}

QString PaletteWindowTest::writeSheet(const QByteArray& bytes, const QString& name)
{
    return testsupport::writeFixture(m_dir->filePath(name), bytes);
}

void PaletteWindowTest::open(const QByteArray& bytes, const QString& name)
{
    // The answer has to be queued before the action is triggered, because the open dialog is
    // answered from this list while trigger() runs.
    m_log.openAnswers.push_back(writeSheet(bytes, name));
    component<QAction>(*m_form, "Open1")->trigger();
    QVERIFY(m_form->session().document().isOpen());
}

int PaletteWindowTest::selectedEntry() const
{
    // The first framed entry is stored and a second one turns the result into -2, where it stays:
    // from then on the value is no longer -1. Neighbouring cells share a frame line, but one
    // shared side does not make a whole frame, so the neighbours of the selected cell are not
    // counted.
    int framed = -1;
    for (int e = 0; e < 256; ++e) {
        if (frameIs(e, kYellow))
            framed = framed == -1 ? e : -2;
    }
    return framed;
}

// --- The slider widget ------------------------------------------------------

enum class SliderAction { ThumbClick, TrackClick, MiddleClick, Right, End, Home, Wheel, Program };
// Lets the enum travel through QVariant, which addColumn() and QFETCH use to store and fetch the
// rows.
Q_DECLARE_METATYPE(SliderAction)

void PaletteWindowTest::trackBarNotifiesOncePerUserAction_data()
{
    QTest::addColumn<SliderAction>("action");
    QTest::addColumn<int>("notifications");
    QTest::addColumn<int>("position");
    // From position 5: a click on the thumb is a press and the release of a
    // thumb that did not move; a click on the track steps once; a middle
    // click puts the thumb under the pointer and its release ends that drag.
    QTest::newRow("press and release of the thumb") << SliderAction::ThumbClick << 1 << 5;
    QTest::newRow("click on the track") << SliderAction::TrackClick << 1 << 6;
    // The -1 is only a filler. Where the thumb lands depends on the style's geometry, so the test
    // reads the position after the click.
    QTest::newRow("middle click on the track") << SliderAction::MiddleClick << 2 << -1;
    QTest::newRow("right key") << SliderAction::Right << 1 << 6;
    QTest::newRow("end key") << SliderAction::End << 1 << 31;
    QTest::newRow("home key") << SliderAction::Home << 1 << 0;
    QTest::newRow("wheel") << SliderAction::Wheel << 1 << 6;
    // A position set by the program must stay silent, or showing a newly selected entry would look
    // like an edit by the user.
    QTest::newRow("program sets a position") << SliderAction::Program << 0 << 9;
}

void PaletteWindowTest::trackBarNotifiesOncePerUserAction()
{
    QFETCH(SliderAction, action);
    QFETCH(int, notifications);
    QFETCH(int, position);

    TrackBarWidget slider;
    slider.setGeometry(0, 0, 100, 20);
    // Position 5 leaves room on both sides, so a step right, End and Home all cause a real move.
    slider.showPosition(5);
    QList<int> seen;
    // Records the position as it is at the moment of the notification. This also catches a
    // change() sent before the new position is in place.
    connect(&slider, &TrackBarWidget::change, this, [&] { seen << slider.position(); });
    const QRect thumb = thumbOf(&slider);
    // Near the right end and at the thumb's height, so the click hits the track well away from the
    // thumb at position 5.
    const QPoint farRight(95, thumb.center().y());
    switch (action) {
    case SliderAction::ThumbClick:
        QTest::mouseClick(&slider, Qt::LeftButton, {}, thumb.center());
        break;
    case SliderAction::TrackClick:
        QTest::mouseClick(&slider, Qt::LeftButton, {}, farRight);
        break;
    case SliderAction::MiddleClick:
        QTest::mouseClick(&slider, Qt::MiddleButton, {}, farRight);
        // The expected position is taken from the slider itself; the check that follows makes sure
        // the thumb really jumped towards the pointer. The two notifications must then both report
        // that place.
        position = slider.value();
        QVERIFY(position > 20);
        break;
    case SliderAction::Right:
        QTest::keyClick(&slider, Qt::Key_Right);
        break;
    case SliderAction::End:
        QTest::keyClick(&slider, Qt::Key_End);
        break;
    case SliderAction::Home:
        QTest::keyClick(&slider, Qt::Key_Home);
        break;
    case SliderAction::Wheel: {
        // An angle delta of 120 is one notch of an ordinary mouse wheel, and the expected result
        // is one step, from 5 to 6.
        QWheelEvent wheel(QPointF(50, 10), slider.mapToGlobal(QPointF(50, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&slider, &wheel);
        break;
    }
    case SliderAction::Program:
        slider.showPosition(9);
        // The repeated call covers setting the position the slider already has, which must be as
        // silent as the first.
        slider.showPosition(9);
        break;
    }
    QCOMPARE(seen.size(), notifications);
    for (int p : seen)
        QCOMPARE(p, position);
    QCOMPARE(slider.value(), position);
}

void PaletteWindowTest::trackBarDragReportsEveryStepAndTheRelease()
{
    TrackBarWidget slider;
    slider.setGeometry(0, 0, 100, 20);
    slider.showPosition(3);
    QList<int> seen;
    connect(&slider, &TrackBarWidget::change, this, [&] { seen << slider.position(); });
    const QPoint start = thumbOf(&slider).center();
    QTest::mousePress(&slider, Qt::LeftButton, {}, start);
    // The pointer moves one pixel at a time so that no slider position is jumped over. Moves that
    // stay within the same position must add no notification.
    for (int dx = 1; dx <= 40; ++dx)
        drag(&slider, start + QPoint(dx, 0));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, start + QPoint(40, 0));
    const int end = slider.value();
    // Guards against a drag that hardly moves: without it, a slider stuck near its start would
    // produce a very short list that still matches.
    QVERIFY(end > 14);
    QList<int> expected;
    for (int p = 4; p <= end; ++p)
        expected << p;
    // The release reports the final position once more. If the drag ended at 15, the list would be
    // 4, 5, ... 15, 15.
    expected << end;
    QCOMPARE(seen, expected);
}

// --- Selection ----------------------------------------------------------------

void PaletteWindowTest::pressSelectsAndFramesEntry()
{
    QByteArray bytes = patternedSheet();
    // The three values are multiples of 8, so selecting the entry rounds nothing and the pixels
    // can be compared with the exact colour.
    setEntry(bytes, 18, 0x48, 0x90, 0x28);
    open(bytes);
    QVERIFY(frameIs(0, kYellow));
    // Column 30 / 12 = 2 and row 13 / 12 = 1 give entry 1 * 16 + 2 = 18. Its frame runs along x =
    // 24 and 36 and y = 12 and 24.
    press(component<ImageView>(*m_form, "Image2"), QPoint(30, 13));
    release(component<ImageView>(*m_form, "Image2"), QPoint(30, 13));
    QCOMPARE(selectedEntry(), 18);
    QVERIFY(frameIs(18, kYellow));
    QVERIFY(frameIs(0, kWhite));
    // The frame lies on the lines between the swatches: the pixels just
    // inside it show the entry, those just outside the neighbours.
    QCOMPARE(gridPixel(25, 13), qRgb(0x48, 0x90, 0x28));
    QCOMPARE(gridPixel(35, 23), qRgb(0x48, 0x90, 0x28));
    QCOMPARE(rgbOf(gridPixel(23, 13)), entryOf(document(), 17));
    QCOMPARE(rgbOf(gridPixel(37, 13)), entryOf(document(), 19));
    QCOMPARE(previewPixel(), qRgb(0x48, 0x90, 0x28));
    // A slider shows its component divided by 8: 0x48 = 72 gives 9, 0x90 = 144 gives 18 and 0x28 =
    // 40 gives 5.
    QCOMPARE(sliders(), (QList<int>{9, 18, 5}));
    QCOMPARE(labels(), (QStringList{"9", "18", "5"}));
    // The next selection wipes the frame drawn last.
    press(component<ImageView>(*m_form, "Image2"), cellOf(100));
    QVERIFY(frameIs(18, kWhite));
    QCOMPARE(selectedEntry(), 100);
}

void PaletteWindowTest::pressOutsideCellsChangesNothing_data()
{
    QTest::addColumn<QPoint>("at");
    // Column and row go from 0 to 15, so 192 is the first coordinate past the cells although the
    // picture still has a frame line there. Without a range check, (192, 50) would give 4 * 16 +
    // 16 = 80, the first cell of the row below.
    QTest::newRow("x = 192") << QPoint(192, 50);
    QTest::newRow("y = 192") << QPoint(50, 192);
    QTest::newRow("x = y = 192") << QPoint(192, 192);
}

void PaletteWindowTest::pressOutsideCellsChangesNothing()
{
    QFETCH(QPoint, at);
    QByteArray bytes = patternedSheet();
    setEntry(bytes, 0, 0, 0, 0);
    open(bytes);
    // Selects an entry other than 0, so that a stray press falling back to the first entry would
    // be noticed.
    press(component<ImageView>(*m_form, "Image2"), cellOf(40));
    const QByteArray before = document();
    // A deep copy is needed: picture() points at the live image, which would otherwise be compared
    // with itself.
    const QImage grid = component<ImageView>(*m_form, "Image2")->picture()->copy();
    const QList<int> positions = sliders();
    press(component<ImageView>(*m_form, "Image2"), at);
    QCOMPARE(selectedEntry(), 40);
    QCOMPARE(document(), before);
    QCOMPARE(*component<ImageView>(*m_form, "Image2")->picture(), grid);
    QCOMPARE(sliders(), positions);
}

void PaletteWindowTest::lastCellFrameLiesOnLastPixelLines()
{
    open(patternedSheet());
    // 191 / 12 = 15 in both directions, so the last pixel inside the cells belongs to entry 15 *
    // 16 + 15 = 255.
    press(component<ImageView>(*m_form, "Image2"), QPoint(191, 191));
    QCOMPARE(selectedEntry(), 255);
    QVERIFY(frameIs(255, kYellow));
    // The right and bottom lines of this frame are the last column and row of the picture, where a
    // frame drawn one pixel too far out would be lost.
    QCOMPARE(gridPixel(192, 192), kYellow);
    QCOMPARE(gridPixel(192, 180), kYellow);
    QCOMPARE(gridPixel(180, 192), kYellow);
}

void PaletteWindowTest::neighbourOnTheRightKeepsSharedLineYellow()
{
    open(patternedSheet());
    press(component<ImageView>(*m_form, "Image2"), QPoint(30, 13));
    // Entries 18 and 19 share the line x = 36. The old frame has to be wiped before the new one is
    // drawn; in the other order the white would cover the left side of the new frame.
    press(component<ImageView>(*m_form, "Image2"), QPoint(40, 13));
    QCOMPARE(selectedEntry(), 19);
    QVERIFY(frameIs(19, kYellow));
    for (int i = 0; i <= 12; ++i) {
        QCOMPARE(gridPixel(36, 12 + i), kYellow); // the shared line
        QCOMPARE(gridPixel(24, 12 + i), kWhite);  // the old frame's left
    }
    // Stops before x = 36, because that corner belongs to the shared line and is yellow.
    for (int x = 24; x < 36; ++x) {
        QCOMPARE(gridPixel(x, 12), kWhite);
        QCOMPARE(gridPixel(x, 24), kWhite);
    }
}

void PaletteWindowTest::selectionQuantisesEntryThroughSliders()
{
    QByteArray bytes = patternedSheet();
    setEntry(bytes, 0, 0, 0, 0);
    // The values leave different remainders: 0xFF / 8 is 31 with 7 left over, 0x80 / 8 is exactly
    // 16, and 0x07 / 8 is 0 with 7 left over.
    setEntry(bytes, 18, 0xFF, 0x80, 0x07, 0x00);
    open(bytes);
    QCOMPARE(sliders(), (QList<int>{0, 0, 0}));
    const QByteArray before = document();
    press(component<ImageView>(*m_form, "Image2"), QPoint(30, 13));
    // Blue stays at 0, so its slider does not move at all. Its byte must still go from 0x07 to
    // 0x00: the move of the others writes the whole entry from the three sliders.
    QCOMPARE(sliders(), (QList<int>{31, 16, 0}));
    QCOMPARE(labels(), (QStringList{"31", "16", "0"}));
    // QRect::right() is the last pixel inside, hence the + 1. The right edge has to be the same
    // for one digit and for two, so the numbers stay aligned.
    for (QLabel* label :
         {component<QLabel>(*m_form, "Label6"), component<QLabel>(*m_form, "Label7"),
          component<QLabel>(*m_form, "Label8")})
        QCOMPARE(label->geometry().right() + 1, 94);
    QCOMPARE(previewPixel(), qRgb(0xF8, 0x80, 0x00));
    QCOMPARE(m_form->session().document().color(18), huevane::makeColor(0xF8, 0x80, 0x00));
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first one. The order is blue, green, red, reserved.
    QCOMPARE(document().mid(54 + 4 * 18, 4), QByteArray("\x00\x80\xF8\x00", 4));
    // Entry 18 starts at 126. Blue (126) and red (128) lose their low bits; green (127) was
    // already a multiple of 8, and the reserved byte is left alone.
    QCOMPARE(differences(before, document()), (QList<qsizetype>{126, 128}));
    QCOMPARE(gridPixel(30, 18), qRgb(0xF8, 0x80, 0x00));
}

void PaletteWindowTest::selectEntry20()
{
    QByteArray bytes = patternedSheet();
    // Both entries give the slider positions 31, 8 and 4: 0xF8 and 0xFF, 0x40 and 0x47, 0x20 and
    // 0x27 differ only in the three bits that division by 8 drops. Going from 20 to 21 therefore
    // moves no slider.
    setEntry(bytes, 20, 0xF8, 0x40, 0x20);
    setEntry(bytes, 21, 0xFF, 0x47, 0x27);
    open(bytes);
    press(component<ImageView>(*m_form, "Image2"), cellOf(20));
}

void PaletteWindowTest::sameFiveBitValuesWriteNothing()
{
    // Entry 21 has the 5-bit values of entry 20, plus low bits.
    selectEntry20();
    const QByteArray before = document();
    press(component<ImageView>(*m_form, "Image2"), cellOf(21));
    // The selection did change. With no slider moving there is no notification, and so nothing
    // rounds the entry.
    QCOMPARE(selectedEntry(), 21);
    QCOMPARE(document(), before);
    QCOMPARE((entryOf(document(), 21)), (Rgb{0xFF, 0x47, 0x27}));
    // The preview shows the 5-bit colour even so.
    QCOMPARE(previewPixel(), qRgb(0xF8, 0x40, 0x20));
    // A second press on the selected cell writes nothing and keeps the frame.
    press(component<ImageView>(*m_form, "Image2"), cellOf(21));
    QCOMPARE(document(), before);
    QVERIFY(frameIs(21, kYellow));
}

void PaletteWindowTest::openSelectsEntryZero()
{
    QByteArray first = patternedSheet();
    setEntry(first, 0, 0xFE, 0x57, 0x13);
    open(first, QStringLiteral("first.bmp"));
    QCOMPARE(selectedEntry(), 0);
    QVERIFY(frameIs(0, kYellow));
    QCOMPARE(sliders(), (QList<int>{31, 10, 2}));
    QCOMPARE(labels(), (QStringList{"31", "10", "2"}));
    // Opening a sheet selects entry 0 in the same way as a press, rounding included: 0xFE, 0x57,
    // 0x13 become 31 * 8, 10 * 8 and 2 * 8.
    QCOMPARE((entryOf(document(), 0)), (Rgb{0xF8, 0x50, 0x10}));

    press(component<ImageView>(*m_form, "Image2"), cellOf(37));
    // The press rounded entry 37: the open asks about that change first.
    m_log.saveChangesAnswers.push_back(SaveChangesAnswer::Discard);
    QByteArray second = patternedSheet();
    setEntry(second, 37, 0x11, 0x22, 0x33);
    open(second, QStringLiteral("second.bmp"));
    QCOMPARE(selectedEntry(), 0);
    QVERIFY(frameIs(0, kYellow));
    QVERIFY(frameIs(37, kWhite));
    // Entry 37 was selected in the first sheet. Its unrounded colour shows that the sliders, while
    // moving to the new entry 0, did not write into the entry selected before.
    QCOMPARE((entryOf(document(), 37)), (Rgb{0x11, 0x22, 0x33}));
    // Masking with 0xF8 clears the low three bits, which is the same rounding as dividing by 8 and
    // multiplying back.
    QCOMPARE(previewPixel(), qRgb(entryOf(second, 0).red & 0xF8, entryOf(second, 0).green & 0xF8,
                                  entryOf(second, 0).blue & 0xF8));
}

// --- Sliders --------------------------------------------------------------------

void PaletteWindowTest::sliderMoveWritesSelectedEntry()
{
    QByteArray bytes = patternedSheet();
    // Red is 19 * 8 = 152, and all three colours are multiples of 8, so the selecting press
    // changes nothing. The reserved byte has a value of its own to show that it survives the edit.
    setEntry(bytes, 18, 19 * 8, 80, 248, 0x5A);
    open(bytes);
    press(component<ImageView>(*m_form, "Image2"), cellOf(18));
    QCOMPARE(sliders(), (QList<int>{19, 10, 31}));
    const QByteArray before = document();
    key(component<TrackBarWidget>(*m_form, "TrackBar1"), Qt::Key_Right);
    QCOMPARE(component<TrackBarWidget>(*m_form, "TrackBar1")->value(), 20);
    QCOMPARE(component<QLabel>(*m_form, "Label6")->text(), QStringLiteral("20"));
    QCOMPARE(component<QLabel>(*m_form, "Label6")->geometry().right() + 1, 94);
    // One step takes red from 19 to 20, which is 160 or 0xA0. Blue, green and the reserved byte
    // keep their values.
    QCOMPARE(document().mid(54 + 4 * 18, 4), QByteArray("\xF8\x50\xA0\x5A", 4));
    QCOMPARE(m_form->session().document().color(18), huevane::makeColor(0xA0, 0x50, 0xF8));
    // Only the red byte, 126 + 2, may differ from the state before the key.
    QCOMPARE(differences(before, document()), (QList<qsizetype>{128}));
    QCOMPARE(previewPixel(), qRgb(160, 80, 248));
    QCOMPARE(gridPixel(30, 18), qRgb(160, 80, 248));
    QCOMPARE(selectedEntry(), 18);
    QVERIFY(frameIs(18, kYellow));
}

void PaletteWindowTest::releaseOfUnmovedThumbWrites()
{
    selectEntry20();
    press(component<ImageView>(*m_form, "Image2"), cellOf(21));
    QCOMPARE((entryOf(document(), 21)), (Rgb{0xFF, 0x47, 0x27}));
    const QPoint thumb = thumbOf(component<TrackBarWidget>(*m_form, "TrackBar2")).center();
    QTest::mousePress(component<TrackBarWidget>(*m_form, "TrackBar2"), Qt::LeftButton, {}, thumb);
    // Pressing the thumb alone writes nothing; the write comes with the release.
    QCOMPARE((entryOf(document(), 21)), (Rgb{0xFF, 0x47, 0x27}));
    QTest::mouseRelease(component<TrackBarWidget>(*m_form, "TrackBar2"), Qt::LeftButton, {}, thumb);
    QCOMPARE(component<TrackBarWidget>(*m_form, "TrackBar2")->value(), 8);
    // The green thumb was released where it stood, at 8, yet red and blue are rounded too: the
    // notification writes the entry from all three sliders, not only from the one that was
    // touched.
    QCOMPARE((entryOf(document(), 21)), (Rgb{0xF8, 0x40, 0x20}));
}

void PaletteWindowTest::slidersAtTopGive248()
{
    open(patternedSheet());
    press(component<ImageView>(*m_form, "Image2"), cellOf(99));
    for (TrackBarWidget* s : {component<TrackBarWidget>(*m_form, "TrackBar1"),
                              component<TrackBarWidget>(*m_form, "TrackBar2"),
                              component<TrackBarWidget>(*m_form, "TrackBar3")})
        key(s, Qt::Key_End);
    QCOMPARE(sliders(), (QList<int>{31, 31, 31}));
    // The top of the range is 31 * 8 = 248, not 255, so full white cannot be reached with the
    // sliders.
    QCOMPARE((entryOf(document(), 99)), (Rgb{248, 248, 248}));
    // End on a slider already at its maximum must leave the entry as it is.
    key(component<TrackBarWidget>(*m_form, "TrackBar3"), Qt::Key_End);
    QCOMPARE((entryOf(document(), 99)), (Rgb{248, 248, 248}));
}

// --- Picker ---------------------------------------------------------------------

void PaletteWindowTest::pickerPressSetsColour_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("(0, 0) white") << QPoint(0, 0) << QList<int>{31, 31, 31};
    QTest::newRow("(128, 104) green") << QPoint(128, 104) << QList<int>{0, 31, 0};
    QTest::newRow("(0, 191) black") << QPoint(0, 191) << QList<int>{0, 0, 0};
    QTest::newRow("(97, 191) black") << QPoint(97, 191) << QList<int>{0, 0, 0};
    QTest::newRow("(191, 191) black") << QPoint(191, 191) << QList<int>{0, 0, 0};
}

void PaletteWindowTest::pickerPressSetsColour()
{
    QFETCH(QPoint, at);
    QFETCH(QList<int>, positions);
    QByteArray bytes = patternedSheet();
    // The selecting press rounds this colour to 0x60, 0x60, 0x60. The targets in the table use
    // only 0 and 248, so picking changes all three bytes and the list of differences can be given
    // exactly.
    setEntry(bytes, 44, 0x61, 0x62, 0x63, 0x7E);
    open(bytes);
    QCOMPARE(*component<ImageView>(*m_form, "Image3")->picture(), huevane::PickerPicture().image());
    press(component<ImageView>(*m_form, "Image2"), cellOf(44));
    const QByteArray before = document();
    press(component<ImageView>(*m_form, "Image3"), at);
    QCOMPARE(sliders(), positions);
    // Converts slider positions back to stored components: 31 becomes 248 and 0 stays 0.
    const Rgb expected{positions[0] * 8, positions[1] * 8, positions[2] * 8};
    QCOMPARE(entryOf(document(), 44), expected);
    QCOMPARE(quint8(document()[54 + 4 * 44 + 3]), quint8(0x7E));
    // The entry starts at 54 + 176 = 230, so the differences are bytes 230 to 232. Byte 233, the
    // reserved one, is left out.
    QCOMPARE(differences(before, document()), range(54 + 4 * 44, 54 + 4 * 44 + 2));
    QCOMPARE(rgbOf(previewPixel()), expected);
    release(component<ImageView>(*m_form, "Image3"), at);
    QCOMPARE(entryOf(document(), 44), expected);
    QCOMPARE(selectedEntry(), 44);
    // The release ended the pick: a move with the button held writes nothing.
    drag(component<ImageView>(*m_form, "Image3"), QPoint(64, 48));
    QCOMPARE(entryOf(document(), 44), expected);
}

void PaletteWindowTest::pickerDragLeavingPictureClamps()
{
    open(patternedSheet());
    press(component<ImageView>(*m_form, "Image2"), cellOf(9));
    ImageView* picker = component<ImageView>(*m_form, "Image3");
    const QImage& picture = *picker->picture();
    // Gives the colour the entry should hold after picking at p: the picture's own pixel, rounded
    // as the sliders round it. p must lie inside the picture, so callers pass the clamped point.
    auto fiveBit = [&](QPoint p) {
        const QRgb c = picture.pixel(p);
        return Rgb{qRed(c) & 0xF8, qGreen(c) & 0xF8, qBlue(c) & 0xF8};
    };
    press(picker, QPoint(128, 104));
    QCOMPARE((entryOf(document(), 9)), (Rgb{0, 248, 0}));
    drag(picker, QPoint(-40, 300)); // below left: the corner (0, 191)
    QCOMPARE((entryOf(document(), 9)), (Rgb{0, 0, 0}));
    drag(picker, QPoint(-5, -5)); // above left: (0, 0)
    QCOMPARE((entryOf(document(), 9)), (Rgb{248, 248, 248}));
    drag(picker, QPoint(250, 104)); // right of the picture: (191, 104)
    QCOMPARE(entryOf(document(), 9), fiveBit(QPoint(191, 104)));
    drag(picker, QPoint(63, -1)); // above: (63, 0)
    QCOMPARE(entryOf(document(), 9), fiveBit(QPoint(63, 0)));
    // The release lies elsewhere than the last drag, so the expected colour can come only from the
    // release itself being handled as a pick.
    release(picker, QPoint(-50, 48)); // left: (0, 48)
    QCOMPARE(entryOf(document(), 9), fiveBit(QPoint(0, 48)));
    QCOMPARE(rgbOf(previewPixel()), fiveBit(QPoint(0, 48)));
}

void PaletteWindowTest::pickerMovesWithoutPressChangeNothing()
{
    open(patternedSheet());
    press(component<ImageView>(*m_form, "Image2"), cellOf(9));
    const QByteArray before = document();
    const QList<int> positions = sliders();
    hover(component<ImageView>(*m_form, "Image3"), QPoint(0, 0));
    QTest::mouseMove(component<ImageView>(*m_form, "Image3"), QPoint(128, 104));
    QCOMPARE(document(), before);
    QCOMPARE(sliders(), positions);

    press(component<ImageView>(*m_form, "Image3"), QPoint(0, 191));
    release(component<ImageView>(*m_form, "Image3"), QPoint(0, 191));
    const QByteArray afterRelease = document();
    hover(component<ImageView>(*m_form, "Image3"), QPoint(0, 0));
    // The button is reported as held, but it was not pressed on the picker since the last release.
    // What counts is a pick begun by a press, not the button state of the move, and the release on
    // the next line must not pick either.
    drag(component<ImageView>(*m_form, "Image3"), QPoint(128, 104));
    release(component<ImageView>(*m_form, "Image3"), QPoint(128, 104));
    QCOMPARE(document(), afterRelease);
    QCOMPARE(sliders(), (QList<int>{0, 0, 0}));
}

void PaletteWindowTest::pickerKeepsThePointerAfterItLeaves()
{
    // Through the window system: after the press, moves and the release over
    // other widgets still go to the picker, in its own coordinates.
    m_log.openAnswers.push_back(writeSheet(patternedSheet(), QStringLiteral("s.bmp")));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_VERIFY(m_form->session().document().isOpen());
    press(component<ImageView>(*m_form, "Image2"), cellOf(9));

    QWindow* window = m_form->windowHandle();
    // Converts picker coordinates to window coordinates. The point may lie outside the picker,
    // which is how the moves below reach the neighbouring widget.
    auto at = [&](QPoint p) {
        return component<ImageView>(*m_form, "Image3")->mapTo(m_form.get(), p);
    };
    const QImage& picture = *component<ImageView>(*m_form, "Image3")->picture();
    auto fiveBit = [&](QPoint p) {
        const QRgb c = picture.pixel(p);
        return Rgb{qRed(c) & 0xF8, qGreen(c) & 0xF8, qBlue(c) & 0xF8};
    };
    // The events go to the QWindow rather than to the picker, so Qt decides which widget receives
    // them. Events sent to the picker directly would prove nothing about the pointer being kept.
    QTest::mousePress(window, Qt::LeftButton, {}, at(QPoint(128, 104)));
    QCOMPARE((entryOf(document(), 9)), (Rgb{0, 248, 0}));
    // Left of the picture lies the sheet view.
    QVERIFY(m_form->childAt(at(QPoint(-60, 48))) == component<ImageView>(*m_form, "Image1"));
    QTest::mouseMove(window, at(QPoint(-60, 48)));
    QCOMPARE(entryOf(document(), 9), fiveBit(QPoint(0, 48)));
    // Released at another height than the last move, so the colour of (0, 10) shows that the
    // release arrived as well and was clamped to the left edge.
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(QPoint(-60, 10)));
    QCOMPARE(entryOf(document(), 9), fiveBit(QPoint(0, 10)));
    // The release ended the pick: further moves write nothing.
    QTest::mouseMove(window, at(QPoint(64, 48)));
    QCOMPARE(entryOf(document(), 9), fiveBit(QPoint(0, 10)));
}

// --- Edit modes -------------------------------------------------------------------

void PaletteWindowTest::colorEditReleasePreviewsRow_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("sprite");
    QTest::addColumn<int>("portrait");
    // The row of the release decides: 110 / 12 = 9. The sprite area gets the row modulo 8, here 1,
    // and the portrait block gets that number plus 8, here 9. Rows 0 and 8 therefore give the same
    // pair.
    QTest::newRow("release at (100, 110)") << QPoint(5, 5) << QPoint(100, 110) << 1 << 9;
    QTest::newRow("click on row 0") << QPoint(150, 3) << QPoint(150, 3) << 0 << 8;
    QTest::newRow("release on row 8") << QPoint(5, 5) << QPoint(7, 100) << 0 << 8;
    QTest::newRow("release on row 15") << QPoint(5, 5) << QPoint(191, 191) << 7 << 15;
}

void PaletteWindowTest::colorEditReleasePreviewsRow()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, sprite);
    QFETCH(int, portrait);
    const QByteArray bytes = patternedSheet();
    open(bytes);
    press(component<ImageView>(*m_form, "Image2"), pressAt);
    // Taken after the press, which may have rounded the selected entry; what follows is then due
    // to the release alone.
    const QByteArray pressed = document();
    release(component<ImageView>(*m_form, "Image2"), releaseAt);
    const QByteArray& after = document();
    // 54 header bytes and 256 * 4 palette bytes make 1078; the pixels begin there and nothing
    // before them may change.
    QCOMPARE(after.left(1078), pressed.left(1078));
    // Sample the sprite area, both block positions and the last byte.
    for (qsizetype at : {qsizetype(1078), qsizetype(1157), qsizetype(52358), qsizetype(126005)})
        QCOMPARE(quint8(after[at]), quint8((sprite << 4) | (bytes[at] & 0x0F)));
    // First and last pixel of the portrait block, which is 48 pixels wide and 32 lines high in
    // lines of 256 bytes.
    for (qsizetype at : {qsizetype(1158), qsizetype(1158 + 31 * 256 + 47)})
        QCOMPARE(quint8(after[at]), quint8((portrait << 4) | (bytes[at] & 0x0F)));
    // A BMP stores its bottom line first, so byte 1158, 80 bytes into the pixels, is x = 80 on the
    // picture's last line, 487. The view must show the same value as the document holds.
    QCOMPARE(component<ImageView>(*m_form, "Image1")->picture()->pixelIndex(80, 487),
             int(quint8(after[1158])));
    // The press alone sets the selection; releasing over another cell does not move it.
    QCOMPARE(selectedEntry(), (pressAt.y() / 12) * 16 + pressAt.x() / 12);
}

void PaletteWindowTest::copyChangesExactlyTheTargetBytes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("source");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shownEntry");  // a target entry ...
    QTest::addColumn<int>("copiedEntry"); // ... and the source entry it now shows
    // Entry 35 is in row 2, which starts at 54 + 2 * 64 = 182; y = 130 is row 10, at 54 + 10 * 64
    // = 694. The column of the release does not matter. Entry 167 is column 7 of row 10, so it
    // must show entry 39, column 7 of row 2.
    QTest::newRow("Copy Row, entry 35 to y = 130")
        << "Button4" << 35 << QPoint(77, 130) << 182 << 694 << 64 << 167 << 39;
    // Four bytes per entry: 54 + 5 * 4 = 74 is the source and 54 + 200 * 4 = 854 the target.
    QTest::newRow("Copy Single, entry 5 to entry 200")
        << "Button2" << 5 << cellOf(200) << 74 << 854 << 4 << 200 << 5;
}

void PaletteWindowTest::copyChangesExactlyTheTargetBytes()
{
    QFETCH(QString, button);
    QFETCH(int, source);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, length);
    QFETCH(int, shownEntry);
    QFETCH(int, copiedEntry);
    // Reserved bytes are copied with the colours.
    QByteArray bytes = patternedSheet();
    setEntry(bytes, 5, 0x12, 0x34, 0x56, 0x3C);
    // Entry 47 is the last of row 2, so its reserved byte is the last one a row copy moves. Entry
    // 5 plays that part for the single copy.
    setEntry(bytes, 47, 0x12, 0x34, 0x56, 0x3C);
    open(bytes);
    m_form->findChild<QPushButton*>(button)->click();
    press(component<ImageView>(*m_form, "Image2"), cellOf(source));
    // The press rounds the source, for example 0x12, 0x34, 0x56 to 0x10, 0x30, 0x50, and it is the
    // rounded colour that gets copied. The expected bytes are therefore built from this state.
    const QByteArray pressed = document();
    const QList<int> positions = sliders();
    const QRgb preview = previewPixel();
    release(component<ImageView>(*m_form, "Image2"), releaseAt);

    QByteArray expected = pressed;
    // The replacement has the same length as the range it covers, so nothing after it shifts.
    // Comparing the whole document then also shows that no other byte was touched.
    expected.replace(to, length, pressed.mid(from, length));
    QCOMPARE(document(), expected);
    QCOMPARE(document()[to + length - 1], char(0x3C));
    QCOMPARE(rgbOf(gridPixel(cellOf(shownEntry).x(), cellOf(shownEntry).y())),
             entryOf(pressed, copiedEntry));
    // The selection stays on the source.
    QCOMPARE(selectedEntry(), source);
    QVERIFY(frameIs(source, kYellow));
    QCOMPARE(previewPixel(), preview);
    QCOMPARE(sliders(), positions);
}

void PaletteWindowTest::releaseOnSourceChangesNothing_data()
{
    QTest::addColumn<bool>("row");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::newRow("Copy Single, same cell") << false << cellOf(5);
    QTest::newRow("Copy Row, same cell") << true << cellOf(5);
    // Entries 5 and 14 are both in row 0, so copying the row would be copying it onto itself.
    QTest::newRow("Copy Row, same row") << true << cellOf(14);
}

void PaletteWindowTest::releaseOnSourceChangesNothing()
{
    QFETCH(bool, row);
    QFETCH(QPoint, releaseAt);
    open(patternedSheet());
    (row ? component<QPushButton>(*m_form, "Button4") : component<QPushButton>(*m_form, "Button2"))
        ->click();
    press(component<ImageView>(*m_form, "Image2"), cellOf(5));
    const QByteArray pressed = document();
    release(component<ImageView>(*m_form, "Image2"), releaseAt);
    QCOMPARE(document(), pressed);
}

void PaletteWindowTest::releaseOutsideCellsActsInNoMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QPoint>("releaseAt");
    // The points lie just past the cells, just before them and far away. Negative ones need a
    // check of their own: in C++ -1 / 12 is 0, so (-1, 50) would pass for column 0 if only the
    // quotient were tested.
    const QPoint points[] = {{192, 50}, {50, 192}, {-1, 50}, {50, -20}, {-50, 50}, {300, 400}};
    for (const char* mode : {"Color Edit", "Copy Single", "Copy Row"}) {
        for (QPoint p : points) {
            QTest::addRow("%s, (%d, %d)", mode, p.x(), p.y()) << QString::fromLatin1(mode) << p;
        }
    }
}

void PaletteWindowTest::releaseOutsideCellsActsInNoMode()
{
    QFETCH(QString, mode);
    QFETCH(QPoint, releaseAt);
    open(patternedSheet());
    // The button is found by its caption, so the mode names in the table must match the button
    // texts exactly.
    for (QPushButton* b :
         {component<QPushButton>(*m_form, "Button1"), component<QPushButton>(*m_form, "Button2"),
          component<QPushButton>(*m_form, "Button4")}) {
        if (b->text() == mode)
            b->click();
    }
    press(component<ImageView>(*m_form, "Image2"), cellOf(37));
    const QByteArray pressed = document();
    release(component<ImageView>(*m_form, "Image2"), releaseAt);
    QCOMPARE(document(), pressed);
}

void PaletteWindowTest::modeButtonsShowTheirModeInBold_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("mode");
    // The second column names what a release does in that mode: copy the row, copy the single
    // entry, or copy none and preview the row.
    QTest::newRow("Copy Row") << "Button4"
                              << "row";
    QTest::newRow("Copy Single") << "Button2"
                                 << "single";
    QTest::newRow("Color Edit") << "Button1"
                                << "none";
}

void PaletteWindowTest::modeButtonsShowTheirModeInBold()
{
    QFETCH(QString, button);
    QFETCH(QString, mode);
    open(patternedSheet());
    QPushButton* buttons[3] = {component<QPushButton>(*m_form, "Button1"),
                               component<QPushButton>(*m_form, "Button2"),
                               component<QPushButton>(*m_form, "Button4")};
    // Start from another mode, so that every row changes the captions.
    (button == QLatin1String("Button1") ? component<QPushButton>(*m_form, "Button4")
                                        : component<QPushButton>(*m_form, "Button1"))
        ->click();
    auto* clicked = m_form->findChild<QPushButton*>(button);
    QTest::mouseClick(clicked, Qt::LeftButton);
    for (QPushButton* b : buttons)
        QCOMPARE(b->font().bold(), b == clicked);
    // A second click on the active mode keeps it; the buttons do not toggle.
    QTest::mouseClick(clicked, Qt::LeftButton);
    for (QPushButton* b : buttons)
        QCOMPARE(b->font().bold(), b == clicked);

    // The mode chosen is the one the next release over the grid acts in:
    // entry 5 (row 0) dropped on entry 200 (row 12).
    ImageView* grid = component<ImageView>(*m_form, "Image2");
    press(grid, cellOf(5));
    const QByteArray pressed = document();
    release(grid, cellOf(200));
    QByteArray expected = pressed;
    if (mode == QLatin1String("single")) {
        // Entry 5 at byte 74 replaces entry 200 at byte 854, four bytes with the reserved one.
        expected.replace(854, 4, pressed.mid(74, 4));
    } else if (mode == QLatin1String("row")) {
        // Entry 200 is in row 200 / 16 = 12, so the 64 bytes of row 0 replace those starting at 54
        // + 768 = 822.
        expected.replace(54 + 64 * 12, 64, pressed.mid(54, 64));
    } else {
        // Row 12 gives the sprites row 12 - 8 = 4 and the portrait block, starting at byte 1158,
        // row 12 itself.
        expected = withNibbles(pressed, 4, 12, 1158);
    }
    // If the expected bytes equalled the current ones, the next comparison would pass even with a
    // button that does nothing.
    QVERIFY(expected != pressed);
    QCOMPARE(document(), expected);
}

// --- Null palette and the portrait setting -----------------------------------------

void PaletteWindowTest::nullPaletteReturnsEveryPixelToPaletteZero()
{
    QByteArray bytes = patternedSheet();
    // Puts the 48 * 32 = 1536 pixels of the portrait block on palette row 9, so the test starts
    // with high bits that have to be cleared. Pixel 48 begins the second line, at 1158 + 256.
    for (int i = 0; i < 1536; ++i) {
        const qsizetype at = 1158 + 256 * (i / 48) + i % 48;
        bytes[at] = char(0x90 | (i & 0x0F));
    }
    open(bytes);
    const QByteArray opened = document();
    component<QPushButton>(*m_form, "Button10")->click();
    // Only pixels are reset; header and palette stay as they were after opening.
    QCOMPARE(document().left(1078), opened.left(1078));
    // Covers the portrait block as well as the sprites: each pixel keeps its low four bits, the
    // colour, and loses the palette row.
    for (qsizetype i = 1078; i < document().size(); ++i)
        QCOMPARE(int(quint8(document()[i])), quint8(bytes[i]) & 0x0F);
    QCOMPARE(component<ImageView>(*m_form, "Image1")->picture()->pixelIndex(80, 487), 0x90 & 0x0F);
}

void PaletteWindowTest::nullPaletteWithoutSheetSaysSo()
{
    // No sheet has been opened in this window, so the button can only report that. cleanup() lets
    // this message pass.
    component<QPushButton>(*m_form, "Button10")->click();
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].contains(QStringLiteral("No sheet is open")),
             qPrintable(m_log.messages[0]));
    QVERIFY(document().isEmpty());
}

void PaletteWindowTest::oldPortraitModeMovesTheBlockAtTheNextRewrite()
{
    const QByteArray bytes = patternedSheet();
    open(bytes);
    const QByteArray opened = document();
    // Copied deeply, so that a repaint caused by the setting would show up in the comparison
    // below.
    const QImage sheet = component<ImageView>(*m_form, "Image1")->picture()->copy();
    QVERIFY(!component<QAction>(*m_form, "Oldtarselportraitmode1")->isChecked());
    component<QAction>(*m_form, "Oldtarselportraitmode1")->trigger();
    QVERIFY(component<QAction>(*m_form, "Oldtarselportraitmode1")->isChecked());
    QVERIFY(m_form->session().oldPortraitLayout());
    // Changing the setting rewrites neither the document nor the picture; it only decides where
    // the portrait block lies the next time palette rows are applied.
    QCOMPARE(document(), opened);
    QCOMPARE(*component<ImageView>(*m_form, "Image1")->picture(), sheet);

    press(component<ImageView>(*m_form, "Image2"), QPoint(5, 30));
    release(component<ImageView>(*m_form, "Image2"), QPoint(5, 30));
    // y = 30 is row 2, so sprites get 2 and the portrait block 2 + 8 = 10. With the old layout the
    // block starts at byte 52358, and byte 1158 now counts as part of the sprite area.
    QCOMPARE(quint8(document()[52358]) >> 4, 10);
    QCOMPARE(quint8(document()[1158]) >> 4, 2);

    component<QAction>(*m_form, "Oldtarselportraitmode1")->trigger();
    QVERIFY(!component<QAction>(*m_form, "Oldtarselportraitmode1")->isChecked());
    QVERIFY(!m_form->session().oldPortraitLayout());
    // No new press is needed: in this mode the release over a cell is what applies the row. The
    // two bytes then change places, because the block is back at 1158.
    release(component<ImageView>(*m_form, "Image2"), QPoint(5, 30));
    QCOMPARE(quint8(document()[52358]) >> 4, 2);
    QCOMPARE(quint8(document()[1158]) >> 4, 10);
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots above. The class
// is declared in a .cpp file, so the generated moc code has to be included at the end, after the
// class definition.
QTEST_MAIN(PaletteWindowTest)
#include "palette_window_test.moc"
