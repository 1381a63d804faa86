// SPDX-License-Identifier: MIT
// The Zoom panel and picking from the sheet through the real window: the
// Windows item, the magnified pixels against the sheet's, the line of text,
// the magnification by Ctrl+wheel and by keys, following edits, previews and
// band moves, and Alt+press on the sheet or a press on the magnified picture
// selecting the entry that colours a pixel.

#include "app/image_view.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "editor/model_text.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"
#include "support/palette_panel.h"
#include "support/pointer_events.h"
#include "support/sheet_builder.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;
namespace geo = huevane::geo;

namespace {

constexpr int kWidth = 384;
constexpr int kHeight = 256;
constexpr QRgb kGrey = 0xFF808080u;
constexpr QRgb kYellow = 0xFFFFFF00u;

// Moves the pointer through the window system to point at of w, so that the
// widgets under it know it.
void moveOnScreen(QWidget* w, QPoint at)
{
    // The cursor first, so that the window knows the pointer has come in.
    QCursor::setPos(w->mapToGlobal(at));
    QWindow* window = w->window()->windowHandle();
    QTest::mouseMove(window, window->mapFromGlobal(w->mapToGlobal(at)));
}

// Turns the wheel over w by notches (up when positive) with modifiers held.
void wheel(QWidget* w, int notches, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(10, 10);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The grid over a pixel: half its brightness when bright, half of it and half
// of white when dark.
QRgb gridOf(QRgb c)
{
    const bool bright = 299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c) >= 128000;
    const int lift = bright ? 0 : 128;
    return qRgb(qRed(c) / 2 + lift, qGreen(c) / 2 + lift, qBlue(c) / 2 + lift);
}

QString rgbText(QRgb c)
{
    return QStringLiteral("%1, %2, %3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

class ZoomWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void zoomItemShowsAndHidesThePanel();
    void magnifiedPixelsAreTheSheets_data();
    void magnifiedPixelsAreTheSheets();
    void lineNamesThePixel_data();
    void lineNamesThePixel();
    void pointerOverTheZoomNamesItsPixel();
    void wheelAndKeysChangeTheMagnification();
    void followsEditsPreviewsAndBandMoves();
    void altPressSelectsThePixelsEntry_data();
    void altPressSelectsThePixelsEntry();
    void pressOnTheZoomSelectsThePixelsEntry();

private:
    void open(const QByteArray& bytes);
    void showZoom();
    void setFactor(int factor);
    QWidget* sheetImage() const { return component<ImageView>(*m_form, "Image1"); }
    QWidget* zoomImage() const { return component<ImageView>(*m_form, "Image9"); }
    QString line() const { return component<QLabel>(*m_form, "Label12")->text(); }
    // What the Zoom panel's picture shows on the screen.
    QImage shown() const
    {
        return zoomImage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRgb sheetPixel(int x, int y) const
    {
        return component<ImageView>(*m_form, "Image1")->picture()->pixel(x, y);
    }
    // Compares every pixel of the magnified picture with the sheet pixel it
    // stands for, with the centre pixel at centre and factor f.
    void compareWithSheet(QPoint centre, int f, QPoint named);
    QByteArray document() const
    {
        return huevane::toQByteArray(m_form->session().document().bytes());
    }
    QList<int> sliders() const { return sliderPositions(*m_form); }
    bool framed(int e) const { return gridFramed(*m_form, e, kYellow); }
};

void ZoomWindowTest::init()
{
    openWindow();
}

void ZoomWindowTest::cleanup()
{
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    closeWindow();
}

void ZoomWindowTest::open(const QByteArray& bytes)
{
    // The start-up request opens the sheet.
    m_log.openAnswers.push_back(writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), bytes));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTRY_COMPARE(m_log.openCalls, 1);
    // Opening selects entry 0, which quantises it.
    QCOMPARE(document().mid(geo::kPixelOffset), bytes.mid(geo::kPixelOffset));
}

void ZoomWindowTest::showZoom()
{
    component<QAction>(*m_form, "Zoom1")->trigger();
    QVERIFY(component<QFrame>(*m_form, "Panel9")->isVisible());
}

void ZoomWindowTest::setFactor(int factor)
{
    // From 8 at start-up; each Ctrl+wheel notch is one step.
    wheel(zoomImage(), factor - 8, Qt::ControlModifier);
}

void ZoomWindowTest::compareWithSheet(QPoint centre, int f, QPoint named)
{
    const QImage picture = shown();
    QCOMPARE(QSize(picture.width(), picture.height()), QSize(kWidth, kHeight));
    const QSize sheet = component<ImageView>(*m_form, "Image1")->picture()->size();
    // The centre pixel's square begins half a square before the picture's middle.
    const int left = kWidth / 2 - f / 2;
    const int top = kHeight / 2 - f / 2;
    for (int sy = 0; sy < kHeight; ++sy) {
        for (int sx = 0; sx < kWidth; ++sx) {
            const int x = centre.x() + floorDiv(sx - left, f);
            const int y = centre.y() + floorDiv(sy - top, f);
            const bool inside = x >= 0 && y >= 0 && x < sheet.width() && y < sheet.height();
            const bool onGrid = f >= 6 && ((sx - left) % f == 0 || (sy - top) % f == 0);
            QRgb expected = !inside ? kGrey : onGrid ? gridOf(sheetPixel(x, y)) : sheetPixel(x, y);
            // The named pixel's frame lies on the grid lines around its square.
            const int fx = left + (named.x() - centre.x()) * f;
            const int fy = top + (named.y() - centre.y()) * f;
            const bool onFrame = f >= 6 && sx >= fx && sx <= fx + f && sy >= fy && sy <= fy + f &&
                                 (sx == fx || sx == fx + f || sy == fy || sy == fy + f);
            if (onFrame)
                expected = kYellow;
            if (picture.pixel(sx, sy) != expected) {
                QFAIL(qPrintable(QStringLiteral("zoom pixel (%1, %2), sheet pixel (%3, %4): %5, "
                                                "expected %6")
                                     .arg(sx)
                                     .arg(sy)
                                     .arg(x)
                                     .arg(y)
                                     .arg(rgbText(picture.pixel(sx, sy)), rgbText(expected))));
            }
        }
    }
}

void ZoomWindowTest::zoomItemShowsAndHidesThePanel()
{
    open(noiseSheet());
    QAction* item = component<QAction>(*m_form, "Zoom1");
    QFrame* panel = component<QFrame>(*m_form, "Panel9");
    QVERIFY(panel->isHidden());
    QVERIFY(item->isEnabled());
    QVERIFY(!item->isChecked());
    QCOMPARE(panel->frameStyle(), int(QFrame::Panel | QFrame::Raised));
    item->trigger();
    QVERIFY(panel->isVisible());
    QVERIFY(item->isChecked());
    // Dragged by its title like the other panels.
    QLabel* title = component<QLabel>(*m_form, "Label11");
    const QPoint before = panel->pos();
    pointer(title, QEvent::MouseButtonPress, QPoint(30, 8), Qt::LeftButton);
    pointer(title, QEvent::MouseMove, QPoint(10, 28), Qt::LeftButton);
    pointer(title, QEvent::MouseButtonRelease, QPoint(10, 28), Qt::NoButton);
    QCOMPARE(panel->pos(), before + QPoint(-20, 20));
    item->trigger();
    QVERIFY(panel->isHidden());
    QVERIFY(!item->isChecked());
    item->trigger();
    QCOMPARE(panel->pos(), before + QPoint(-20, 20));
}

void ZoomWindowTest::magnifiedPixelsAreTheSheets_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("centre"); // where the pointer's pixel lands, within the sheet
    QTest::newRow("2x, middle") << 2 << QPoint(100, 200) << QPoint(100, 200);
    QTest::newRow("5x, top-left corner") << 5 << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("6x, the grid begins") << 6 << QPoint(37, 451) << QPoint(37, 451);
    QTest::newRow("8x, right edge") << 8 << QPoint(255, 60) << QPoint(255, 60);
    QTest::newRow("16x, bottom-right corner") << 16 << QPoint(255, 487) << QPoint(255, 487);
    // After a press the sheet keeps the pointer: points beyond it stay at its edge.
    QTest::newRow("7x, beyond the sheet") << 7 << QPoint(300, -20) << QPoint(255, 0);
}

void ZoomWindowTest::magnifiedPixelsAreTheSheets()
{
    QFETCH(int, factor);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, centre);
    open(noiseSheet());
    showZoom();
    setFactor(factor);
    hover(sheetImage(), pointer);
    compareWithSheet(centre, factor, centre);
}

void ZoomWindowTest::lineNamesThePixel_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("colour"); // red, green, blue
    QTest::addColumn<QString>("text");
    QTest::newRow("the example") << QPoint(12, 40) << 35 << QList<int>{216, 152, 112}
                                 << "x 12, y 40 · index 35 (palette 2, entry 3) · 27 19 14 · "
                                    "#D89870";
    QTest::newRow("low bits shown in the code, not in the 5-bit values")
        << QPoint(1, 1) << 7 << QList<int>{255, 7, 0}
        << "x 1, y 1 · index 7 (palette 0, entry 7) · 31 0 0 · #FF0700";
    QTest::newRow("last entry, last pixel")
        << QPoint(255, 487) << 255 << QList<int>{8, 16, 248}
        << "x 255, y 487 · index 255 (palette 15, entry 15) · 1 2 31 · #0810F8";
    QTest::newRow("top-left pixel, a portrait palette")
        << QPoint(0, 0) << 0xA4 << QList<int>{0, 0, 0}
        << "x 0, y 0 · index 164 (palette 10, entry 4) · 0 0 0 · #000000";
}

void ZoomWindowTest::lineNamesThePixel()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, index);
    QFETCH(QList<int>, colour);
    QFETCH(QString, text);
    QByteArray sheet = blankSheet();
    sheet[qsizetype(geo::pixelOffset(pixel.x(), pixel.y()))] = char(index);
    setEntry(sheet, index, colour[0], colour[1], colour[2]);
    open(sheet);
    showZoom();
    hover(sheetImage(), pixel);
    QCOMPARE(line(), text);
    // The line stays when the pointer leaves the sheet.
    moveOnScreen(component<QPushButton>(*m_form, "Button1"), QPoint(5, 5));
    QCOMPARE(line(), text);
}

void ZoomWindowTest::pointerOverTheZoomNamesItsPixel()
{
    QByteArray sheet = blankSheet();
    sheet[qsizetype(geo::pixelOffset(11, 40))] = char(0x21);
    setEntry(sheet, 0x21, 248, 0, 8);
    open(sheet);
    showZoom();
    hover(sheetImage(), QPoint(12, 40));
    const QImage centred = shown();
    // At 8 the centre pixel's square is x 188..195, y 124..131: its left
    // neighbour is x 180..187.
    hover(zoomImage(), QPoint(188, 124));
    QVERIFY2(line().startsWith(QStringLiteral("x 12, y 40 ")), qPrintable(line()));
    hover(zoomImage(), QPoint(187, 131));
    QCOMPARE(line(),
             QStringLiteral("x 11, y 40 · index 33 (palette 2, entry 1) · 31 0 1 · #F80008"));
    // The picture keeps its middle; only the frame moves to the named pixel.
    compareWithSheet(QPoint(12, 40), 8, QPoint(11, 40));
    QVERIFY(shown() != centred);
    // Beyond the sheet's left edge.
    hover(sheetImage(), QPoint(0, 40));
    hover(zoomImage(), QPoint(170, 127));
    QCOMPARE(line(), QStringLiteral("x -3, y 40 · outside the sheet"));
}

void ZoomWindowTest::wheelAndKeysChangeTheMagnification()
{
    open(noiseSheet());
    showZoom();
    hover(sheetImage(), QPoint(50, 50));
    const QImage at8 = shown();
    // A plain wheel does not zoom; Ctrl+wheel does, over the picture or the line.
    wheel(zoomImage(), 1, Qt::NoModifier);
    QCOMPARE(shown(), at8);
    wheel(component<QLabel>(*m_form, "Label12"), 2, Qt::ControlModifier);
    compareWithSheet(QPoint(50, 50), 10, QPoint(50, 50));
    wheel(zoomImage(), -20, Qt::ControlModifier);
    compareWithSheet(QPoint(50, 50), 2, QPoint(50, 50));
    wheel(zoomImage(), 30, Qt::ControlModifier);
    compareWithSheet(QPoint(50, 50), 16, QPoint(50, 50));

    // "+" and "-" typed with the pointer over the panel, wherever the focus is.
    // (Where the offscreen screen, 800 pixels wide, can see the pointer.)
    component<QFrame>(*m_form, "Panel9")->move(200, 100);
    moveOnScreen(zoomImage(), QPoint(20, 20));
    QTRY_VERIFY(component<QFrame>(*m_form, "Panel9")->underMouse());
    QWidget* focus = component<QPushButton>(*m_form, "Button5");
    focus->setFocus();
    // The line and the frame now name the pixel under the pointer, (39, 43).
    const QPoint named(39, 43);
    QTest::keyClick(focus, Qt::Key_Minus, Qt::NoModifier);
    QTest::keyClick(focus, Qt::Key_Minus, Qt::NoModifier);
    compareWithSheet(QPoint(50, 50), 14, named);
    QTest::keyClick(focus, Qt::Key_Plus, Qt::ShiftModifier);
    QTest::keyClick(focus, Qt::Key_Equal, Qt::NoModifier);
    compareWithSheet(QPoint(50, 50), 16, named);
    // Elsewhere the keys do not zoom.
    moveOnScreen(component<QLabel>(*m_form, "Label1"), QPoint(20, 8));
    QTRY_VERIFY(!component<QFrame>(*m_form, "Panel9")->underMouse());
    QTest::keyClick(focus, Qt::Key_Minus, Qt::NoModifier);
    compareWithSheet(QPoint(50, 50), 16, named);
}

void ZoomWindowTest::followsEditsPreviewsAndBandMoves()
{
    QByteArray sheet = noiseSheet();
    open(sheet);
    showZoom();
    const QPoint pixel(90, 470); // in the portrait band of the new layout
    hover(sheetImage(), pixel);
    const auto index = [&] {
        return quint8(document()[qsizetype(geo::pixelOffset(pixel.x(), pixel.y()))]);
    };

    // A slider writes the selected entry: select the pixel's own entry first
    // (Copy Single, released on the source: nothing copied).
    click(component<QPushButton>(*m_form, "Button2"), QPoint(5, 5));
    const int e = index();
    click(component<ImageView>(*m_form, "Image2"), cellOf(e));
    const QString before = line();
    TrackBarWidget* red = component<TrackBarWidget>(*m_form, "TrackBar1");
    red->setFocus();
    QTest::keyClick(red, red->value() == 0 ? Qt::Key_Right : Qt::Key_Left);
    compareWithSheet(pixel, 8, pixel);
    QVERIFY(line() != before);
    QVERIFY2(line().endsWith(
                 QStringLiteral(" · %1 %2 %3 · #%4")
                     .arg(red->value())
                     .arg(component<TrackBarWidget>(*m_form, "TrackBar2")->value())
                     .arg(component<TrackBarWidget>(*m_form, "TrackBar3")->value())
                     .arg(sheetPixel(pixel.x(), pixel.y()) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                     .toUpper()),
             qPrintable(line()));

    click(component<QPushButton>(*m_form, "Button1"), QPoint(5, 5));

    // A Color Edit release on row 3 gives the portrait block palette 11.
    click(component<ImageView>(*m_form, "Image2"), QPoint(30, 40));
    QCOMPARE(index() >> 4, 11);
    compareWithSheet(pixel, 8, pixel);
    QVERIFY2(line().contains(QStringLiteral("(palette 11, ")), qPrintable(line()));

    // Revert moves the band: other bytes come under the pointer, all in palette 0.
    component<QAction>(*m_form, "Reverttooldtarsel1")->trigger();
    QCOMPARE(index() >> 4, 0);
    compareWithSheet(pixel, 8, pixel);
    QVERIFY2(line().contains(QStringLiteral("(palette 0, entry %1)").arg(index())),
             qPrintable(line()));
}

void ZoomWindowTest::altPressSelectsThePixelsEntry_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("picks");
    for (const char* mode : {"Button1", "Button2", "Button4"}) {
        QTest::addRow("Alt, %s", mode) << mode << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::addRow("Alt+Shift, %s", mode)
            << mode << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << true;
    }
    QTest::newRow("no Alt") << "Button1" << Qt::KeyboardModifiers() << false;
}

void ZoomWindowTest::altPressSelectsThePixelsEntry()
{
    QFETCH(QString, mode);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, picks);
    // Pixel (70, 30) is coloured by entry 0x5B, whose colour has low bits.
    QByteArray sheet = noiseSheet();
    sheet[qsizetype(geo::pixelOffset(70, 30))] = char(0x5B);
    setEntry(sheet, 0x5B, 0xFF, 0x87, 0x13);
    open(sheet);
    click(component<QPushButton>(*m_form, mode), QPoint(5, 5));
    const QByteArray before = document();
    const QList<int> slidersBefore = sliders();

    click(sheetImage(), QPoint(70, 30), modifiers);
    if (!picks) {
        QCOMPARE(document(), before);
        QCOMPARE(sliders(), slidersBefore);
        QVERIFY(framed(0));
        return;
    }
    // As a press on its cell: sliders, swatch and frame, and the entry
    // quantised through the sliders; nothing previewed or copied.
    QVERIFY(framed(0x5B));
    QVERIFY(!framed(0));
    QCOMPARE(sliders(), (QList<int>{31, 16, 2}));
    QCOMPARE(component<ImageView>(*m_form, "Image4")->picture()->pixel(16, 16), qRgb(248, 128, 16));
    QByteArray expected = before;
    setEntry(expected, 0x5B, 248, 128, 16,
             quint8(before[qsizetype(geo::colorEntryOffset(0x5B) + 3)]));
    QCOMPARE(document(), expected);
}

void ZoomWindowTest::pressOnTheZoomSelectsThePixelsEntry()
{
    QByteArray sheet = noiseSheet();
    sheet[qsizetype(geo::pixelOffset(201, 301))] = char(0xC7);
    setEntry(sheet, 0xC7, 40, 80, 120);
    open(sheet);
    showZoom();
    click(component<QPushButton>(*m_form, "Button4"), QPoint(5, 5)); // Copy Row
    hover(sheetImage(), QPoint(200, 300));
    const QByteArray before = document();
    // At 8, the first point of the square below and to the right of the
    // centre's: pixel (201, 301).
    click(zoomImage(), QPoint(196, 132));
    QVERIFY(framed(0xC7));
    QCOMPARE(sliders(), (QList<int>{5, 10, 15}));
    QCOMPARE(document(), before);
    // A press beyond the sheet selects nothing.
    hover(sheetImage(), QPoint(255, 0));
    click(zoomImage(), QPoint(380, 5));
    QVERIFY(framed(0xC7));
    QCOMPARE(document(), before);
}

QTEST_MAIN(ZoomWindowTest)
#include "zoom_window_test.moc"
