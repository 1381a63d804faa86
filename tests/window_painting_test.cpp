// SPDX-License-Identifier: MIT
// What the window really paints, read back from its backing store under the
// offscreen platform: after every kind of edit the sheet view, the grid and
// the preview swatch show exactly the editor's pictures (however little of
// them was painted anew), the sliders their positions, the value labels and
// the status bar their texts; an image view
// shows the background beyond its picture.

#include "app/image_view.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "app/value_label.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/palette_panel.h"
#include "support/picture_file.h"
#include "support/pointer_events.h"
#include "support/sheet_builder.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// What the window's backing store holds where w lies.
QImage shownBy(QWidget* w)
{
    // Updates only post paint events, so these are run first. Without this the grab could still
    // hold the pixels from before the last edit.
    QCoreApplication::processEvents();
    QWidget* window = w->window();
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    // grabWindow copies pixels already painted, where QWidget::grab would have the widget paint
    // itself anew and hide an area that was never updated. The offset is relative to the window,
    // hence mapTo.
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Brings an expected picture to the same format as shownBy returns. QImage's comparison takes
// pictures of different formats as unequal, even where the colours agree.
QImage asShown(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The first pixel at which two pictures differ, for a message.
QString firstDifference(const QImage& a, const QImage& b)
{
    // Copies the pixels one by one into the type that pictureDifference takes.
    const auto picture = [](const QImage& image) {
        huevane::Picture p(image.width(), image.height(), 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                p.setPixel(x, y, image.pixel(x, y));
        return p;
    };
    // checkViews reads an empty result as "no difference", so the text serves as verdict and
    // message at once.
    return pictureDifference(picture(a), picture(b));
}

// One user action for edit() to play. The rows of viewsShowTheirPictures_data string these
// together into sequences.
enum Edit {
    SelectEntry,
    SliderKey,
    PickerDrag,
    PickerDragBackAndForth,
    PreviewRow,
    CopySingle,
    CopyRow,
    NullPalette,
    ConvertBand,
    OpenOtherSheet,
};

} // namespace

// Makes Edit known to Qt's metatype system, through which the QList<Edit> column of the test table
// is stored and fetched.
Q_DECLARE_METATYPE(Edit)

class WindowPaintingTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function, and around each row of one that
    // has a table, so edits of one row do not carry over into the next.
    void init();
    void cleanup();

    // Qt Test calls a slot ending in _data first, to fill the table, and then runs its namesake
    // once for each row.
    void viewsShowTheirPictures_data();
    void viewsShowTheirPictures();
    void valueLabelsShowTheirTexts();
    void statusBarShowsItsTexts();
    void slidersShowTheirPositions();
    void viewShowsBackgroundBeyondItsPicture();
    void labelsAndSlidersShowTheirBackground_data();
    void labelsAndSlidersShowTheirBackground();

private:
    void edit(Edit e);
    // A failing check in these helpers returns from the helper alone. The test is marked as
    // failed, but the calling function goes on with its next step.
    void checkViews();
    void checkStatusBar();
};

// Shows a window with a sheet already open. The order matters: the answer to the open request is
// queued before show(), and the last line waits until the document is open, since the request need
// not be served by the time show() returns.
void WindowPaintingTest::init()
{
    openWindow();
    // From offset 1078 on, every third byte is overwritten with its offset modulo 16: 6 at 1078, 9
    // at 1081, 12 at 1084, 15 at 1087, then 2 at 1090. As 3 and 16 share no factor, all values
    // from 0 to 15 come round; the bytes between keep the pattern.
    QByteArray sheet = patternedSheet();
    // Entry 0 and its palette in many pixels, so that colour changes reach
    // pixels all over the sheet.
    for (qsizetype i = 1078; i < sheet.size(); i += 3)
        sheet[i] = char(i % 16);
    m_log.openAnswers.push_back(writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), sheet));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_VERIFY(m_form->session().document().isOpen());
}

void WindowPaintingTest::cleanup()
{
    // No test here expects a message, so one logged at any time during the run fails it, with the
    // message texts as the reason.
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    closeWindow();
}

// Plays one action through the window's own widgets, by pointer, key, button or menu action, so
// that the change and the repaint it asks for take the same way as in use. It does not check
// anything; callers follow it with checkViews or checkStatusBar.
void WindowPaintingTest::edit(Edit e)
{
    auto* grid = component<ImageView>(*m_form, "Image2");
    auto* picker = component<ImageView>(*m_form, "Image3");
    switch (e) {
    case SelectEntry:
        pointer(grid, QEvent::MouseButtonPress, cellOf(37), Qt::LeftButton);
        pointer(grid, QEvent::MouseButtonRelease, cellOf(37), Qt::NoButton);
        break;
    case SliderKey:
        QTest::keyClick(component<TrackBarWidget>(*m_form, "TrackBar2"), Qt::Key_Right);
        break;
    case PickerDrag:
        pointer(picker, QEvent::MouseButtonPress, QPoint(10, 100), Qt::LeftButton);
        pointer(picker, QEvent::MouseMove, QPoint(128, 104), Qt::LeftButton);
        pointer(picker, QEvent::MouseButtonRelease, QPoint(128, 104), Qt::NoButton);
        break;
    case PickerDragBackAndForth:
        // Several reports between two paints.
        pointer(picker, QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton);
        // The moves go to (0, 191), (30, 151), (60, 111), (90, 71) and (120, 31), and the release
        // goes back to (60, 60). What is painted must match the last state, whatever states in
        // between were skipped.
        for (int i = 0; i < 5; ++i)
            pointer(picker, QEvent::MouseMove, QPoint(30 * i, 191 - 40 * i), Qt::LeftButton);
        pointer(picker, QEvent::MouseButtonRelease, QPoint(60, 60), Qt::NoButton);
        break;
    case PreviewRow:
        // Press and release fall on different cells, 0 and 16 * 3 + 2 = 50, unlike SelectEntry,
        // which stays on cell 37.
        pointer(grid, QEvent::MouseButtonPress, cellOf(0), Qt::LeftButton);
        pointer(grid, QEvent::MouseButtonRelease, cellOf(16 * 3 + 2), Qt::NoButton);
        break;
    case CopySingle:
        // The button comes before the drag from cell 5 to cell 0. CopyRow follows the same order
        // with its own button and starts at cell 80.
        component<QPushButton>(*m_form, "Button2")->click();
        pointer(grid, QEvent::MouseButtonPress, cellOf(5), Qt::LeftButton);
        pointer(grid, QEvent::MouseButtonRelease, cellOf(0), Qt::NoButton);
        break;
    case CopyRow:
        component<QPushButton>(*m_form, "Button4")->click();
        pointer(grid, QEvent::MouseButtonPress, cellOf(16 * 5), Qt::LeftButton);
        pointer(grid, QEvent::MouseButtonRelease, cellOf(0), Qt::NoButton);
        break;
    case NullPalette:
        component<QPushButton>(*m_form, "Button10")->click();
        break;
    case ConvertBand:
        component<QAction>(*m_form, "Reverttooldtarsel1")->trigger();
        break;
    case OpenOtherSheet: {
        // A sheet whose size and bytes differ from the one init opened. Each byte from offset 54
        // on is its offset times 13, cut to eight bits: 54 * 13 = 702 gives 190. As 13 is odd, any
        // 256 bytes in a row take 256 different values, so misplaced pixels are likely to show.
        QByteArray small = blankSheet(128, 256);
        for (qsizetype i = 54; i < small.size(); ++i)
            small[i] = char(i * 13);
        // Queued before the action is triggered, because the open request takes its file name from
        // this list.
        m_log.openAnswers.push_back(
            writeFixture(m_dir->filePath(QStringLiteral("small.bmp")), small));
        component<QAction>(*m_form, "Open1")->trigger();
        break;
    }
    }
}

// Compares what is on screen with the pictures held in memory. It assumes nothing about which edit
// came before, so it can run after any of them.
void WindowPaintingTest::checkViews()
{
    const huevane::SheetView& view = m_form->session().view();
    struct Shown
    {
        const char* name;
        QImage expected;
    };
    // Image1 and Image2 are held against the session's pictures, but Image4 against the picture
    // its own view points to. For the swatch this therefore proves the painting, not the colour,
    // and that pointer must be set in every state the edits reach.
    const Shown views[] = {
        {"Image1", asShown(view.sheetPicture())},
        {"Image2", asShown(view.gridPicture())},
        {"Image4", asShown(*component<ImageView>(*m_form, "Image4")->picture())},
    };
    for (const Shown& v : views) {
        const QImage shown = shownBy(component<ImageView>(*m_form, v.name));
        const QString difference = firstDifference(shown, v.expected);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QString::fromLatin1(v.name) + QLatin1String(": ") + difference));
    }
}

void WindowPaintingTest::viewsShowTheirPictures_data()
{
    QTest::addColumn<QList<Edit>>("edits");
    // No edits: only the check before the loop runs, on the window as init left it.
    QTest::newRow("open") << QList<Edit>{};
    QTest::newRow("select an entry") << QList<Edit>{SelectEntry};
    QTest::newRow("a slider key") << QList<Edit>{SelectEntry, SliderKey};
    QTest::newRow("picker drag") << QList<Edit>{PickerDrag};
    QTest::newRow("picker back and forth") << QList<Edit>{PickerDragBackAndForth};
    QTest::newRow("preview a row") << QList<Edit>{PreviewRow};
    QTest::newRow("copy single") << QList<Edit>{CopySingle};
    QTest::newRow("copy row") << QList<Edit>{CopyRow};
    QTest::newRow("null palette") << QList<Edit>{PreviewRow, NullPalette};
    QTest::newRow("band") << QList<Edit>{ConvertBand};
    // A drag on both sides of the opening: the first leaves changes painted from the old sheet,
    // the second must paint on top of the new one.
    QTest::newRow("another sheet") << QList<Edit>{PickerDrag, OpenOtherSheet, PickerDrag};
    // One long run in the same window, so each edit starts from the state and the painted pixels
    // the earlier ones left.
    QTest::newRow("everything in turn")
        << QList<Edit>{SelectEntry, SliderKey,  PickerDrag,  PreviewRow,  CopySingle,
                       CopyRow,     PickerDrag, NullPalette, ConvertBand, PickerDragBackAndForth};
}

void WindowPaintingTest::viewsShowTheirPictures()
{
    QFETCH(QList<Edit>, edits);
    // Checked before the first edit too, so that a difference present from the start is not blamed
    // on an edit. It also runs the pending paints, which leaves each edit only its own updates to
    // paint.
    checkViews();
    for (Edit e : edits) {
        edit(e);
        checkViews();
    }
}

void WindowPaintingTest::valueLabelsShowTheirTexts()
{
    // Each label shows its text as a label of its own kind, drawn afresh,
    // would: the first time a text is shown and when it comes back.
    auto* picker = component<ImageView>(*m_form, "Image3");
    // (128, 104) and (0, 0) each come twice with other points between, which brings their texts
    // back after others were shown.
    const QPoint points[] = {{0, 0}, {128, 104}, {0, 191}, {128, 104}, {0, 0}};
    pointer(picker, QEvent::MouseButtonPress, points[0], Qt::LeftButton);
    for (QPoint p : points) {
        pointer(picker, QEvent::MouseMove, p, Qt::LeftButton);
        for (const char* name : {"Label6", "Label7", "Label8"}) {
            auto* label = component<QLabel>(*m_form, name);
            // The reference label lives in a window of its own. It is declared after host and so
            // destroyed before it; the other way round, host would delete a child that is on the
            // stack.
            QWidget host;
            host.setPalette(label->palette());
            host.setFont(label->font());
            // 20 pixels more each way, with the label placed at (10, 10), leave a margin of 10 on
            // every side.
            host.resize(label->size() + QSize(20, 20));
            QLabel fresh(label->text(), &host);
            fresh.setAlignment(label->alignment());
            fresh.setGeometry(QRect(QPoint(10, 10), label->size()));
            fresh.setAutoFillBackground(true);
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            const QImage expected = shownBy(&fresh);
            // Two null images compare as equal, so a grab that failed for both would otherwise
            // pass.
            QVERIFY(!expected.isNull());
            QCOMPARE(shownBy(label), expected);
        }
    }
    pointer(picker, QEvent::MouseButtonRelease, points[0], Qt::NoButton);
}

void WindowPaintingTest::slidersShowTheirPositions()
{
    // Each slider shows its position as a slider of its own kind, drawn
    // afresh, would: the first time a position is shown and when it comes
    // back, also after the window's palette changed.
    auto* picker = component<ImageView>(*m_form, "Image3");
    const QPoint points[] = {{0, 0}, {128, 104}, {0, 191}, {128, 104}, {0, 0}, {60, 30}};
    // Used both during the drag and after the colours change. Palette, size and value are read
    // from the window's sliders at each call, so the reference follows whatever state they are in.
    const auto check = [&] {
        for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
            auto* slider = component<TrackBarWidget>(*m_form, name);
            QWidget host;
            host.setPalette(m_form->palette());
            host.resize(slider->size() + QSize(20, 20));
            TrackBarWidget fresh(&host);
            fresh.setPalette(slider->palette());
            fresh.setAutoFillBackground(true);
            fresh.setGeometry(QRect(QPoint(10, 10), slider->size()));
            fresh.setValue(slider->value());
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            const QImage expected = shownBy(&fresh);
            QVERIFY(!expected.isNull());
            const QImage shown = shownBy(slider);
            QVERIFY2(shown == expected, qPrintable(QString::fromLatin1(name) + QLatin1Char(' ') +
                                                   firstDifference(shown, expected)));
        }
    };
    // Round 0 drags in the original colours and then sets a background with red 40; round 1 drags
    // through the same positions in that colour and then sets red 140. A slider that reused
    // drawings by position alone would show the old colour here.
    for (int round = 0; round < 2; ++round) {
        pointer(picker, QEvent::MouseButtonPress, points[0], Qt::LeftButton);
        for (QPoint p : points) {
            pointer(picker, QEvent::MouseMove, p, Qt::LeftButton);
            check();
        }
        pointer(picker, QEvent::MouseButtonRelease, points[0], Qt::NoButton);
        // The same positions on sliders of other colours.
        for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
            auto* slider = component<TrackBarWidget>(*m_form, name);
            QPalette pal = slider->palette();
            pal.setColor(QPalette::Window, QColor(40 + 100 * round, 90, 160));
            slider->setPalette(pal);
        }
        check();
    }
}

// The status bar shows what a bar of plain labels with its texts, drawn
// afresh, shows.
void WindowPaintingTest::checkStatusBar()
{
    // Lets pending text and layout changes settle before the bar's size and the label texts are
    // read for the reference.
    QCoreApplication::processEvents();
    auto* bar = component<QStatusBar>(*m_form, "StatusBar1");
    QWidget host;
    host.setPalette(m_form->palette());
    host.resize(bar->size());
    QStatusBar fresh(&host);
    // Taken from the bar, not from the window, because statusBarShowsItsTexts sets a larger font
    // on the bar alone.
    fresh.setFont(bar->font());
    fresh.setSizeGripEnabled(false);
    int part = 0;
    for (const char* name : {"StatusLabel1", "StatusLabel2", "StatusLabel3"}) {
        // Owned by the fresh bar, which deletes it at the end of the check.
        auto* label = new QLabel(component<QLabel>(*m_form, name)->text(), &fresh);
        // Height and margins take part in the bar's layout. They have to agree with those of the
        // window's labels, or the texts would sit at other pixels.
        label->setMinimumHeight(label->fontMetrics().height());
        label->setContentsMargins(4, 0, 4, 0);
        // The first label stretches over the free width and the other two are permanent, at the
        // right end. A longer text in one of those takes its room from the first and moves its
        // neighbours.
        if (part++ == 0)
            fresh.addWidget(label, 1);
        else
            fresh.addPermanentWidget(label);
    }
    fresh.setGeometry(QRect(QPoint(0, 0), bar->size()));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage expected = shownBy(&fresh);
    QVERIFY(!expected.isNull());
    const QImage shown = shownBy(bar);
    QVERIFY2(shown == expected, qPrintable(firstDifference(shown, expected)));
}

void WindowPaintingTest::statusBarShowsItsTexts()
{
    // The texts change while dragging, come back, and grow and shrink the
    // parts with the number of unsaved steps, which moves them.
    auto* picker = component<ImageView>(*m_form, "Image3");
    const QPoint points[] = {{0, 0}, {128, 104}, {0, 191}, {128, 104}, {0, 0}};
    pointer(picker, QEvent::MouseButtonPress, points[0], Qt::LeftButton);
    for (QPoint p : points) {
        pointer(picker, QEvent::MouseMove, p, Qt::LeftButton);
        checkStatusBar();
    }
    pointer(picker, QEvent::MouseButtonRelease, points[1], Qt::NoButton);
    checkStatusBar();
    edit(SelectEntry);
    edit(SliderKey);
    checkStatusBar();
    // Fixes the count as well as the pixels: the drag, the selection and the slider key leave
    // three steps, and two undos bring it to one, where the text also loses its plural "s" and
    // gets narrower.
    QCOMPARE(component<QLabel>(*m_form, "StatusLabel3")->text(), QStringLiteral("3 unsaved steps"));
    for (int undo = 0; undo < 2; ++undo) {
        component<QAction>(*m_form, "Undo1")->trigger();
        checkStatusBar();
    }
    QCOMPARE(component<QLabel>(*m_form, "StatusLabel3")->text(), QStringLiteral("1 unsaved step"));
    component<QAction>(*m_form, "Redo1")->trigger();
    checkStatusBar();
    // A new font draws every text anew.
    QFont font = m_form->font();
    font.setPointSize(font.pointSize() + 3);
    component<QStatusBar>(*m_form, "StatusBar1")->setFont(font);
    checkStatusBar();
    // Returns to the count of one, whose text was last shown in the smaller font. A drawing kept
    // from then would not match the reference.
    component<QAction>(*m_form, "Undo1")->trigger();
    checkStatusBar();
}

// Works on a panel of its own, with plain colours, so that the expected image can be written out
// pixel by pixel in the view's coordinates.
void WindowPaintingTest::viewShowsBackgroundBeyondItsPicture()
{
    QWidget panel;
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(10, 200, 30));
    panel.setPalette(pal);
    panel.setAutoFillBackground(true);
    panel.resize(80, 60);
    ImageView view(&panel);
    view.setGeometry(5, 5, 40, 30);
    QImage picture(25, 20, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 100));
    // The view is given the address of the picture. Further down the picture is replaced in place
    // and update() alone must bring the new one to the screen.
    view.setPicture(&picture);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QImage expected(40, 30, QImage::Format_RGB32);
    expected.fill(qRgb(10, 200, 30));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 25; ++x)
            expected.setPixel(x, y, qRgb(200, 0, 100));
    // The 25 x 20 picture sits unscaled in the top left corner of the 40 x 30 view; the strips to
    // its right and below it show the panel's colour.
    QCOMPARE(shownBy(&view), expected);
    // A picture that shrinks shows the background where it was.
    picture = picture.copy(0, 0, 10, 8);
    view.update();
    // Only the former 25 x 20 area needs rewriting, as the rest is background already. Pixel (9,
    // 7) keeps the picture's colour, while (10, 7) and (9, 8) turn to background.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 25; ++x)
            expected.setPixel(x, y, x < 10 && y < 8 ? qRgb(200, 0, 100) : qRgb(10, 200, 30));
    QCOMPARE(shownBy(&view), expected);
    // No picture: the background alone.
    view.setPicture(nullptr);
    expected.fill(qRgb(10, 200, 30));
    QCOMPARE(shownBy(&view), expected);
}

void WindowPaintingTest::labelsAndSlidersShowTheirBackground_data()
{
    QTest::addColumn<QList<QColor>>("backgrounds");
    QTest::newRow("one colour") << QList<QColor>{QColor(200, 40, 60)};
    QTest::newRow("a colour, then another")
        << QList<QColor>{QColor(200, 40, 60), QColor(20, 40, 200)};
    // The first colour equals that of the panel beneath, so a background left unfilled would go
    // unnoticed there; the second colour brings it out.
    QTest::newRow("the panel's colour, then another")
        << QList<QColor>{QColor(10, 200, 30), QColor(250, 250, 250)};
}

void WindowPaintingTest::labelsAndSlidersShowTheirBackground()
{
    // A value label and a slider that fill their background themselves show
    // what a plain label and a slider that Qt fills show on the same panel,
    // the first time a text or position is shown and when it comes back,
    // also after their colour changed.
    QFETCH(QList<QColor>, backgrounds);
    // Both panels are alike but for their x, so children with equal geometry must look the same on
    // either. The host owns the panels, and they own their children.
    const auto panel = [](QWidget& host, int x) {
        auto* p = new QWidget(&host);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, QColor(10, 200, 30));
        p->setPalette(pal);
        p->setAutoFillBackground(true);
        p->setGeometry(x, 0, 140, 30);
        return p;
    };
    QWidget host;
    host.resize(300, 30);
    QWidget* ours = panel(host, 0);
    QWidget* plain = panel(host, 150);
    auto* label = new ValueLabel(20, 5, 13, 31, ours);
    // Comes before the geometry is copied to the plain label below, so that both labels end up
    // with the same rectangle.
    label->fit();
    auto* slider = new TrackBarWidget(ours);
    slider->setAutoFillBackground(true);
    slider->setGeometry(30, 5, 100, 20);
    auto* freshLabel = new QLabel(QStringLiteral("0"), plain);
    freshLabel->setAlignment(label->alignment());
    freshLabel->setGeometry(label->geometry());
    freshLabel->setAutoFillBackground(true);
    auto* freshSlider = new TrackBarWidget(plain);
    freshSlider->setAutoFillBackground(true);
    freshSlider->setGeometry(slider->geometry());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (const QColor& background : backgrounds) {
        // The casts give the list a single element type, which the loop needs to go over labels
        // and sliders together.
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(slider),
                           static_cast<QWidget*>(freshLabel), static_cast<QWidget*>(freshSlider)}) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, background);
            w->setPalette(pal);
        }
        // 7 comes back after 31 within one background, and all four values come back with the next
        // background, so both a repeated value and a repeated value in a new colour are covered.
        for (int value : {7, 31, 7, 0}) {
            // Our pair is set through showValue and showPosition, the plain pair through Qt's
            // ordinary setText and setValue; the pixels must not depend on the way taken.
            label->showValue(value);
            slider->showPosition(value);
            freshLabel->setText(QString::number(value));
            freshSlider->setValue(value);
            QCOMPARE(shownBy(label), shownBy(freshLabel));
            const QImage shown = shownBy(slider);
            const QImage expected = shownBy(freshSlider);
            QVERIFY2(shown == expected, qPrintable(firstDifference(shown, expected)));
        }
    }
}

// The test class is declared in this source file, so the code moc generates for it is included
// here, after the class.
QTEST_MAIN(WindowPaintingTest)
#include "window_painting_test.moc"
