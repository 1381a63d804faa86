// SPDX-License-Identifier: MIT
// The Palette panel through the keyboard alone: keys on the grid, the picker
// and the swatch, the focus after an open, F6 between the panels. What the
// keys write is compared with what the same presses and releases by pointer
// write, in a second window opened on the same sheet.

#include "app/image_view.h"
#include "app/tform1.h"
#include "app/window_translations.h"
#include "editor/model_text.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"
#include "support/palette_panel.h"
#include "support/pointer_events.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <optional>

using namespace testsupport;

namespace {

// A pointer gesture on the grid: 'p' press, 'r' release, 'c' press and
// release, 's' the same with Shift; at entry (-1: off the cells).
struct Gesture
{
    char kind;
    int entry;
};

using Keys = QList<QKeyCombination>;
using Gestures = QList<Gesture>;

// An entry below 0 gives a point outside the grid, which is how a gesture lets go of a copy
// without a target.
QPoint at(int entry)
{
    return entry < 0 ? QPoint(-1, -1) : cellOf(entry);
}

// Plays one gesture on the grid. A 'p' has no release of its own, so a following 'r' ends it
// elsewhere as a drag would; 's' is the default case.
void point(QWidget* grid, const Gesture& g)
{
    switch (g.kind) {
    case 'p':
        press(grid, at(g.entry));
        break;
    case 'r':
        release(grid, at(g.entry));
        break;
    case 'c':
        click(grid, at(g.entry));
        break;
    default:
        click(grid, at(g.entry), Qt::ShiftModifier);
        break;
    }
}

// Indexed by the mode of the data rows: 0 is Color Edit, 1 Copy Single and 2 Copy Row, as the row
// names below have it.
const char* modeButtons[3] = {"Button1", "Button2", "Button4"};

} // namespace

// Plays the same work twice, by keys in m_form and by pointer in m_pointerForm, and compares the
// documents byte for byte, so no expected bytes have to be written down here. Both windows open
// m_sheet through openIn(), which also sets the mode, and each has a dialog log of its own, so
// that an answer queued for one cannot be used up by the other. The tests of focus, frames and F6
// need a shown window and use m_form alone, opened with showOpening() and waited for until the
// grid has the focus.
class KeyboardWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test runs a _data function first and then the test of the same name once per row, with
    // init() and cleanup() around each row, so no row sees the windows of the one before.
    void gridKeysWriteWhatThePointerWrites_data();
    void gridKeysWriteWhatThePointerWrites();
    void escapeGivesUpAHeldCopyInTheShownWindow_data();
    void escapeGivesUpAHeldCopyInTheShownWindow();
    void enterAsksForTheColourAsTheSwatchDoes_data();
    void enterAsksForTheColourAsTheSwatchDoes();
    void pickerArrowsPickAsADrag_data();
    void pickerArrowsPickAsADrag();
    void openAndPressGiveTheGridTheFocus();
    void keyFocusIsFramedAndKeepsTheSelectionFrame();
    void aSliderReachedByTabIsFramed();
    void f6MovesBetweenThePanels();
    void everyMenuItemHasItsOwnAccelerator_data();
    void everyMenuItemHasItsOwnAccelerator();

private:
    // Opens the fixture sheet in a new window and chooses mode's button.
    void openIn(std::unique_ptr<TForm1>& form, DialogLog& log, int mode);
    QByteArray bytesOf(const TForm1& form) const
    {
        return huevane::toQByteArray(form.session().document().bytes());
    }
    ImageView* part(const TForm1& form, const char* name) const
    {
        return component<ImageView>(form, name);
    }

    QString m_sheet;
    // Declared before the window whose dialogs use it, so it is destroyed after that window.
    // Nothing in this class clears it: an answer left in a queue would be there for the next row.
    DialogLog m_pointerLog;
    // Empty until openIn() makes it; tests that need no comparison leave it so.
    std::unique_ptr<TForm1> m_pointerForm;
};

void KeyboardWindowTest::init()
{
    openWindow();
    m_sheet = writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), noiseSheet());
}

// A message shown in the keyboard window fails the test here, with its text in the report. The
// pointer window is dropped so that the next openIn() makes a new one.
void KeyboardWindowTest::cleanup()
{
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    m_pointerForm.reset();
    closeWindow();
}

void KeyboardWindowTest::openIn(std::unique_ptr<TForm1>& form, DialogLog& log, int mode)
{
    // m_form already exists from init(), so in these tests it is the pointer window that gets made
    // here.
    if (!form)
        form = std::make_unique<TForm1>(std::make_unique<FakeDialogs>(log));
    // Queued before the trigger, as the action takes its answer while it runs.
    log.openAnswers.push_back(m_sheet);
    component<QAction>(*form, "Open1")->trigger();
    QVERIFY(form->session().document().isOpen());
    component<QPushButton>(*form, modeButtons[mode])->click();
}

void KeyboardWindowTest::gridKeysWriteWhatThePointerWrites_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<Gestures>("gestures");
    // QKeyCombination takes the modifiers first; k turns the order round so that rows can leave
    // them out.
    const auto k = [](Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return QKeyCombination(m, key);
    };
    const Qt::Key right = Qt::Key_Right, left = Qt::Key_Left, up = Qt::Key_Up, down = Qt::Key_Down,
                  space = Qt::Key_Space;
    // The four rows in this loop hold in the three modes alike; with the five below that makes 17
    // rows.
    for (int mode = 0; mode < 3; ++mode) {
        const QByteArray m = modeButtons[mode];
        // The grid has 16 entries to a row and starts at entry 0: right 1, right 2, down 18, left
        // 17. An arrow does what a press on the entry it reaches does.
        QTest::newRow(m + " arrows") << mode << Keys{k(right), k(right), k(down), k(left)}
                                     << Gestures{{'p', 1}, {'p', 2}, {'p', 18}, {'p', 17}};
        // Left from 0 goes round to 255, up takes one row off to 239, and right crosses the row's
        // end from 239 to 240.
        QTest::newRow(m + " wrapping") << mode << Keys{k(left), k(up), k(right), k(right)}
                                       << Gestures{{'p', 255}, {'p', 239}, {'p', 240}, {'p', 241}};
        // End goes to 15, the last of the row, and a page is one row of 16: 31, 47. Home goes back
        // to 32, and the pages up give 16, 0 and 0 again: in the first row a page up stays where
        // it is and does not wrap.
        QTest::newRow(m + " row ends and pages")
            << mode
            << Keys{k(Qt::Key_End),    k(Qt::Key_PageDown), k(Qt::Key_PageDown), k(Qt::Key_Home),
                    k(Qt::Key_PageUp), k(Qt::Key_PageUp),   k(Qt::Key_PageUp)}
            << Gestures{{'p', 15}, {'p', 31}, {'p', 47}, {'p', 32}, {'p', 16}, {'p', 0}, {'p', 0}};
        // With Shift an arrow acts as a click with Shift on the entry it reaches, so the selection
        // started at 1 is extended to 2 and then to 18.
        QTest::newRow(m + " shift extends")
            << mode << Keys{k(right), k(right, Qt::ShiftModifier), k(down, Qt::ShiftModifier)}
            << Gestures{{'p', 1}, {'s', 2}, {'s', 18}};
    }
    // Down twice and right reach 33; space is then a full click there, press and release.
    QTest::newRow("Color Edit space previews the row")
        << 0 << Keys{k(down), k(down), k(right), k(space)}
        << Gestures{{'p', 16}, {'p', 32}, {'p', 33}, {'c', 33}};
    // Space takes hold at 1, the arrows carry the copy over 17 and 33 to 34, and the second space
    // drops it. The last arrow goes to 2, not 35: the selection has stayed on the source.
    QTest::newRow("Copy Single space, arrows, space")
        << 1 << Keys{k(right), k(space), k(down), k(down), k(right), k(space), k(right)}
        << Gestures{{'p', 1}, {'p', 1}, {'r', 34}, {'p', 2}};
    // The copy held at 16 is carried by Down to 32 and by PageDown to 48, where it is dropped.
    QTest::newRow("Copy Row space, arrows, space")
        << 2 << Keys{k(down), k(space), k(down), k(Qt::Key_PageDown), k(space)}
        << Gestures{{'p', 16}, {'p', 16}, {'r', 48}};
    // Taking hold and dropping without an arrow between is a plain click on the source.
    QTest::newRow("Copy Single space on the source alone")
        << 1 << Keys{k(right), k(space), k(space)} << Gestures{{'p', 1}, {'c', 1}};
    // Esc is the same as a release off the cells. The held copy had been carried to 16, but the
    // selection is still at 0, so the next Down goes to 16 and not to 32.
    QTest::newRow("Copy Row escape copies nothing")
        << 2 << Keys{k(space), k(down), k(Qt::Key_Escape), k(down)}
        << Gestures{{'p', 0}, {'r', -1}, {'p', 16}};
}

void KeyboardWindowTest::gridKeysWriteWhatThePointerWrites()
{
    QFETCH(int, mode);
    QFETCH(Keys, keys);
    QFETCH(Gestures, gestures);
    openIn(m_form, m_log, mode);
    openIn(m_pointerForm, m_pointerLog, mode);
    // Taken after the mode button has been clicked, so a difference from it is the work of the
    // keys.
    const QByteArray opened = bytesOf(*m_form);
    ImageView* grid = part(*m_form, "Image2");
    for (const QKeyCombination& key : keys)
        QTest::keyClick(grid, key.key(), key.keyboardModifiers());
    for (const Gesture& g : gestures)
        point(part(*m_pointerForm, "Image2"), g);
    // Without this a row in which neither window wrote anything would pass. It holds for rows of
    // plain arrows too: moving the selection already changes the document.
    QVERIFY(bytesOf(*m_form) != opened);
    QCOMPARE(bytesOf(*m_form), bytesOf(*m_pointerForm));
    // The same selection framed, the same preview of a row.
    QCOMPARE(*grid->picture(), *part(*m_pointerForm, "Image2")->picture());
    QCOMPARE(*part(*m_form, "Image1")->picture(), *part(*m_pointerForm, "Image1")->picture());
    // cleanup() looks at the keyboard window's messages; those of the pointer window are checked
    // here.
    QVERIFY(m_pointerLog.messages.isEmpty());
}

void KeyboardWindowTest::escapeGivesUpAHeldCopyInTheShownWindow_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Copy Single") << 1;
    QTest::newRow("Copy Row") << 2;
}

void KeyboardWindowTest::escapeGivesUpAHeldCopyInTheShownWindow()
{
    // In the shown window Esc is also the window's shortcut (the anchor
    // alone selected); on a grid that holds a copy it is the grid's.
    QFETCH(int, mode);
    showOpening(m_sheet);
    ImageView* grid = part(*m_form, "Image2");
    // The focus arrives from the event loop after the window is shown, hence the wait. Keys sent
    // earlier could meet a grid without focus.
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    component<QPushButton>(*m_form, modeButtons[mode])->click();
    // Makes sure that the grid has the focus after the mode button, with the reason a Tab would
    // give.
    grid->setFocus(Qt::TabFocusReason);
    openIn(m_pointerForm, m_pointerLog, mode);
    // Space holds a copy at 0, Down carries it to 16 and Esc gives it up; Right then selects 1,
    // and a second copy is held there and dropped at 17. Had the window's shortcut taken Esc, the
    // copy from 0 would still be held and the next Space would drop it instead of starting a new
    // one.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Right, Qt::Key_Space,
                        Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(grid, key);
    for (const Gesture& g : Gestures{{'p', 0}, {'r', -1}, {'p', 1}, {'p', 1}, {'r', 17}})
        point(part(*m_pointerForm, "Image2"), g);
    QCOMPARE(bytesOf(*m_form), bytesOf(*m_pointerForm));
}

void KeyboardWindowTest::enterAsksForTheColourAsTheSwatchDoes_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < 3; ++mode)
        QTest::newRow(modeButtons[mode]) << mode;
}

void KeyboardWindowTest::enterAsksForTheColourAsTheSwatchDoes()
{
    QFETCH(int, mode);
    openIn(m_form, m_log, mode);
    openIn(m_pointerForm, m_pointerLog, mode);
    // The same colour goes into both queues, as the two documents are compared afterwards.
    m_log.colorAnswers.push_back(QColor(0x12, 0x9A, 0xF7));
    m_pointerLog.colorAnswers.push_back(QColor(0x12, 0x9A, 0xF7));
    // Down selects entry 16, so Return asks for that entry's colour; by pointer this is a press on
    // 16 and a double click on the swatch, Image4.
    QTest::keyClick(part(*m_form, "Image2"), Qt::Key_Down);
    QTest::keyClick(part(*m_form, "Image2"), Qt::Key_Return);
    point(part(*m_pointerForm, "Image2"), {'p', 16});
    QTest::mouseDClick(part(*m_pointerForm, "Image4"), Qt::LeftButton);
    // An empty queue shows that the dialog was asked. Two windows that both ignored the request
    // would otherwise have equal bytes.
    QVERIFY(m_log.colorAnswers.empty());
    QVERIFY(m_pointerLog.colorAnswers.empty());
    QCOMPARE(bytesOf(*m_form), bytesOf(*m_pointerForm));
    // Space on the focused swatch asks too, and a dismissed dialog writes nothing.
    const QByteArray before = bytesOf(*m_form);
    // nullopt stands for a dialog closed without a colour.
    m_log.colorAnswers.push_back(std::nullopt);
    QTest::keyClick(part(*m_form, "Image4"), Qt::Key_Space);
    // Unchanged bytes alone would not tell a dismissed dialog from one that was never opened; the
    // used-up answer does.
    QVERIFY(m_log.colorAnswers.empty());
    QCOMPARE(bytesOf(*m_form), before);
}

// Each mode runs once with separate key clicks and once with one long press, since the two differ
// in how many undo steps they leave.
void KeyboardWindowTest::pickerArrowsPickAsADrag_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("held");
    for (int mode = 0; mode < 3; ++mode) {
        const QByteArray m = modeButtons[mode];
        QTest::newRow(m + " three clicks of an arrow") << mode << false;
        QTest::newRow(m + " an arrow held, repeating") << mode << true;
    }
}

void KeyboardWindowTest::pickerArrowsPickAsADrag()
{
    QFETCH(int, mode);
    QFETCH(bool, held);
    openIn(m_form, m_log, mode);
    openIn(m_pointerForm, m_pointerLog, mode);
    ImageView* picker = part(*m_form, "Image3");
    ImageView* pointerPicker = part(*m_pointerForm, "Image3");
    const QUndoStack& stack = m_form->session().history().stack();
    // Counted after opening and choosing the mode, so that the differences below cover the picking
    // alone.
    const int steps = stack.count();
    // The cross-hair starts in the middle; Ctrl moves eight pixels.
    const QPoint start(96, 96);
    // The points the keys should reach from (96, 96): Right to (97, 96), Ctrl+Down to (97, 104),
    // Left to (96, 104).
    const QList<QPoint> points{start + QPoint(1, 0), start + QPoint(1, 8), start + QPoint(0, 8)};
    const QKeyCombination keys[3] = {QKeyCombination(Qt::Key_Right),
                                     QKeyCombination(Qt::ControlModifier, Qt::Key_Down),
                                     QKeyCombination(Qt::Key_Left)};
    for (int i = 0; i < 3; ++i) {
        // keyClick() sends a release after each press, which would end the pick. A held key is
        // therefore built from raw events: a first press, then presses flagged as repeats with no
        // release between them.
        if (held) {
            QKeyEvent down(QEvent::KeyPress, keys[i].key(), keys[i].keyboardModifiers(), QString(),
                           i > 0);
            QApplication::sendEvent(picker, &down);
            if (i == 0)
                press(pointerPicker, points[i]);
            else
                drag(pointerPicker, points[i]);
        } else {
            QTest::keyClick(picker, keys[i].key(), keys[i].keyboardModifiers());
            click(pointerPicker, points[i]);
        }
    }
    if (held) {
        // The one release of the held run, for the last key sent; the pointer's button is let go
        // at the same place.
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(picker, &up);
        release(pointerPicker, points[2]);
    }
    QCOMPARE(bytesOf(*m_form), bytesOf(*m_pointerForm));
    // A held arrow is one step, as a drag is; single presses are steps as
    // single clicks are.
    QCOMPARE(stack.count(), m_pointerForm->session().history().stack().count());
    // Equal counts in both windows would also hold if both were wrong alike, so the number itself
    // is checked: exactly one step when held, more than one for three clicks.
    if (held)
        QCOMPARE(stack.count() - steps, 1);
    else
        QVERIFY(stack.count() - steps > 1);
}

void KeyboardWindowTest::openAndPressGiveTheGridTheFocus()
{
    showOpening(m_sheet);
    ImageView* grid = part(*m_form, "Image2");
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    // Moves the focus away first, so that the press on the grid has something to win back.
    component<QPushButton>(*m_form, "Button2")->setFocus();
    press(grid, cellOf(3));
    release(grid, cellOf(3));
    QCOMPARE(QApplication::focusWidget(), grid);
    // Tab goes on to the mode buttons, then the sliders.
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    // The key goes to whatever has the focus at that moment, so the loop follows the real Tab
    // order and stops at the first widget out of place.
    for (const char* next : {"Button2", "Button4", "TrackBar1", "TrackBar2", "TrackBar3",
                             "Button10", "Image4", "Image3"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    // On through the other panels, the disabled "Refresh" passed over, the
    // History and Zoom panels once shown.
    component<QAction>(*m_form, "History1")->trigger();
    component<QAction>(*m_form, "Zoom1")->trigger();
    for (const char* next :
         {"ListBox2", "Button5", "Button7", "ScrollBox1", "ListBox3", "Image9"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    // And round again to the grid: the scroll area that holds the panels
    // shows no focus and so takes none.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image2"));
}

void KeyboardWindowTest::keyFocusIsFramedAndKeepsTheSelectionFrame()
{
    showOpening(m_sheet);
    ImageView* grid = part(*m_form, "Image2");
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    // Down and Right lead from 0 over 16 to 17, the second entry of the second row. Cells are 12
    // pixels wide, so its frame runs from 12 to 24 both ways.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    // grab() paints the widget with its focus frame. The RGB32 format makes pixels opaque, so they
    // can be compared with qRgb() values.
    const QImage shown = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // Around the grid a band of two pixels, black outside and white inside.
    for (int i = 1; i < 192; ++i) {
        // Left, right, top and bottom side, each as an outer pixel and its neighbour one step
        // inwards. The grid's last pixel is 192, so the white line on the far sides is at 191.
        const QPoint sides[4][2] = {{{0, i}, {1, qBound(1, i, 191)}},
                                    {{192, i}, {191, qBound(1, i, 191)}},
                                    {{i, 0}, {qBound(1, i, 191), 1}},
                                    {{i, 192}, {qBound(1, i, 191), 191}}};
        for (const auto& band : sides) {
            QCOMPARE(shown.pixel(band[0]), black);
            QCOMPARE(shown.pixel(band[1]), white);
        }
    }
    // Entry 17 keeps its yellow selection frame (12..24); the keys' rings lie
    // within it, black then white, and the swatch shows in the middle.
    for (int i = 0; i <= 12; ++i) {
        // The four sides of the cell frame, corners included, so a key ring drawn over part of it
        // would be caught.
        for (const QPoint p :
             {QPoint(12 + i, 12), QPoint(12 + i, 24), QPoint(12, 12 + i), QPoint(24, 12 + i)})
            QCOMPARE(shown.pixel(p), qRgb(255, 255, 0));
    }
    // The black ring, one pixel inside the frame, is sampled on its top and left sides from 13 to
    // 23.
    for (int i = 1; i <= 11; ++i) {
        QCOMPARE(shown.pixel(12 + i, 13), black);
        QCOMPARE(shown.pixel(13, 12 + i), black);
    }
    // The white ring is one pixel further in, from 14 to 22, and is sampled on its top and right
    // sides.
    for (int i = 2; i <= 10; ++i) {
        QCOMPARE(shown.pixel(12 + i, 14), white);
        QCOMPARE(shown.pixel(22, 12 + i), white);
    }
    // (18, 18) is the middle of the cell; there the widget must show the picture's own pixel, not
    // part of a ring.
    QCOMPARE(shown.pixel(18, 18), grid->picture()->pixel(18, 18));
}

void KeyboardWindowTest::aSliderReachedByTabIsFramed()
{
    showOpening(m_sheet);
    QTRY_COMPARE(QApplication::focusWidget(), part(*m_form, "Image2"));
    // Four steps from the grid: Button1, Button2, Button4, TrackBar1.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* slider = component<QWidget>(*m_form, "TrackBar1");
    QCOMPARE(QApplication::focusWidget(), slider);
    // Grabs the slider anew at each call, so it serves both with and without the focus. Black is
    // looked for on the four outer sides, white one pixel inside the left and right ones; the
    // corner pixels are left out.
    const auto framed = [slider] {
        const QImage shown = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int right = shown.width() - 1, bottom = shown.height() - 1;
        for (int y = 1; y < bottom; ++y) {
            if (shown.pixel(0, y) != qRgb(0, 0, 0) || shown.pixel(right, y) != qRgb(0, 0, 0) ||
                shown.pixel(1, y) != qRgb(255, 255, 255) ||
                shown.pixel(right - 1, y) != qRgb(255, 255, 255))
                return false;
        }
        for (int x = 1; x < right; ++x) {
            if (shown.pixel(x, 0) != qRgb(0, 0, 0) || shown.pixel(x, bottom) != qRgb(0, 0, 0))
                return false;
        }
        return true;
    };
    QVERIFY(framed());
    // The frame goes with the focus.
    QTest::keyClick(slider, Qt::Key_Tab);
    QVERIFY(!framed());
}

void KeyboardWindowTest::f6MovesBetweenThePanels()
{
    showOpening(m_sheet);
    QTRY_COMPARE(QApplication::focusWidget(), part(*m_form, "Image2"));
    // A hidden panel (Zoom) is passed over.
    component<QWidget>(*m_form, "Panel8")->show();
    // Climbs from the focused widget to the nearest parent whose name starts with "Panel"; an
    // empty result means that the focus is in no panel and fails the comparison.
    const auto panelOfFocus = [] {
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
            if (w->objectName().startsWith(QLatin1String("Panel")))
                return w->objectName();
        }
        return QString();
    };
    // The fourth F6 comes round to Panel2, the Palette, where the walk began.
    for (const char* panel : {"Panel6", "Panel7", "Panel8", "Panel2"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(panelOfFocus(), QString::fromLatin1(panel));
    }
    // Shift turns the direction round: from Panel2 back to Panel8, across the point where the
    // order wraps.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(panelOfFocus(), QStringLiteral("Panel8"));
}

void KeyboardWindowTest::everyMenuItemHasItsOwnAccelerator_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    // The rows come from the list of available translations, so a new language is tested without a
    // change here.
    for (const QString& language : WindowTranslations::availableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void KeyboardWindowTest::everyMenuItemHasItsOwnAccelerator()
{
    QFETCH(QString, language);
    // A translated window is made anew with its translation loaded.
    std::optional<WindowTranslations> translations;
    if (!language.isEmpty()) {
        translations.emplace(QStringList{language});
        QCOMPARE(translations->language(), language);
        m_form.reset();
        newWindow();
    }
    const QString in = language.isEmpty() ? QStringLiteral("English") : language;
    // Open Recent with a file whose name holds an &: shown, not an accelerator.
    const QString odd = writeFixture(m_dir->filePath(QStringLiteral("a&b.bmp")), noiseSheet());
    m_log.openAnswers.push_back(odd);
    component<QAction>(*m_form, "Open1")->trigger();
    QCOMPARE(component<QAction>(*m_form, "Recent1")->text(), QStringLiteral("a&&b.bmp"));
    // The menu bar is checked like a menu, since the top-level titles must not share a letter
    // either.
    QList<QWidget*> menus{component<QWidget>(*m_form, "MainMenu1")};
    for (QMenu* menu : m_form->findChildren<QMenu*>())
        menus << menu;
    for (QWidget* menu : menus) {
        // Made anew for each menu: the same letter may serve in two menus, but not twice in one.
        QHash<QChar, QString> keys;
        for (QAction* item : menu->actions()) {
            // Recent entries are file names, which get no accelerator, and a separator has no text
            // to hold one.
            if (item->isSeparator() || item->objectName().startsWith(QLatin1String("Recent")))
                continue;
            const QString where = in + QStringLiteral(", ") + menu->objectName() +
                                  QStringLiteral(": \"") + item->text() + QLatin1Char('"');
            const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
            QVERIFY2(!mnemonic.isEmpty(),
                     qPrintable(where + QStringLiteral(" has no accelerator")));
            // The letter after the & in lower case, so that "&Save" and "&sort" would clash, as
            // they do on the keyboard.
            const QChar key = item->text()[item->text().indexOf(QLatin1Char('&')) + 1].toLower();
            QVERIFY2(!keys.contains(key),
                     qPrintable(where +
                                QStringLiteral(" takes %1, as \"%2\" does").arg(key, keys[key])));
            // The item's text is kept with its letter, so that a clash can name both items.
            keys.insert(key, item->text());
        }
    }
}

QTEST_MAIN(KeyboardWindowTest)
#include "keyboard_window_test.moc"
