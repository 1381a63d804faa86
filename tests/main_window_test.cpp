// SPDX-License-Identifier: MIT
// The main window at start-up, its menus, the start-up open request, and
// opening and saving through the real window with the dialogs answered by
// the test.

#include "app/image_view.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "editor/model_text.h"
#include "model/version.h"
#include "support/caption.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"
#include "support/window_test.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

// Checks the main window from outside, by finding its widgets and actions by object name, reading
// their state and triggering them as a user would. The start-up tests compare geometry, captions
// and flags with tables of expected values. The later ones put a path in m_log.openAnswers,
// trigger an action, and then look at the document, the views, the disk and the messages gathered
// in m_log. An open with no path waiting counts as a cancelled dialog, so an answer has to be
// queued before the action or the show that asks for it. The form, the log and the folder come
// from WindowTest.
class MainWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test pairs a slot whose name ends in _data with the slot of the same name. It runs the
    // data slot first and then the test once for each row added, with init() and cleanup() around
    // each run, so no row sees what another did to its window.
    void components_data();
    void components();
    void titleLabelsAndSliders();
    void menuItems_data();
    void menuItems();
    void stackingOrder();
    void windowsMenuTogglesPanels_data();
    void windowsMenuTogglesPanels();
    void resizeMovesNoPanel();
    void aboutNamesProgramAndCredit();
    void exitCloses();

    void startupCancelCloses();
    void startupOpenThenLaterCancelChangesNothing();
    void openResizesToSheet_data();
    void openResizesToSheet();
    void refusedOpenKeepsDocumentAndViews();
    void saveWritesDocument();
    void saveFailureReportsAndKeepsFile();
    void saveWithoutSheetSaysSo();
};

// Leaves the window unshown and without a sheet. Tests that need it visible call show()
// themselves, which also sets off the start-up open request, so a test that counts dialogs must
// allow for that.
void MainWindowTest::init()
{
    openWindow();
}

void MainWindowTest::cleanup()
{
    closeWindow();
}

// The expected start-up layout. The columns must be added in the same order as the values streamed
// by the row helper below, and their names and types must match the QFETCH lines in components().
void MainWindowTest::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("bold");

    // The defaults describe a plain enabled widget without text, so a row spells out only what
    // differs. The text and bold columns are compared for push buttons and labels alone; for other
    // widgets they have no effect.
    auto row = [](const char* name, const char* parent, QRect g, const char* text = "",
                  bool enabled = true, bool bold = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << g
                            << QString::fromUtf8(text) << enabled << bold;
    };
    // Rectangles are relative to the parent widget. The panels stand side by side in Panel4 with
    // small gaps: Panel1 covers x from 2 up to 263 and Panel2 starts at 264. Moving one panel
    // therefore means checking its neighbour's row, but not the rows of the parts inside it.
    row("Panel1", "Panel4", QRect(2, 2, 261, 510));
    row("Panel2", "Panel4", QRect(264, 2, 198, 503));
    row("Panel6", "Panel4", QRect(464, 2, 217, 350));
    row("Panel7", "Panel4", QRect(682, 2, 261, 528));
    row("Label1", "Panel1", QRect(2, 2, 256, 16), "Spritesheet");
    row("Label2", "Panel2", QRect(2, 2, 193, 16), "Palette");
    row("Label5", "Panel6", QRect(2, 2, 213, 16), "Scripts");
    row("Label9", "Panel7", QRect(2, 2, 256, 16), "Demo");
    row("Image1", "Panel1", QRect(2, 19, 256, 488));
    row("Image2", "Panel2", QRect(2, 18, 193, 193));
    row("Button1", "Panel2", QRect(2, 212, 71, 21), "Color Edit", true, true);
    row("Button2", "Panel2", QRect(2, 233, 71, 21), "Copy Single");
    row("Button4", "Panel2", QRect(2, 254, 71, 21), "Copy Row");
    row("Button10", "Panel2", QRect(2, 280, 71, 21), "Null palette");
    row("TrackBar1", "Panel2", QRect(96, 212, 100, 20));
    row("TrackBar2", "Panel2", QRect(96, 232, 100, 20));
    row("TrackBar3", "Panel2", QRect(96, 252, 100, 20));
    row("Image4", "Panel2", QRect(162, 274, 32, 32));
    row("Image3", "Panel2", QRect(2, 308, 192, 192));
    row("ListBox2", "Panel6", QRect(2, 18, 213, 311));
    row("Button5", "Panel6", QRect(2, 330, 213, 17), "Refresh list");
    row("Button6", "Panel7", QRect(2, 19, 127, 17), "Refresh", false);
    row("Button7", "Panel7", QRect(131, 19, 127, 17), "Save");
    row("ScrollBox1", "Panel7", QRect(2, 37, 256, 488));
    // The parent given here is the scroll area, although Qt places the image in the area's
    // viewport. components() steps over that inner widget.
    row("Image7", "ScrollBox1", QRect(0, 0, 256, 488));
    // The Zoom panel's parts; the panel itself is hidden at start-up.
    row("Label11", "Panel9", QRect(2, 2, 384, 16), "Zoom");
    row("Image9", "Panel9", QRect(2, 19, 384, 256));
    row("Label12", "Panel9", QRect(2, 277, 384, 16), "");
}

// Finds the widget anywhere below the form, then checks its owner, place and state. The owner is
// checked as well because the geometry alone would also match a widget with the same offset in the
// wrong panel.
void MainWindowTest::components()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, bold);

    auto* w = m_form->findChild<QWidget*>(name);
    QVERIFY2(w != nullptr, qPrintable(name));
    // The parent among the window's components, past Qt's own inner widgets
    // (a scroll area's viewport).
    const QWidget* owner = w->parentWidget();
    // Qt names its inner widgets with the prefix qt_, so the walk stops at the first ancestor with
    // another name. For Image7 it passes the viewport and ends at ScrollBox1.
    while (owner->objectName().startsWith(QLatin1String("qt_")))
        owner = owner->parentWidget();
    QCOMPARE(owner->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    // isHidden() reads the widget's own flag and not that of its ancestors. The parts of the
    // hidden Zoom panel therefore pass here, and so do widgets in a window not yet shown;
    // isVisible() would be false for both.
    QVERIFY(!w->isHidden());
    QCOMPARE(w->isEnabled(), enabled);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(b->text(), text);
        QCOMPARE(b->font().bold(), bold);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        QCOMPARE(l->text(), text);
    }
}

// Covers what the table in components_data() has no column for: the frame of the window, title bar
// colours, the value labels, slider ranges, cursors and the pixels of the preview swatch.
void MainWindowTest::titleLabelsAndSliders()
{
    // Panel4 covers the client area between the menu bar and the status bar,
    // in the view that scrolls it where the window is smaller.
    auto* background = component<QScrollArea>(*m_form, "ScrollBox2");
    QCOMPARE(m_form->centralWidget(), background);
    QCOMPARE(background->widget(), component<QWidget>(*m_form, "Panel4"));
    QCOMPARE(component<QWidget>(*m_form, "Panel4")->geometry(), QRect(0, 0, 1073, 593));
    // QRect::bottom() is the last row inside the rectangle, so the next widget starts one below
    // it. The menu bar's height depends on font and style, which is why the positions below are
    // derived from it instead of being fixed numbers.
    const int top = component<QMenuBar>(*m_form, "MainMenu1")->geometry().bottom() + 1;
    QCOMPARE(background->geometry(), QRect(0, top, 1073, 593));
    QCOMPARE(component<QStatusBar>(*m_form, "StatusBar1")->geometry().top(), top + 593);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Huevane v" HUEVANE_VERSION));
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->pos(), QPoint(227, 131));
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->minimumWidth(), 128);
    QCOMPARE(component<QLabel>(*m_form, "Label9")->minimumWidth(), 124);
    for (QLabel* title :
         {component<QLabel>(*m_form, "Label1"), component<QLabel>(*m_form, "Label2"),
          component<QLabel>(*m_form, "Label5"), component<QLabel>(*m_form, "Label9"),
          component<QLabel>(*m_form, "Label11")}) {
        QCOMPARE(title->alignment(), Qt::AlignCenter);
        // A plain widget paints its palette's Window colour only when autoFillBackground is set.
        // Without this check the colour comparison that follows could pass while the title shows
        // no highlight at all.
        QVERIFY(title->autoFillBackground());
        QCOMPARE(title->palette().color(QPalette::Window),
                 m_form->palette().color(QPalette::Highlight));
    }
    // The value labels keep their right edge at 94.
    const int tops[3] = {215, 235, 255};
    QLabel* labels[3] = {component<QLabel>(*m_form, "Label6"), component<QLabel>(*m_form, "Label7"),
                         component<QLabel>(*m_form, "Label8")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(labels[i]->text(), QStringLiteral("0"));
        // QRect::right() is left + width - 1, so a label whose last column is 93 has its edge at
        // 94. The left edge is not compared, because it depends on how wide the font draws the
        // digit.
        QCOMPARE(labels[i]->geometry().right() + 1, 94);
        QCOMPARE(labels[i]->y(), tops[i]);
        QCOMPARE(labels[i]->height(), 13);
    }
    const QColor tints[3] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
    TrackBarWidget* sliders[3] = {component<TrackBarWidget>(*m_form, "TrackBar1"),
                                  component<TrackBarWidget>(*m_form, "TrackBar2"),
                                  component<TrackBarWidget>(*m_form, "TrackBar3")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(sliders[i]->minimum(), 0);
        // The range has 32 steps, 0 to 31, and not the 0 to 255 of an 8-bit channel.
        QCOMPARE(sliders[i]->maximum(), 31);
        QCOMPARE(sliders[i]->value(), 0);
        QCOMPARE(sliders[i]->orientation(), Qt::Horizontal);
        QCOMPARE(sliders[i]->tickPosition(), QSlider::NoTicks);
        // Tab reaches the sliders, so that the keyboard alone can edit.
        QVERIFY(sliders[i]->focusPolicy() & Qt::TabFocus);
        QCOMPARE(sliders[i]->palette().color(QPalette::Window), tints[i]);
    }
    QCOMPARE(component<ImageView>(*m_form, "Image2")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(component<ImageView>(*m_form, "Image3")->cursor().shape(), Qt::CrossCursor);
    // The preview swatch starts white inside a black frame.
    const QImage* preview = component<ImageView>(*m_form, "Image4")->picture();
    // A failed QVERIFY returns from the test, so the pixel reads below never go through a null
    // pointer.
    QVERIFY(preview != nullptr);
    // The swatch is 32 by 32, so (0,0) and (31,31) are its opposite corners. Black there and white
    // at (2,2) and (29,29) limits the frame to two pixels at those corners; row and column 1 are
    // left open.
    QCOMPARE(preview->pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(preview->pixel(31, 31), qRgb(0, 0, 0));
    QCOMPARE(preview->pixel(16, 16), qRgb(255, 255, 255));
    QCOMPARE(preview->pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(preview->pixel(29, 29), qRgb(255, 255, 255));
}

// The expected actions in a window without a sheet. The menu column holds the object name of the
// menu or bar that carries the action, not the caption the user reads.
void MainWindowTest::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    auto row = [](const char* name, const char* menu, const char* caption, QKeySequence key,
                  bool checked, bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(menu)
                            << QString::fromLatin1(caption) << key << checked << enabled;
    };
    // An empty key sequence equals the shortcut of an action that has none, so these rows also
    // fail if an action gains a shortcut.
    const QKeySequence none;
    row("Open1", "File1", "Open", QKeySequence(Qt::CTRL | Qt::Key_O), false, true);
    row("Save", "File1", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), false, true);
    row("SaveAs1", "File1", "Save As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false,
        true);
    row("Importpalette1", "File1", "Import palette...", none, false, true);
    row("Exportpalette1", "File1", "Export palette...", none, false, true);
    row("Importcolourtable1", "File1", "Import colour table...", none, false, true);
    row("Exportcolourtable1", "File1", "Export colour table...", none, false, true);
    row("Exit1", "File1", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), false, true);
    row("Converttonewtarsel1", "Edit1", "Convert to new tarsel", none, false, true);
    row("Reverttooldtarsel1", "Edit1", "Revert to old tarsel", none, false, true);
    // Nothing to undo or redo before a sheet is open.
    row("Undo1", "Edit1", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), false, false);
    row("Redo1", "Edit1", "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false, false);
    row("Copy1", "Edit1", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), false, true);
    row("Paste1", "Edit1", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), false, true);
    row("Adjust1", "Colours1", "Adjust...", QKeySequence(Qt::CTRL | Qt::Key_U), false, true);
    // Ramp wants three selected entries, Swap two; no sheet, none.
    row("Ramp1", "Colours1", "Ramp", none, false, false);
    row("Swap1", "Colours1", "Swap", none, false, false);
    row("Oldtarselportraitmode1", "Settings1", "Old tarsel portrait mode", none, false, true);
    row("Livedemo1", "Settings1", "Live demo", none, false, true);
    row("Scriptsfolder1", "Settings1", "Scripts folder...", none, false, true);
    row("Resetlayout1", "Settings1", "Reset layout", none, false, true);
    // The check marks of the panel items must agree with the start-up visibility listed in
    // windowsMenuTogglesPanels_data(): Spritesheet, Palette, Scripts and Demo are on, History and
    // Zoom are off. A change of the default layout has to be made in both tables.
    row("Spritesheet1", "Windows1", "Spritesheet", none, true, true);
    row("Palette9", "Windows1", "Palette", none, true, true);
    row("History1", "Windows1", "History", none, false, true);
    row("Zoom1", "Windows1", "Zoom", none, false, true);
    row("Scripts1", "Windows1", "Scripts", none, true, true);
    row("Demo1", "Windows1", "Demo", none, true, true);
    // About sits directly in the menu bar, so its owner is the bar and not a menu.
    row("About1", "MainMenu1", "About", none, false, true);
}

void MainWindowTest::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    auto* action = m_form->findChild<QAction*>(name);
    QVERIFY2(action != nullptr, qPrintable(name));
    // QFETCH has declared a local variable named caption, which hides the helper function of that
    // name, so the call has to be qualified.
    QCOMPARE(testsupport::caption(action), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->isEnabled(), enabled);
    QStringList owners;
    // An action may be attached to several objects, for instance a menu and the window, so the
    // test asks whether the expected menu is among them and prints the whole list when it is not.
    for (QObject* o : action->associatedObjects())
        owners << o->objectName();
    QVERIFY2(owners.contains(menu), qPrintable(owners.join(QLatin1Char(','))));
}

// Checks orders: the panels within Panel4, the entries of the menu bar and the items of the menus.
// Qt keeps child widgets in stacking order with the topmost last, so where panels overlap, one
// later in this list covers an earlier one.
void MainWindowTest::stackingOrder()
{
    QStringList order;
    for (QObject* child : component<QWidget>(*m_form, "Panel4")->children()) {
        // The children of a widget may include objects that are not panels, such as layouts; the
        // cast keeps frames only.
        if (qobject_cast<QFrame*>(child) != nullptr)
            order << child->objectName();
    }
    QCOMPARE(order, (QStringList{QStringLiteral("Panel2"), QStringLiteral("Panel1"),
                                 QStringLiteral("Panel6"), QStringLiteral("Panel7"),
                                 QStringLiteral("Panel8"), QStringLiteral("Panel9")}));
    const QStringList menus = {QStringLiteral("File"),    QStringLiteral("Edit"),
                               QStringLiteral("Colours"), QStringLiteral("Settings"),
                               QStringLiteral("Windows"), QStringLiteral("About")};
    QStringList shown;
    for (QAction* a : component<QMenuBar>(*m_form, "MainMenu1")->actions())
        shown << testsupport::caption(a);
    QCOMPARE(shown, menus);
    // The palette files come after the sheet's own items, before Exit; the
    // live demo after the portrait setting.
    const auto captions = [this](const char* menu) {
        // A separator is an action too and comes out as an empty string, which is the "" in the
        // Settings list below. A submenu is listed by its own caption, as "Open Recent" is in
        // File.
        QStringList items;
        for (QAction* a : component<QMenu>(*m_form, QString::fromLatin1(menu))->actions())
            items << testsupport::caption(a);
        return items;
    };
    QCOMPARE(captions("File1"),
             (QStringList{"Open", "Open Recent", "Save", "Save As...", "Import palette...",
                          "Export palette...", "Import colour table...", "Export colour table...",
                          "Exit"}));
    QCOMPARE(captions("Colours1"), (QStringList{"Adjust...", "Ramp", "Swap"}));
    // The scripts folder and "Reset layout" apart from the two settings,
    // after a separator.
    QCOMPARE(captions("Settings1"), (QStringList{"Old tarsel portrait mode", "Live demo", "",
                                                 "Scripts folder...", "Reset layout"}));
    QCOMPARE(captions("OpenRecent1").last(), QStringLiteral("Clear list"));
    QCOMPARE(captions("Windows1"),
             (QStringList{"Spritesheet", "Palette", "History", "Zoom", "Scripts", "Demo"}));
}

void MainWindowTest::windowsMenuTogglesPanels_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("shown"); // at start-up
    QTest::newRow("Spritesheet") << "Spritesheet1"
                                 << "Panel1" << true;
    QTest::newRow("Palette") << "Palette9"
                             << "Panel2" << true;
    QTest::newRow("History") << "History1"
                             << "Panel8" << false;
    QTest::newRow("Zoom") << "Zoom1"
                          << "Panel9" << false;
    QTest::newRow("Scripts") << "Scripts1"
                             << "Panel6" << true;
    QTest::newRow("Demo") << "Demo1"
                          << "Panel7" << true;
}

// Triggers the item twice and checks after each that the panel, its position and the check mark
// are as expected and that the other panels are untouched.
void MainWindowTest::windowsMenuTogglesPanels()
{
    QFETCH(QString, item);
    QFETCH(QString, panel);
    QFETCH(bool, shown);
    m_form->show();
    auto* action = component<QAction>(*m_form, item);
    auto* frame = component<QFrame>(*m_form, panel);
    const QPoint where = frame->pos();
    const auto othersShown = [&] {
        QStringList names;
        // Only direct children are searched. QLabel and scroll areas are frames as well, so a
        // recursive search would add the panels' contents to the list.
        for (QFrame* f : component<QWidget>(*m_form, "Panel4")
                             ->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (f != frame && !f->isHidden())
                names << f->objectName();
        }
        return names;
    };
    const QStringList others = othersShown();
    QCOMPARE(frame->isHidden(), !shown);
    // The first trigger flips the start-up state and the second restores it. For Zoom, which
    // starts hidden, the expected values are true and then false.
    for (const bool expected : {!shown, shown}) {
        action->trigger();
        QCOMPARE(frame->isHidden(), !expected);
        QCOMPARE(action->isChecked(), expected);
        QCOMPARE(frame->pos(), where);
        QCOMPARE(othersShown(), others);
    }
    QVERIFY(m_log.messages.isEmpty());
}

// Grows the window and then shrinks it below the layout's size, to show that the background
// stretches in the first case and scrolls in the second, while the panels stay where they are.
void MainWindowTest::resizeMovesNoPanel()
{
    m_form->show();
    const QSize before = component<QWidget>(*m_form, "Panel4")->size();
    // The new size reaches the scroll area and Panel4 through events, hence the comparison that
    // retries.
    m_form->resize(m_form->width() + 200, m_form->height() + 100);
    QTRY_COMPARE(component<QWidget>(*m_form, "Panel4")->size(), before + QSize(200, 100));
    // Smaller than the layout: the background keeps its size and scrolls,
    // and every panel keeps its place.
    m_form->resize(m_form->width() - 330, m_form->height() - 163);
    auto* background = component<QScrollArea>(*m_form, "ScrollBox2");
    // The two resizes add up to 200 - 330 = -130 in width and 100 - 163 = -63 in height. Starting
    // from 1073, the viewport is 943 wide, and the horizontal scroll bar has to cover the
    // remaining 130.
    QTRY_COMPARE(background->viewport()->width(), before.width() - 130);
    QCOMPARE(component<QWidget>(*m_form, "Panel4")->size(), before);
    QCOMPARE(background->horizontalScrollBar()->maximum(), 130);
    QVERIFY(background->verticalScrollBar()->maximum() > 0);
    QCOMPARE(component<QFrame>(*m_form, "Panel1")->geometry(), QRect(2, 2, 261, 510));
    QCOMPARE(component<QFrame>(*m_form, "Panel2")->geometry(), QRect(264, 2, 198, 503));
    QCOMPARE(component<QFrame>(*m_form, "Panel6")->geometry(), QRect(464, 2, 217, 350));
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->geometry(), QRect(682, 2, 261, 528));
}

// The window is not shown here, so no start-up request can add to openCalls, and the final check
// proves that About itself opens no file dialog.
void MainWindowTest::aboutNamesProgramAndCredit()
{
    component<QAction>(*m_form, "About1")->trigger();
    QCOMPARE(m_log.abouts.size(), 1);
    QVERIFY(m_log.abouts[0].contains(QStringLiteral("Huevane v" HUEVANE_VERSION)));
    QVERIFY(m_log.abouts[0].contains(QStringLiteral("the Huevane developers")));
    // The address is the installed README, never a placeholder site.
    QVERIFY(m_log.abouts[0].contains(QStringLiteral("file:///")));
    QVERIFY(m_log.abouts[0].contains(QStringLiteral("/doc/huevane/README.md")));
    QVERIFY(!m_log.abouts[0].contains(QStringLiteral(".example")));
    QCOMPARE(m_log.openCalls, 0);
}

void MainWindowTest::exitCloses()
{
    m_form->show();
    QVERIFY(m_form->isVisible());
    component<QAction>(*m_form, "Exit1")->trigger();
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_log.messages.size(), 0);
}

// No answer is queued, so the start-up dialog is cancelled. The request comes from the event loop
// after show() returns, so both the dialog count and the closing are waited for.
void MainWindowTest::startupCancelCloses()
{
    // The request follows the first show, whether or not anything activates
    // the window.
    m_form->show();
    QTRY_COMPARE(m_log.openCalls, 1);
    QTRY_VERIFY(!m_form->isVisible());
    QVERIFY(m_log.messages.isEmpty());
    // Only the start-up request closes the window when cancelled.
    m_form->show();
    // Again cancelled, but asked for from the menu: the count goes from 1 to 2 and the window must
    // stay open.
    component<QAction>(*m_form, "Open1")->trigger();
    QCOMPARE(m_log.openCalls, 2);
    QVERIFY(m_form->isVisible());
}

// The path is queued before show(), since the start-up request would otherwise be cancelled and
// close the window. That request uses up the answer, so the Open later in the test is a cancel.
void MainWindowTest::startupOpenThenLaterCancelChangesNothing()
{
    const QByteArray bytes = patternedSheet();
    const QString path = writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), bytes);
    m_log.openAnswers.push_back(path);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTRY_COMPARE(m_log.openCalls, 1);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_log.lastOpenFilters, QStringList({QStringLiteral("Sprite sheets (*.bmp)"),
                                                 QStringLiteral("All files (*)")}));
    QCOMPARE(huevane::toQString(m_form->session().document().path()),
             QFileInfo(path).absoluteFilePath());
    // Taken from the document and not from the fixture bytes, because opening a sheet already
    // alters the document.
    const QByteArray opened = huevane::toQByteArray(m_form->session().document().bytes());

    // Activation after a dialog does not ask again; a later cancel keeps everything.
    component<QAction>(*m_form, "About1")->trigger();
    // Gives a queued open request the chance to run, so that the unchanged count below means
    // something.
    QCoreApplication::processEvents();
    QCOMPARE(m_log.openCalls, 1);
    component<QAction>(*m_form, "Open1")->trigger();
    QCOMPARE(m_log.openCalls, 2);
    QVERIFY(m_form->isVisible());
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), opened);
    QCOMPARE(huevane::toQString(m_form->session().document().path()),
             QFileInfo(path).absoluteFilePath());
}

void MainWindowTest::openResizesToSheet_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("256 x 488") << 256 << 488;
    QTest::newRow("128 x 256") << 128 << 256;
}

// The panel keeps a fixed margin around the image, 5 in width and 22 in height. A 256 x 488 sheet
// gives 261 x 510, the start-up size, so it is the 128 x 256 row, giving 133 x 278, that shows the
// panel really follows the sheet.
void MainWindowTest::openResizesToSheet()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const QString path =
        writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), blankSheet(width, height));
    m_log.openAnswers.push_back(path);
    component<QAction>(*m_form, "Open1")->trigger();
    QCOMPARE(component<ImageView>(*m_form, "Image1")->size(), QSize(width, height));
    QCOMPARE(component<QFrame>(*m_form, "Panel1")->size(), QSize(width + 5, height + 22));
    QCOMPARE(component<QLabel>(*m_form, "Label1")->width(), width);
    QCOMPARE(component<ImageView>(*m_form, "Image1")->picture()->size(), QSize(width, height));
    QVERIFY(m_log.messages.isEmpty());
}

// Opens a good sheet, then one that is refused, and checks that the document, its path, the
// palette grid and the sheet view still belong to the first. The final Save must not touch the
// refused file.
void MainWindowTest::refusedOpenKeepsDocumentAndViews()
{
    const QByteArray good = patternedSheet();
    const QString goodPath = writeFixture(m_dir->filePath(QStringLiteral("good.bmp")), good);
    m_log.openAnswers.push_back(goodPath);
    component<QAction>(*m_form, "Open1")->trigger();
    // The open selects entry 0, which quantises it in the document.
    const QByteArray opened = huevane::toQByteArray(m_form->session().document().bytes());
    // copy() gives the picture its own pixels, so later drawing in the view cannot change the
    // expected image along with the actual one.
    const QImage grid = m_form->session().view().gridPicture().copy();

    // Smaller than the good sheet on purpose: if the refused file had any effect on the views, the
    // size checks below would find 133 x 278 or 128 x 256.
    QByteArray bad = blankSheet(128, 256);
    // Offset 28 of a BMP file is the bits-per-pixel field: 14 bytes of file header, then 14 bytes
    // into the info header. Only this field is changed, so the message must name the 24.
    putU16(bad, 28, 24);
    const QString badPath = writeFixture(m_dir->filePath(QStringLiteral("bad.bmp")), bad);
    m_log.openAnswers.push_back(badPath);
    component<QAction>(*m_form, "Open1")->trigger();
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].contains(QStringLiteral("24 bits per pixel")),
             qPrintable(m_log.messages[0]));
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), opened);
    QCOMPARE(m_form->session().view().gridPicture(), grid);
    QCOMPARE(component<QFrame>(*m_form, "Panel1")->size(), QSize(261, 510));
    QCOMPARE(component<ImageView>(*m_form, "Image1")->picture()->size(), QSize(256, 488));

    component<QAction>(*m_form, "Save")->trigger();
    QCOMPARE(readFixture(badPath), bad);
    QCOMPARE(huevane::toQString(m_form->session().document().path()),
             QFileInfo(goodPath).absoluteFilePath());
}

// The file is removed between the open and the save, so the bytes read back can only have been
// written by Save and cannot be left over from the fixture.
void MainWindowTest::saveWritesDocument()
{
    const QByteArray bytes = patternedSheet();
    const QString path = writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), bytes);
    m_log.openAnswers.push_back(path);
    component<QAction>(*m_form, "Open1")->trigger();
    const QByteArray document = huevane::toQByteArray(m_form->session().document().bytes());
    QVERIFY(QFile::remove(path));
    component<QAction>(*m_form, "Save")->trigger();
    QCOMPARE(readFixture(path), document);
    QVERIFY(m_log.messages.isEmpty());
}

// A folder at the target path makes the write fail without relying on file permissions, which
// would not stop a test run as root.
void MainWindowTest::saveFailureReportsAndKeepsFile()
{
    const QByteArray bytes = patternedSheet();
    const QString sub = m_dir->filePath(QStringLiteral("sub"));
    QVERIFY(QDir().mkdir(sub));
    const QString path = writeFixture(sub + QStringLiteral("/s.bmp"), bytes);
    m_log.openAnswers.push_back(path);
    component<QAction>(*m_form, "Open1")->trigger();
    // The sheet's file is replaced by a folder of the same name: the save must
    // fail, say where, and keep both the folder and the document.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    component<QAction>(*m_form, "Save")->trigger();
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].contains(QDir::toNativeSeparators(path)),
             qPrintable(m_log.messages[0]));
    QVERIFY(QFileInfo(path).isDir());
    // Only the size is compared with the fixture, since the open itself may have changed bytes in
    // the document.
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()).size(), bytes.size());
}

// Save stays enabled without a sheet, as its row in menuItems_data() shows, so the action must
// answer with a message instead of doing nothing.
void MainWindowTest::saveWithoutSheetSaysSo()
{
    component<QAction>(*m_form, "Save")->trigger();
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY(m_log.messages[0].contains(QStringLiteral("No sheet is open")));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
