// SPDX-License-Identifier: MIT
// The window through a day's work: where the Scripts panel finds scripts and
// how it tells scripts of one name apart, the Demo panel's wheel and its PNG
// and BMP pictures, the History rows, the dialogs' titles, Home and End in
// the lists, and the status bar. Every folder the window looks in (the
// start folder, the sheet's, XDG_DATA_HOME, HOME, the settings') is the
// test's own.

#include "app/history_row_delegate.h"
#include "app/image_view.h"
#include "editor/model_text.h"
#include "editor/picture_image.h"
#include "model/demo/demo_composer.h"
#include "model/demo/demo_export.h"
#include "model/demo/script_parser.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fixture_files.h"
#include "support/palette_panel.h"
#include "support/script_tree.h"
#include "support/sheet_builder.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QUndoView>
#include <QWheelEvent>

using namespace testsupport;

// Runs a whole application window through QtTest and reads the results back from its widgets.
// Before each test, init() points the process's current directory and its home and XDG variables
// into a fresh test folder, and cleanup() puts back what it saved. A test writes its scripts and
// sheet first, then calls start(), since the window meets them as it opens. Dialog answers are
// queued in m_log beforehand; the titles, suggested names and messages the window produced are
// compared there afterwards. The widgets are found by object name through m_form, so the lookups
// work only while a window exists.
Q_DECLARE_METATYPE(huevane::PictureFormat)

namespace {

// HUEVANE_SOURCE_DIR has to be a string literal set by the build, as it is joined to the path at
// compile time. The samples are read from the source tree and copied into the test folder before
// the window uses them.
const QString kSamples = QStringLiteral(HUEVANE_SOURCE_DIR "/samples/");

// The History panel's row options as its delegate gives them to the style.
class RowProbe : public HistoryRowDelegate
{
public:
    using HistoryRowDelegate::HistoryRowDelegate;
    using HistoryRowDelegate::initStyleOption;
};

} // namespace

// QtTest runs init() and cleanup() around every data row, not just around every test function, so
// each row gets its own folder and window. A slot ending in _data fills the table for the slot of
// the same name without the suffix.
class DailyWorkWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void scriptsFolderSearch_data();
    void scriptsFolderSearch();
    void chosenScriptsFolder();
    void sharedNamesShowTheirFolder();
    void refreshNamesTheScriptAndLine();
    void wheelOnTheDemo_data();
    void wheelOnTheDemo();
    void demoSavedByExtension_data();
    void demoSavedByExtension();
    void historyRowsAfterASave();
    void dialogTitles_data();
    void dialogTitles();
    void homeAndEndInTheLists_data();
    void homeAndEndInTheLists();
    void statusBarFollowsTheWork();

private:
    // The result ends in a slash, and callers rely on it: they append file names with a plain +,
    // and the expected tooltips carry the slash too. Needs m_dir, so newFolder() must have run.
    QString folder(const QString& name) const { return m_dir->filePath(name) + u'/'; }
    // The window, started in the start folder, opening the sheet at path.
    void start(const QString& sheet);
    // Looked up afresh on each call instead of being kept, so no pointer outlives the window it
    // came from.
    QListWidget* scripts() const { return component<QListWidget>(*m_form, "ListBox2"); }
    QStringList listed() const;
    // Makes the line the current one, which is what runs the script. A failed check in here
    // returns from choose() only; the calling test is marked failed but goes on.
    void choose(const QString& line);
    QStringList statusTexts() const;

    QString m_workingDirBefore;
    // Keyed by variable name; filled by init() before it overwrites the variables and written back
    // by cleanup().
    QHash<QByteArray, QByteArray> m_environmentBefore;
};

// The order matters: folder() needs the new folder, the old values must be read before they are
// replaced, and all of it must be in place before a window is made. The start folder is the only
// subfolder created here; the tests create the others when they need them.
void DailyWorkWindowTest::init()
{
    newFolder();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        m_environmentBefore.insert(name, qgetenv(name));
    qputenv("HOME", QFile::encodeName(folder("home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder("config")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder("state")));
    // QDir::setCurrent() fails on a folder that doesn't exist, so the start folder is made first.
    QVERIFY(QDir().mkpath(folder("start")));
    m_workingDirBefore = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder("start")));
}

// The form is destroyed while the directory and the variables are still the test's, so nothing it
// does on closing can reach the user's own folders.
void DailyWorkWindowTest::cleanup()
{
    m_form.reset();
    QDir::setCurrent(m_workingDirBefore);
    for (auto it = m_environmentBefore.cbegin(); it != m_environmentBefore.cend(); ++it)
        qputenv(it.key().constData(), it.value());
    closeWindow();
}

// Opening goes through the Open Sheet dialog, so m_log.titles already holds one title when this
// returns. The path check stops a test from passing on a window that never opened its sheet.
void DailyWorkWindowTest::start(const QString& sheet)
{
    newWindow();
    showOpening(sheet);
    QCOMPARE(huevane::toQString(m_form->session().document().path()), sheet);
}

// Texts in row order, so comparing the list also checks how the window sorts it.
QStringList DailyWorkWindowTest::listed() const
{
    QStringList lines;
    for (int i = 0; i < scripts()->count(); ++i)
        lines << scripts()->item(i)->text();
    return lines;
}

// The match is on the whole text: "head" must not also find "closeups/head". A missing line or one
// listed twice fails here, before found[0] is touched.
void DailyWorkWindowTest::choose(const QString& line)
{
    const QList<QListWidgetItem*> found = scripts()->findItems(line, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(line));
    scripts()->setCurrentItem(found[0]);
}

// Index 0 describes the selected entry, 1 the sheet's size and layout, 2 the unsaved steps.
QStringList DailyWorkWindowTest::statusTexts() const
{
    return {component<QLabel>(*m_form, "StatusLabel1")->text(),
            component<QLabel>(*m_form, "StatusLabel2")->text(),
            component<QLabel>(*m_form, "StatusLabel3")->text()};
}

void DailyWorkWindowTest::scriptsFolderSearch_data()
{
    // Which places have a scripts folder (each with a script named after
    // the place), whether XDG_DATA_HOME is set, and the script listed.
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<bool>("dataHomeSet");
    QTest::addColumn<QString>("listed");
    // In the order of precedence. Each row below drops the winner of the row before with mid(), so
    // the next place has to win while the later ones still exist.
    const QStringList all = {"start/scripts", "sheets/scripts", "data/huevane/scripts",
                             "home/.local/share/huevane/scripts"};
    QTest::newRow("the start folder first") << all << true << "start";
    QTest::newRow("then the sheet's folder") << all.mid(1) << true << "sheets";
    QTest::newRow("then XDG_DATA_HOME") << all.mid(2) << true << "data";
    // The data folder still has its script in this row. Only the variable is gone, so listing
    // "data" here would mean the window found the folder some other way.
    QTest::newRow("~/.local/share when XDG_DATA_HOME is unset") << all.mid(2) << false << "home";
    QTest::newRow("none: nothing listed") << QStringList() << true << "";
}

void DailyWorkWindowTest::scriptsFolderSearch()
{
    QFETCH(QStringList, places);
    QFETCH(bool, dataHomeSet);
    QFETCH(QString, listed);
    // The script takes the first part of the place as its name: "data/huevane/scripts" gets
    // data.script. The one name listed therefore tells which folder was picked.
    for (const QString& place : places)
        writeFixture(folder(place) + place.section(u'/', 0, 0) + ".script", "Col(1)\n");
    if (!dataHomeSet)
        qunsetenv("XDG_DATA_HOME");
    // The sheet lies outside the start folder; otherwise the first two places would be the same
    // one.
    start(writeFixture(folder("sheets") + "s.bmp", characterSheet()));

    // The fetched local hides the member function of the same name, hence this->.
    QCOMPARE(this->listed(), listed.isEmpty() ? QStringList() : QStringList{listed});
    // With no scripts folder anywhere the tooltip still names the one in the start folder.
    // Otherwise the expected place is the one that begins with the listed name: "data" gives
    // "data/huevane/scripts". constFirst() needs a match, so a row's listed name must begin one of
    // its places.
    const QString place = listed.isEmpty()
                              ? QStringLiteral("start/scripts")
                              : places.filter(QRegularExpression(u'^' + listed)).constFirst();
    const QString shown = QStringLiteral("Scripts from ") + folder(place);
    QCOMPARE(component<QWidget>(*m_form, "Panel6")->toolTip(), shown);
    QVERIFY2(scripts()->toolTip().endsWith(shown), qPrintable(scripts()->toolTip()));
    if (!listed.isEmpty())
        QCOMPARE(scripts()->item(0)->toolTip(), folder(place) + listed + ".script");
    QVERIFY(m_log.messages.isEmpty());
}

void DailyWorkWindowTest::chosenScriptsFolder()
{
    writeFixture(folder("start/scripts") + "here.script", "Col(1)\n");
    writeFixture(folder("elsewhere") + "there.script", "Col(1)\n");
    start(writeFixture(folder("start") + "s.bmp", characterSheet()));
    QCOMPARE(listed(), QStringList{"here"});
    // One answer for two dialogs: the first trigger uses it up, and the second finds none and
    // counts as cancelled.
    m_log.folderAnswers.push_back(folder("elsewhere"));
    component<QAction>(*m_form, "Scriptsfolder1")->trigger();
    QCOMPARE(m_log.titles.last(), QStringLiteral("Scripts Folder"));
    // The dialog opens at the folder in use, not at the one about to be chosen.
    QCOMPARE(m_log.lastFolderDir, folder("start/scripts"));
    QCOMPARE(listed(), QStringList{"there"});
    // Cancelled, the choice stays.
    component<QAction>(*m_form, "Scriptsfolder1")->trigger();
    QCOMPARE(listed(), QStringList{"there"});
    QVERIFY(m_log.messages.isEmpty());
}

// The two head scripts copy areas of different size, 32 × 40 and 20 × 10, so the size of the Demo
// picture tells which file ran. The expected list also fixes the order: the top folder's scripts
// come before those of its subfolders, though "closeups" sorts before "head".
void DailyWorkWindowTest::sharedNamesShowTheirFolder()
{
    const QString top = folder("start/scripts");
    writeFixture(top + "head.script", "Copy(0,0,32,40,0,0,1)\nPalettes(1)\n");
    writeFixture(top + "closeups/head.script", "Copy(0,0,20,10,0,0,1)\nPalettes(1)\n");
    writeFixture(top + "walk.script", "Col(1)\n");
    start(writeFixture(folder("start") + "s.bmp", characterSheet()));
    QCOMPARE(listed(), (QStringList{"head", "walk", "closeups/head"}));
    QCOMPARE(scripts()->item(2)->toolTip(), top + "closeups/head.script");
    // Each line runs its own file.
    choose(QStringLiteral("closeups/head"));
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), QSize(20, 10));
    choose(QStringLiteral("head"));
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), QSize(32, 40));
    QVERIFY(m_log.messages.isEmpty());
}

void DailyWorkWindowTest::refreshNamesTheScriptAndLine()
{
    const QString file =
        writeFixture(folder("start/scripts/poses") + "s.script", "Copy(0,0,32,40,0,0,1)\n");
    // A second script called s, so that the name alone would not say which file the message means.
    writeFixture(folder("start/scripts") + "s.script", "Col(1)\n");
    start(writeFixture(folder("start") + "s.bmp", characterSheet()));
    choose(QStringLiteral("poses/s"));
    // A QImage of its own, not the view's pointer, so the comparison at the end is with the
    // picture as it was before the refresh.
    const QImage shown = *component<ImageView>(*m_form, "Image7")->picture();
    writeFixture(file, "// changed\nCopy(0,0,32,40,0,0,1)\nXPadding(x)\n");
    component<QPushButton>(*m_form, "Button6")->click();
    QCOMPARE(m_log.messages, QStringList{QStringLiteral("'x' is not a valid integer value\n\n"
                                                        "Script: poses/s, line 3")});
    QCOMPARE(*component<ImageView>(*m_form, "Image7")->picture(), shown);
}

// across and down say which scroll bar must have moved. The plain wheel goes down if there is room
// below and across if not; Shift turns it across. In the second row neither bar moves.
void DailyWorkWindowTest::wheelOnTheDemo_data()
{
    // The sample's example picture is wider than the Demo panel's room, the
    // poses picture both wider and higher.
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    QTest::newRow("wide: the wheel scrolls across") << "example" << false << true << false;
    QTest::newRow("wide: Shift has no way down") << "example" << true << false << false;
    QTest::newRow("both ways: the wheel scrolls down") << "poses" << false << false << true;
    QTest::newRow("both ways: Shift scrolls across") << "poses" << true << true << false;
}

void DailyWorkWindowTest::wheelOnTheDemo()
{
    QFETCH(QString, script);
    QFETCH(bool, shift);
    QFETCH(bool, across);
    QFETCH(bool, down);
    writeFixture(folder("start/scripts") + script + ".script",
                 readFixture(kSamples + "scripts/" + script + ".script"));
    start(writeFixture(folder("start") + "sample.bmp", readFixture(kSamples + "sample.bmp")));
    choose(script);
    // Lets the pending layout work finish, so that the scroll bars have their final ranges before
    // they are read.
    QCoreApplication::processEvents();
    auto* view = component<QScrollArea>(*m_form, "ScrollBox1");
    // The sample must really overflow as the row's name says. Without this a bar that has no range
    // would stay at 0 and pass as one that rightly did not move.
    QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(view->verticalScrollBar()->maximum() > 0, script == QStringLiteral("poses"));

    // One notch of an ordinary wheel, turned towards the user.
    const QPointF at(10, 10);
    // Qt counts wheel angles in eighths of a degree, and a usual notch is 15 degrees: 15 × 8 =
    // 120. A negative y means towards the user, which scrolls down.
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Sent to the viewport, where a scroll area receives its wheel events. sendEvent() returns
    // after the event is handled, so the values can be read at once.
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    QCOMPARE(view->horizontalScrollBar()->value() > 0, across);
    QCOMPARE(view->verticalScrollBar()->value() > 0, down);
}

void DailyWorkWindowTest::demoSavedByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<huevane::PictureFormat>("format");
    QTest::newRow("png") << "demo.png" << huevane::PictureFormat::Png;
    // The extension picks the format whatever its case.
    QTest::newRow("PNG in capitals") << "DEMO.PNG" << huevane::PictureFormat::Png;
    QTest::newRow("bmp") << "demo.bmp" << huevane::PictureFormat::Bmp;
}

void DailyWorkWindowTest::demoSavedByExtension()
{
    QFETCH(QString, name);
    QFETCH(huevane::PictureFormat, format);
    const QByteArray script = readFixture(kSamples + "scripts/example.script");
    writeFixture(folder("start/scripts") + "example.script", script);
    const QByteArray sheet = characterSheet();
    start(writeFixture(folder("start") + "knight.bmp", sheet));
    choose(QStringLiteral("example"));
    // The answer's extension differs from row to row, while the suggested name stays the sheet's
    // base name and the script's with .png: knight.bmp and example give knight-example.png.
    m_log.saveAnswers.push_back(folder("out") + name);
    QVERIFY(QDir().mkpath(folder("out")));
    component<QPushButton>(*m_form, "Button7")->click();
    QVERIFY2(m_log.messages.isEmpty(), qPrintable(m_log.messages.join(u'\n')));
    QCOMPARE(m_log.titles.last(), QStringLiteral("Save Demo Picture"));
    QCOMPARE(m_log.lastSaveName, QStringLiteral("knight-example.png"));
    QCOMPARE(m_log.lastSaveFilters, (QStringList{QStringLiteral("PNG picture (*.png)"),
                                                 QStringLiteral("BMP file (*.bmp)")}));

    // The expected file is built without the window, from the same sheet and script bytes, and
    // must agree byte for byte. A change to the composer or the encoder moves both sides, so this
    // test checks the window's part alone.
    huevane::DemoComposer composer;
    const huevane::DemoResult expected = composer.compose(
        documentOf(sheet), huevane::parseScriptText(huevane::toBytes(script)), false);
    QCOMPARE(readFixture(folder("out") + name),
             huevane::toQByteArray(huevane::encodePicture(expected.picture, format)));
}

void DailyWorkWindowTest::historyRowsAfterASave()
{
    start(writeFixture(folder("start") + "s.bmp", characterSheet()));
    component<QAction>(*m_form, "History1")->trigger();
    for (const char* code : {"#102030", "#405060", "#708090"}) {
        m_log.colorAnswers.push_back(QColor(QString::fromLatin1(code)));
        QTest::mouseDClick(component<ImageView>(*m_form, "Image4"), Qt::LeftButton);
    }
    component<QAction>(*m_form, "Save")->trigger();
    auto* view = component<QUndoView>(*m_form, "ListBox3");
    // The rows are measured through a separate RowProbe, which stands for the view's delegate only
    // if that is a HistoryRowDelegate.
    QVERIFY(qobject_cast<HistoryRowDelegate*>(view->itemDelegate()) != nullptr);
    // Three colour changes and the row QUndoView puts on top for the state before the first
    // command.
    QCOMPARE(view->model()->rowCount(), 4);
    RowProbe probe;
    // The save icon on the last row, then (after an undo) still there while
    // the current row moves: every row as high and as far in as the others.
    for (int round = 0; round < 2; ++round) {
        // Each row's option is put together as the view would do it, then the style is asked where
        // the text goes. initFrom() doesn't set the icon size, so it is taken from the view; the
        // space reserved for an icon depends on it.
        QList<int> heights;
        QList<int> textLefts;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.decorationSize = view->iconSize();
            option.rect = view->visualRect(index);
            probe.initStyleOption(&option, index);
            heights << option.rect.height();
            textLefts
                << view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view).left();
        }
        // Compared with a list of the same length filled with the first value, which holds only if
        // all rows agree; a failure names the row that differs.
        QCOMPARE(heights, QList<int>(heights.size(), heights.constFirst()));
        QCOMPARE(textLefts, QList<int>(textLefts.size(), textLefts.constFirst()));
        // After the first round this moves the current row from 3 to 2 while the saved state stays
        // on row 3. The undo after the second round is not looked at.
        component<QAction>(*m_form, "Undo1")->trigger();
    }
}

void DailyWorkWindowTest::dialogTitles_data()
{
    // The object name of a button or of an action; the test tries the button first.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("open") << "Open1"
                          << "Open Sheet";
    QTest::newRow("save as") << "SaveAs1"
                             << "Save Sheet As";
    QTest::newRow("demo picture") << "Button7"
                                  << "Save Demo Picture";
    QTest::newRow("import palette") << "Importpalette1"
                                    << "Import Palette";
    QTest::newRow("export palette") << "Exportpalette1"
                                    << "Export Palette";
    QTest::newRow("scripts folder") << "Scriptsfolder1"
                                    << "Scripts Folder";
}

void DailyWorkWindowTest::dialogTitles()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    // Gives the Demo panel a picture, which Button7 needs before it has anything to save.
    writeFixture(folder("start/scripts") + "small.script", "Copy(0,0,32,40,0,0,1)\n");
    start(writeFixture(folder("start") + "s.bmp", characterSheet()));
    // Left by start(). The "open" row expects the same title again, so only the count of two shows
    // that its dialog really appeared.
    QCOMPARE(m_log.titles, QStringList{QStringLiteral("Open Sheet")});
    choose(QStringLiteral("small"));
    if (auto* button = m_form->findChild<QPushButton*>(item))
        button->click();
    else
        component<QAction>(*m_form, item)->trigger();
    // No answers are queued, so each dialog counts as cancelled, and cancelling must not bring up
    // a message.
    QCOMPARE(m_log.titles.size(), 2);
    QCOMPARE(m_log.titles.last(), title);
    QVERIFY(m_log.messages.isEmpty());
}

void DailyWorkWindowTest::homeAndEndInTheLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("row");
    // The scripts list is cut: 65 scripts, then the line that says so.
    for (const bool ctrl : {false, true}) {
        const char* with = ctrl ? ", Ctrl" : "";
        QTest::addRow("scripts: End%s, the last script", with)
            << "ListBox2" << int(Qt::Key_End) << ctrl << 64;
        QTest::addRow("scripts: Home%s", with) << "ListBox2" << int(Qt::Key_Home) << ctrl << 0;
        // Two colour changes and the row for the starting state make rows 0 to 2.
        QTest::addRow("history: End%s", with) << "ListBox3" << int(Qt::Key_End) << ctrl << 2;
        QTest::addRow("history: Home%s", with) << "ListBox3" << int(Qt::Key_Home) << ctrl << 0;
    }
}

void DailyWorkWindowTest::homeAndEndInTheLists()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(bool, ctrl);
    QFETCH(int, row);
    writeScriptTower(folder("start/scripts"), 66);
    start(writeFixture(folder("start") + "s.bmp", characterSheet()));
    component<QAction>(*m_form, "History1")->trigger();
    for (const char* code : {"#102030", "#405060"}) {
        m_log.colorAnswers.push_back(QColor(QString::fromLatin1(code)));
        QTest::mouseDClick(component<ImageView>(*m_form, "Image4"), Qt::LeftButton);
    }
    // 65 scripts on rows 0 to 64 and the notice on row 65. End must stop at row 64, one short of
    // the last line.
    QCOMPARE(scripts()->count(), 66);
    // The line that ends the cut list is shortened to the list's width and
    // says all in its tooltip.
    QListWidgetItem* notice = scripts()->item(65);
    QCOMPARE(notice->toolTip(), notice->text());
    // A line sized to its full text could be wider than the viewport; equal widths mean it is cut
    // to fit, so the list needs no horizontal bar.
    QCOMPARE(scripts()->visualItemRect(notice).width(), scripts()->viewport()->width());
    QCOMPARE(scripts()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    auto* view = component<QAbstractItemView>(*m_form, list);
    // Row 1 is neither the first row nor the last in either list, so both keys have to move the
    // current row to pass.
    view->setCurrentIndex(view->model()->index(1, 0));
    view->setFocus();
    QTest::keyClick(view, Qt::Key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(view->currentIndex().row(), row);
    // The current row and the selection are separate states in a Qt view, and with Ctrl held one
    // can move without the other, so both are checked.
    QVERIFY(view->selectionModel()->isSelected(view->currentIndex()));
}

void DailyWorkWindowTest::statusBarFollowsTheWork()
{
    QByteArray sheet = characterSheet();
    // Entry 35 is in palette 35 / 16 = 2, at place 35 % 16 = 3. The status bar shows each channel
    // divided by 8: 0xD0, 0x90, 0x70 are 208, 144, 112 and give 26 18 14. The later #D89870 is one
    // step up in red and green, hence 27 19 14.
    setEntry(sheet, 35, 0xD0, 0x90, 0x70);
    start(writeFixture(folder("start") + "s.bmp", sheet));
    const QStringList opened = statusTexts();
    QCOMPARE(opened.value(1), QStringLiteral("256 × 488, new layout"));
    QCOMPARE(opened.value(2), QStringLiteral("no unsaved changes"));

    // In Color Edit the press and release on entry 35 also preview its
    // palette: one step, and the colour is the second.
    auto* grid = component<ImageView>(*m_form, "Image2");
    QTest::mousePress(grid, Qt::LeftButton, {}, cellOf(35));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, cellOf(35));
    QCOMPARE(statusTexts().value(0),
             QStringLiteral("entry 35 · palette 2, entry 3 · 26 18 14 · #D09070"));
    m_log.colorAnswers.push_back(QColor(QStringLiteral("#D89870")));
    QTest::mouseDClick(component<ImageView>(*m_form, "Image4"), Qt::LeftButton);
    QCOMPARE(statusTexts(), (QStringList{"entry 35 · palette 2, entry 3 · 27 19 14 · #D89870",
                                         "256 × 488, new layout", "2 unsaved steps"}));
    component<QAction>(*m_form, "Oldtarselportraitmode1")->trigger();
    QCOMPARE(statusTexts().value(1), QStringLiteral("256 × 488, old layout"));
    component<QAction>(*m_form, "Save")->trigger();
    QCOMPARE(statusTexts().value(2), QStringLiteral("no unsaved changes"));
    // The bar lies under the panels, and the window grew by its height.
    const auto* bar = component<QStatusBar>(*m_form, "StatusBar1");
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the bar starts
    // one below it with neither gap nor overlap.
    QCOMPARE(bar->geometry().top(),
             component<QWidget>(*m_form, "ScrollBox2")->geometry().bottom() + 1);
    QVERIFY(m_log.messages.isEmpty());
}

// QTEST_MAIN sets up the QApplication that widgets need. The .moc file is included because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(DailyWorkWindowTest)
#include "daily_work_window_test.moc"
