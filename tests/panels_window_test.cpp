// SPDX-License-Identifier: MIT
// The floating panels and the band conversion through the real window:
// pointer presses, moves and releases sent to the title labels, and the Edit
// menu's two commands with the dialogs answered by the test.

#include "app/image_view.h"
#include "app/tform1.h"
#include "editor/model_text.h"
#include "model/sheet/geometry.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/noise_sheet.h"
#include "support/window_test.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace testsupport;
namespace geo = huevane::geo;

namespace {

// A move with buttons held, the pointer at global: while a button is held the
// pressed label receives every move (pointer capture), in its own coordinates
// at the time of the move.
void moveTo(QWidget* label, QPoint global, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(label->mapFromGlobal(global)), QPointF(global),
                  Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &e);
}

// Presses label at the local point at, moves the pointer by in steps equal
// moves, and releases it there.
void drag(QWidget* label, QPoint at, QPoint by, int steps = 1,
          Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint start = label->mapToGlobal(at);
    QTest::mousePress(label, button, Qt::NoModifier, at);
    for (int i = 1; i <= steps; ++i)
        moveTo(label, start + by * i / steps, button);
    QTest::mouseRelease(label, button, Qt::NoModifier, label->mapFromGlobal(start + by));
}

} // namespace

class PanelsWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void pressWithoutMoveRaisesOnly_data();
    void pressWithoutMoveRaisesOnly();
    void dragMovesItsPanel_data();
    void dragMovesItsPanel();
    void dragOutwardStopsWithTitleInside_data();
    void dragOutwardStopsWithTitleInside();
    void dragOverAnotherTitleMovesOnlyItsOwn();
    void dragThroughWindowSystemKeepsCapture();
    void lastPressedIsOnTop();
    void movesWithoutPressMoveNothing();
    void droppedPanelStaysWhenHiddenOrResized();
    void shrinkMovesPanelsBack();
    void growingPanelKeepsTitleInside();

    void convertAndRevertFromEditMenu();
    void refusalsFromEditMenu_data();
    void refusalsFromEditMenu();

private:
    QLabel* label(const QString& name) const { return component<QLabel>(*m_form, name); }
    QFrame* panel(const QString& name) const { return component<QFrame>(*m_form, name); }
    QStringList stacking() const;
    QList<QRect> panelGeometries() const;
    QList<QPoint> panelPositions() const;
    void openSheet(const QByteArray& bytes);
    // Shows the window, whose start-up open request gets a sheet.
    void showWithSheet();
};

void PanelsWindowTest::init()
{
    openWindow();
}

void PanelsWindowTest::cleanup()
{
    closeWindow();
}

QStringList PanelsWindowTest::stacking() const
{
    // Qt keeps a parent's children in stacking order, bottom first.
    QStringList order;
    for (QObject* child : component<QWidget>(*m_form, "Panel4")->children()) {
        if (qobject_cast<QFrame*>(child) != nullptr)
            order << child->objectName();
    }
    return order;
}

QList<QRect> PanelsWindowTest::panelGeometries() const
{
    return {component<QFrame>(*m_form, "Panel1")->geometry(),
            component<QFrame>(*m_form, "Panel2")->geometry(),
            component<QFrame>(*m_form, "Panel6")->geometry(),
            component<QFrame>(*m_form, "Panel7")->geometry()};
}

QList<QPoint> PanelsWindowTest::panelPositions() const
{
    QList<QPoint> positions;
    for (const QRect& g : panelGeometries())
        positions << g.topLeft();
    return positions;
}

void PanelsWindowTest::openSheet(const QByteArray& bytes)
{
    m_log.openAnswers.push_back(writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), bytes));
    component<QAction>(*m_form, "Open1")->trigger();
    QVERIFY(m_log.messages.isEmpty());
}

void PanelsWindowTest::showWithSheet()
{
    m_log.openAnswers.push_back(
        writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), noiseSheet()));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_COMPARE(m_log.openCalls, 1);
}

void PanelsWindowTest::pressWithoutMoveRaisesOnly_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("panel");
    QTest::newRow("Palette") << "Label2"
                             << "Panel2";
    QTest::newRow("Spritesheet") << "Label1"
                                 << "Panel1";
    QTest::newRow("Scripts") << "Label5"
                             << "Panel6";
}

void PanelsWindowTest::pressWithoutMoveRaisesOnly()
{
    QFETCH(QString, title);
    QFETCH(QString, panel);
    const QList<QRect> before = panelGeometries();

    QTest::mousePress(label(title), Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
    QCOMPARE(stacking().last(), panel);
    QTest::mouseRelease(label(title), Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));

    QCOMPARE(panelGeometries(), before);
    // The release ended the drag: a move that the title reports, even with a
    // button held, moves nothing.
    moveTo(label(title), label(title)->mapToGlobal(QPoint(70, 30)), Qt::LeftButton);
    QCOMPARE(panelGeometries(), before);
    QCOMPARE(stacking().last(), panel);
    QVERIFY(m_log.messages.isEmpty());
}

void PanelsWindowTest::dragMovesItsPanel_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("Scripts 30 right, 10 down")
        << "Label5"
        << "Panel6" << QPoint(30, 10) << 1 << Qt::LeftButton << QPoint(494, 12);
    QTest::newRow("Scripts in three moves")
        << "Label5"
        << "Panel6" << QPoint(30, 10) << 3 << Qt::LeftButton << QPoint(494, 12);
    QTest::newRow("Scripts with the right button")
        << "Label5"
        << "Panel6" << QPoint(30, 10) << 1 << Qt::RightButton << QPoint(494, 12);
    QTest::newRow("Spritesheet partly past the left edge")
        << "Label1"
        << "Panel1" << QPoint(-4, 40) << 2 << Qt::LeftButton << QPoint(-2, 42);
    QTest::newRow("Demo to the left edge")
        << "Label9"
        << "Panel7" << QPoint(-684, 20) << 5 << Qt::LeftButton << QPoint(-2, 22);
}

void PanelsWindowTest::dragMovesItsPanel()
{
    QFETCH(QString, title);
    QFETCH(QString, panel);
    QFETCH(QPoint, by);
    QFETCH(int, steps);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, to);
    const QSize size = this->panel(panel)->size();
    QList<QRect> others = panelGeometries();
    others.removeOne(this->panel(panel)->geometry());
    const QPoint grip(17, 9);
    const QPoint pointer = label(title)->mapToGlobal(grip) + by;

    drag(label(title), grip, by, steps, button);

    QCOMPARE(this->panel(panel)->pos(), to);
    QCOMPARE(this->panel(panel)->size(), size);
    // The pressed point of the title is still under the pointer.
    QCOMPARE(label(title)->mapToGlobal(grip), pointer);
    QList<QRect> othersAfter = panelGeometries();
    othersAfter.removeOne(this->panel(panel)->geometry());
    QCOMPARE(othersAfter, others);
    // The release ended the drag.
    const QList<QRect> dropped = panelGeometries();
    moveTo(label(title), label(title)->mapToGlobal(grip) + QPoint(25, 25), button);
    QCOMPARE(panelGeometries(), dropped);
}

void PanelsWindowTest::dragOutwardStopsWithTitleInside_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("to");
    // Panel4 is 1073 x 593; each title lies at 2, 2 in its panel, 16 high.
    QTest::newRow("Spritesheet past the top-left corner")
        << "Label1"
        << "Panel1" << QPoint(-300, -60) << QPoint(-2, -2);
    QTest::newRow("Demo far past the bottom-right corner")
        << "Label9"
        << "Panel7" << QPoint(900, 700) << QPoint(815, 575);
    QTest::newRow("Palette far right") << "Label2"
                                       << "Panel2" << QPoint(2000, 0) << QPoint(878, 2);
    QTest::newRow("Scripts far down") << "Label5"
                                      << "Panel6" << QPoint(0, 1000) << QPoint(464, 575);
    QTest::newRow("History, shown, far past the bottom-right corner")
        << "Label10"
        << "Panel8" << QPoint(2000, 2000) << QPoint(1073 - 215, 575);
}

void PanelsWindowTest::dragOutwardStopsWithTitleInside()
{
    QFETCH(QString, title);
    QFETCH(QString, panel);
    QFETCH(QPoint, by);
    QFETCH(QPoint, to);
    QWidget* area = component<QWidget>(*m_form, "Panel4");
    if (this->panel(panel)->isHidden())
        component<QAction>(*m_form, "History1")->trigger();
    QVERIFY(!this->panel(panel)->isHidden());
    const QPoint grip(17, 9);
    const QPoint start = label(title)->mapToGlobal(grip);
    QTest::mousePress(label(title), Qt::LeftButton, Qt::NoModifier, grip);
    for (int i = 1; i <= 6; ++i)
        moveTo(label(title), start + by * i / 6, Qt::LeftButton);

    QCOMPARE(this->panel(panel)->pos(), to);
    const QRect shown(label(title)->mapTo(area, QPoint(0, 0)), label(title)->size());
    QVERIFY(area->rect().contains(shown));
    // On the way back the panel stays at the edge until the pointer is over
    // the pressed point of the title again, then follows it.
    moveTo(label(title), start + by * 9 / 10, Qt::LeftButton);
    QCOMPARE(this->panel(panel)->pos(), to);
    const QPoint back = start + QPoint(by.x() > 0   ? 30
                                       : by.x() < 0 ? -1
                                                    : 0,
                                       by.y() > 0   ? 20
                                       : by.y() < 0 ? -1
                                                    : 0);
    moveTo(label(title), back, Qt::LeftButton);
    QCOMPARE(label(title)->mapToGlobal(grip), back);
    QTest::mouseRelease(label(title), Qt::LeftButton, Qt::NoModifier,
                        label(title)->mapFromGlobal(back));
}

void PanelsWindowTest::dragOverAnotherTitleMovesOnlyItsOwn()
{
    QLabel* scripts = component<QLabel>(*m_form, "Label5");
    QLabel* palette = component<QLabel>(*m_form, "Label2");
    const QRect paletteBefore = component<QFrame>(*m_form, "Panel2")->geometry();
    const QPoint grip(20, 8);
    const QPoint start = scripts->mapToGlobal(grip);
    QTest::mousePress(scripts, Qt::LeftButton, Qt::NoModifier, grip);

    // Left across the Palette title: the pointer lies over Label2 on the way.
    int overPalette = 0;
    for (int dx = -20; dx >= -240; dx -= 20) {
        const QPoint pointer = start + QPoint(dx, 0);
        moveTo(scripts, pointer, Qt::LeftButton);
        // Even a move that reached the Palette title must not move its panel.
        if (palette->rect().contains(palette->mapFromGlobal(pointer))) {
            moveTo(palette, pointer, Qt::LeftButton);
            ++overPalette;
        }
    }
    QVERIFY(overPalette > 5);
    QTest::mouseRelease(scripts, Qt::LeftButton, Qt::NoModifier,
                        scripts->mapFromGlobal(start + QPoint(-240, 0)));

    QCOMPARE(component<QFrame>(*m_form, "Panel6")->pos(), QPoint(464 - 240, 2));
    QCOMPARE(component<QFrame>(*m_form, "Panel2")->geometry(), paletteBefore);
    QCOMPARE(component<QFrame>(*m_form, "Panel1")->pos(), QPoint(2, 2));
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->pos(), QPoint(682, 2));
}

void PanelsWindowTest::dragThroughWindowSystemKeepsCapture()
{
    // Events given to the window as the platform would: Qt itself must send
    // the moves and the release to the pressed title while the pointer
    // crosses the Palette title and the Spritesheet panel.
    showWithSheet();
    QWindow* window = m_form->windowHandle();
    const QPoint start =
        window->mapFromGlobal(component<QLabel>(*m_form, "Label5")->mapToGlobal(QPoint(20, 8)));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int i = 1; i <= 12; ++i)
        QTest::mouseMove(window, start + QPoint(-20 * i, 3 * i));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(-240, 36));

    QCOMPARE(component<QFrame>(*m_form, "Panel6")->pos(), QPoint(464 - 240, 2 + 36));
    QCOMPARE(component<QFrame>(*m_form, "Panel2")->pos(), QPoint(264, 2));
    QCOMPARE(component<QFrame>(*m_form, "Panel1")->pos(), QPoint(2, 2));
    QCOMPARE(stacking().last(), QStringLiteral("Panel6"));
    // The release ended the drag: the pointer moves on, the panels stay.
    const QList<QRect> dropped = panelGeometries();
    QTest::mouseMove(window, start + QPoint(-200, 60));
    QCOMPARE(panelGeometries(), dropped);
}

void PanelsWindowTest::lastPressedIsOnTop()
{
    for (const char* title : {"Label2", "Label1", "Label9", "Label5"}) {
        QTest::mousePress(label(QString::fromLatin1(title)), Qt::LeftButton, Qt::NoModifier,
                          QPoint(30, 8));
        QTest::mouseRelease(label(QString::fromLatin1(title)), Qt::LeftButton, Qt::NoModifier,
                            QPoint(30, 8));
    }
    // The History and Zoom panels, hidden, were never raised.
    QCOMPARE(stacking(), (QStringList{QStringLiteral("Panel8"), QStringLiteral("Panel9"),
                                      QStringLiteral("Panel2"), QStringLiteral("Panel1"),
                                      QStringLiteral("Panel7"), QStringLiteral("Panel6")}));

    // Overlapping panels: what lies under a point of the overlap belongs to
    // the panel whose title was pressed last.
    drag(component<QLabel>(*m_form, "Label5"), QPoint(20, 8), QPoint(-150, 40));
    const QPoint overlap(component<QFrame>(*m_form, "Panel6")->x() + 20,
                         component<QFrame>(*m_form, "Panel6")->y() + 100);
    QVERIFY(component<QFrame>(*m_form, "Panel2")->geometry().contains(overlap));
    auto topPanelAt = [this](QPoint p) {
        QWidget* w = component<QWidget>(*m_form, "Panel4")->childAt(p);
        while (w != nullptr && w->parentWidget() != component<QWidget>(*m_form, "Panel4"))
            w = w->parentWidget();
        return w;
    };
    QCOMPARE(topPanelAt(overlap), component<QFrame>(*m_form, "Panel6"));
    QTest::mousePress(component<QLabel>(*m_form, "Label2"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(30, 8));
    QTest::mouseRelease(component<QLabel>(*m_form, "Label2"), Qt::LeftButton, Qt::NoModifier,
                        QPoint(30, 8));
    QCOMPARE(topPanelAt(overlap), component<QFrame>(*m_form, "Panel2"));
}

void PanelsWindowTest::movesWithoutPressMoveNothing()
{
    const QList<QRect> before = panelGeometries();
    for (QLabel* title :
         {component<QLabel>(*m_form, "Label1"), component<QLabel>(*m_form, "Label2"),
          component<QLabel>(*m_form, "Label5"), component<QLabel>(*m_form, "Label9")}) {
        for (Qt::MouseButtons held :
             {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::LeftButton)})
            moveTo(title, title->mapToGlobal(QPoint(60, 30)), held);
    }
    QCOMPARE(panelGeometries(), before);

    // After a drag has ended, further moves move nothing either.
    drag(component<QLabel>(*m_form, "Label2"), QPoint(10, 5), QPoint(5, 5));
    const QList<QRect> dropped = panelGeometries();
    QCOMPARE(dropped[1].topLeft(), QPoint(269, 7));
    moveTo(component<QLabel>(*m_form, "Label2"),
           component<QLabel>(*m_form, "Label2")->mapToGlobal(QPoint(80, 40)), Qt::NoButton);
    moveTo(component<QLabel>(*m_form, "Label2"),
           component<QLabel>(*m_form, "Label2")->mapToGlobal(QPoint(80, 40)), Qt::LeftButton);
    QCOMPARE(panelGeometries(), dropped);
}

void PanelsWindowTest::droppedPanelStaysWhenHiddenOrResized()
{
    showWithSheet();

    drag(component<QLabel>(*m_form, "Label1"), QPoint(50, 8), QPoint(40, 30));
    QCOMPARE(component<QFrame>(*m_form, "Panel1")->pos(), QPoint(42, 32));
    component<QAction>(*m_form, "Spritesheet1")->trigger();
    QVERIFY(component<QFrame>(*m_form, "Panel1")->isHidden());
    component<QAction>(*m_form, "Spritesheet1")->trigger();
    QVERIFY(!component<QFrame>(*m_form, "Panel1")->isHidden());
    QCOMPARE(component<QFrame>(*m_form, "Panel1")->pos(), QPoint(42, 32));

    // A window smaller than the layout keeps every panel in place: the
    // background keeps its size and scrolls.
    const QSize area = component<QWidget>(*m_form, "Panel4")->size();
    m_form->resize(m_form->width() - 133, m_form->height() - 200);
    auto* background = component<QScrollArea>(*m_form, "ScrollBox2");
    QTRY_VERIFY(background->viewport()->height() < area.height() - 150);
    QCOMPARE(component<QWidget>(*m_form, "Panel4")->size(), area);
    QVERIFY(background->horizontalScrollBar()->maximum() >= 133);
    QCOMPARE(component<QFrame>(*m_form, "Panel1")->pos(), QPoint(42, 32));
    QCOMPARE(component<QFrame>(*m_form, "Panel6")->pos(), QPoint(464, 2));
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->pos(), QPoint(682, 2));
    QVERIFY(m_log.messages.isEmpty());
}

void PanelsWindowTest::shrinkMovesPanelsBack()
{
    showWithSheet();
    QWidget* area = component<QWidget>(*m_form, "Panel4");
    const QSize layout = area->size();
    // In a larger window the Spritesheet panel goes far to the bottom right.
    m_form->resize(m_form->width() + 400, m_form->height() + 200);
    QTRY_COMPARE(area->size(), layout + QSize(400, 200));
    drag(label(QStringLiteral("Label1")), QPoint(50, 8), QPoint(700, 600));
    QCOMPARE(panel(QStringLiteral("Panel1"))->pos(), QPoint(702, 602));
    // The Palette panel to the right edge, then hidden: a hidden panel is
    // kept inside as well.
    drag(label(QStringLiteral("Label2")), QPoint(50, 8), QPoint(800, 0));
    component<QAction>(*m_form, "Palette9")->trigger();
    QVERIFY(panel(QStringLiteral("Panel2"))->isHidden());
    const QList<QPoint> places = {QPoint(702, 602), QPoint(1064, 2), QPoint(464, 2),
                                  QPoint(682, 2)};
    QCOMPARE(panelPositions(), places);

    // Back at the layout's size: the titles that crossed its edges came back
    // just far enough, the others stayed.
    m_form->resize(m_form->width() - 400, m_form->height() - 200);
    QTRY_COMPARE(area->size(), layout);
    const QList<QPoint> pulledIn = {QPoint(702, 593 - 18), QPoint(1073 - 195, 2), QPoint(464, 2),
                                    QPoint(682, 2)};
    QCOMPARE(panelPositions(), pulledIn);
    // Smaller still, the background scrolls and nothing moves.
    m_form->resize(m_form->width() - 573, m_form->height() - 293);
    QTRY_VERIFY(component<QScrollArea>(*m_form, "ScrollBox2")->viewport()->width() < 600);
    QCOMPARE(area->size(), layout);
    QCOMPARE(panelPositions(), pulledIn);

    // Growing again brings every panel back to the place it had.
    component<QAction>(*m_form, "Palette9")->trigger();
    m_form->resize(m_form->width() + 973, m_form->height() + 493);
    QTRY_COMPARE(area->size(), layout + QSize(400, 200));
    QCOMPARE(panelPositions(), places);
    QVERIFY(m_log.messages.isEmpty());
}

void PanelsWindowTest::growingPanelKeepsTitleInside()
{
    // The Spritesheet panel at the right edge takes a wider sheet: its title
    // grows with it, and the panel moves back just far enough.
    showWithSheet();
    drag(label(QStringLiteral("Label1")), QPoint(20, 8), QPoint(1000, 100));
    QCOMPARE(panel(QStringLiteral("Panel1"))->pos(), QPoint(1073 - 258, 102));
    openSheet(blankSheet(400, 100));
    QCOMPARE(label(QStringLiteral("Label1"))->width(), 400);
    QCOMPARE(panel(QStringLiteral("Panel1"))->pos(), QPoint(1073 - 402, 102));
}

void PanelsWindowTest::convertAndRevertFromEditMenu()
{
    openSheet(noiseSheet());
    // The document as the open left it (selecting entry 0 quantises it).
    const QByteArray before = huevane::toQByteArray(m_form->session().document().bytes());
    const qsizetype band = geo::kBandSize;

    component<QAction>(*m_form, "Converttonewtarsel1")->trigger();
    const QByteArray converted = huevane::toQByteArray(m_form->session().document().bytes());
    QCOMPARE(converted.mid(geo::kNewBandOffset, band),
             paletteZero(before).mid(geo::kOldBandOffset, band));
    QCOMPARE(converted.left(geo::kPixelOffset), before.left(geo::kPixelOffset));
    // The sheet view shows the moved band: its bottom row is the old band's
    // bottom row (bottom-up row 200).
    const QImage* shown = component<ImageView>(*m_form, "Image1")->picture();
    QVERIFY(shown != nullptr);
    for (int x = 0; x < geo::kSheetWidth; ++x)
        QCOMPARE(shown->pixelIndex(x, geo::kSheetHeight - 1),
                 before[qsizetype(geo::kOldBandOffset + x)] & 0x0F);

    component<QAction>(*m_form, "Reverttooldtarsel1")->trigger();
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), paletteZero(before));
    QVERIFY(m_log.messages.isEmpty());
}

void PanelsWindowTest::refusalsFromEditMenu_data()
{
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("says");
    QTest::newRow("convert, no sheet") << true << QByteArray() << "No sheet is open";
    QTest::newRow("revert, no sheet") << false << QByteArray() << "No sheet is open";
    const QByteArray oneShort = noiseSheet(231, 255);
    QTest::newRow("convert, 60,469 bytes") << true << oneShort << "60,470";
    QTest::newRow("revert, 60,469 bytes") << false << oneShort << "60,470";
}

void PanelsWindowTest::refusalsFromEditMenu()
{
    QFETCH(bool, convert);
    QFETCH(QByteArray, sheet);
    QFETCH(QString, says);
    if (!sheet.isEmpty()) {
        QCOMPARE(sheet.size(), 60469);
        openSheet(sheet);
    }
    const QByteArray opened = huevane::toQByteArray(m_form->session().document().bytes());
    const QImage shown = component<ImageView>(*m_form, "Image1")->picture() != nullptr
                             ? *component<ImageView>(*m_form, "Image1")->picture()
                             : QImage();

    (convert ? component<QAction>(*m_form, "Converttonewtarsel1")
             : component<QAction>(*m_form, "Reverttooldtarsel1"))
        ->trigger();

    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].contains(says), qPrintable(m_log.messages[0]));
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), opened);
    if (!sheet.isEmpty())
        QCOMPARE(*component<ImageView>(*m_form, "Image1")->picture(), shown);
}

QTEST_MAIN(PanelsWindowTest)
#include "panels_window_test.moc"
