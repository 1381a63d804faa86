// SPDX-License-Identifier: MIT
// What the window keeps between runs, on the real window: File › "Open
// Recent" (order, tooltips, a missing sheet, "Clear list", the unsaved-work
// question), and the layout, the settings items, the zoom factor and the open
// dialog's folder written at exit and read back by the next window;
// Settings › "Reset layout"; a window place that fits no screen, a damaged
// settings file. Each function has settings and recovery folders of its own.

#include "app/tform1.h"
#include "editor/model_text.h"
#include "editor/zoom_view.h"
#include "support/caption.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"
#include "support/window_test.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QtTest>

using namespace testsupport;

class KeptSettingsWindowTest : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init() { openWindow(true); }
    void cleanup() { closeWindow(); }

    void recentOrderAndTooltips()
    {
        const QString a = sheet("a.bmp");
        const QString b = sheet("sub/b.bmp");
        openByDialog(a);
        openByDialog(b);
        // The save dialog takes this answer when SaveAs1 is triggered, so b.bmp, the open sheet,
        // goes on as c.bmp and the new name joins the list.
        m_log.saveAnswers.push_back(m_dir->filePath("c.bmp"));
        component<QAction>(*m_form, "SaveAs1")->trigger();
        openByDialog(a);
        // The newest comes first and a sheet opened again moves up instead of being listed twice:
        // a; b a; c b a; then a c b. The empty caption is the separator.
        const QStringList expected{"a.bmp", "c.bmp", "b.bmp", "", "Clear list"};
        QCOMPARE(recentCaptions(), expected);
        // Captions carry the file name alone; the full path is in the tooltip, which is what tells
        // two files of the same name apart.
        QCOMPARE(recentTooltips(), (QStringList{a, m_dir->filePath("c.bmp"), b, "", "Clear list"}));
        QVERIFY(component<QAction>(*m_form, "Clearlist1")->isEnabled());

        // Kept as it changes: a window that never closed cleanly leaves it too.
        newWindow();
        QCOMPARE(recentCaptions(), expected);
    }

    // The sheet named at start is in the menu at once and kept once the
    // window has painted, though the window never closes cleanly; a sheet
    // opened later is kept at once again.
    void startupSheetKeptAfterTheFirstPaint()
    {
        const QString a = sheet("a.bmp");
        const QString b = sheet("b.bmp");
        // Set before show(), and waited for below, because the sheet is opened from the event loop
        // and not by this call.
        m_form->setStartupSheet(a);
        m_form->show();
        QTRY_COMPARE(huevane::toQString(m_form->session().document().path()), a);
        QCOMPARE(recentCaptions(), (QStringList{"a.bmp", "", "Clear list"}));
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // Moving the first window out keeps it alive and unclosed while others are made in m_form,
        // so whatever they read was not written by a clean exit.
        std::unique_ptr<TForm1> first = std::move(m_form);
        // The comma expression makes a fresh window at each try until one reads the entry: an
        // empty list gives 2 captions, the separator and "Clear list", and one sheet makes 3.
        QTRY_VERIFY_WITH_TIMEOUT((newWindow(), recentCaptions().size() == 3), 5000);
        QCOMPARE(recentCaptions(), (QStringList{"a.bmp", "", "Clear list"}));

        // Brings back the window that is still running with a.bmp open; the last probe window goes
        // into first and lives until the function ends.
        std::swap(first, m_form);
        openByDialog(b);
        newWindow();
        QCOMPARE(recentCaptions(), (QStringList{"b.bmp", "a.bmp", "", "Clear list"}));
    }

    void recentOpensAfterTheQuestion()
    {
        const QString a = sheet("a.bmp");
        const QString b = sheet("b.bmp");
        openByDialog(a);
        openByDialog(b);
        // Taken by the colour dialog that changeAColour() opens; the changed colour is what makes
        // the sheet count as modified.
        m_log.colorAnswers.push_back(QColor(8, 16, 24));
        changeAColour();
        QVERIFY(m_form->session().isModified());

        m_log.saveChangesAnswers = {SaveChangesAnswer::Cancel};
        // Recent2 is the second entry, a.bmp, as b.bmp was opened last and stands first.
        component<QAction>(*m_form, "Recent2")->trigger();
        QCOMPARE(m_log.questions, QStringList("Save changes to b.bmp?"));
        // Cancel has to leave the open sheet in place as well as stop the opening.
        QCOMPARE(huevane::toQString(m_form->session().document().path()), b);

        m_log.saveChangesAnswers = {SaveChangesAnswer::Discard};
        component<QAction>(*m_form, "Recent2")->trigger();
        QCOMPARE(huevane::toQString(m_form->session().document().path()), a);
        // Opening from the menu reorders the list as the dialog does: b a becomes a b. The
        // separator and "Clear list" are cut off by mid().
        QCOMPARE(recentCaptions().mid(0, 2), (QStringList{"a.bmp", "b.bmp"}));
        QVERIFY(m_log.messages.isEmpty());
    }

    void missingRecentIsReportedAndLeaves()
    {
        const QString a = sheet("a.bmp");
        const QString b = sheet("b.bmp");
        openByDialog(a);
        openByDialog(b);
        // Removed after the menu has listed it, so the loss can first be noticed when the item is
        // chosen.
        QFile::remove(a);
        component<QAction>(*m_form, "Recent2")->trigger();
        QCOMPARE(m_log.messages,
                 QStringList("Cannot open \"" + a +
                             "\": the file is not there any more; it is taken off the recent "
                             "sheets."));
        // A failed opening must not disturb the open sheet: path and bytes are still those of
        // b.bmp, and a.bmp alone has left the list.
        QCOMPARE(huevane::toQString(m_form->session().document().path()), b);
        QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), noiseSheet());
        QCOMPARE(recentCaptions(), (QStringList{"b.bmp", "", "Clear list"}));
    }

    void clearList()
    {
        openByDialog(sheet("a.bmp"));
        component<QAction>(*m_form, "Clearlist1")->trigger();
        // The separator and the item itself stay in the menu, but with nothing left to clear the
        // item is disabled.
        QCOMPARE(recentCaptions(), (QStringList{"", "Clear list"}));
        QVERIFY(!component<QAction>(*m_form, "Clearlist1")->isEnabled());
        // The emptied list has to be written too, or the next window would bring a.bmp back.
        newWindow();
        QCOMPARE(recentCaptions(), (QStringList{"", "Clear list"}));
    }

    // Everything the window keeps, changed, written at a clean exit and read
    // back by a new window; "Reset layout" then brings back the first
    // start's layout and leaves the settings items as they are.
    void settingsWrittenAndReadBack()
    {
        m_form->show();
        // Taken before anything is moved: these are the first start's values that "Reset layout"
        // is compared with at the end.
        const QPoint firstWindow = m_form->pos();
        const QSize firstSize = m_form->size();
        const QPoint firstPalette = panel("Panel2")->pos();
        m_form->move(140, 90);
        m_form->resize(1000, 640);
        panel("Panel2")->move(40, 30);
        component<QAction>(*m_form, "Zoom1")->trigger();
        component<QAction>(*m_form, "Spritesheet1")->trigger();
        component<QAction>(*m_form, "Oldtarselportraitmode1")->trigger();
        component<QAction>(*m_form, "Livedemo1")->trigger();
        // The open dialog's folder is expected to follow the last opened sheet, so a.bmp is put in
        // a subfolder that differs from m_dir itself.
        const QString folder = m_dir->filePath("sub");
        openByDialog(sheet("sub/a.bmp"));
        wheelZoom(3);
        QCOMPARE(m_form->zoom().factor(), huevane::ZoomView::kStartFactor + 3);
        // close() returns true when the window accepts it; no sheet has been modified here, so no
        // question stands in the way.
        QVERIFY(m_form->close());

        newWindow();
        // No action is triggered for this dialog: the test waits for the window to ask after
        // show(), so the answer has to be in the queue before that.
        m_log.openAnswers.push_back(QString());
        m_form->show();
        QTRY_COMPARE(m_log.openCalls, 1);
        QCOMPARE(m_log.lastOpenDir, folder);
        QCOMPARE(m_form->pos(), QPoint(140, 90));
        QCOMPARE(m_form->size(), QSize(1000, 640));
        QCOMPARE(panel("Panel2")->pos(), QPoint(40, 30));
        // A panel and its menu item are checked separately, here and below, since one could be
        // restored without the other. Zoom1 was switched on and shows Panel9; Spritesheet1 was
        // switched off and hides Panel1.
        QVERIFY(!panel("Panel9")->isHidden());
        QVERIFY(component<QAction>(*m_form, "Zoom1")->isChecked());
        QVERIFY(panel("Panel1")->isHidden());
        QVERIFY(!component<QAction>(*m_form, "Spritesheet1")->isChecked());
        QVERIFY(panel("Panel8")->isHidden());
        QVERIFY(component<QAction>(*m_form, "Oldtarselportraitmode1")->isChecked());
        // A restored check mark is not enough; the session has to work with the old layout as
        // well.
        QVERIFY(m_form->session().oldPortraitLayout());
        QVERIFY(component<QAction>(*m_form, "Livedemo1")->isChecked());
        QCOMPARE(m_form->zoom().factor(), huevane::ZoomView::kStartFactor + 3);

        component<QAction>(*m_form, "Resetlayout1")->trigger();
        QCOMPARE(m_form->pos(), firstWindow);
        QCOMPARE(m_form->size(), firstSize);
        QCOMPARE(panel("Panel2")->pos(), firstPalette);
        QVERIFY(panel("Panel9")->isHidden());
        QVERIFY(!component<QAction>(*m_form, "Zoom1")->isChecked());
        QVERIFY(!panel("Panel1")->isHidden());
        QVERIFY(component<QAction>(*m_form, "Spritesheet1")->isChecked());
        QVERIFY(component<QAction>(*m_form, "Oldtarselportraitmode1")->isChecked());
    }

    void windowPlaceThatFitsNoScreen()
    {
        const QPoint first = m_form->pos();
        // The size alone would be usable, but the place and the size are given up together: the
        // checks below want the first position back and a size other than 1000 x 640.
        writeSettings("[window]\nposition=3000 2000\nsize=1000 640\n");
        newWindow();
        QCOMPARE(m_form->pos(), first);
        QVERIFY(m_form->size() != QSize(1000, 640));
    }

    void damagedSettingsFile()
    {
        const QPoint first = m_form->pos();
        // The length is given because the bytes hold a NUL, at which a plain string would end: 8
        // for the first line, 16 for the second, then the NUL and 0xFF make 26.
        const QByteArray damaged("[window\nposition=140 90\n\0\xFF", 26);
        const QString path = writeSettings(damaged);
        newWindow();
        // The position line is legible, yet nothing is taken from a damaged file: the window
        // stands where a first start puts it.
        QCOMPARE(m_form->pos(), first);
        // The unreadable file is kept under another name, byte for byte.
        QCOMPARE(readFixture(path + ".damaged"), damaged);
        QVERIFY(!component<QAction>(*m_form, "Livedemo1")->isChecked());
    }

private:
    // The sheets all hold the same bytes, so a test has to look at the document's path to know
    // which one is open.
    QString sheet(const QString& name) { return writeFixture(m_dir->filePath(name), noiseSheet()); }
    // Replaces the whole settings file, so keys not named in bytes are absent for the next window.
    QString writeSettings(const QByteArray& bytes)
    {
        return writeFixture(m_dir->filePath("config/huevane/huevane.conf"), bytes);
    }
    // Queues the path, then triggers the menu action that asks for it. By default a failed
    // QCOMPARE leaves just this helper; the test is marked as failed but its caller goes on.
    void openByDialog(const QString& path)
    {
        m_log.openAnswers.push_back(path);
        component<QAction>(*m_form, "Open1")->trigger();
        QCOMPARE(huevane::toQString(m_form->session().document().path()), path);
    }
    QFrame* panel(const char* name) { return component<QFrame>(*m_form, name); }
    // Takes the menu's actions in order, separator included, so an empty list reads {"", "Clear
    // list"}.
    QStringList recentCaptions()
    {
        QStringList items;
        for (QAction* a : component<QMenu>(*m_form, "OpenRecent1")->actions())
            items << caption(a);
        return items;
    }
    QStringList recentTooltips()
    {
        QStringList tips;
        // The separator yields an empty string, which keeps this list in step with
        // recentCaptions(), index by index.
        for (QAction* a : component<QMenu>(*m_form, "OpenRecent1")->actions())
            tips << (a->isSeparator() ? QString() : a->toolTip());
        return tips;
    }
    // A double click on the swatch asks for a colour, so the caller queues one in
    // m_log.colorAnswers first.
    void changeAColour()
    {
        QTest::mouseDClick(component<QWidget>(*m_form, "Image4"), Qt::LeftButton);
    }
    void wheelZoom(int notches)
    {
        QWidget* w = component<QWidget>(*m_form, "Image9");
        const QPointF at(10, 10);
        // One notch is 120 units of angle, so 3 notches arrive as a single event of 360; Ctrl
        // makes the wheel zoom. sendEvent() returns after the event is handled, so the factor can
        // be read at once.
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
};

QTEST_MAIN(KeptSettingsWindowTest)
#include "kept_settings_window_test.moc"
