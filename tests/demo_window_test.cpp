// SPDX-License-Identifier: MIT
// The Scripts and Demo panels through the real main window: the list at
// start-up, choosing scripts by pointer and keyboard, "Refresh list", the
// Demo panel's layout, failures, and saving the picture.

#include "app/image_view.h"
#include "app/tform1.h"
#include "editor/model_text.h"
#include "editor/picture_image.h"
#include "model/demo/demo_composer.h"
#include "model/demo/demo_export.h"
#include "model/demo/script_parser.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/pointer_events.h"
#include "support/window_test.h"

#include <QDir>
#include <QFile>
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

// Read from the source tree, so the file that init() writes and the script the expected pictures
// are composed from have the same bytes.
QByteArray exampleScript()
{
    return readFixture(QStringLiteral(HUEVANE_SOURCE_DIR "/samples/scripts/example.script"));
}

const QString kInvalid = QStringLiteral("'%1' is not a valid integer value");

// The message box of a script whose first line has the value that is not a number.
QString invalidIn(const char* value, const char* script)
{
    // Each template has its own %1 and is filled before the two are joined. Joined first, one
    // arg() call would put the value in both places.
    return kInvalid.arg(QLatin1String(value)) +
           QStringLiteral("\n\nScript: %1, line 1").arg(QLatin1String(script));
}

} // namespace

// Runs each test on a fresh main window in a fresh folder. A test opens a sheet through the faked
// dialog, picks a row of ListBox2, and then looks at the outcome in three places: the picture in
// Image7, the geometry of Panel7 and its children, and the messages and dialog calls in m_log.
// Expected pictures come from a DemoComposer of the test's own, fed with the same sheet and
// script. The checks inside the helpers leave only the helper when they fail, so the calling test
// still goes on to its next line.
class DemoWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void listAtStartup();
    void pointerSelectionComposes();
    void oldPortraitModeReachesTheRun();
    void arrowKeysRunEachScriptOnce();
    void refreshListKeepsPicture();
    void panelTakesPictureSize_data();
    void panelTakesPictureSize();
    void largePicturesScroll_data();
    void largePicturesScroll();
    void panelFollowsItsRoom();
    void noUsedPaletteShowsCanvasKeepsPanel();
    void failuresKeepPreviousPicture();
    void runNeverChangesDocumentOrViews();
    void saveBeforeAnyRunSaysSo();
    void saveCancelWritesNothing();
    void saveReplacesFileWithPicture();
    void saveFailureReported();

private:
    void openSheet(const QByteArray& bytes);
    QListWidgetItem* item(const QString& name) const;
    void clickItem(const QString& name);
    QStringList listed() const;
    // Drags the Demo panel by its title so that its top-left corner goes to to.
    void dragDemoPanelTo(QPoint to);
    // Resizes the window by by and waits until the background panel follows.
    void resizeWindowBy(QSize by);
    // Whether the Demo view shows its scroll bars across and down.
    using Bars = std::pair<bool, bool>;
    // The first value is the bar across, the second the bar down. Visibility is settled in the
    // event loop, so the helpers that click, drag or resize process events before they return.
    Bars demoScrollBars() const
    {
        return {demoView()->horizontalScrollBar()->isVisible(),
                demoView()->verticalScrollBar()->isVisible()};
    }
    QScrollArea* demoView() const { return component<QScrollArea>(*m_form, "ScrollBox1"); }
    // Whether the Demo panel lies inside the background panel with both its
    // buttons, and what of it is not: empty when all is well.
    QString demoPanelOutside() const;

    // The picture the Demo panel shows.
    QImage demoPicture() const { return *component<ImageView>(*m_form, "Image7")->picture(); }
};

// The scripts have to be on disk before newWindow(), because listAtStartup() expects them in the
// list without a refresh. The set is mixed on purpose: good scripts, three whose first line fails
// to parse, names that differ in case, a pair that differs only by a doubled extension, and one in
// a subfolder.
void DemoWindowTest::init()
{
    newFolder();
    const QString scripts = m_dir->filePath(QStringLiteral("scripts/"));
    writeFixture(scripts + QStringLiteral("example.script"), exampleScript());
    writeFixture(scripts + QStringLiteral("small.script"), "Copy(0,0,32,40,0,0,1)\n");
    writeFixture(scripts + QStringLiteral("bad_a.script"), "Col(a)\n");
    writeFixture(scripts + QStringLiteral("Bad_b.SCRIPT"), "Col(b)\n");
    writeFixture(scripts + QStringLiteral("bad_c.script"), "Col(c)\n");
    // Col(256) is the script whose run fails rather than its number: failuresKeepPreviousPicture()
    // expects a message about 0 columns from it, not one about an invalid integer.
    writeFixture(scripts + QStringLiteral("zero.script"), "Col(256)\nCopy(0,0,32,40,0,0,1)\n");
    writeFixture(scripts + QStringLiteral("small.script.script"), "Copy(0,0,20,10,0,0,1)\n");
    writeFixture(scripts + QStringLiteral("more/deep.script"),
                 "Palettes(1)\nCopy(0,0,10,12,0,0,1)\n");
    enterFolder();
    newWindow();
    // The start-up open request gets the character sheet.
    const QString sheet = m_dir->filePath(QStringLiteral("start.bmp"));
    // The sheet is written before the window is shown, since showing it brings the open request
    // that this path answers.
    writeFixture(sheet, characterSheet());
    showOpening(sheet);
    QVERIFY(m_form->isVisible());
}

void DemoWindowTest::cleanup()
{
    closeWindow();
}

// Opens the bytes as a sheet through the menu action and checks that the document holds them
// unchanged. The file name carries the number of open calls so far, so a second sheet in the same
// test gets a file of its own. After the start-up request that number is 1, which is where the
// "sheet1" in saveCancelWritesNothing() comes from.
void DemoWindowTest::openSheet(const QByteArray& bytes)
{
    const QString path = m_dir->filePath(QStringLiteral("sheet%1.bmp").arg(m_log.openCalls));
    writeFixture(path, bytes);
    // The answer has to be queued before the action is triggered, because the faked dialog takes
    // it during the trigger.
    m_log.openAnswers.push_back(path);
    const int calls = m_log.openCalls;
    component<QAction>(*m_form, "Open1")->trigger();
    QCOMPARE(m_log.openCalls, calls + 1);
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), bytes);
}

// Matches the whole text, so "small.script" does not also find "small.script.script". Gives null
// when no row has the name, which clickItem() checks before it uses the row.
QListWidgetItem* DemoWindowTest::item(const QString& name) const
{
    const QList<QListWidgetItem*> found =
        component<QListWidget>(*m_form, "ListBox2")->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.constFirst();
}

void DemoWindowTest::clickItem(const QString& name)
{
    QListWidgetItem* it = item(name);
    QVERIFY2(it != nullptr, qPrintable(name));
    QListWidget* list = component<QListWidget>(*m_form, "ListBox2");
    // visualItemRect() is in viewport coordinates and can lie outside the visible part. Without
    // scrolling first, the click could miss the row.
    list->scrollToItem(it);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(it).center());
    // The Demo view shows or hides its scroll bars from the event loop.
    QCoreApplication::processEvents();
}

void DemoWindowTest::dragDemoPanelTo(QPoint to)
{
    QLabel* title = component<QLabel>(*m_form, "Label9");
    QWidget* panel = component<QFrame>(*m_form, "Panel7");
    const QPoint grip(10, 8);
    // Works back from the wanted corner to where the pointer must end: the corner in global
    // coordinates, plus the title's place in the panel, plus the grip within the title. For to =
    // 2, 2, a title at 2, 2 and the grip 10, 8, the pointer ends at 14, 12 in the panel's parent.
    const QPoint target = panel->parentWidget()->mapToGlobal(to) + title->pos() + grip;
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, grip);
    drag(title, title->mapFromGlobal(target));
    // The title has moved with the panel by now, so the global target is mapped again. The local
    // point used for the drag would be off by the distance moved.
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, title->mapFromGlobal(target));
    QCOMPARE(panel->pos(), to);
    QCoreApplication::processEvents();
}

// Gives the change in size, not the new size, so a test can undo a step with the negated value. It
// relies on the background panel growing by exactly as much as the window.
void DemoWindowTest::resizeWindowBy(QSize by)
{
    QWidget* area = component<QWidget>(*m_form, "Panel4");
    const QSize before = area->size();
    m_form->resize(m_form->size() + by);
    QTRY_COMPARE(area->size(), before + by);
    QCoreApplication::processEvents();
}

// Returns the names of the widgets that stick out or are hidden, so that a failed comparison with
// an empty string prints which ones they are. The rectangles are mapped to the background panel
// first, because the buttons and the view have their positions relative to the Demo panel.
QString DemoWindowTest::demoPanelOutside() const
{
    QWidget* area = component<QWidget>(*m_form, "Panel4");
    QStringList outside;
    for (const char* name : {"Panel7", "Button6", "Button7", "ScrollBox1"}) {
        const QWidget* w = component<QWidget>(*m_form, QString::fromLatin1(name));
        if (!area->rect().contains(QRect(w->mapTo(area, QPoint(0, 0)), w->size())) ||
            !w->isVisible())
            outside << QString::fromLatin1(name);
    }
    return outside.join(QLatin1Char(' '));
}

QStringList DemoWindowTest::listed() const
{
    QStringList names;
    for (int i = 0; i < component<QListWidget>(*m_form, "ListBox2")->count(); ++i)
        names << component<QListWidget>(*m_form, "ListBox2")->item(i)->text();
    return names;
}

void DemoWindowTest::listAtStartup()
{
    // The order is without regard to case, with the subfolder's script after those of the top
    // folder. The extension is dropped, even when written in capitals, except for the two names
    // that would both read "small".
    QCOMPARE(listed(), (QStringList{"bad_a", "Bad_b", "bad_c", "example", "small.script",
                                    "small.script.script", "zero", "deep"}));
    QCOMPARE(component<QListWidget>(*m_form, "ListBox2")
                 ->visualItemRect(component<QListWidget>(*m_form, "ListBox2")->item(1))
                 .height(),
             13);
    // Nothing is selected at the start, so nothing has run: there is no picture yet and none of
    // the bad scripts has brought up a message.
    QVERIFY(component<QListWidget>(*m_form, "ListBox2")->selectedItems().isEmpty());
    QVERIFY(demoPicture().isNull());
    QVERIFY(m_log.messages.isEmpty());
}

void DemoWindowTest::pointerSelectionComposes()
{
    const QByteArray sheet = characterSheet();
    openSheet(sheet);
    clickItem(QStringLiteral("example"));
    QVERIFY(m_log.messages.isEmpty());
    huevane::DemoComposer composer;
    // Composed directly from the same bytes, past the window, so the comparison covers the whole
    // way from the click to the shown image. The last argument is the old portrait mode, off here.
    const huevane::DemoResult expected = composer.compose(
        documentOf(sheet), huevane::parseScriptText(huevane::toBytes(exampleScript())), false);
    QCOMPARE(demoPicture(), huevane::pictureImage(expected.picture));
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), demoPicture().size());

    // The two scripts named "small", shown as their files, run their own
    // files, and so does the subfolder's.
    component<QListWidget>(*m_form, "ListBox2")->setCurrentRow(4);
    // Six copies of 40 rows with 2 rows between them: 5 * 42 + 40 = 250. Row 5 of the list gives 6
    // * 10 + 5 * 2 = 70 in the same way, so the two sizes tell which of the two files ran.
    QCOMPARE(demoPicture().size(), QSize(32, 5 * 42 + 40));
    component<QListWidget>(*m_form, "ListBox2")->setCurrentRow(5);
    QCOMPARE(demoPicture().size(), QSize(20, 6 * 10 + 5 * 2));
    clickItem(QStringLiteral("deep"));
    QCOMPARE(demoPicture().size(), QSize(10, 12));
    QVERIFY(m_log.messages.isEmpty());
}

void DemoWindowTest::oldPortraitModeReachesTheRun()
{
    // Portrait palettes that differ from their sprite partners, so it shows
    // which block got which palette.
    QByteArray sheet = characterSheet();
    // Covers the upper eight rows of 16 entries and leaves the first entry of each as it was. Red
    // comes from e % 32, so neighbouring rows differ: entry 129 gets 8 and entry 145 gets 136.
    for (int e = 16 * 8; e < 256; ++e) {
        if (e % 16 != 0)
            setEntry(sheet, e, 8 * (e % 32), 248 - 8 * (e % 16), 120);
    }
    openSheet(sheet);
    huevane::DemoComposer composer;
    const huevane::DemoScript script = huevane::parseScriptText(huevane::toBytes(exampleScript()));
    const huevane::Picture oldMode = composer.compose(documentOf(sheet), script, true).picture;
    // Guards the test itself: if both modes gave the same picture for this sheet, the last
    // comparison would pass whichever mode the window used.
    QVERIFY(oldMode != composer.compose(documentOf(sheet), script, false).picture);

    // Switched on before the click, so the run under test is one started with the mode already
    // set.
    component<QAction>(*m_form, "Oldtarselportraitmode1")->trigger();
    QVERIFY(component<QAction>(*m_form, "Oldtarselportraitmode1")->isChecked());
    clickItem(QStringLiteral("example"));
    QVERIFY(m_log.messages.isEmpty());
    QCOMPARE(demoPicture(), huevane::pictureImage(oldMode));
}

// The messages act as a run counter: a bad script adds exactly one each time it runs, so a script
// run twice by one key press would show up as an extra entry.
void DemoWindowTest::arrowKeysRunEachScriptOnce()
{
    openSheet(characterSheet());
    clickItem(QStringLiteral("bad_a"));
    component<QListWidget>(*m_form, "ListBox2")->setFocus();
    QTest::keyClick(component<QListWidget>(*m_form, "ListBox2"), Qt::Key_Down);
    QTest::keyClick(component<QListWidget>(*m_form, "ListBox2"), Qt::Key_Down);
    // One message from the click and one from each of the two key presses, in the order of the
    // rows. The comparison of the whole list also rules out extra runs.
    QCOMPARE(m_log.messages, (QStringList{invalidIn("a", "bad_a"), invalidIn("b", "Bad_b"),
                                          invalidIn("c", "bad_c")}));
    QTest::keyClick(component<QListWidget>(*m_form, "ListBox2"), Qt::Key_Down);
    QCOMPARE(component<QListWidget>(*m_form, "ListBox2")->currentItem()->text(),
             QStringLiteral("example"));
    QCOMPARE(demoPicture().size(), QSize(664, 162));
    // Going back to a script that ran before runs it again, which brings the count from 3 to 4.
    QTest::keyClick(component<QListWidget>(*m_form, "ListBox2"), Qt::Key_Up);
    QCOMPARE(m_log.messages.size(), 4);
    QCOMPARE(m_log.messages.last(), invalidIn("c", "bad_c"));
    // A press that changes no selection runs nothing.
    clickItem(QStringLiteral("bad_c"));
    QCOMPARE(m_log.messages.size(), 4);
    // Taking the selection away runs nothing either.
    component<QListWidget>(*m_form, "ListBox2")->clearSelection();
    QCOMPARE(m_log.messages.size(), 4);
}

void DemoWindowTest::refreshListKeepsPicture()
{
    openSheet(characterSheet());
    clickItem(QStringLiteral("example"));
    const QImage before = demoPicture();
    // This script cannot be parsed, so the empty message list at the end also shows that
    // refreshing lists it without running it.
    writeFixture(m_dir->filePath(QStringLiteral("scripts/added.script")), "Col(x)\n");
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("scripts/zero.script"))));
    QTest::mouseClick(component<QPushButton>(*m_form, "Button5"), Qt::LeftButton);
    QCOMPARE(listed(), (QStringList{"added", "bad_a", "Bad_b", "bad_c", "example", "small.script",
                                    "small.script.script", "deep"}));
    // The row that was selected is still in the new list, yet the selection is not carried over,
    // while the picture and its size stay.
    QVERIFY(component<QListWidget>(*m_form, "ListBox2")->selectedItems().isEmpty());
    QCOMPARE(demoPicture(), before);
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), QSize(664, 162));
    QVERIFY(m_log.messages.isEmpty());
}

void DemoWindowTest::panelTakesPictureSize_data()
{
    QTest::addColumn<bool>("onePalette");
    QTest::addColumn<QString>("script");
    // Where the Demo panel is dragged first; its start-up place is 682, 2.
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("title");
    QTest::addColumn<QSize>("picture");
    // One palette, a 32 × 40 picture: the panel and the label at their
    // minimum widths.
    QTest::newRow("32 x 40 at the start-up place")
        << true << "small.script" << QPoint(682, 2) << QRect(682, 2, 128, 80) << 60 << 124
        << QSize(32, 40);
    // The worked example, four columns, 664 × 162, where the room takes it whole.
    QTest::newRow("664 x 162 at the left edge")
        << false << "example" << QPoint(2, 2) << QRect(2, 2, 669, 202) << 331 << 664
        << QSize(664, 162);
}

void DemoWindowTest::panelTakesPictureSize()
{
    QFETCH(bool, onePalette);
    QFETCH(QString, script);
    QFETCH(QPoint, place);
    QFETCH(QRect, panel);
    QFETCH(int, buttonWidth);
    QFETCH(int, title);
    QFETCH(QSize, picture);
    QByteArray sheet = characterSheet();
    // With onePalette set, blackens entries 16 to 255 except row 8, entries 128 to 143, which
    // leaves one palette to draw and so a single 32 × 40 picture. When it is not set, the
    // condition is false at once and the sheet stays as it is.
    for (int e = 16; e < 256 && onePalette; ++e)
        if (e / 16 != 8)
            setEntry(sheet, e, 0, 0, 0);
    openSheet(sheet);
    // The drag comes before the run, so the panel is laid out for the room at its new place. At
    // 682, 2 the room is 391 wide and could not take a panel of 669.
    if (place != component<QFrame>(*m_form, "Panel7")->pos())
        dragDemoPanelTo(place);
    clickItem(script);
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->geometry(), panel);
    QCOMPARE(component<QPushButton>(*m_form, "Button6")->geometry(), QRect(2, 19, buttonWidth, 17));
    // The buttons start 2 pixels in and have 2 pixels between them, hence the 4: with a width of
    // 331 the first ends at 333 and the second starts at 335.
    QCOMPARE(component<QPushButton>(*m_form, "Button7")->geometry(),
             QRect(buttonWidth + 4, 19, buttonWidth, 17));
    QCOMPARE(component<QLabel>(*m_form, "Label9")->geometry(), QRect(2, 2, title, 16));
    // The view starts at 37, below the title and the buttons, and 3 pixels stay free under it: 37
    // + 162 + 3 = 202, the panel's height in the second row.
    QCOMPARE(demoView()->geometry(), QRect(QPoint(2, 37), picture));
    QCOMPARE(component<ImageView>(*m_form, "Image7")->geometry(), QRect(QPoint(0, 0), picture));
    QCOMPARE(demoScrollBars(), Bars(false, false));
    // Refresh composes the script that ran again.
    QVERIFY(component<QPushButton>(*m_form, "Button6")->isEnabled());
}

void DemoWindowTest::largePicturesScroll_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    // At the Demo panel's start-up place, 682, 2, the room is 391 × 591.
    QTest::newRow("example") << "example" << QSize(664, 162) << true << false;
    // The picture would need a panel of 409 × 724, more than the room in both directions. The
    // example needs 669 × 202: too wide, but even with the bar across it is low enough.
    QTest::newRow("poses") << "poses" << QSize(404, 684) << true << true;
}

void DemoWindowTest::largePicturesScroll()
{
    QFETCH(QString, script);
    QFETCH(QSize, picture);
    QFETCH(bool, across);
    QFETCH(bool, down);
    const QString samples = QStringLiteral(HUEVANE_SOURCE_DIR "/samples/");
    writeFixture(m_dir->filePath(QStringLiteral("scripts/poses.script")),
                 readFixture(samples + QStringLiteral("scripts/poses.script")));
    // The script was added after the window made its list, so the list has to be refreshed before
    // clickItem() can find it.
    component<QPushButton>(*m_form, "Button5")->click();
    openSheet(readFixture(samples + QStringLiteral("sample.bmp")));
    clickItem(script);
    QCOMPARE(demoPicture().size(), picture);
    QVERIFY(m_log.messages.isEmpty());

    QCOMPARE(component<QFrame>(*m_form, "Panel7")->pos(), QPoint(682, 2));
    QCOMPARE(demoPanelOutside(), QString());
    QScrollBar* acrossBar = demoView()->horizontalScrollBar();
    QScrollBar* downBar = demoView()->verticalScrollBar();
    QCOMPARE(demoScrollBars(), Bars(across, down));

    // The wheel over the picture scrolls it: the picture leaves the wheel to
    // the view it lies in. And the far corner can be reached.
    QWidget* image = component<ImageView>(*m_form, "Image7");
    QWidget* viewport = demoView()->viewport();
    // Turns the wheel along a direction in which the picture is cut off, for otherwise the bar
    // would have no range and its value would stay 0. The example scrolls only across, so it needs
    // a horizontal angle.
    QScrollBar* wheeled = down ? downBar : acrossBar;
    const QPoint angle = down ? QPoint(0, -120) : QPoint(-120, 0);
    const QPointF at(10, 10);
    // One position serves as local to both widgets because the picture has not been scrolled yet
    // and still starts at the viewport's corner. The angle of 120 is one ordinary wheel notch,
    // negative to move towards the far end.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Plays the event's way upwards by hand: the picture must leave it unaccepted, and then the
    // viewport gets the same event and has to scroll.
    QCoreApplication::sendEvent(image, &wheel);
    QVERIFY(!wheel.isAccepted());
    QCoreApplication::sendEvent(viewport, &wheel);
    QVERIFY(wheeled->value() > 0);
    acrossBar->setValue(acrossBar->maximum());
    downBar->setValue(downBar->maximum());
    // With both bars at their ends, the picture's far corner must meet the viewport's far corner.
    // A range too short would leave part of the picture out of reach, and one too long would show
    // empty space.
    QCOMPARE(image->mapTo(viewport, QPoint(picture.width(), picture.height())),
             QPoint(viewport->width(), viewport->height()));
}

void DemoWindowTest::panelFollowsItsRoom()
{
    openSheet(characterSheet());
    clickItem(QStringLiteral("example"));
    QCOMPARE(demoScrollBars(), Bars(true, false));
    // Dropped where the picture fits in a larger window, the panel takes its
    // whole size.
    resizeWindowBy(QSize(200, 100));
    // The background panel is 1073 × 593 at first and 1273 × 693 now. The whole panel ends at 500
    // + 669 = 1169 and 450 + 202 = 652, so it fits here but not at the first size.
    dragDemoPanelTo(QPoint(500, 450));
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->geometry(), QRect(500, 450, 669, 202));
    QCOMPARE(demoView()->geometry(), QRect(2, 37, 664, 162));
    QCOMPARE(demoScrollBars(), Bars(false, false));

    // The window back at the layout's size cuts it short again, at the
    // background panel's edge.
    resizeWindowBy(QSize(-200, -100));
    QCOMPARE(demoPanelOutside(), QString());
    const QWidget* area = component<QWidget>(*m_form, "Panel4");
    // QRect's bottom right is the last pixel inside, hence the - 1 for a panel that reaches
    // exactly to the edge.
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->geometry().bottomRight(),
             QPoint(area->width() - 1, area->height() - 1));
    QCOMPARE(demoScrollBars(), Bars(true, true));
    // The buttons and the title must follow the shortened panel, not the picture: at a width of
    // 573 the title is 568 wide, and each button 283.
    QCOMPARE(component<QPushButton>(*m_form, "Button7")->x(),
             component<QPushButton>(*m_form, "Button7")->width() + 4);
    QCOMPARE(component<QLabel>(*m_form, "Label9")->width(),
             component<QFrame>(*m_form, "Panel7")->width() - 5);

    // As large as before, the window gives it back its whole size.
    resizeWindowBy(QSize(200, 100));
    // The corner where the panel was dropped has been kept through the smaller size, so growing
    // the window restores place and size alike.
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->geometry(), QRect(500, 450, 669, 202));
    QCOMPARE(demoScrollBars(), Bars(false, false));
}

void DemoWindowTest::noUsedPaletteShowsCanvasKeepsPanel()
{
    openSheet(characterSheet());
    clickItem(QStringLiteral("example"));
    // Taken after a run with a picture, so the values compared below belong to the example's
    // layout and not to the panel as it was at the start.
    const QRect panel = component<QFrame>(*m_form, "Panel7")->geometry();
    const QRect view = demoView()->geometry();
    const QRect save = component<QPushButton>(*m_form, "Button7")->geometry();
    const int title = component<QLabel>(*m_form, "Label9")->width();
    QByteArray black = characterSheet();
    // With every entry black no palette counts as used, and the script's 32 × 40 copy is not cut
    // out: the whole 2048 × 4096 canvas is shown.
    for (int e = 0; e < 256; ++e)
        setEntry(black, e, 0, 0, 0);
    openSheet(black);
    clickItem(QStringLiteral("small.script"));
    QCOMPARE(demoPicture().size(), QSize(2048, 4096));
    QCOMPARE(demoPicture().pixel(1000, 3000), qRgb(0, 0, 0));
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), QSize(2048, 4096));
    // The image takes the canvas size, but the panel, the view, the button and the title keep the
    // layout of the run before. That is why both bars are expected, where the example had only the
    // one across.
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->geometry(), panel);
    QCOMPARE(demoView()->geometry(), view);
    QCOMPARE(component<QPushButton>(*m_form, "Button7")->geometry(), save);
    QCOMPARE(component<QLabel>(*m_form, "Label9")->width(), title);
    // The whole canvas can be scrolled through.
    QCOMPARE(demoScrollBars(), Bars(true, true));
}

// Goes through three kinds of failure in turn: a run that ends with an error, a line that cannot
// be parsed, and a file that is gone. Each adds one message, and the state is compared once after
// all three.
void DemoWindowTest::failuresKeepPreviousPicture()
{
    openSheet(characterSheet());
    clickItem(QStringLiteral("example"));
    const QImage before = demoPicture();
    const QRect panel = component<QFrame>(*m_form, "Panel7")->geometry();
    const QRect view = demoView()->geometry();
    const QRect save = component<QPushButton>(*m_form, "Button7")->geometry();

    clickItem(QStringLiteral("zero"));
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].contains(QStringLiteral("0 columns")),
             qPrintable(m_log.messages[0]));
    clickItem(QStringLiteral("bad_a"));
    QCOMPARE(m_log.messages.size(), 2);
    const QString small = m_dir->filePath(QStringLiteral("scripts/small.script"));
    // Removed without refreshing the list, so the row is still there to be clicked and the failure
    // comes from reading the file.
    QVERIFY(QFile::remove(small));
    clickItem(QStringLiteral("small.script"));
    // value() gives an empty string when there is no third message, so the comparison fails with a
    // readable text where an index out of range would stop the program.
    QCOMPARE(m_log.messages.value(2),
             QStringLiteral("File not found: \"%1\"\n\nScript: small.script")
                 .arg(QDir::toNativeSeparators(small)));

    QCOMPARE(demoPicture(), before);
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->geometry(), panel);
    QCOMPARE(demoView()->geometry(), view);
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), QSize(664, 162));
    QCOMPARE(component<QPushButton>(*m_form, "Button7")->geometry(), save);
}

void DemoWindowTest::runNeverChangesDocumentOrViews()
{
    const QByteArray sheet = characterSheet();
    openSheet(sheet);
    // Deep copies, so that later drawing in the session's own pictures cannot show up in the
    // values they are compared with.
    const QImage grid = m_form->session().view().gridPicture().copy();
    const QImage view = m_form->session().view().sheetPicture().copy();
    clickItem(QStringLiteral("example"));
    clickItem(QStringLiteral("small.script"));
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), sheet);
    QCOMPARE(m_form->session().view().gridPicture(), grid);
    QCOMPARE(m_form->session().view().sheetPicture(), view);
    QCOMPARE(component<ImageView>(*m_form, "Image1")->size(), QSize(256, 488));
}

void DemoWindowTest::saveBeforeAnyRunSaysSo()
{
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
    // An answer is queued although no dialog should open. Were one opened after all, a file could
    // be written, and the call count and the folder listing would both show it.
    m_log.saveAnswers.push_back(m_dir->filePath(QStringLiteral("demo.bmp")));
    QTest::mouseClick(component<QPushButton>(*m_form, "Button7"), Qt::LeftButton);
    QCOMPARE(m_log.messages,
             QStringList{QStringLiteral(
                 "There is no demo picture yet: choose a script in the Scripts panel first.")});
    QCOMPARE(m_log.saveCalls, 0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
}

void DemoWindowTest::saveCancelWritesNothing()
{
    openSheet(characterSheet());
    clickItem(QStringLiteral("example"));
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
    // A null path plays the cancelled dialog. The dialog does open once, so what it was offered
    // can be checked below.
    m_log.saveAnswers.push_back(QString());
    QTest::mouseClick(component<QPushButton>(*m_form, "Button7"), Qt::LeftButton);
    QCOMPARE(m_log.saveCalls, 1);
    QCOMPARE(m_log.lastSaveFilters, (QStringList{QStringLiteral("PNG picture (*.png)"),
                                                 QStringLiteral("BMP file (*.bmp)")}));
    QCOMPARE(m_log.lastSaveSuffix, QStringLiteral("png"));
    QCOMPARE(m_log.lastSaveDir, QDir::currentPath());
    // The suggested name joins the sheet's file name and the script's, without their extensions,
    // and takes the default suffix. The folder offered is the current one.
    QCOMPARE(m_log.lastSaveName, QStringLiteral("sheet1-example.png"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
    QVERIFY(m_log.messages.isEmpty());
}

void DemoWindowTest::saveReplacesFileWithPicture()
{
    openSheet(characterSheet());
    clickItem(QStringLiteral("example"));
    const QString path = m_dir->filePath(QStringLiteral("demo.bmp"));
    // The file has to exist for the question about replacing to be asked. Its old content must be
    // gone entirely, which the comparison of the complete bytes at the end confirms.
    writeFixture(path, "an older file");
    m_log.saveAnswers.push_back(path);
    m_log.replaceAnswers.push_back(true);
    QTest::mouseClick(component<QPushButton>(*m_form, "Button7"), Qt::LeftButton);
    QVERIFY(m_log.messages.isEmpty());
    QCOMPARE(m_log.replaceQuestions, QStringList{"demo.bmp already exists. Replace it?"});
    const QByteArray written = readFixture(path);
    // The .bmp name decides the format here, although png is the suffix the dialog offers by
    // default.
    QVERIFY(written.startsWith("BM"));
    // Converted because images in different formats do not compare as equal, even when their
    // colours are the same.
    QCOMPARE(QImage::fromData(written, "BMP").convertToFormat(QImage::Format_RGB32), demoPicture());
    // Saving again without another run writes the same picture.
    m_log.saveAnswers.push_back(path);
    // The file exists from the first save, so the second one asks again and needs an answer of its
    // own.
    m_log.replaceAnswers.push_back(true);
    QTest::mouseClick(component<QPushButton>(*m_form, "Button7"), Qt::LeftButton);
    QCOMPARE(readFixture(path), written);
    huevane::DemoComposer composer;
    const huevane::DemoResult shown =
        composer.compose(documentOf(characterSheet()),
                         huevane::parseScriptText(huevane::toBytes(exampleScript())), false);
    // The saved bytes are those of the composed picture in its encoded form, from a composition
    // made apart from the window.
    QCOMPARE(written, huevane::toQByteArray(
                          huevane::encodePicture(shown.picture, huevane::PictureFormat::Bmp)));
}

void DemoWindowTest::saveFailureReported()
{
    openSheet(characterSheet());
    clickItem(QStringLiteral("example"));
    // The folder "missing" is never made, so the file cannot be created. The message has to name
    // the path in the platform's own notation.
    const QString path = m_dir->filePath(QStringLiteral("missing/demo.bmp"));
    m_log.saveAnswers.push_back(path);
    QTest::mouseClick(component<QPushButton>(*m_form, "Button7"), Qt::LeftButton);
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].contains(QDir::toNativeSeparators(path)),
             qPrintable(m_log.messages[0]));
    QVERIFY(!QFileInfo::exists(path));
    // A demo picture with no pixels is not written either.
    writeFixture(m_dir->filePath(QStringLiteral("scripts/empty.script")), "Palettes(1)\n");
    // The script was written after the start, so it needs a refresh to be listed. It has no Copy
    // line, and its run gives a picture of 0 × 0.
    QTest::mouseClick(component<QPushButton>(*m_form, "Button5"), Qt::LeftButton);
    clickItem(QStringLiteral("empty"));
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), QSize(0, 0));
    // Unlike a save before any run, there has been a run here, so the message speaks of the
    // missing pixels and not of choosing a script first.
    QTest::mouseClick(component<QPushButton>(*m_form, "Button7"), Qt::LeftButton);
    QCOMPARE(m_log.messages.size(), 2);
    QVERIFY2(m_log.messages[1].contains(QStringLiteral("no pixels")),
             qPrintable(m_log.messages[1]));
}

QTEST_MAIN(DemoWindowTest)
#include "demo_window_test.moc"
