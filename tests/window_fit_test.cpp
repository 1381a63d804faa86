// SPDX-License-Identifier: MIT
// The window fits its text and its screen: every caption inside its control
// with a margin, in both weights; no two controls of a panel on top of each
// other; the window, frame included, inside the screen's available geometry,
// at its own place and size where they fit; every picture drawn sharp, each
// of its pixels a block of one colour on a high-density screen. The suite
// also runs with QT_SCALE_FACTOR=2, where the same must hold.

#include "app/demo_panel_layout.h"
#include "app/image_view.h"
#include "app/screen_fit.h"
#include "app/tform1.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"
#include "support/window_test.h"

#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Room a caption must leave on either side: a button's 2-pixel bevel and 2
// pixels of air; above and below the text, 2 pixels.
constexpr int kSideMargin = 4;
constexpr int kTopMargin = 2;

QString captionOf(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QPushButton*>(w))
        return b->text();
    return qobject_cast<const QLabel*>(w)->text();
}

} // namespace

class WindowFitTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void captionsFit_data();
    void captionsFit();
    void controlsOfAPanelDoNotOverlap_data();
    void controlsOfAPanelDoNotOverlap();
    void windowFitsItsScreen_data();
    void windowFitsItsScreen();
    void picturesDrawnSharp_data();
    void picturesDrawnSharp();

private:
    // Shows the window in room; its start-up open request gets a sheet.
    void showIn(const QRect& room);

    // The folder the window starts in, for the whole case.
    QTemporaryDir m_startDir;
    QString m_previousDir;
    // The window's frame at its own size, as the platform draws it.
    QSize m_frame;
};

void WindowFitTest::initTestCase()
{
    // The window lists the scripts below its start-up folder.
    m_previousDir = QDir::currentPath();
    writeFixture(m_startDir.filePath(QStringLiteral("scripts/two.script")),
                 "Col(2)\nCopy(0,0,64,40,0,0,2)\nPortrait(128,0,1)\n");
    QVERIFY(QDir::setCurrent(m_startDir.path()));
    init();
    showIn(QRect(0, 0, 4000, 3000));
    m_frame = m_form->frameGeometry().size();
    QVERIFY(m_frame.width() >= 1073 && m_frame.height() >= 593);
    cleanup();
}

void WindowFitTest::cleanupTestCase()
{
    QDir::setCurrent(m_previousDir);
}

void WindowFitTest::init()
{
    newWindow();
}

void WindowFitTest::cleanup()
{
    closeWindow();
    ScreenFit::setRoomForTesting(QRect());
}

void WindowFitTest::showIn(const QRect& room)
{
    ScreenFit::setRoomForTesting(room);
    m_log.openAnswers.push_back(
        writeFixture(m_startDir.filePath(QStringLiteral("s.bmp")), characterSheet()));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_COMPARE(m_log.openCalls, 1);
}

void WindowFitTest::captionsFit_data()
{
    QTest::addColumn<QString>("name");
    // The width to measure against where it is not the control's own at
    // start-up: the Demo panel's buttons at the panel's narrowest.
    QTest::addColumn<int>("width");
    for (const char* name : {"Button1", "Button2", "Button4", "Button10", "Button5", "Button6",
                             "Button7", "Label1", "Label2", "Label5", "Label9"})
        QTest::newRow(name) << QString::fromLatin1(name) << -1;
    const int narrowest = demoPanelLayout(QSize(0, 0)).buttonWidth;
    QTest::newRow("Button6, Demo panel at its minimum width") << "Button6" << narrowest;
    QTest::newRow("Button7, Demo panel at its minimum width") << "Button7" << narrowest;
}

void WindowFitTest::captionsFit()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    const QWidget* control = component<QWidget>(*m_form, name);
    const QString caption = captionOf(control);
    QVERIFY(!caption.isEmpty());
    if (width < 0)
        width = control->width();
    for (const bool bold : {false, true}) {
        QFont font = control->font();
        font.setBold(bold);
        const QFontMetrics metrics(font);
        const int textWidth = metrics.horizontalAdvance(caption);
        QVERIFY2(textWidth + 2 * kSideMargin <= width,
                 qPrintable(QStringLiteral("\"%1\"%2 is %3 pixels wide in %4")
                                .arg(caption, bold ? QStringLiteral(" in bold") : QString())
                                .arg(textWidth)
                                .arg(width)));
        QVERIFY2(metrics.height() + 2 * kTopMargin <= control->height(),
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels high in %3")
                                .arg(caption)
                                .arg(metrics.height())
                                .arg(control->height())));
    }
}

void WindowFitTest::controlsOfAPanelDoNotOverlap_data()
{
    QTest::addColumn<QString>("panel");
    for (const char* name : {"Panel1", "Panel2", "Panel6", "Panel7"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void WindowFitTest::controlsOfAPanelDoNotOverlap()
{
    QFETCH(QString, panel);
    const QFrame* frame = component<QFrame>(*m_form, panel);
    QList<const QWidget*> controls;
    for (const QObject* child : frame->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w != nullptr && !w->isHidden())
            controls << w;
    }
    QVERIFY(controls.size() >= 2);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(frame->rect().contains(controls[i]->geometry()),
                 qPrintable(controls[i]->objectName()));
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + QStringLiteral(" and ") +
                                controls[j]->objectName()));
        }
    }
}

void WindowFitTest::windowFitsItsScreen_data()
{
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("frame");
    const int w = m_frame.width();
    const int h = m_frame.height();
    QTest::newRow("1920 x 1080: where it was put")
        << QRect(0, 0, 1920, 1080) << QRect(227, 131, w, h);
    QTest::newRow("1366 x 768: where it was put")
        << QRect(0, 0, 1366, 768) << QRect(227, 131, w, h);
    QTest::newRow("1280 x 1024: back from the right edge")
        << QRect(0, 0, 1280, 1024) << QRect(1280 - w, 131, w, h);
    QTest::newRow("1280 x 720 below a 32-pixel bar: back from the right and the bottom")
        << QRect(0, 32, 1280, 688) << QRect(1280 - w, 720 - h, w, h);
    QTest::newRow("1280 x 800: whole, status bar and all")
        << QRect(0, 0, 1280, 800) << QRect(1280 - w, std::min(131, 800 - h), w, h);
    QTest::newRow("1024 x 600: to the corner, and shrunk")
        << QRect(0, 0, 1024, 600) << QRect(0, 0, 1024, 600);
    QTest::newRow("800 x 1280, turned: shrunk only across")
        << QRect(0, 0, 800, 1280) << QRect(0, 131, 800, h);
    QTest::newRow("a second screen to the right of the first")
        << QRect(1920, 0, 1600, 900) << QRect(1920, 131, w, h);
}

void WindowFitTest::windowFitsItsScreen()
{
    QFETCH(QRect, room);
    QFETCH(QRect, frame);
    showIn(room);
    QCOMPARE(m_form->frameGeometry(), frame);
    QVERIFY(room.contains(m_form->frameGeometry()));
    // The background keeps the layout's size; a window shrunk to its screen
    // scrolls it.
    QCOMPARE(component<QWidget>(*m_form, "Panel4")->size(), QSize(1073, 593));
    auto* background = component<QScrollArea>(*m_form, "ScrollBox2");
    QCOMPARE(background->width(), m_form->width());
    QCOMPARE(background->horizontalScrollBar()->maximum() > 0, frame.width() < m_frame.width());

    // The user's own moves are left alone, past the edge too.
    const QPoint away = frame.topLeft() + QPoint(300, 200);
    m_form->move(away);
    QTRY_COMPARE(m_form->frameGeometry().topLeft(), away);
    QTest::qWait(20);
    QCOMPARE(m_form->frameGeometry().topLeft(), away);
}

void WindowFitTest::picturesDrawnSharp_data()
{
    QTest::addColumn<QString>("image");
    QTest::newRow("sheet") << "Image1";
    QTest::newRow("grid") << "Image2";
    QTest::newRow("picker") << "Image3";
    QTest::newRow("swatch") << "Image4";
    QTest::newRow("demo") << "Image7";
}

void WindowFitTest::picturesDrawnSharp()
{
    QFETCH(QString, image);
    showIn(QRect(0, 0, 4000, 3000));
    QListWidget* scripts = component<QListWidget>(*m_form, "ListBox2");
    QCOMPARE(scripts->count(), 1);
    scripts->setCurrentRow(0);
    QVERIFY(m_log.messages.isEmpty());
    ImageView* view = component<ImageView>(*m_form, image);
    QVERIFY(view->picture() != nullptr && !view->picture()->isNull());
    const QImage picture = view->picture()->convertToFormat(QImage::Format_RGB32);
    const QPixmap grabbed = view->grab();
    const int scale = qRound(grabbed.devicePixelRatio());
    QCOMPARE(grabbed.devicePixelRatio(), m_form->devicePixelRatio());
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const QSize area = picture.size().boundedTo(view->size());
    QVERIFY(area.width() >= 32 && area.height() >= 32);
    // Each pixel of the picture becomes a scale × scale block of its colour.
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb color = picture.pixel(x, y);
            for (int i = 0; i < scale * scale; ++i) {
                const QPoint at(x * scale + i % scale, y * scale + i / scale);
                if (shown.pixel(at) != color) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3 at %4, %5, not %6")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(at), 8, 16)
                                         .arg(at.x())
                                         .arg(at.y())
                                         .arg(color, 8, 16)));
                }
            }
        }
    }
}

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
