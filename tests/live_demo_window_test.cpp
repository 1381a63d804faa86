// SPDX-License-Identifier: MIT
// The Demo panel's "Refresh" and Settings › "Live demo" through the real
// window: after an edit the picture they show is the one that running the
// script afresh on the document gives; Refresh reads the script again; the
// live demo follows every kind of change and stops, with one message, when a
// composition fails.

#include "app/image_view.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "editor/model_text.h"
#include "editor/picture_image.h"
#include "model/demo/demo_composer.h"
#include "model/demo/script_parser.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/palette_panel.h"
#include "support/window_test.h"
#include "support/worked_example.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// The changes of the document that show in a demo picture. (A palette-bank
// preview or Null palette shows in none: every pass recolours every pixel.)
enum class Change { Slider, PickerDrag, CopyRow, BandMove, PortraitSetting };

// Lets the event loop run the turns that follow.
void turns()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(Change)

class LiveDemoWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void refreshIsEnabledOnceAScriptHasRun();
    void refreshComposesOnTheDocumentAsItIs();
    void refreshReadsTheScriptAgain();
    void liveDemoFollowsEveryChange_data();
    void liveDemoFollowsEveryChange();
    void liveDemoFollowsUndoAndRedo();
    void liveDemoOffLeavesThePicture();
    void liveDemoFailureSwitchesItOff();

private:
    void chooseScript(const QString& name);
    void make(Change change);
    // What choosing the script file afresh would show now.
    QImage fresh(const QString& script = QStringLiteral("example")) const;
    // (Copies: the window's image shares the pixels of a picture that the next
    // composition replaces.)
    QImage shown() const { return component<ImageView>(*m_form, "Image7")->picture()->copy(); }
    QString scriptPath(const QString& name) const
    {
        return m_dir->filePath(QStringLiteral("scripts/%1.script").arg(name));
    }
    void click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
};

void LiveDemoWindowTest::init()
{
    newFolder();
    writeFixture(scriptPath(QStringLiteral("example")), kWorkedExampleScript);
    writeFixture(scriptPath(QStringLiteral("zero")), "Col(256)\nCopy(0,0,32,40,0,0,1)\n");
    enterFolder();
    newWindow();
    // Portrait palettes unlike their sprite partners, so that it shows which
    // block gets which palette.
    QByteArray sheet = characterSheet();
    for (int e = 16 * 8; e < 256; ++e) {
        if (e % 16 != 0)
            setEntry(sheet, e, 8 * (e % 32), 248 - 8 * (e % 16), 120);
    }
    showOpening(writeFixture(m_dir->filePath(QStringLiteral("start.bmp")), sheet));
}

void LiveDemoWindowTest::cleanup()
{
    closeWindow();
}

void LiveDemoWindowTest::chooseScript(const QString& name)
{
    QListWidget* list = component<QListWidget>(*m_form, "ListBox2");
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    click(list->viewport(), list->visualItemRect(found.constFirst()).center());
}

QImage LiveDemoWindowTest::fresh(const QString& script) const
{
    const huevane::SheetDocument& document = m_form->session().document();
    huevane::DemoComposer composer;
    return huevane::pictureImage(composer
                                     .compose(documentOf(huevane::toQByteArray(document.bytes())),
                                              huevane::parseScriptText(huevane::toBytes(
                                                  readFixture(scriptPath(script)))),
                                              m_form->session().oldPortraitLayout())
                                     .picture)
        .copy();
}

void LiveDemoWindowTest::make(Change change)
{
    auto* grid = component<ImageView>(*m_form, "Image2");
    switch (change) {
    case Change::Slider: {
        // Entry 0x13, the shirt of palette 1, selected in Copy Single.
        click(component<QPushButton>(*m_form, "Button2"), QPoint(5, 5));
        click(grid, cellOf(0x13));
        auto* red = component<TrackBarWidget>(*m_form, "TrackBar1");
        red->setFocus();
        QTest::keyClick(red, Qt::Key_End);
        break;
    }
    case Change::PickerDrag: {
        auto* picker = component<ImageView>(*m_form, "Image3");
        QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(20, 100));
        for (int x = 30; x <= 120; x += 10)
            QTest::mouseMove(picker, QPoint(x, 100));
        QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(128, 104));
        break;
    }
    case Change::CopyRow:
        click(component<QPushButton>(*m_form, "Button4"), QPoint(5, 5));
        QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(30, 12 * 4 + 5));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(30, 12 * 1 + 5));
        break;
    case Change::BandMove:
        component<QAction>(*m_form, "Reverttooldtarsel1")->trigger();
        break;
    case Change::PortraitSetting:
        component<QAction>(*m_form, "Oldtarselportraitmode1")->trigger();
        break;
    }
}

void LiveDemoWindowTest::refreshIsEnabledOnceAScriptHasRun()
{
    QPushButton* refresh = component<QPushButton>(*m_form, "Button6");
    QVERIFY(!refresh->isEnabled());
    chooseScript(QStringLiteral("zero")); // fails: nothing has run yet
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY(!refresh->isEnabled());
    chooseScript(QStringLiteral("example"));
    QVERIFY(refresh->isEnabled());
    QVERIFY(!component<QAction>(*m_form, "Livedemo1")->isChecked());
}

void LiveDemoWindowTest::refreshComposesOnTheDocumentAsItIs()
{
    chooseScript(QStringLiteral("example"));
    const QImage before = shown();
    make(Change::Slider);
    make(Change::BandMove);
    // Without the live demo the picture stays as the run left it.
    QCOMPARE(shown(), before);
    QVERIFY(fresh() != before);
    click(component<QPushButton>(*m_form, "Button6"), QPoint(5, 5));
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
    QCOMPARE(shown(), fresh());
}

void LiveDemoWindowTest::refreshReadsTheScriptAgain()
{
    chooseScript(QStringLiteral("example"));
    writeFixture(scriptPath(QStringLiteral("example")), "Col(2)\nCopy(0,0,32,40,0,0,3)\n");
    click(component<QPushButton>(*m_form, "Button6"), QPoint(5, 5));
    // Eight palettes in use: four rows of two.
    QCOMPARE(shown().size(), QSize(2 * 96 + 2, 4 * 120 + 3 * 2));
    QCOMPARE(shown(), fresh());
    // A script that can no longer be read is told; the picture stays.
    QVERIFY(QFile::remove(scriptPath(QStringLiteral("example"))));
    const QImage before = shown();
    click(component<QPushButton>(*m_form, "Button6"), QPoint(5, 5));
    QCOMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].startsWith(QStringLiteral("File not found")),
             qPrintable(m_log.messages[0]));
    QCOMPARE(shown(), before);
}

void LiveDemoWindowTest::liveDemoFollowsEveryChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("slider") << Change::Slider;
    QTest::newRow("picker drag") << Change::PickerDrag;
    QTest::newRow("Copy Row") << Change::CopyRow;
    QTest::newRow("band move") << Change::BandMove;
    QTest::newRow("portrait setting") << Change::PortraitSetting;
}

void LiveDemoWindowTest::liveDemoFollowsEveryChange()
{
    QFETCH(Change, change);
    chooseScript(QStringLiteral("example"));
    component<QAction>(*m_form, "Livedemo1")->trigger();
    QVERIFY(component<QAction>(*m_form, "Livedemo1")->isChecked());
    const QImage before = shown();
    make(change);
    QVERIFY(fresh() != before);
    // Composed once the turn's events are done.
    QTRY_COMPARE(shown(), fresh());
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(QLatin1Char('\n'))));
}

void LiveDemoWindowTest::liveDemoFollowsUndoAndRedo()
{
    chooseScript(QStringLiteral("example"));
    component<QAction>(*m_form, "Livedemo1")->trigger();
    const QImage before = shown();
    make(Change::CopyRow);
    QTRY_COMPARE(shown(), fresh());
    const QImage edited = shown();
    QVERIFY(edited != before);
    component<QAction>(*m_form, "Undo1")->trigger();
    QTRY_COMPARE(shown(), before);
    component<QAction>(*m_form, "Redo1")->trigger();
    QTRY_COMPARE(shown(), edited);
}

void LiveDemoWindowTest::liveDemoOffLeavesThePicture()
{
    chooseScript(QStringLiteral("example"));
    component<QAction>(*m_form, "Livedemo1")->trigger();
    component<QAction>(*m_form, "Livedemo1")->trigger();
    QVERIFY(!component<QAction>(*m_form, "Livedemo1")->isChecked());
    const QImage before = shown();
    make(Change::Slider);
    turns();
    QCOMPARE(shown(), before);
    // Switched on again, it composes at once.
    component<QAction>(*m_form, "Livedemo1")->trigger();
    QTRY_COMPARE(shown(), fresh());
}

void LiveDemoWindowTest::liveDemoFailureSwitchesItOff()
{
    // With no palette in use the zero-column script composes the bare canvas;
    // once a palette is in use its layout fails.
    QByteArray black = blankSheet();
    m_log.openAnswers.push_back(writeFixture(m_dir->filePath(QStringLiteral("black.bmp")), black));
    component<QAction>(*m_form, "Open1")->trigger();
    chooseScript(QStringLiteral("zero"));
    QVERIFY(m_log.messages.isEmpty());
    component<QAction>(*m_form, "Livedemo1")->trigger();
    const QImage canvas = shown();
    make(Change::Slider);
    QTRY_COMPARE(m_log.messages.size(), 1);
    QVERIFY2(m_log.messages[0].contains(QStringLiteral("0 columns")),
             qPrintable(m_log.messages[0]));
    QVERIFY(!component<QAction>(*m_form, "Livedemo1")->isChecked());
    QCOMPARE(shown(), canvas);
    // No more messages on the next edits.
    QTest::keyClick(component<TrackBarWidget>(*m_form, "TrackBar1"), Qt::Key_Left);
    turns();
    QCOMPARE(m_log.messages.size(), 1);
}

QTEST_MAIN(LiveDemoWindowTest)
#include "live_demo_window_test.moc"
